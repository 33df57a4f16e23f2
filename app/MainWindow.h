/*
 * Joins the separate pages and tool strips into one window object and gives their members a second
 * name on it. Shared creates the window and opens it; the constructor links the parts to the core,
 * then makes the controls step by step. Window events are handled here, while control events go
 * straight on to the part that owns the control. Changes to the memory swatches travel from the
 * memory strip through MemoryColorsChanged to App, which saves them.
 */
#pragma once
// Tintwell's one window: the pages and tool strips on the window's core, composed and wired
// here and built in the design's creation order. The state, controls and handlers they own
// keep the names they had when all of them were the window's own, forwarded to the owner.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/colorname/ColorNamePage.h"
#include "catalogues/french/FrenchPage.h"
#include "catalogues/jisenglish/JisEnglishPage.h"
#include "catalogues/jisjapanese/JisJapanesePage.h"
#include "editor/EditorPage.h"
#include "platform/core/ControlSet.h"
#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "shell/WindowCore.h"
#include "tools/Eyedropper.h"
#include "tools/Memory.h"
#include "tools/Mixer.h"
#include "tools/Picker.h"
#include "tools/Reset.h"

namespace shell {

class MainWindow : public WindowCore {
public:
    // The open main window; builds and shows one when none is open.
    static MainWindow& Shared();
    // The open main window, or nullptr.
    static MainWindow* Current();

    // Sets current_ before anything else, so a call to Shared while the controls are being made
    // returns this window instead of building a second one. The links between parts come next,
    // then the layout, the controls and the menu handlers. It does not open the window: Shared
    // does that afterwards.
    MainWindow();
    // Clears current_ only if it still points here, so destroying an older window does not make
    // Current forget a newer one. The parts go after this body, in reverse order of declaration,
    // while the core they refer to still exists.
    ~MainWindow() override;

    // Building.
    void Layout();
    // Runs the 28 layout steps in ascending order.
    void CreateControls();
    // Goes through the whole creation order and takes the rows of this step. A row with a negative
    // first is a single control and is made once with index -1; otherwise both ends count, so
    // first 3 and last 5 make members 3, 4 and 5.
    void CreateControls(int step);  // one of the layout steps 0 to 27
    // The handler captures this window's address, so it must not be called once the window is
    // gone.
    void AddMenuHandlers();
    // Makes one control of a set (or a single control, index -1) with its design values and
    // then its handlers, by the maker a folder lists under that name; throws
    // NilObjectException when no folder makes that member.
    void MakeControl(std::string_view set, int index);

    // Window events.
    void Event_Open() override;
    // Closing the window quits the application with code 0; without an application instance
    // nothing happens.
    void Event_Close() override;
    // Tells the eyedropper about the press, then stores the point that Event_MouseDrag measures
    // from.
    bool Event_MouseDown(int x, int y) override;
    // Moves the window by the pointer's distance from the stored press: pressed at (100, 40) and
    // dragged to (110, 45), it goes 10 right and 5 down. XX and YY stay as they are, since the
    // window has followed the pointer.
    void Event_MouseDrag(int x, int y) override;
    void Event_Activate() override {}
    void Event_Deactivate() override {}
    // Has the web-safe cells made and presets the remembered ColorName index, so that a reset has
    // an entry to raise before the user picks one.
    void TP_Open() override;
    // Shows CRA 0 to 150, CST 0 to 28 and ST 0 to 20. The bounds are written out in the code, so a
    // change in the size of one of these sets must be made there too.
    void DelayTimer_Action() override;

    // The memory swatches changed: their colours are saved at once. `stored` names those the
    // user gave a colour, whether or not it differs from the one they had.
    void MemoryColorsChanged(const std::vector<int>& stored = {});

    // The point of the last press on the background, which a drag keeps under the pointer.
    int64_t XX = 0, YY = 0;
    // The frame drawn along the window's edges.
    platform::PicturePtr windowBPicture;

    // The pages and strips, each on the core.
    editor::EditorPage editorPage{*this};
    // The parts are built in this order, each given the window while later parts do not exist yet,
    // so a part's constructor must not reach for those. The references further down bind to
    // members of the parts, so the parts must stay declared above them.
    tools::Eyedropper eyedropper{*this};
    // Its colours model is what App loads into and saves from. The constructor sets the model's
    // Stored callback, which passes the numbers of the stored swatches to MemoryColorsChanged.
    tools::Memory memory{*this};
    tools::Mixer mixer{*this};
    tools::Picker picker{*this};
    tools::Reset reset{*this};
    colorname::ColorNamePage colorNamePage{*this};
    // Has two remembered slots, kRemembered for ERA and kRememberedCell for WRA, so a pick in one
    // set does not replace the one remembered in the other.
    jisenglish::JisEnglishPage jisEnglishPage{*this};
    jisjapanese::JisJapanesePage jisJapanesePage{*this};
    french::FrenchPage frenchPage{*this};

    // The colour-model page.
    platform::PicturePtr& BackPict = editorPage.BackPict;
    void MakePicture(int64_t x, int64_t y) { editorPage.MakePicture(x, y); }

