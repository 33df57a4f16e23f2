#include "platform/html/PictureBudget.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>

#include <algorithm>

namespace platform::html {

namespace {

// Pixels of 32 bits that a picture of the size and depth takes.
qint64 Cost(QSize size, int depth) {
    return qint64(size.width()) * size.height() * ((std::max(depth, 32) + 31) / 32);
}

thread_local bool t_refused = false;
QtMessageHandler g_previous = nullptr;

// Qt tells of a decode refused for passing the allocation limit by this warning only: it is
// heard here, and the view says it in its own words instead.
void HearRefusal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "qt.gui.imageio") == 0 &&
        message.contains(QLatin1String("allocation limit"))) {
        t_refused = true;
        return;
    }
    if (g_previous) g_previous(type, context, message);
}

// Qt's bound on what one decode allocates is one setting for the whole process, in whole
// megabytes at 32 bits a pixel or more: set to what is left, rounded up (0 would lift it),
// for the length of one decode. The viewer decodes pictures on one thread only.
class DecodeLimit {
public:
    explicit DecodeLimit(qint64 pixels) : saved_(QImageReader::allocationLimit()) {
        constexpr qint64 kMB = 1 << 20;
        qint64 mb = std::max<qint64>(1, (pixels * 4 + kMB - 1) / kMB);
        if (saved_ > 0) mb = std::min<qint64>(mb, saved_);
        QImageReader::setAllocationLimit(int(mb));
        t_refused = false;
        g_previous = qInstallMessageHandler(HearRefusal);
    }
    ~DecodeLimit() {
        qInstallMessageHandler(g_previous);
        QImageReader::setAllocationLimit(saved_);
    }
    DecodeLimit(const DecodeLimit&) = delete;
    DecodeLimit& operator=(const DecodeLimit&) = delete;

    bool Refused() const { return t_refused; }

private:
    int saved_;
};

}  // namespace

PictureBudget::Decoded PictureBudget::Decode(const QByteArray& data) {
    const qint64 left = kMaxPixels - used_;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // A header that already says too much refuses the picture before any decoding.
    const QSize header = reader.size();
    const qint64 said = header.isValid() ? Cost(header, 32) : 0;
    if (said > left) return {{}, true};
    // An icon's header is a directory, whose sizes need not be those of the pictures it holds.
    const QByteArray format = reader.format();
    const bool saysItsSize = format != "ico" && format != "cur";
    Decoded decoded;
    {
        const DecodeLimit limit(left);
        decoded.image = reader.read();
        decoded.over = limit.Refused();
    }
    // Charged for what the decode took, whether or not it gave a picture: a picture whose data
    // fails at its end has been decoded all the same.
    if (decoded.image.isNull()) {
        used_ += decoded.over || saysItsSize ? said : left;
        return decoded;
    }
    const qint64 cost = std::max(said, Cost(decoded.image.size(), decoded.image.depth()));
    if (cost > left) {
        used_ = kMaxPixels;
        return {{}, true};
    }
    used_ += cost;
    return decoded;
}

}  // namespace platform::html
