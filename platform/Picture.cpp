/*
 * Keeps a picture's pixels, an optional mask and the drawing settings together, and lets Graphics
 * draw into them with Qt's painter. Drawing goes to the unmasked image through MutableImage, which
 * marks the masked copy as out of date; Image rebuilds that copy when it is next asked for. Pixel
 * and DrawPicture read through Image and so see the mask, while sizes and writes concern the
 * unmasked image.
 */
#include "platform/Picture.h"

#include <cstdlib>
#include <new>

#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/QtColor.h"

namespace platform {

// The shown copy counts only while a mask is set; stale starts true so that the first masked call
// of Image builds it. Colour, pen and font live here, so they last as long as the picture.
struct Picture::State {
    QImage image;            // what was drawn
    QImage mask;             // grey levels, empty when none
    mutable QImage shown;    // image with the mask applied
    mutable bool stale = true;
    Color drawingColor{0x000000};
    int penWidth = 1;
    QFont font{"IPAPGothic"};
};

Picture::Picture(int width, int height, bool alpha) : state_(std::make_unique<State>()) {
    // A QImage with a side of 0 would be null and could not be drawn on, so such a side becomes 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (alpha) {
        // Zeroed memory is fully transparent; calloc leaves the pages of a large, still
        // unused picture (the screen copy) untouched until something draws into them.
        const qsizetype bytes = qsizetype(width) * height * 4;
        auto* data = static_cast<uchar*>(std::calloc(size_t(bytes), 1));
        if (!data) throw std::bad_alloc();
        // The image owns the buffer from here: the lambda frees it when the last QImage sharing it
        // goes. Rows have no padding, so a 3 by 2 picture takes 24 bytes, 12 a row.
        state_->image = QImage(data, width, height, width * 4, QImage::Format_ARGB32_Premultiplied,
                               [](void* p) { std::free(p); }, data);
    } else {
        state_->image = QImage(width, height, QImage::Format_RGB32);
        state_->image.fill(Qt::white);
    }
    state_->font.setPixelSize(12);
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Open(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    // Pictures without a name extension ("Mask") would make the reader probe every
    // image plugin; name the format from the file's first bytes instead.
    QFile f(reader.fileName());
    if (f.open(QIODevice::ReadOnly) && f.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        // Both calls are needed: the first names the format, the second stops the reader from
        // trying others. A file without this signature is left to detection.
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    f.close();
    const QImage img = reader.read();
    if (img.isNull()) return nullptr;
    return FromImage(img);
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    auto p = std::make_shared<Picture>(image.width(), image.height(), true);
    // Replaces the constructor's blank buffer. The result has this one format whatever came in;
    // pixels that had it already are shared until one side is written to.
    p->state_->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p->state_->stale = true;
    return p;
}

int Picture::Width() const { return state_->image.width(); }
int Picture::Height() const { return state_->image.height(); }

// Level 0 keeps a pixel and 255 hides it. The levels are copied, so drawing into the mask later
// changes nothing here, and a second call replaces the first mask.
void Picture::ApplyMask(const Picture& mask) {
    // A mask is grey: its red channel is its level. Read it straight, which costs a
    // fraction of a full colour-to-grey conversion.
    const QImage src = mask.state_->image.size() == state_->image.size()
                           ? mask.state_->image
                           : mask.state_->image.scaled(Width(), Height());
    QImage grey(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < src.width(); ++x) out[x] = uchar(qRed(in[x]));
    }
    state_->mask = grey;
    state_->stale = true;
}

bool Picture::HasMask() const { return !state_->mask.isNull(); }

namespace {

// The four channels of a premultiplied pixel times f / 255, two at a time.
inline QRgb ScalePixel(QRgb p, uint f) {
    // Each product fits its 16-bit half (255 * 255 = 65025), so the two channels cannot spill into
    // each other. Adding the product's high byte and 128 before the shift divides by 255 with
    // rounding: 200 at f = 128 gives 25600 + 100 + 128 = 25828, and 25828 >> 8 = 100.
    uint rb = (p & 0xFF00FFu) * f;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    uint ag = ((p >> 8) & 0xFF00FFu) * f;
    // These two channels belong in the upper byte of each half, where the result already stands,
    // so it is not shifted down.
    ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return ag | rb;
}

}  // namespace

const QImage& Picture::Image() const {
    if (state_->mask.isNull()) return state_->image;
    if (state_->stale) {
        // Redrawn pictures are shown through the same buffer, without a new one per frame.
        const int w = Width(), h = Height();
        QImage& shown = state_->shown;
        if (shown.size() != state_->image.size() || shown.format() != QImage::Format_ARGB32_Premultiplied)
            shown = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        // RGB32 pixels carry 0xFF in the alpha byte and can be read as opaque premultiplied ones:
        // white under level 127 has f = 128 and becomes 0x80808080.
        const bool direct = state_->image.format() == QImage::Format_ARGB32_Premultiplied ||
                            state_->image.format() == QImage::Format_RGB32;
        const QImage source =
            direct ? state_->image : state_->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
            const uchar* m = state_->mask.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                // Premultiplied: every channel scales with the mask's opacity.
                const uint f = 255u - m[x];
                to[x] = f == 255u ? from[x] : f == 0u ? 0u : ScalePixel(from[x], f);
            }
        }
        state_->stale = false;
    }
    return state_->shown;
}

