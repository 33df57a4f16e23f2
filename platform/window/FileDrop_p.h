#pragma once
// Layer use: the files a drag brings, and whether a target registered for some file-type
// names takes them.
#include <string>
#include <vector>

#include "platform/window/DragItem.h"

class QMimeData;

namespace platform::detail {

DragItem FilesOf(const QMimeData& mime);
// A drag is taken when its first item is a local file that one of the names admits.
bool TakesFiles(const std::vector<std::string>& fileTypeNames, const DragItem& item);

}  // namespace platform::detail
