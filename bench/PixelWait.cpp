// Waits until a pixel of the screen shows a colour, asking the X server every 10 ms, and
// prints when it did (nanoseconds since the epoch), for timing what a program shows from
// outside it. Usage: tw_pixel_wait X Y RRGGBB TIMEOUT_MS; exit 1 on timeout.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s X Y RRGGBB TIMEOUT_MS\n", argv[0]);
        return 2;
    }
    const auto x = int16_t(std::atoi(argv[1])), y = int16_t(std::atoi(argv[2]));
    const auto want = uint32_t(std::strtoul(argv[3], nullptr, 16));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(argv[4]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    while (std::chrono::steady_clock::now() < until) {
        xcb_get_image_reply_t* r =
            xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr);
        const bool seen = r && xcb_get_image_data_length(r) >= 4 &&
                          (*reinterpret_cast<const uint32_t*>(xcb_get_image_data(r)) & 0xFFFFFFu) == want;
        std::free(r);
        if (seen) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("timeout\n");
    return 1;
}
