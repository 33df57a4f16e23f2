/*
 * Copies the root window's pixels into a memory file as opaque 32-bit rows, then seals the file.
 * GrabScreen reads the server's pixel layout, allocates and maps the file, and has it filled in
 * one of two ways: GrabShared, when the layout already matches the file's and the server accepts
 * descriptors, or else GrabPlain, which can also convert. Both go through the screen in bands,
 * described by the same Target. The writable mapping is removed before Seal, and the caller gets a
 * new, read-only one.
 */
#include "snapgrab/Grab.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QImage>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace snapgrab {

namespace {

// One request of the grab asks for about this much: the server answers its other programs
// between two (a 16384 x 16384 screen in one request held it for seconds).
constexpr size_t kBandBytes = 16u << 20;

// Replies and errors from xcb are allocated with malloc and belong to the caller, so they are
// released with free and not delete.
struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

struct Connection {
    Connection() : c(xcb_connect(nullptr, &screen)) {}
    // xcb_connect returns an object even when it fails, so there is one to disconnect in either
    // case.
    ~Connection() { xcb_disconnect(c); }
    xcb_connection_t* c;
    int screen = 0;
};

// How the server lays out the root's pixels.
struct Layout {
    uint8_t depth = 0, bitsPerPixel = 0, scanlinePad = 0;
    uint32_t red = 0, green = 0, blue = 0;
    bool lsbFirst = false;

    // As the file wants them: 32 bits, 0x..RRGGBB in our byte order.
    bool Direct() const {
        // The byte order counts as much as the masks: with the other order the same masks would
        // describe bytes that need swapping.
        return bitsPerPixel == 32 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF &&
               lsbFirst == (std::endian::native == std::endian::little);
    }
    // Where Qt reads them: the band is converted row by row.
    QImage::Format Converted() const {
        if (!lsbFirst || std::endian::native != std::endian::little) return QImage::Format_Invalid;
        if (bitsPerPixel == 16 && red == 0xF800 && green == 0x7E0 && blue == 0x1F) return QImage::Format_RGB16;
        if (bitsPerPixel == 16 && red == 0x7C00 && green == 0x3E0 && blue == 0x1F) return QImage::Format_RGB555;
        // The mask has red in the highest of the three bytes; least significant byte first, that
        // puts blue, green, red in memory, which is Qt's BGR888.
        if (bitsPerPixel == 24 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF) return QImage::Format_BGR888;
        // Ten bits for each channel; the conversion to RGB32 brings them down to eight.
        if (bitsPerPixel == 32 && red == 0x3FF00000 && green == 0xFFC00 && blue == 0x3FF) return QImage::Format_RGB30;
        return QImage::Format_Invalid;
    }
    // The server pads each row up to a multiple of scanlinePad bits. A row of 1366 pixels at 24
    // bits is 32784 bits, rounded up to 1025 units of 32, so 4100 bytes and not 4098.
    size_t RowBytes(uint32_t width) const {
        const size_t bits = size_t(width) * bitsPerPixel, pad = scanlinePad ? scanlinePad : 32;
        return (bits + pad - 1) / pad * pad / 8;
    }
};

// The pixel size and padding come from the pixmap format of the root's depth, the masks from the
// root's visual. What finds no match stays 0, and a layout with 0 bits per pixel is turned down by
// both Direct and Converted.
Layout LayoutOf(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    Layout l;
    l.depth = screen->root_depth;
    l.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == l.depth) {
            l.bitsPerPixel = f.data->bits_per_pixel;
            l.scanlinePad = f.data->scanline_pad;
        }
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual) {
                l.red = v.data->red_mask;
                l.green = v.data->green_mask;
                l.blue = v.data->blue_mask;
            }
    return l;
}

// The pad byte as Qt's RGB32 wants it: opaque.
void MakeOpaque(unsigned char* from, size_t bytes) {
    // Works on whole pixels in our byte order, where the pad byte is the top one: 0x00336699
    // becomes 0xFF336699.
    auto* p = reinterpret_cast<uint32_t*>(from);
    for (size_t i = 0, n = bytes / 4; i < n; ++i) p[i] |= 0xFF000000u;
}

bool HasShmFd(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_shm_id);
    // This has to be known before the version is asked for: xcb shuts the connection down when a
    // request of an absent extension is sent.
    if (!ext || !ext->present) return false;
    Owned<xcb_shm_query_version_reply_t> v{xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr)};
    // Attaching a segment by descriptor came with version 1.2 of the extension.
    return v && (v->major_version > 1 || (v->major_version == 1 && v->minor_version >= 2));
}

