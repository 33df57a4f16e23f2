#include "platform/html/Read.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextDocument>

#include <future>
#include <string_view>
#include <utility>

#include "platform/files/FileNames_p.h"
#include "platform/files/Files.h"
#include "platform/html/PageCheck.h"

namespace fs = std::filesystem;

namespace platform::html {

namespace {

// The bytes of a UTF-8 page as its decoded text has them: without a byte order mark.
std::string_view Utf8Text(const QByteArray& data) {
    std::string_view bytes(data.constData(), std::size_t(data.size()));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

// Told from the header alone: a page that is a picture is decoded once, as a picture of the page.
bool IsPicture(const QByteArray& data) {
    // Markup is no picture unless it is a drawing: asking the picture formats would load
    // every picture plugin, which a page does not need.
    const std::string_view head = Utf8Text(data).substr(0, 4096);
    const std::size_t first = head.find('<');
    if (first != std::string_view::npos && head.find_first_not_of(" \t\n\r\f\v") == first &&
        head.find("<svg") == std::string_view::npos)
        return false;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    return reader.canRead();
}

// The page's own charset (a byte order mark or a meta tag), else UTF-8.
QStringDecoder HtmlDecoder(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder;
}

bool IsUtf8(const QStringDecoder& decoder) {
    return qstrcmp(decoder.name(), QStringConverter::nameForEncoding(QStringConverter::Utf8)) == 0;
}

QString DecodeText(const QByteArray& data) {
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    return decoder.decode(data);
}

bool HasHtmlExtension(const fs::path& file) {
    const QString ext = detail::FileNameOf(file.extension()).toLower();
    return ext == QLatin1String(".html") || ext == QLatin1String(".htm") || ext == QLatin1String(".xhtml");
}

bool IsHtml(const fs::path& file, const QString& text) { return HasHtmlExtension(file) || Qt::mightBeRichText(text); }

}  // namespace

std::optional<QByteArray> Read(const fs::path& file, std::string* error) {
    auto bytes = Files::ReadText(file, error, kMaxFileSize);
    if (!bytes) return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

ReadPage ReadAndCheck(const fs::path& file) {
    ReadPage page;
    const auto data = Read(file, &page.error);
    if (!(page.read = data.has_value())) return page;
    page.url = detail::FileUrlOf(file);
    if ((page.picture = IsPicture(*data))) return page;
    QStringDecoder decoder = HtmlDecoder(*data);
    // A UTF-8 page is checked in its own bytes, on a thread, while it is decoded: joined
    // before the page is returned (platform/core/Threads.h).
    std::future<page::Checked> checked;
    if (IsUtf8(decoder) && HasHtmlExtension(file))
        checked = std::async(std::launch::async, [text = Utf8Text(*data)] { return page::Check(text); });
    page.text = decoder.decode(*data);
    if (!(page.html = IsHtml(file, page.text))) {
        page.plainText = DecodeText(*data).toStdString();
        return page;
    }
    // Bytes that are not UTF-8 after all were decoded with replacements: the text is checked.
    const bool asIs = checked.valid() && !decoder.hasError();
    if (checked.valid() && !asIs) checked.wait();
    std::string reEncoded;
    if (!asIs) reEncoded = page.text.toStdString();
    const std::string_view utf8 = asIs ? Utf8Text(*data) : std::string_view(reEncoded);
    page::Checked result = asIs ? checked.get() : page::Check(utf8);
    // The view is handed the page as checked, never its own bytes.
    page.text = QString();
    page.text = QString::fromStdString(std::exchange(result.html, {}));
    page.note = std::move(result.note);
    page.style = result.style;
    return page;
}

}  // namespace platform::html
