#pragma once
// Pictures with drawing, masks and pixel access. A picture keeps its drawing state
// (colour, pen width, font) between calls, as a drawing context does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"

class QColor;
class QImage;
class QPainter;
class QPoint;
class QRect;

namespace platform {

class Picture;

// The drawing context of one picture.
class Graphics {
public:
    explicit Graphics(Picture& picture) : picture_(picture) {}

    Color DrawingColor() const;
    void SetDrawingColor(Color c);
    int PenWidth() const;
    void SetPenWidth(int w);
    void SetTextFont(const std::string& family, int pixelSize);

    void FillRect(int x, int y, int w, int h);
    void ClearRect(int x, int y, int w, int h);  // back to fully transparent
    void DrawRect(int x, int y, int w, int h);   // outline with the pen width
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillOval(int x, int y, int w, int h);
    void DrawString(const std::string& text, int x, int baselineY);
    // Copies the area (sx, sy, sw, sh) of source into (x, y, w, h), scaling if sizes differ.
    void DrawPicture(const Picture& source, int x, int y, int w, int h, int sx, int sy, int sw,
                     int sh);
    void DrawPicture(const Picture& source, int x, int y);

private:
    Picture& picture_;
};

class Picture {
public:
    Picture(int width, int height, bool alpha = true);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // nullptr when the file is missing or not a picture.
    static std::shared_ptr<Picture> Open(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    Graphics& GetGraphics() { return graphics_; }

    // Black in the mask is opaque, white transparent, grey in proportion. The mask
    // stays when the picture is drawn into again.
    void ApplyMask(const Picture& mask);
    bool HasMask() const;

    Color Pixel(int x, int y) const;  // alpha 0 opaque; outside: fully transparent black
    void SetPixel(int x, int y, Color c);

    // Layer use: what the picture shows (mask applied), as an ARGB image.
    const QImage& Image() const;
    QImage& MutableImage();  // drawing target; marks the shown image stale
    // Shares an RGB32 or premultiplied ARGB32 image as it is; converts any other.
    static std::shared_ptr<Picture> FromImage(const QImage& image);
    // Paints the picture's area `area` (in p's coordinates, the picture placed at `at`)
    // straight from the rectangles it was asked to fill, when that is all it holds and it
    // has not been drawn yet; false: show Image() instead.
    bool PaintRects(QPainter& p, const QPoint& at, const QRect& area) const;
    // Drawing steps, run now or when the picture is first looked at. Fill with replace
    // sets the pixels (composition Source); without, paints over them.
    void Fill(const QRect& r, const QColor& c, bool replace);
    void Draw(std::function<void(QPainter&)> step);

    struct State;
    State& DrawState() { return *state_; }

private:
    std::unique_ptr<State> state_;
    Graphics graphics_{*this};
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace platform