// The server handles a connection's requests in order, so once this reply is here, the requests
// sent before it have been carried out. The reply's content does not matter.
void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

struct Target {
    xcb_connection_t* c;
    xcb_window_t root;
    uint32_t width, height;
    size_t stride;
    unsigned char* pixels;  // writable mapping of the file
    // At least one row, however wide. At 3840 pixels the stride is 15360 bytes, which gives 1092
    // rows, so a screen 2160 high takes two bands of 1092 and 1068. The stride is not 0, as
    // GrabScreen gives up on a screen without pixels.
    uint32_t Rows() const { return uint32_t(std::max<size_t>(1, kBandBytes / stride)); }
};

// The server writes each band into the file itself; each band is made opaque while the
// server writes the next.
bool GrabShared(const Target& t, int memfd) {
    const int given = ::fcntl(memfd, F_DUPFD_CLOEXEC, 0);  // xcb closes the one it sends
    if (given < 0) return false;
    const xcb_shm_seg_t segment = xcb_generate_id(t.c);
    // The check waits for the server's verdict, so no band is asked for on a segment it refused.
    // The caller then falls back to GrabPlain.
    if (Owned<xcb_generic_error_t> e{xcb_request_check(t.c, xcb_shm_attach_fd_checked(t.c, segment, given, 0))})
        return false;
    const auto ask = [&](uint32_t y) {
        const uint32_t rows = std::min(t.Rows(), t.height - y);
        // The last argument is the band's offset in the segment, so the rows land at their final
        // place in the file.
        return xcb_shm_get_image_unchecked(t.c, t.root, 0, int16_t(y), uint16_t(t.width), uint16_t(rows), ~0u,
                                           XCB_IMAGE_FORMAT_Z_PIXMAP, segment, uint32_t(y * t.stride));
    };
    bool whole = true;
    uint32_t y = 0;
    xcb_shm_get_image_cookie_t next = ask(0);
    while (y < t.height) {
        const uint32_t rows = std::min(t.Rows(), t.height - y);
        Owned<xcb_shm_get_image_reply_t> r{xcb_shm_get_image_reply(t.c, next, nullptr)};
        // A missing reply is an error from the server; another size would mean that its rows are
        // not laid out with the file's stride.
        if (!r || r->size != rows * t.stride) {
            whole = false;
            break;
        }
        // Nothing is asked for after the last band, so no reply is left uncollected.
        if (y + rows < t.height) next = ask(y + rows);
        // Sends the request now. Left in xcb's buffer it would go out only at the next wait, and
        // the server would idle while this band is made opaque.
        xcb_flush(t.c);
        MakeOpaque(t.pixels + y * t.stride, rows * t.stride);
        y += rows;
    }
    // Also reached after a failed band: a segment still attached is a writable mapping, and Seal
    // would find the file busy.
    xcb_shm_detach(t.c, segment);
    RoundTrip(t.c);  // the server has let the file go
    return whole;
}

// Without shared memory: the server sends each band, which is copied or converted here.
bool GrabPlain(const Target& t, const Layout& layout, std::string& why) {
    const bool direct = layout.Direct();
    const QImage::Format format = direct ? QImage::Format_RGB32 : layout.Converted();
    // This return also keeps a layout of 0 bits per pixel away from the division by rowBytes
    // below.
    if (format == QImage::Format_Invalid) {
        why = "the screen's pixels (depth " + std::to_string(layout.depth) + ", " +
              std::to_string(layout.bitsPerPixel) + " bits each) are in a form it does not read";
        return false;
    }
    // The server's rows can be longer or shorter than the file's, so the two strides are kept
    // apart from here on.
    const size_t rowBytes = layout.RowBytes(t.width);
    const uint32_t band = uint32_t(std::max<size_t>(1, kBandBytes / rowBytes));
    for (uint32_t y = 0; y < t.height; y += band) {
        const uint32_t rows = std::min(band, t.height - y);
        Owned<xcb_get_image_reply_t> r{xcb_get_image_reply(
            t.c,
            xcb_get_image(t.c, XCB_IMAGE_FORMAT_Z_PIXMAP, t.root, 0, int16_t(y), uint16_t(t.width),
                          uint16_t(rows), ~0u),
            nullptr)};
        // The length is checked before the data is read, since the copies below trust rows and
        // rowBytes.
        if (!r || size_t(xcb_get_image_data_length(r.get())) < rows * rowBytes) {
            why = "the display did not hand the screen's pixels over";
            return false;
        }
        const uint8_t* data = xcb_get_image_data(r.get());
        unsigned char* to = t.pixels + y * t.stride;
        if (direct) {
            // Row by row, taking only the pixels, so that any padding at the end of the server's
            // rows stays out of the file.
            for (uint32_t row = 0; row < rows; ++row)
                std::memcpy(to + row * t.stride, data + row * rowBytes, t.width * 4u);
            MakeOpaque(to, rows * t.stride);
            continue;
        }
        // This image only refers to the reply's bytes, so the reply must stay alive until the
        // conversion is done. The converted image has its pad byte set already and needs no
        // MakeOpaque.
        const QImage read(data, int(t.width), int(rows), qsizetype(rowBytes), format);
        const QImage rgb = read.convertToFormat(QImage::Format_RGB32);
        for (uint32_t row = 0; row < rows; ++row) std::memcpy(to + row * t.stride, rgb.constScanLine(int(row)), t.width * 4u);
    }
    return true;
}

