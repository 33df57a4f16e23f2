/*
 * Builds a text key that names the display the program runs on. Under X the key comes from a
 * random token kept as a property of the server's root window, which clients of that server can
 * read alike. Where no token can be had, the key is spelled from the plugin's name and the
 * environment. DisplayKeyAhead starts the token's read on another thread, on a guess at the plugin
 * made without Qt, and Get uses the result only if Qt did take xcb.
 */
#include "platform/desktop/DisplayKey.h"

#include <sys/random.h>

#include <cstdlib>

#include <QGuiApplication>

#include "platform/desktop/XcbAtom_p.h"

namespace platform {

namespace {

// Hexadecimal digits of a random number, or none when the system gives no randomness.
std::string RandomDigits(size_t digits) {
    std::string bytes(digits / 2, '\0');
    // A short read counts as a failure, so the digits never come from bytes left at zero.
    if (::getrandom(bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char b : bytes) {
        // Without the cast a negative char would index before the table.
        text += kHex[(unsigned char)b >> 4];
        text += kHex[(unsigned char)b & 15];
    }
    return text;
}

}  // namespace

namespace detail {

// Empty means "not surely xcb", not "no display": "xcb:x" gives "xcb", while a list such as
// "wayland;xcb" gives nothing.
std::string DisplayPluginAtStart(const std::function<const char*(const char*)>& env) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = env(name);
        return v ? v : "";
    };
    // A plugin found elsewhere first would be another file.
    if (!value("QT_PLUGIN_PATH").empty() || !value("QT_QPA_PLATFORM_PLUGIN_PATH").empty()) return {};
    if (const std::string_view platform = value("QT_QPA_PLATFORM"); !platform.empty())
        return platform == "xcb" || platform.starts_with("xcb:") ? "xcb" : "";
    // Unset, Qt may take Wayland on a Wayland desktop, and takes the X display otherwise.
    if (!value("WAYLAND_DISPLAY").empty() || value("XDG_SESSION_TYPE") == "wayland") return {};
    return value("DISPLAY").empty() ? "" : "xcb";
}

// With "xcb" and DISPLAY "unix:0.1", the host is dropped and the screen cut off, which gives
// "xcb-:0". A plugin other than xcb and wayland gives its bare name.
std::string DisplayKey(std::string_view plugin, const std::function<const char*(const char*)>& env) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = env(name);
        return v ? v : "";
    };
    std::string_view server;
    // Holds the text that `server` views after the rewrite, so it must live as long as `server`.
    std::string local;
    if (plugin == "xcb") {
        // "host:number.screen": the screens of one server are one display, and "unix:0" is ":0".
        server = value("DISPLAY");
        // The last colon, as a host may hold colons itself: "[::1]:0".
        const size_t colon = server.rfind(':');
        if (colon != std::string_view::npos) {
            std::string_view host = server.substr(0, colon), number = server.substr(colon + 1);
            if (host == "unix") host = {};
            number = number.substr(0, number.find('.'));
            local = std::string(host) + ":" + std::string(number);
            server = local;
        }
    } else if (plugin == "wayland") {
        server = value("WAYLAND_DISPLAY");
        if (server.empty()) server = "wayland-0";
    }
    std::string key(plugin);
    if (!server.empty()) key += "-";
    for (const char c : server) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == ':' || c == '-';
        if (plain) {
            key += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        // '/' becomes "%2F". '%' is not plain either and becomes "%25", so two different names
        // never give one key.
        key += '%';
        key += kHex[(unsigned char)c >> 4];
        key += kHex[(unsigned char)c & 15];
    }
    return key;
}

std::string ServerIdentity(xcb_connection_t* c) {
    constexpr uint32_t kDigits = 32;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t name = XcbAtom(c, "_TW_SERVER_IDENTITY");
    if (name == XCB_NONE) return {};
    const auto read = [&]() -> std::string {
        // The length is asked for in units of four bytes: 32 / 4 = 8. Whatever was appended after
        // the first token is left unread.
        const auto reply =
            OwnReply(xcb_get_property_reply(c, xcb_get_property(c, 0, root, name, XCB_ATOM_STRING, 0, kDigits / 4), nullptr));
        if (!reply || reply->format != 8 || xcb_get_property_value_length(reply.get()) < int(kDigits)) return {};
        std::string token(static_cast<const char*>(xcb_get_property_value(reply.get())), kDigits);
        // The token goes into the key unescaped, so anything but these digits is refused.
        return token.find_first_not_of("0123456789abcdef") == std::string::npos ? token : std::string();
    };
    if (std::string token = read(); !token.empty()) return token;
    const std::string mine = RandomDigits(kDigits);
    if (mine.empty()) return {};
    // Appended, not replaced: if two programs both find no token and write A and B, the property
    // holds AB and both read A back. That is why the result is read again and `mine` is not
    // returned.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, root, name, XCB_ATOM_STRING, 8, kDigits, mine.data());
    return read();
}

}  // namespace detail

std::string DisplayKey() {
    const std::string plugin = QGuiApplication::platformName().toStdString();
    if (plugin == "xcb") {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (x11 && x11->connection())
            if (const std::string id = detail::ServerIdentity(x11->connection()); !id.empty()) return "xcb-" + id;
    }
    return detail::DisplayKey(plugin, [](const char* name) { return std::getenv(name); });
}

DisplayKeyAhead::DisplayKeyAhead() {
    if (detail::DisplayPluginAtStart([](const char* name) { return std::getenv(name); }) != "xcb") return;
    const char* display = std::getenv("DISPLAY");
    // Joined by Get, or else as the key goes; over a connection of its own, with nothing of
    // Qt (platform/core/Threads.h).
    identity_ = std::async(std::launch::async, [display = std::string(display ? display : "")] {
        xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
        const std::string id = xcb_connection_has_error(c) ? std::string() : detail::ServerIdentity(c);
        // A connection that failed must be released too.
        xcb_disconnect(c);
        return id;
    });
}

DisplayKeyAhead::~DisplayKeyAhead() = default;

// Waits for the read if it still runs. The future is spent by the first call under xcb, so a later
// call asks the server through DisplayKey.
std::string DisplayKeyAhead::Get() {
    if (identity_.valid() && QGuiApplication::platformName() == "xcb")
        if (const std::string id = identity_.get(); !id.empty()) return "xcb-" + id;
    return DisplayKey();
}

}  // namespace platform