// The flag is set when the reference is handed out, not when pixels change. Ask again before each
// round of drawing: changes made through a reference kept past a later Image call go unnoticed
// under a mask.
QImage& Picture::MutableImage() {
    state_->stale = true;
    return state_->image;
}

Color Picture::Pixel(int x, int y) const {
    // This is the masked colour, which can differ from what SetPixel stored. The first read after
    // a write to a masked picture rebuilds the whole copy.
    const QImage& img = Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return Color(0xFF000000u);
    return FromQColor(img.pixelColor(x, y));
}

void Picture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    MutableImage().setPixelColor(x, y, ToQColor(c));
}

// Drawing.

namespace {
struct Drawing {
    // Qt allows one active painter per image, so a picture can have only one Drawing at a time;
    // the painter ends with it.
    explicit Drawing(Picture& p) : painter(&p.MutableImage()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QPainter painter;
};
}  // namespace

Color Graphics::DrawingColor() const { return picture_.DrawState().drawingColor; }
void Graphics::SetDrawingColor(Color c) { picture_.DrawState().drawingColor = c; }
int Graphics::PenWidth() const { return picture_.DrawState().penWidth; }
void Graphics::SetPenWidth(int w) { picture_.DrawState().penWidth = std::max(w, 1); }
void Graphics::SetTextFont(const std::string& family, int pixelSize) {
    auto& f = picture_.DrawState().font;
    f.setFamily(QString::fromStdString(family));
    f.setPixelSize(std::max(pixelSize, 1));
}

void Graphics::FillRect(int x, int y, int w, int h) {
    Drawing d(picture_);
    // Overwrites the pixels, alpha included, instead of blending a translucent colour with them.
    d.painter.setCompositionMode(QPainter::CompositionMode_Source);
    d.painter.fillRect(x, y, w, h, ToQColor(DrawingColor()));
}

void Graphics::ClearRect(int x, int y, int w, int h) {
    Drawing d(picture_);
    // In the default mode a transparent fill would change nothing.
    d.painter.setCompositionMode(QPainter::CompositionMode_Source);
    d.painter.fillRect(x, y, w, h, Qt::transparent);
}

void Graphics::DrawRect(int x, int y, int w, int h) {
    Drawing d(picture_);
    const QColor c = ToQColor(DrawingColor());
    const int pw = PenWidth();
    // The pen lies inside the rectangle, as a frame pw pixels wide.
    d.painter.fillRect(x, y, w, pw, c);
    // Subtracting pw keeps the far edges inside: for a 10 by 6 frame at 0, 0 with pw = 2, this
    // covers rows 4 and 5, and the right edge columns 8 and 9.
    d.painter.fillRect(x, y + h - pw, w, pw, c);
    d.painter.fillRect(x, y, pw, h, c);
    d.painter.fillRect(x + w - pw, y, pw, h, c);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    Drawing d(picture_);
    d.painter.setRenderHint(QPainter::Antialiasing, true);
    // The square cap carries the line half a pen width past both end points.
    d.painter.setPen(QPen(ToQColor(DrawingColor()), PenWidth(), Qt::SolidLine, Qt::SquareCap));
    d.painter.drawLine(x1, y1, x2, y2);
}

void Graphics::FillOval(int x, int y, int w, int h) {
    Drawing d(picture_);
    d.painter.setRenderHint(QPainter::Antialiasing, true);
    // The painter's default pen would add an outline of its own.
    d.painter.setPen(Qt::NoPen);
    d.painter.setBrush(ToQColor(DrawingColor()));
    d.painter.drawEllipse(x, y, w, h);
}

void Graphics::DrawString(const std::string& text, int x, int baselineY) {
    Drawing d(picture_);
    d.painter.setRenderHint(QPainter::TextAntialiasing, true);
    d.painter.setFont(picture_.DrawState().font);
    d.painter.setPen(ToQColor(DrawingColor()));
    d.painter.drawText(x, baselineY, QString::fromStdString(text));
}

void Graphics::DrawPicture(const Picture& source, int x, int y, int w, int h, int sx, int sy,
                           int sw, int sh) {
    Drawing d(picture_);
    // The source arrives with its mask applied, is stretched when the two sizes differ, and is
    // blended over what is there.
    d.painter.drawImage(QRect(x, y, w, h), source.Image(), QRect(sx, sy, sw, sh));
}

void Graphics::DrawPicture(const Picture& source, int x, int y) {
    Drawing d(picture_);
    d.painter.drawImage(x, y, source.Image());
}

}  // namespace platform