    // These are references, not copies: a change made through either name is seen through both.
    // They also leave the window without copy assignment, as a reference cannot be bound again.
    platform::RoundRectangle& PPBack = editorPage.PPBack;
    platform::Canvas& ColorCV = editorPage.ColorCV;
    Set<platform::TextField>& RGBEF = editorPage.RGBEF;
    Set<platform::TextField>& CMYEF = editorPage.CMYEF;
    Set<platform::Canvas>& ScaleCV = editorPage.ScaleCV;
    Set<platform::TextField>& LABEF = editorPage.LABEF;
    Set<platform::Rectangle>& RGBRA = editorPage.RGBRA;
    Set<platform::Slider>& RGBS = editorPage.RGBS;
    Set<platform::Slider>& CMYS = editorPage.CMYS;
    Set<platform::Slider>& HSVS = editorPage.HSVS;
    Set<platform::Slider>& LABS = editorPage.LABS;
    Set<platform::TextField>& HSVEF = editorPage.HSVEF;

    // The part's answer is returned unchanged, here and in the other forwarders that give a bool,
    // so whether a press counts as handled is decided in the part.
    bool PPBack_MouseDown(platform::RoundRectangle& r, int x, int y) {
        return editorPage.PPBack_MouseDown(r, x, y);
    }
    void PPBack_Open(platform::RoundRectangle& r) { editorPage.PPBack_Open(r); }
    void ColorCV_Open(platform::Canvas& c) { editorPage.ColorCV_Open(c); }
    void RGBEF_TextChange(platform::TextField& f) { editorPage.RGBEF_TextChange(f); }
    void RGBEF_GotFocus(platform::TextField& f) { editorPage.RGBEF_GotFocus(f); }
    bool RGBRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return editorPage.RGBRA_MouseDown(r, x, y);
    }
    void RGBRA_MouseUp(platform::Rectangle& r, int x, int y) { editorPage.RGBRA_MouseUp(r, x, y); }
    bool RGBS_MouseDown(platform::Slider& s, int x, int y) {
        return editorPage.RGBS_MouseDown(s, x, y);
    }
    void RGBS_ValueChanged(platform::Slider& s) { editorPage.RGBS_ValueChanged(s); }
    bool CMYS_MouseDown(platform::Slider& s, int x, int y) {
        return editorPage.CMYS_MouseDown(s, x, y);
    }
    void CMYS_ValueChanged(platform::Slider& s) { editorPage.CMYS_ValueChanged(s); }
    bool HSVS_MouseDown(platform::Slider& s, int x, int y) {
        return editorPage.HSVS_MouseDown(s, x, y);
    }
    void HSVS_ValueChanged(platform::Slider& s) { editorPage.HSVS_ValueChanged(s); }
    void LABS_ValueChanged(platform::Slider& s) { editorPage.LABS_ValueChanged(s); }
    bool LABS_MouseDown(platform::Slider& s, int x, int y) {
        return editorPage.LABS_MouseDown(s, x, y);
    }

    // The tool strips.
    bool& spoitFlag = eyedropper.spoitFlag;
    Color& SystemColor = eyedropper.SystemColor;
    platform::PicturePtr& screenPicture = eyedropper.screenPicture;
    std::shared_ptr<const platform::CaptureHelper>& snapgrab = eyedropper.snapgrab;
    std::string& snapgrabToken = eyedropper.snapgrabToken;
    // The eyedropper keeps ownership: resetting or moving from this name empties its own pointer.
    std::unique_ptr<platform::CaptureRead>& screenShotRead = eyedropper.screenShotRead;
    void Snapgrab() { eyedropper.Snapgrab(); }
    void TakeScreenShot() { eyedropper.TakeScreenShot(); }

    platform::Rectangle& MouseCVRA = eyedropper.MouseCVRA;
    platform::Canvas& MouseCV = eyedropper.MouseCV;
    Set<platform::TextField>& CEF = eyedropper.CEF;
    platform::Rectangle& MouseRA = eyedropper.MouseRA;
    platform::Timer& ColorTimer = eyedropper.ColorTimer;
    platform::Canvas& SpoitCV = eyedropper.SpoitCV;
    platform::Timer& ColorTimer1 = eyedropper.ColorTimer1;
    platform::Rectangle& MouseRA1 = eyedropper.MouseRA1;
    // App takes the colours to save from memory.colours, not from these rectangles.
    Set<platform::Rectangle>& MRA = memory.MRA;
    platform::PushButton& MemoryClear = memory.MemoryClear;
    platform::Rectangle& MixRA = mixer.MixRA;
    platform::PushButton& MixedClear = mixer.MixedClear;
    platform::Canvas& PickerCV = picker.PickerCV;
    platform::Canvas& ResetCV = reset.ResetCV;

