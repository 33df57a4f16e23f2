#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace platform::html {

// What the pictures of one page may take together, counted by what each decodes to: a
// header may give a size far below the picture it holds (an icon's directory entry saying
// 1 x 1 of a picture of 5600 x 5600). Counted in pixels of 32 bits, what a shown picture
// takes; one decoded deeper counts for its depth.
class PictureBudget {
public:
    static constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

    struct Decoded {
        QImage image;       // null when none is kept
        bool over = false;  // it would pass what is left
    };
    // The first picture the bytes hold, kept only when it fits in what is left; the decode
    // itself may not allocate past what is left either. A decode is charged whether or not it
    // gives a picture: by what the header says, or by all it may take where the header is an
    // icon's directory, whose sizes are no measure.
    Decoded Decode(const QByteArray& data);

    // For a new page.
    void Clear() { used_ = 0; }

private:
    qint64 used_ = 0;
};

}  // namespace platform::html
