/*
 * Looks up menus and items by exact name, one level deep; the first match wins, nullptr means
 * none.
 */
#include "platform/Menu.h"

namespace platform {

MenuItem* MenuItem::Child(const std::string& name) const {
    for (const auto& i : items_)
        if (i->Name == name) return i.get();
    return nullptr;
}

MenuItem* MenuBar::Find(const std::string& name) const {
    for (const auto& m : menus_)
        if (m->Name == name) return m.get();
    return nullptr;
}

}  // namespace platform
