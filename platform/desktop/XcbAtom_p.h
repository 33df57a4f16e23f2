#pragma once
// Layer and test use: an X11 atom by its name (XCB_NONE when the server gives none).
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::detail {

inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

}  // namespace platform::detail
