#include "platform/graphics/Picture.h"

#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/core/Errors.h"
#include "platform/graphics/QtColor_p.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMostPending = 256;
}

// A picture draws when something first looks at it. Until then it keeps what it was asked
// to draw, in order, and replays it on the same blank image it would have drawn on at once:
// the pixels are the same, and pictures of pages nobody opens, or pictures read from files
// and never shown, cost neither their memory nor their drawing at start.
struct Picture::State {
    int width = 1, height = 1;
    bool alpha = true;
    fs::path file;                // read on first use; empty: starts blank
    mutable QImage image;         // null until first used
    mutable std::vector<std::function<void(QPainter&)>> pending;
    // While every pending step fills an opaque rectangle, the steps themselves can be
    // painted wherever the picture is shown, which needs no image at all.
    std::vector<std::pair<QRect, QColor>> rects;
    bool onlyRects = true;

    QImage mask;                  // grey levels, empty when none
    fs::path maskFile;            // a mask still to be read
    mutable QImage shown;         // image with the mask applied
    mutable bool stale = true;
    Color drawingColor{0x000000};
    int penWidth = 1;
    QFont font{"IPAPGothic"};

    bool Drawn() const { return !image.isNull(); }
    void Materialize() const;
    void Queue(std::function<void(QPainter&)> step);
    void Run(const std::function<void(QPainter&)>& step) const;  // on the drawn image
};

namespace {

QImage BlankImage(int width, int height, bool alpha) {
    if (!alpha) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    // Zeroed memory is fully transparent; calloc leaves the pages of a large, still unused
    // picture (the screen copy) untouched until something draws into them.
    const qsizetype bytes = qsizetype(width) * height * 4;
    auto* data = static_cast<uchar*>(std::calloc(size_t(bytes), 1));
    if (!data) throw std::bad_alloc();
    return QImage(data, width, height, width * 4, QImage::Format_ARGB32_Premultiplied,
                  [](void* p) { std::free(p); }, data);
}

// Pictures without a name extension ("Mask") would make the reader probe every image
// plugin; name the format from the file's first bytes instead.
void NameFormat(QImageReader& reader) {
    QFile f(reader.fileName());
    if (f.open(QIODevice::ReadOnly) && f.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
}

QImage ReadImage(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    NameFormat(reader);
    return reader.read();
}

// A mask is grey: its red channel is its level. Read it straight, which costs a fraction
// of a full colour-to-grey conversion.
QImage GreyLevels(const QImage& mask, int width, int height) {
    const QImage src = mask.size() == QSize(width, height) ? mask : mask.scaled(width, height);
    const QImage rgb = src.format() == QImage::Format_ARGB32_Premultiplied || src.format() == QImage::Format_RGB32 ||
                               src.format() == QImage::Format_ARGB32
                           ? src
                           : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) out[x] = uchar(qRed(in[x]));
    }
    return grey;
}

}  // namespace

void Picture::State::Materialize() const {
    if (Drawn()) return;
    if (!file.empty()) {
        const QImage read = ReadImage(file);
        if (read.isNull() || read.size() != QSize(width, height)) {
            Report("picture " + file.string() + " cannot be read; it shows clear");
            image = BlankImage(width, height, true);
        } else {
            image = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    } else {
        image = BlankImage(width, height, alpha);
    }
    auto steps = std::move(pending);
    pending.clear();
    for (auto& step : steps) Run(step);
}

void Picture::State::Run(const std::function<void(QPainter&)>& step) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    step(painter);
}

void Picture::State::Queue(std::function<void(QPainter&)> step) {
    if (Drawn()) {
        Run(step);
    } else {
        pending.push_back(std::move(step));
        // A picture drawn again and again while nobody looks at it draws now, so that
        // its steps never pile up.
        if (pending.size() > kMostPending) Materialize();
    }
    stale = true;
}

