/*
 * Keeps a list of text rows and the index of the selected one, where -1 stands for no selection.
 * The rows arrive as one string split at carriage returns.
 */
#include "platform/window/PopupMenu.h"

#include "platform/core/Errors.h"

namespace platform {

void PopupMenu::SetRows(const std::string& crSeparated) {
    rows_.clear();
    std::string cur;
    for (char ch : crSeparated) {
        if (ch == '\r') {
            rows_.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last row has no CR after it. "A\rB" gives two rows, "A\r" gives "A" and an empty row,
    // and an empty string gives one empty row.
    rows_.push_back(cur);
}

void PopupMenu::SetListIndex(int i) {
    if (i < -1 || i >= ListCount())
        throw NilObjectException(Name() + ": no row " + std::to_string(i));
    listIndex_ = i;
}

std::string PopupMenu::Text() const { return listIndex_ >= 0 ? rows_[size_t(listIndex_)] : ""; }

const std::string& PopupMenu::List(int i) const {
    if (i < 0 || i >= ListCount()) throw NilObjectException(Name() + ": no row " + std::to_string(i));
    return rows_[size_t(i)];
}

void PopupMenu::ApplyDesign(const NameListDesign& d) {
    SetBounds(d.rect);
    SetRows(d.rows);
    font_ = d.font;
    SetEnabled(d.enabled);
    SetTransparent(d.transparent);
    SetVisible(d.visible);
    // Comes after SetRows, since the index is checked against the new row count.
    SetListIndex(d.selectedRow);
}

}  // namespace platform