// Rounds up: 1920 x 1080 pixels of 4 bytes are 8294400 bytes, about 7.9 MB, shown as 8 MB.
std::string Megabytes(size_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

// No writable mapping may remain, the server's included, before the file is sealed.
bool Seal(int memfd) {
    // Size and content are fixed for whoever receives the file, and F_SEAL_SEAL fixes the set of
    // seals too.
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::fcntl(memfd, F_ADD_SEALS, kSeals) == 0) return true;
        // EBUSY means a writable mapping is still there and may yet go, so it is tried 50 times,
        // 10 ms apart, about half a second in all. Another error would not pass with time.
        if (errno != EBUSY) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

std::optional<Capture> GrabScreen(std::string& why) {
    Connection x;
    if (xcb_connection_has_error(x.c)) {
        why = "no screen to capture: there is no connection to the display";
        return std::nullopt;
    }
    const xcb_setup_t* setup = xcb_get_setup(x.c);
    auto roots = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < x.screen && roots.rem > 1; ++i) xcb_screen_next(&roots);
    const xcb_screen_t* screen = roots.data;
    const Layout layout = LayoutOf(setup, screen);

    Capture capture;
    capture.width = screen->width_in_pixels;
    capture.height = screen->height_in_pixels;
    capture.stride = capture.width * 4;
    // Widened before the multiplication: X gives sizes in 16 bits, and 65535 x 4 x 65535 does not
    // fit in 32.
    capture.bytes = size_t(capture.stride) * capture.height;
    if (capture.bytes == 0) {
        why = "the screen has no pixels";
        return std::nullopt;
    }
    const std::string size = std::to_string(capture.width) + " x " + std::to_string(capture.height);
    const int memfd = ::memfd_create("snapgrab-screen", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    // Taken whole now: a file the server cannot write into would take the server down.
    if (memfd < 0 || ::ftruncate(memfd, off_t(capture.bytes)) != 0 ||
        ::fallocate(memfd, 0, 0, off_t(capture.bytes)) != 0) {
        why = "memory does not allow a capture of the screen (" + size + " needs " + Megabytes(capture.bytes) +
              "): " + std::strerror(errno);
        if (memfd >= 0) ::close(memfd);
        return std::nullopt;
    }
    void* writable = ::mmap(nullptr, capture.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memfd, 0);
    if (writable == MAP_FAILED) {
        why = "memory does not allow a capture of the screen (" + size + "): " + std::strerror(errno);
        ::close(memfd);
        return std::nullopt;
    }
    const Target target{x.c, screen->root, capture.width, capture.height, capture.stride,
                        static_cast<unsigned char*>(writable)};
    // The order matters: GrabPlain starts again from the first row, so bands left by a shared grab
    // that broke off are overwritten. It alone fills in the reason.
    const bool grabbed = (layout.Direct() && HasShmFd(x.c) && GrabShared(target, memfd)) ||
                         GrabPlain(target, layout, why);
    ::munmap(writable, capture.bytes);
    if (!grabbed) {
        ::close(memfd);
        return std::nullopt;
    }
    if (!Seal(memfd)) {
        why = std::string("the capture could not be sealed: ") + std::strerror(errno);
        ::close(memfd);
        return std::nullopt;
    }
    void* readable = ::mmap(nullptr, capture.bytes, PROT_READ, MAP_SHARED, memfd, 0);
    if (readable == MAP_FAILED) {
        why = std::string("the capture cannot be read back: ") + std::strerror(errno);
        ::close(memfd);
        return std::nullopt;
    }
    // Capture has no destructor, so the descriptor and the mapping are now the caller's to
    // release. The failing returns above close the descriptor themselves.
    capture.memfd = memfd;
    capture.pixels = static_cast<const unsigned char*>(readable);
    return capture;
}

}  // namespace snapgrab
