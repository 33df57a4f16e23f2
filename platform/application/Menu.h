#pragma once
// One menu model, shown as the window's menu bar. Commands reach handlers by the
// item's Name: the window's table first, then the application's.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MenuItem {
public:
    enum class Kind { Plain, Quit, ApplicationMenu };

    explicit MenuItem(Kind kind = Kind::Plain) : kind_(kind) {}

    std::string Name;
    bool AutoEnabled = false;
    std::string Value;  // the text shown; "-" is a separator
    bool Visible = true;
    std::string Shortcut;  // "Cmd+Q": Command is Ctrl here

    Kind GetKind() const { return kind_; }
    void Append(std::unique_ptr<MenuItem> item) { items_.push_back(std::move(item)); }
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    MenuItem* Child(const std::string& name) const;

private:
    Kind kind_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
public:
    virtual ~MenuBar() = default;
    void Append(std::unique_ptr<MenuItem> menu) { menus_.push_back(std::move(menu)); }
    const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }
    MenuItem* Find(const std::string& name) const;  // a top-level menu by Name

private:
    std::vector<std::unique_ptr<MenuItem>> menus_;
};

// An item's settings, applied in this order: Name, AutoEnabled, text, Visible, Shortcut.
struct MenuItemDesign {
    const char* name;
    MenuItem::Kind kind;
    const char* text;
    const char* shortcut;  // "" for none
    bool autoEnabled;
};

std::unique_ptr<MenuItem> MakeMenuItem(const MenuItemDesign& design);
// Appends a top-level menu to the bar, then each item to that menu, looked up by its Name
// for every append; a lookup that finds nothing is a NilObjectException.
void BuildMenu(MenuBar& bar, const MenuItemDesign& top, std::initializer_list<MenuItemDesign> items);

}  // namespace platform
