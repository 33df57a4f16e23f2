/*
 * Converts between URLs, Qt file names and filesystem paths, and tests dragged files against a
 * list of file types.
 */
#include "platform/FileDrop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/FileType.h"

namespace platform::detail {

DragItem FilesOf(const QMimeData& mime) {
    std::vector<std::filesystem::path> files;
    // Asked only of a drag that offers a list: asking for a format renders it.
    if (!mime.hasUrls()) return DragItem(std::move(files));
    // A URL that is not a local file keeps its place as an empty path, so positions still match
    // the drag's list.
    for (const QUrl& url : mime.urls()) files.push_back(LocalFileOf(url).value_or(std::filesystem::path()));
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

QUrl FileUrlOf(const std::filesystem::path& absolutePath) {
    // Encodes the path's raw bytes, so names that are not valid UTF-8 survive; slashes stay, and
    // "/a b" becomes "/a%20b".
    return QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(QByteArray(absolutePath.c_str()), "/"));
}

std::optional<std::filesystem::path> LocalFileOf(const QUrl& url) {
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost"))) return std::nullopt;
    // Decoded to bytes rather than to a QString, so %FF comes back as the single byte 0xFF.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (bytes.isEmpty()) return std::nullopt;
    return std::filesystem::path(bytes.toStdString());
}

}  // namespace platform::detail
