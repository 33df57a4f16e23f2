#include "platform/files/FileNames_p.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace platform::detail {

namespace {

// A file name's character that stands for a folder or file name that is not UTF-8: it is
// followed by that name's bytes in hexadecimal. A URL holds only UTF-8.
constexpr char16_t kBytesMark = 0xF8FF;

bool IsUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8);
    [[maybe_unused]] const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

}  // namespace

std::filesystem::path PathOf(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

QString FileNameOf(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

QUrl FileUrlOf(const std::filesystem::path& absolutePath) {
    QString path;
    for (const auto& part : absolutePath.relative_path()) {
        const std::string bytes = part.string();
        path += u'/';
        if (IsUtf8(bytes))
            path += QString::fromStdString(bytes);
        else
            path += QChar(kBytesMark) + QString::fromLatin1(QByteArray::fromStdString(bytes).toHex());
    }
    if (path.isEmpty()) path += u'/';
    return QUrl::fromLocalFile(path);
}

std::optional<std::filesystem::path> LocalFileOf(const QUrl& url) {
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost"))) return std::nullopt;
    // The path's bytes as its %XX give them: decoded to text, a byte that is not UTF-8 would
    // become a replacement character and name another file.
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty()) return std::nullopt;
    const QByteArray mark = QString(QChar(kBytesMark)).toUtf8();
    std::string bytes;
    const QList<QByteArray> parts = path.split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray part = QByteArray::fromPercentEncoding(parts[i]);
        if (i > 0) bytes += '/';
        const QByteArray hex = part.mid(mark.size());
        if (part.startsWith(mark) && !hex.isEmpty() && hex.size() % 2 == 0 && QByteArray::fromHex(hex).toHex() == hex.toLower())
            bytes += QByteArray::fromHex(hex).toStdString();
        else
            bytes += part.toStdString();
    }
    return std::filesystem::path(bytes).lexically_normal();
}

}  // namespace platform::detail
