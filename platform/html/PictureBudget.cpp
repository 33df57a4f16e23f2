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
    if (const QSize header = reader.size(); header.isValid() && Cost(header, 32) > left) return {{}, true};
    Decoded decoded;
    {
        const DecodeLimit limit(left);
        decoded.image = reader.read();
        decoded.over = limit.Refused();
    }
    if (decoded.image.isNull()) return decoded;
    const qint64 cost = Cost(decoded.image.size(), decoded.image.depth());
    if (cost > left) return {{}, true};
    used_ += cost;
    return decoded;
}

}  // namespace platform::html
