#pragma once
// Layer use: the files a drag brings, whether a target registered for some file-type
// names takes them, and file names between Qt and the file system.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DragItem.h"

class QMimeData;
class QString;

namespace platform::detail {

DragItem FilesOf(const QMimeData& mime);
// A drag is taken when its first item is a local file that one of the names admits.
bool TakesFiles(const std::vector<std::string>& fileTypeNames, const DragItem& item);

std::filesystem::path PathOf(const QString& fileName);
QString FileNameOf(const std::filesystem::path& path);

}  // namespace platform::detail
