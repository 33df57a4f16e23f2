#pragma once
// The press on a catalogue swatch, shared by every catalogue page: a plain press picks
// the entry and spreads its colour through the window; a Shift-press drags the colour.
#include "platform/core/ControlSet.h"
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"

namespace catalogues {

// What one page's pick does differently from another's.
struct PickRule {
    int remembered = -1;                         // element of cIndex that keeps the index; -1: none
    platform::PopupMenu* pickedNames = nullptr;  // row i: the name the preview shows
    const char* fixedName = "";                  // the name shown when there is no list
    platform::PopupMenu* spokenNames = nullptr;  // row i: the text spoken; nullptr: silent
    platform::Language language = platform::Language::English;  // of the spoken names' letters
};

// The press handler of a swatch set's member. Returns false after starting a drag, true
// after a pick. The member must belong to the set.
bool PickSwatch(shell::WindowCore& w, const platform::ControlSet<platform::Rectangle>& set,
                platform::Rectangle& member, const PickRule& rule);

// Starts the colour drag of a Shift-press: the colour rides on the carrier MixPicture.
void StartColorDrag(shell::WindowCore& w, const platform::Rectangle& swatch);

}  // namespace catalogues
