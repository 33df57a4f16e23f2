#pragma once
// Layer and test use: an X11 atom by its name (XCB_NONE when the server gives none), a reply
// owned, and a selection's owner.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::detail {

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
XcbReply<T> OwnReply(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name) {
    const auto reply = OwnReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

inline xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection) {
    const auto reply = OwnReply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

}  // namespace platform::detail
