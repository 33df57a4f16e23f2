#include "platform/window/FileDrop_p.h"

#include <filesystem>
#include <optional>

#include <QMimeData>

#include "platform/files/FileType.h"

namespace platform::detail {

namespace {

// The bytes of a file URL's path, from the list a drag carries: Qt's own reading of it
// turns bytes that are not UTF-8 into replacement characters.
std::optional<std::filesystem::path> FileOfUriLine(QByteArray line) {
    line = line.trimmed();
    if (!line.startsWith("file://")) return std::nullopt;
    line = line.mid(7);
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) return std::nullopt;
    const QByteArray host = line.left(slash);
    if (!host.isEmpty() && host != "localhost") return std::nullopt;
    const QByteArray path = QByteArray::fromPercentEncoding(line.mid(slash));
    return std::filesystem::path(path.toStdString());
}

}  // namespace

DragItem FilesOf(const QMimeData& mime) {
    std::vector<std::filesystem::path> files;
    // Asked only of a drag that offers a list: asking for a format renders it.
    if (!mime.hasUrls()) return DragItem(std::move(files));
    for (const QByteArray& line : mime.data(QStringLiteral("text/uri-list")).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        files.push_back(FileOfUriLine(line).value_or(std::filesystem::path()));
    }
    return DragItem(std::move(files));
}

bool TakesFiles(const std::vector<std::string>& fileTypeNames, const DragItem& item) {
    const auto first = item.FolderItem();
    if (first.empty()) return false;
    for (const std::string& name : fileTypeNames)
        if (FileTypeAdmits(name, first)) return true;
    return false;
}

}  // namespace platform::detail