Picture::Picture(int width, int height, bool alpha) : state_(std::make_unique<State>()) {
    state_->width = std::max(width, 1);
    state_->height = std::max(height, 1);
    state_->alpha = alpha;
    state_->font.setPixelSize(12);
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Open(const fs::path& file) {
    // The header tells the size and whether the file is a picture at all; the pixels are
    // read when the picture is first shown.
    QImageReader reader(QString::fromStdString(file.string()));
    NameFormat(reader);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return nullptr;
    auto p = std::make_shared<Picture>(size.width(), size.height(), true);
    p->state_->file = file;
    p->state_->onlyRects = false;
    return p;
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    auto p = std::make_shared<Picture>(image.width(), image.height(), true);
    // The two forms the drawing code reads straight are kept, shared: a screen capture is
    // not copied.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    p->state_->image = direct ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p->state_->onlyRects = false;
    return p;
}

int Picture::Width() const { return state_->width; }
int Picture::Height() const { return state_->height; }

void Picture::ApplyMask(const Picture& mask) {
    const State& m = *mask.state_;
    if (!m.file.empty() && !m.Drawn() && m.pending.empty()) {
        state_->maskFile = m.file;  // read with the picture, when it is first shown
        state_->mask = QImage();
    } else {
        state_->mask = GreyLevels(mask.Image(), Width(), Height());
        state_->maskFile.clear();
    }
    state_->onlyRects = false;
    state_->stale = true;
}

bool Picture::HasMask() const { return !state_->mask.isNull() || !state_->maskFile.empty(); }

namespace {

// The four channels of a premultiplied pixel times f / 255, two at a time.
inline QRgb ScalePixel(QRgb p, uint f) {
    uint rb = (p & 0xFF00FFu) * f;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    uint ag = ((p >> 8) & 0xFF00FFu) * f;
    ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return ag | rb;
}

}  // namespace

const QImage& Picture::Image() const {
    State& s = *state_;
    s.Materialize();
    if (!s.maskFile.empty()) {
        const QImage read = ReadImage(s.maskFile);
        if (read.isNull()) Report("mask " + s.maskFile.string() + " cannot be read");
        s.mask = read.isNull() ? QImage() : GreyLevels(read, Width(), Height());
        s.maskFile.clear();
        s.stale = true;
    }
    if (s.mask.isNull()) return s.image;
    if (s.stale) {
        // Redrawn pictures are shown through the same buffer, without a new one per frame.
        const int w = Width(), h = Height();
        QImage& shown = s.shown;
        if (shown.size() != s.image.size() || shown.format() != QImage::Format_ARGB32_Premultiplied)
            shown = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        const bool direct = s.image.format() == QImage::Format_ARGB32_Premultiplied ||
                            s.image.format() == QImage::Format_RGB32;
        const QImage source = direct ? s.image : s.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
            const uchar* m = s.mask.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                // Premultiplied: every channel scales with the mask's opacity.
                const uint f = 255u - m[x];
                to[x] = f == 255u ? from[x] : f == 0u ? 0u : ScalePixel(from[x], f);
            }
        }
        s.stale = false;
    }
    return s.shown;
}

QImage& Picture::MutableImage() {
    state_->Materialize();
    state_->onlyRects = false;
    state_->stale = true;
    return state_->image;
}

bool Picture::PaintRects(QPainter& p, const QPoint& at, const QRect& area) const {
    const State& s = *state_;
    if (s.Drawn() || !s.onlyRects) return false;
    for (const auto& [rect, colour] : s.rects) {
        const QRect r = rect.translated(at).intersected(area);
        if (!r.isEmpty()) p.fillRect(r, colour);
    }
    return true;
}

Color Picture::Pixel(int x, int y) const {
    const QImage& img = Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return Color(0xFF000000u);
    return FromQColor(img.pixelColor(x, y));
}

void Picture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    MutableImage().setPixelColor(x, y, ToQColor(c));
}

void Picture::Fill(const QRect& r, const QColor& c, bool replace) {
    State& s = *state_;
    const bool covers = replace && r.contains(QRect(0, 0, Width(), Height()));
    if (!s.Drawn() && covers && s.file.empty()) {
        // Whatever was drawn before is painted over: forget it rather than keep it.
        s.pending.clear();
        s.rects.clear();
        s.onlyRects = true;
    }
    if (s.onlyRects && c.alpha() == 255 && !s.Drawn())
        s.rects.emplace_back(r, c);
    else
        s.onlyRects = false;
    s.Queue([r, c, replace](QPainter& p) {
        if (replace) p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(r, c);
    });
}

void Picture::Draw(std::function<void(QPainter&)> step) {
    state_->onlyRects = false;
    state_->Queue(std::move(step));
}

// Drawing.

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
    picture_.Fill(QRect(x, y, w, h), ToQColor(DrawingColor()), true);
}

void Graphics::ClearRect(int x, int y, int w, int h) {
    picture_.Draw([r = QRect(x, y, w, h)](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(r, Qt::transparent);
    });
}

void Graphics::DrawRect(int x, int y, int w, int h) {
    const QColor c = ToQColor(DrawingColor());
    const int pw = PenWidth();
    // The pen lies inside the rectangle, as a frame pw pixels wide.
    picture_.Fill(QRect(x, y, w, pw), c, false);
    picture_.Fill(QRect(x, y + h - pw, w, pw), c, false);
    picture_.Fill(QRect(x, y, pw, h), c, false);
    picture_.Fill(QRect(x + w - pw, y, pw, h), c, false);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    picture_.Draw([c = ToQColor(DrawingColor()), pw = PenWidth(), x1, y1, x2, y2](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(c, pw, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x1, y1, x2, y2);
    });
}

void Graphics::FillOval(int x, int y, int w, int h) {
    picture_.Draw([c = ToQColor(DrawingColor()), r = QRect(x, y, w, h)](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(r);
    });
}

void Graphics::DrawString(const std::string& text, int x, int baselineY) {
    picture_.Draw([c = ToQColor(DrawingColor()), f = picture_.DrawState().font,
                   t = QString::fromStdString(text), x, baselineY](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(x, baselineY, t);
    });
}

// The source is taken as it is now: it may be drawn again before this picture is shown.
void Graphics::DrawPicture(const Picture& source, int x, int y, int w, int h, int sx, int sy,
                           int sw, int sh) {
    picture_.Draw([img = source.Image(), to = QRect(x, y, w, h), from = QRect(sx, sy, sw, sh)](QPainter& p) {
        p.drawImage(to, img, from);
    });
}

void Graphics::DrawPicture(const Picture& source, int x, int y) {
    picture_.Draw([img = source.Image(), x, y](QPainter& p) { p.drawImage(x, y, img); });
}

}  // namespace platform
