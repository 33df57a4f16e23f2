#pragma once
// Tintwell's one window: the core with the pages and tool strips on it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/ControlSet.h"
#include "platform/Picture.h"
#include "platform/Capture.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/audio/Speech.h"
#include "editor/EditorPage.h"
#include "shell/WindowCore.h"

namespace colorname {
struct CatalogEntry;
}

namespace shell {

class MainWindow : public WindowCore, MixerWell, EyedropperSwitch {
public:
    // The open main window; builds and shows one when none is open.
    static MainWindow& Shared();
    // The open main window, or nullptr.
    static MainWindow* Current();

    MainWindow();
    ~MainWindow() override;

    // Building.
    void Layout();
    void CreateControls();
    void CreateControls(int step);  // one of the layout steps 0 to 27
    void AddMenuHandlers();
    // Makes one control of a set (or a single control, index -1) with its design values and
    // then its handlers, by the maker a folder lists under that name; throws
    // NilObjectException when no folder makes that member.
    void MakeControl(std::string_view set, int index);

    // Window events.
    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_Activate() override {}
    void Event_Deactivate() override {}
    void TP_Open() override;
    void DelayTimer_Action() override;

    void Snapgrab();
    // The memory swatches changed: their colours are saved at once. `stored` names those the
    // user gave a colour, whether or not it differs from the one they had.
    void MemoryColorsChanged(const std::vector<int>& stored = {});

    // State.
    static constexpr int kMemoryCount = 20;  // the memory swatches MRA, kept in the preferences
    Color SystemColor{0x000000};
    int64_t XX = 0, YY = 0;
    bool spoitFlag = true;
    platform::PicturePtr windowBPicture;
    platform::PicturePtr screenPicture;
    // The Snapgrab last started, with the token it offers beside its picture on the clipboard.
    // It is ended once it is no longer needed: when a newer one starts, when the eyedropper
    // is switched off, when the read of its capture fails, at the latest at quit.
    std::shared_ptr<const platform::CaptureHelper> snapgrab;
    std::string snapgrabToken;
    // The read of Snapgrab's capture, while it is under way.
    std::unique_ptr<platform::CaptureRead> screenShotRead;
    // Lays the capture into screenPicture once its read has ended.
    void TakeScreenShot();

    // Controls, in the order the window lists them.
    platform::Rectangle MouseCVRA;
    platform::Canvas MouseCV;
    Set<platform::Rectangle> CRA{"CRA"};
    platform::PopupMenu PM0;
    Set<platform::Rectangle> ERA{"ERA"};
    Set<platform::Rectangle> JRA{"JRA"};
    platform::PopupMenu PM1;
    platform::PopupMenu PM2;
    Set<platform::Rectangle> WRA{"WRA"};
    platform::PopupMenu SpeakPM1;
    platform::PopupMenu SpeakPM0;
    Set<platform::Rectangle> FRA{"FRA"};
    platform::PopupMenu PM3;
    Set<platform::TextField> CEF{"CEF"};
    platform::Rectangle MouseRA;
    platform::Timer ColorTimer;
    Set<platform::Rectangle> MRA{"MRA"};
    platform::Rectangle MixRA;
    platform::Canvas PickerCV;
    platform::Canvas ResetCV;
    platform::PushButton MemoryClear;
    platform::Canvas SpoitCV;
    platform::Timer ColorTimer1;
    platform::Rectangle MouseRA1;
    platform::PushButton MixedClear;
    // Catalogue pages.
    bool CRA_MouseDown(platform::Rectangle& r, int x, int y);
    bool ERA_MouseDown(platform::Rectangle& r, int x, int y);
    bool JRA_MouseDown(platform::Rectangle& r, int x, int y);
    bool WRA_MouseDown(platform::Rectangle& r, int x, int y);
    // The 216 web-safe cells WRA(1) to WRA(216), copied from WRA(0) when TP opens.
    void MakeWebSafePalette();
    bool FRA_MouseDown(platform::Rectangle& r, int x, int y);

    // Tool strips.
    void MouseCVRA_Open(platform::Rectangle& r);
    void CEF_Open(platform::TextField& field);
    bool MouseRA_MouseDown(platform::Rectangle& r, int x, int y);
    void ColorTimer_Action(platform::Timer& t);
    bool MRA_MouseDown(platform::Rectangle& r, int x, int y);
    void MRA_Open(platform::Rectangle& r);
    void MRA_DropObject(platform::Rectangle& r, platform::DragItem& item);
    void MixRA_DropObject(platform::Rectangle& r, platform::DragItem& item);
    void MixRA_Open(platform::Rectangle& r);
    bool MixRA_MouseDown(platform::Rectangle& r, int x, int y);
    void MixRA_MouseUp(platform::Rectangle& r, int x, int y);
    bool PickerCV_MouseDown(platform::Canvas& c, int x, int y);
    void PickerCV_MouseUp(platform::Canvas& c, int x, int y);
    void PickerCV_MouseEnter(platform::Canvas& c);
    void PickerCV_MouseExit(platform::Canvas& c);
    bool ResetCV_MouseDown(platform::Canvas& c, int x, int y);
    void ResetCV_MouseEnter(platform::Canvas& c);
    void ResetCV_MouseUp(platform::Canvas& c, int x, int y);
    void ResetCV_MouseExit(platform::Canvas& c);
    void MemoryClear_Action(platform::PushButton& b);
    bool SpoitCV_MouseDown(platform::Canvas& c, int x, int y);
    void SpoitCV_MouseEnter(platform::Canvas& c);
    void SpoitCV_MouseExit(platform::Canvas& c);
    void SpoitCV_MouseUp(platform::Canvas& c, int x, int y);
    void ColorTimer1_Action(platform::Timer& t);
    bool MouseRA1_MouseDown(platform::Rectangle& r, int x, int y);
    void MouseRA1_MouseUp(platform::Rectangle& r, int x, int y);
    void MouseRA1_MouseExit(platform::Rectangle& r);
    void MixedClear_Action(platform::PushButton& b);

    // What the shared operations reach here.
    void Fill(Color colour) override;
    bool On() const override { return spoitFlag; }

    // The pages and strips.
    editor::EditorPage editorPage{*this};

    // Their state, controls and handlers by the names the code and the tests use.
    platform::PicturePtr& BackPict = editorPage.BackPict;
    void MakePicture(int64_t x, int64_t y) { editorPage.MakePicture(x, y); }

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

private:
    static MainWindow* current_;
};

}  // namespace shell
