#pragma once
// Which display a process shows on, for the one-copy-per-display rule.
#include <functional>
#include <future>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace platform {

// The display this process shows on, in a form that may stand in a file name: the display
// plugin's name and the server's, the same however the server is named: for X, the identity
// that the first start to reach the server left on it ("xcb-" and 32 hexadecimal digits), for
// Wayland the display's name ("wayland-wayland-0"). Made after the Runtime.
std::string DisplayKey();

// DisplayKey, read while the Runtime starts: where Qt surely shows on X, the server's identity
// is read on a thread of its own over a connection of its own, so that its round trips cost
// the start nothing. Made before the Runtime; Get after it.
class DisplayKeyAhead {
public:
    DisplayKeyAhead();
    ~DisplayKeyAhead();
    std::string Get();

private:
    std::future<std::string> identity_;
};

namespace detail {
// DisplayKey by the display's name, for a display plugin, `env` reading a variable (null when
// unset): what serves where the server has no identity to give ("xcb-:0").
std::string DisplayKey(std::string_view plugin, const std::function<const char*(const char*)>& env);
// An X server's own identity: the first start that reaches it leaves a random token on its first
// root window and every later one reads that back. The token is appended, not set, so that of
// two first starts at once each reads back the one the server took first. Empty when the
// server keeps none.
std::string ServerIdentity(xcb_connection_t* c);
// The display plugin Qt surely loads at start in this environment ("xcb"), told as Qt tells
// it, or empty when another or none may be loaded. `env` reads a variable (null when unset).
std::string DisplayPluginAtStart(const std::function<const char*(const char*)>& env);
}  // namespace detail

}  // namespace platform
