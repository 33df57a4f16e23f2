/*
 * Builds menus from design records: MakeMenuItem turns one record into an item, and BuildMenu
 * hands the items over to the bar, which owns them from then on.
 */
#include "platform/application/Menu.h"

#include "platform/core/Errors.h"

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

std::unique_ptr<MenuItem> MakeMenuItem(const MenuItemDesign& d) {
    auto item = std::make_unique<MenuItem>(d.kind);
    item->Name = d.name;
    item->AutoEnabled = d.autoEnabled;
    item->Value = d.text;
    item->Visible = true;
    // The shortcut pointer is read here, so it must not be null; "" leaves Shortcut empty.
    if (*d.shortcut) item->Shortcut = d.shortcut;
    return item;
}

void BuildMenu(MenuBar& bar, const MenuItemDesign& top, std::initializer_list<MenuItemDesign> items) {
    bar.Append(MakeMenuItem(top));
    for (const MenuItemDesign& d : items) {
        auto item = MakeMenuItem(d);
        // Find returns the first menu of that name, so top-level names must be unique within a
        // bar.
        MenuItem* menu = bar.Find(top.name);
        if (!menu) throw NilObjectException(std::string("no menu ") + top.name);
        menu->Append(std::move(item));
    }
}

}  // namespace platform
