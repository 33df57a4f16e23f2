#pragma once
// File names between Qt and the file system.
#include <filesystem>
#include <optional>

class QString;
class QUrl;

namespace platform::detail {

std::filesystem::path PathOf(const QString& fileName);
QString FileNameOf(const std::filesystem::path& path);

// File URLs and paths, byte for byte: a name that is not UTF-8 keeps its bytes as %XX.
QUrl FileUrlOf(const std::filesystem::path& absolutePath);
// The file of this machine that a URL names; none for another scheme or host (a file
// URL naming another host would be a network share).
std::optional<std::filesystem::path> LocalFileOf(const QUrl& url);

}  // namespace platform::detail
