#include "platform/FileDrop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/FileType.h"

namespace platform::detail {

DragItem FilesOf(const QMimeData& mime) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : mime.urls())
        files.push_back(url.isLocalFile() ? PathOf(url.toLocalFile()) : std::filesystem::path());
    return DragItem(std::move(files));
}

bool TakesFiles(const std::vector<std::string>& fileTypeNames, const DragItem& item) {
    const auto first = item.FolderItem();
    if (first.empty()) return false;
    for (const std::string& name : fileTypeNames)
        if (FileTypeAdmits(name, first)) return true;
    return false;
}

std::filesystem::path PathOf(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

QString FileNameOf(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace platform::detail
