/*
 * Answers a page's requests for pictures, style sheets and other files, and keeps count of what
 * they cost. Load sends a picture through a map that holds one decoded copy per file, and a sheet
 * through CheckedSheet, which is handed the running totals in style_. Where a file is missing,
 * unreadable or past a limit, a grey box or an empty sheet goes back instead. StartPage resets all
 * of this, so it must come before UseStyle, whose totals it would otherwise wipe, and before the
 * page's first Load.
 */
#include "platform/html/Resources.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <system_error>

#include "platform/core/Errors.h"
#include "platform/html/Read.h"

namespace fs = std::filesystem;

namespace platform::html {

namespace {

// What stands in for a picture that is not shown.
QImage MissingPicture() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(0, 0, 15, 15);
    p.end();
    return image;
}

// What one page may cost beyond its own text: the picture files it decodes (their pixels
// are counted by PictureBudget).
constexpr int kMaxPictureFiles = 256;

}  // namespace

QVariant PageResources::Load(int type, const std::optional<fs::path>& file) {
    if (type == QTextDocument::ImageResource) return Picture(file);
    if (type == QTextDocument::StyleSheetResource) return Sheet(file);
    QByteArray data;
    if (file) data = ReadForPage(*file).value_or(QByteArray());
    return data;
}

void PageResources::StartPage() {
    pictures_.clear();
    style_ = {};
    pictureBudget_.Clear();
    reported_ = {};
}

void PageResources::ReportOnce(Said kind, const std::string& line) {
    if (reported_[kind]) return;
    reported_[kind] = true;
    Report(line);
}

std::optional<QByteArray> PageResources::ReadForPage(const fs::path& file) {
    std::string error;
    auto bytes = Read(file, &error);
    if (!bytes) ReportOnce(Unread, "cannot read " + file.string() + " for the page: " + error);
    return bytes;
}

QImage PageResources::Picture(const std::optional<fs::path>& file) {
    static const QImage missing = MissingPicture();
    if (!file) return missing;
    std::error_code ec;
    // The canonical path makes one entry of the different names a file may have. It fails for a
    // file that does not exist, and the name as given is the key then.
    fs::path key = fs::canonical(*file, ec);
    if (ec) key = *file;
    if (auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    // The placeholder goes into the map before anything can fail, so a file that cannot be read or
    // decoded is not tried again on this page.
    QImage& picture = pictures_[key];
    picture = missing;
    // The new entry is counted already: 256 files get through, and the 257th keeps the
    // placeholder. Unreadable files count too.
    if (pictures_.size() > size_t(kMaxPictureFiles)) {
        ReportOnce(Pictures, "the page names more than " + std::to_string(kMaxPictureFiles) +
                                 " picture files; the rest are not shown");
        return picture;
    }
    const auto data = ReadForPage(*file);
    if (!data) return picture;
    auto decoded = pictureBudget_.Decode(*data);
    if (decoded.over)
        ReportOnce(Pixels, "the page's pictures pass " + std::to_string(PictureBudget::kMaxPixels) + " pixels; " +
                               file->string() + " and any further ones are not shown");
    if (decoded.image.isNull()) return picture;
    picture = std::move(decoded.image);
    return picture;
}

QString PageResources::Sheet(const std::optional<fs::path>& file) {
    QString sheet(QLatin1String(""));  // empty, not null
    if (!file) return sheet;
    if (style_.sheets >= page::Limits().sheets) {
        ReportOnce(Sheets, "the page loads more than " + std::to_string(page::Limits().sheets) +
                               " style sheets; the rest are left out");
        return sheet;
    }
    const auto data = ReadForPage(*file);
    if (!data) {
        // A sheet that cannot be read uses up one of the page's places too, so a long list of
        // missing names ends at the limit.
        ++style_.sheets;
        return sheet;
    }
    std::string over;
    const std::string checked = page::CheckedSheet(std::string_view(data->constData(), std::size_t(data->size())), style_, &over);
    if (!over.empty()) {
        ReportOnce(Sheets, over + "; " + file->string() + " and any further ones are left out");
        return sheet;
    }
    sheet = QString::fromStdString(checked);
    return sheet.isNull() ? QString(QLatin1String("")) : sheet;
}

}  // namespace platform::html
