#pragma once
#include <string>
#include <vector>

#include "platform/core/Design.h"
#include "platform/window/Control.h"

namespace platform {

// A string table: hidden pop-up menus keep one row per catalogue entry.
class PopupMenu : public Control {
public:
    PopupMenu() = default;
    explicit PopupMenu(int index) : Control(index) {}

    void SetRows(const std::string& crSeparated);
    void AddRow(const std::string& row) { rows_.push_back(row); }
    int ListCount() const { return int(rows_.size()); }
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int i);
    std::string Text() const;  // the selected row
    const std::string& List(int i) const;
    // The list is never drawn; its font is kept as the design gives it.
    const FontSpec& Font() const { return font_; }

    void ApplyDesign(const NameListDesign& d);

private:
    std::vector<std::string> rows_;
    int listIndex_ = -1;
    FontSpec font_;
};

}  // namespace platform