    void MouseCVRA_Open(platform::Rectangle& r) { eyedropper.MouseCVRA_Open(r); }
    void CEF_Open(platform::TextField& f) { eyedropper.CEF_Open(f); }
    bool MouseRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return eyedropper.MouseRA_MouseDown(r, x, y);
    }
    void ColorTimer_Action(platform::Timer& t) { eyedropper.ColorTimer_Action(t); }
    bool SpoitCV_MouseDown(platform::Canvas& c, int x, int y) {
        return eyedropper.SpoitCV_MouseDown(c, x, y);
    }
    void SpoitCV_MouseEnter(platform::Canvas& c) { eyedropper.SpoitCV_MouseEnter(c); }
    void SpoitCV_MouseExit(platform::Canvas& c) { eyedropper.SpoitCV_MouseExit(c); }
    void SpoitCV_MouseUp(platform::Canvas& c, int x, int y) { eyedropper.SpoitCV_MouseUp(c, x, y); }
    void ColorTimer1_Action(platform::Timer& t) { eyedropper.ColorTimer1_Action(t); }
    bool MouseRA1_MouseDown(platform::Rectangle& r, int x, int y) {
        return eyedropper.MouseRA1_MouseDown(r, x, y);
    }
    void MouseRA1_MouseUp(platform::Rectangle& r, int x, int y) {
        eyedropper.MouseRA1_MouseUp(r, x, y);
    }
    void MouseRA1_MouseExit(platform::Rectangle& r) { eyedropper.MouseRA1_MouseExit(r); }
    bool MRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return memory.MRA_MouseDown(r, x, y);
    }
    void MRA_Open(platform::Rectangle& r) { memory.MRA_Open(r); }
    // The item is passed on by reference, so the memory strip works on the caller's own DragItem.
    void MRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
        memory.MRA_DropObject(r, item);
    }
    void MemoryClear_Action(platform::PushButton& b) { memory.MemoryClear_Action(b); }
    void MixRA_DropObject(platform::Rectangle& r, platform::DragItem& item) {
        mixer.MixRA_DropObject(r, item);
    }
    void MixRA_Open(platform::Rectangle& r) { mixer.MixRA_Open(r); }
    bool MixRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return mixer.MixRA_MouseDown(r, x, y);
    }
    void MixRA_MouseUp(platform::Rectangle& r, int x, int y) { mixer.MixRA_MouseUp(r, x, y); }
    void MixedClear_Action(platform::PushButton& b) { mixer.MixedClear_Action(b); }
    bool PickerCV_MouseDown(platform::Canvas& c, int x, int y) {
        return picker.PickerCV_MouseDown(c, x, y);
    }
    void PickerCV_MouseUp(platform::Canvas& c, int x, int y) { picker.PickerCV_MouseUp(c, x, y); }
    void PickerCV_MouseEnter(platform::Canvas& c) { picker.PickerCV_MouseEnter(c); }
    void PickerCV_MouseExit(platform::Canvas& c) { picker.PickerCV_MouseExit(c); }
    bool ResetCV_MouseDown(platform::Canvas& c, int x, int y) {
        return reset.ResetCV_MouseDown(c, x, y);
    }
    void ResetCV_MouseEnter(platform::Canvas& c) { reset.ResetCV_MouseEnter(c); }
    void ResetCV_MouseUp(platform::Canvas& c, int x, int y) { reset.ResetCV_MouseUp(c, x, y); }
    void ResetCV_MouseExit(platform::Canvas& c) { reset.ResetCV_MouseExit(c); }

    // The catalogue pages.
    Set<platform::Rectangle>& CRA = colorNamePage.CRA;
    platform::PopupMenu& PM0 = colorNamePage.PM0;
    platform::PopupMenu& SpeakPM0 = colorNamePage.SpeakPM0;
    Set<platform::Rectangle>& ERA = jisEnglishPage.ERA;
    platform::PopupMenu& PM1 = jisEnglishPage.PM1;
    Set<platform::Rectangle>& WRA = jisEnglishPage.WRA;
    platform::PopupMenu& SpeakPM1 = jisEnglishPage.SpeakPM1;
    Set<platform::Rectangle>& JRA = jisJapanesePage.JRA;
    platform::PopupMenu& PM2 = jisJapanesePage.PM2;
    Set<platform::Rectangle>& FRA = frenchPage.FRA;
    platform::PopupMenu& PM3 = frenchPage.PM3;

    bool CRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return colorNamePage.CRA_MouseDown(r, x, y);
    }
    bool ERA_MouseDown(platform::Rectangle& r, int x, int y) {
        return jisEnglishPage.ERA_MouseDown(r, x, y);
    }
    bool WRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return jisEnglishPage.WRA_MouseDown(r, x, y);
    }
    // TP_Open calls the page directly, not through this name.
    void MakeWebSafePalette() { jisEnglishPage.MakeWebSafePalette(); }
    bool JRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return jisJapanesePage.JRA_MouseDown(r, x, y);
    }
    bool FRA_MouseDown(platform::Rectangle& r, int x, int y) {
        return frenchPage.FRA_MouseDown(r, x, y);
    }

private:
    // Null until the first window is constructed and again after the current one is destroyed. It
    // is the only pointer kept to the window that Shared allocates, and it does not own it:
    // nothing is deleted through it.
    static MainWindow* current_;
};

}  // namespace shell
