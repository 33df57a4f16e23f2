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
#include "shell/WindowCore.h"

namespace colorname {
struct CatalogEntry;
}

namespace shell {

class MainWindow : public WindowCore, ColorEditor, MixerWell, EyedropperSwitch {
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

    void MakePicture(int64_t x, int64_t y);
    void Snapgrab();
    // The memory swatches changed: their colours are saved at once. `stored` names those the
    // user gave a colour, whether or not it differs from the one they had.
    void MemoryColorsChanged(const std::vector<int>& stored = {});

    // State.
    static constexpr int kMemoryCount = 20;  // the memory swatches MRA, kept in the preferences
    Color SystemColor{0x000000};
    int64_t XX = 0, YY = 0;
    platform::PicturePtr BackPict;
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
    platform::RoundRectangle PPBack;
    Set<platform::Rectangle> CRA{"CRA"};
    platform::PopupMenu PM0;
    Set<platform::Rectangle> ERA{"ERA"};
    Set<platform::Rectangle> JRA{"JRA"};
    platform::PopupMenu PM1;
    platform::PopupMenu PM2;
    Set<platform::Rectangle> WRA{"WRA"};
    platform::PopupMenu SpeakPM1;
    platform::Canvas ColorCV;
    Set<platform::TextField> RGBEF{"RGBEF"};
    Set<platform::TextField> CMYEF{"CMYEF"};
    Set<platform::Canvas> ScaleCV{"ScaleCV"};
    Set<platform::TextField> LABEF{"LABEF"};
    Set<platform::Rectangle> RGBRA{"RGBRA"};
    platform::PopupMenu SpeakPM0;
    Set<platform::Slider> RGBS{"RGBS"};
    Set<platform::Slider> CMYS{"CMYS"};
    Set<platform::Slider> HSVS{"HSVS"};
    Set<platform::Slider> LABS{"LABS"};
    Set<platform::Rectangle> FRA{"FRA"};
    platform::PopupMenu PM3;
    Set<platform::TextField> HSVEF{"HSVEF"};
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
    // Editor page.
    bool PPBack_MouseDown(platform::RoundRectangle& r, int x, int y);
    void PPBack_Open(platform::RoundRectangle& r);
    void ColorCV_Open(platform::Canvas& canvas);
    void RGBEF_TextChange(platform::TextField& field);
    void RGBEF_GotFocus(platform::TextField& field);
    bool RGBRA_MouseDown(platform::Rectangle& r, int x, int y);
    void RGBRA_MouseUp(platform::Rectangle& r, int x, int y);
    bool RGBS_MouseDown(platform::Slider& s, int x, int y);
    void RGBS_ValueChanged(platform::Slider& s);
    bool CMYS_MouseDown(platform::Slider& s, int x, int y);
    void CMYS_ValueChanged(platform::Slider& s);
    bool HSVS_MouseDown(platform::Slider& s, int x, int y);
    void HSVS_ValueChanged(platform::Slider& s);
    void LABS_ValueChanged(platform::Slider& s);
    bool LABS_MouseDown(platform::Slider& s, int x, int y);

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
    void SetRGBSliders(Color colour) override;
    void FillSwatchButtons(Color colour) override;
    void RaiseSwatchButtons() override;
    void Fill(Color colour) override;
    bool On() const override { return spoitFlag; }

private:
    static MainWindow* current_;
};

}  // namespace shell
