#pragma once
// The main window's core: the state every pick shares, the operations it goes through, and
// the controls that more than one part of the window stands on or writes. The pages and tool
// strips build on it and never on each other; the window that composes them wires what these
// operations reach in them.
// Names such as SLChenged, SetCripboard and ColorPiker keep the design's spelling on purpose.
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/audio/Speech.h"
#include "platform/core/Color.h"
#include "platform/core/ControlSet.h"
#include "platform/core/Errors.h"
#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "platform/window/Window.h"

namespace shell {

class WindowCore;

// A page or tool strip of the window: its controls, their handlers and its own state. It is
// made with the window's core, which finds it for the makers of its controls.
class WindowPart {
public:
    WindowPart(const WindowPart&) = delete;
    WindowPart& operator=(const WindowPart&) = delete;
    virtual ~WindowPart();

protected:
    explicit WindowPart(WindowCore& w);
    WindowCore& w;
};

// What the shared operations reach in the parts the core does not include. An operation
// leaves out what the window has not wired.
class ColorEditor {
public:
    // The RGB sliders set to the colour's channels; their handlers bring the rest along.
    virtual void SetRGBSliders(platform::Color colour) = 0;
    // The editor's two swatch buttons, the reset and the apply swatch.
    virtual void FillSwatchButtons(platform::Color colour) = 0;
    virtual void RaiseSwatchButtons() = 0;

protected:
    ~ColorEditor() = default;
};

class MixerWell {
public:
    virtual void Fill(platform::Color colour) = 0;

protected:
    ~MixerWell() = default;
};

class EyedropperSwitch {
public:
    // While it is on, picks leave the clipboard to the eyedropper.
    virtual bool On() const = 0;

protected:
    ~EyedropperSwitch() = default;
};

class WindowCore : public platform::Window {
public:
    using Color = platform::Color;
    template <class T>
    using Set = platform::ControlSet<T>;

    WindowCore();
    ~WindowCore() override;

    // The part of that class; a maker reaches its own part through it.
    template <class P>
    P& Part() const {
        for (WindowPart* p : parts_)
            if (auto* found = dynamic_cast<P*>(p)) return *found;
        throw platform::NilObjectException(std::string("the window has no part ") +
                                           typeid(P).name());
    }

    // What the operations reach, wired by the window that composes the parts.
    // ResetRA raises the member that cIndex(element) remembers of these swatches.
    void RememberIn(int element, const Set<platform::Rectangle>& swatches);
    // The swatches wired to that element, or nullptr.
    const Set<platform::Rectangle>* Remembered(int element) const;
    void SetColorEditor(ColorEditor* editor) { editor_ = editor; }
    void SetMixerWell(MixerWell* mixer) { mixer_ = mixer; }
    void SetEyedropperSwitch(const EyedropperSwitch* eyedropper) { eyedropper_ = eyedropper; }

    // Shared operations.
    void ChangeColorCV(Color colour);
    void ResetRA();
    void SetColorCV();
    void SpeakColor(const std::string& text,
                    platform::Language latin = platform::Language::English);
    void KeyScript(int64_t selector);
    void SetCripboard();
    // The mixer well takes the colour of a pick.
    void FillMixer(Color colour);
    // The editor's reset and apply swatches take a colour.
    void FillSwatchButtons(Color colour);
    void ApplyToPreviewTarget(Color colour, const std::string& name);
    static void PressedBevel(platform::Rectangle& r);
    static void RaisedBevel(platform::Rectangle& r);
    // The look the preview's name fields and the eyedropper's read-outs take when they open.
    static void ReadOutLook(platform::TextField& field);
    bool EditCopy_Action();

    // Shared state.
    std::array<int64_t, 6> cIndex{0, 0, 0, 0, 0, 0};
    Color selectColor{0x000000};
    int64_t SLChenged = 0;
    // The carrier of every colour drag: its drawing colour is the colour dragged.
    platform::PicturePtr MixPicture;
    bool speaking = true;
    Color selectColor2{0x000000};

    // Controls that several parts stand on or write: the tab panel, the label sets whose
    // members come from several folders, the preview palette and the speech button.
    platform::TabPanel TP;
    Set<platform::Label> CST{"CST"};
    Set<platform::Label> ST{"ST"};
    Set<platform::Label> STTitle{"STTitle"};
    Set<platform::Label> EST{"EST"};
    Set<platform::Label> JST{"JST"};
    platform::Rectangle PaletRA;
    Set<platform::Label> SST{"SST"};
    Set<platform::Rectangle> Ln{"Ln"};
    platform::GroupBox GB;
    Set<platform::RadioButton> RB{"RB"};
    Set<platform::TextField> EF{"EF"};
    Set<platform::Label> HSt{"HSt"};
    platform::Canvas Speaker;
    platform::Timer DelayTimer;

    // Handlers of the core's own controls. The tab panel's opening and the delayed reveal
    // reach into the pages: the window that composes them gives them their work.
    virtual void TP_Open() {}
    void TP_Change() {}
    virtual void DelayTimer_Action() {}
    bool SST_MouseDown(platform::Label& label, int x, int y);
    void RB_Action(platform::RadioButton& button);
    void RB_Open(platform::RadioButton& button);
    void EF_Open(platform::TextField& field);
    void PaletRA_Open() {}
    bool Speaker_MouseDown(platform::Canvas& canvas, int x, int y);
    void Speaker_MouseUp(platform::Canvas& canvas, int x, int y);
    void Speaker_MouseEnter(platform::Canvas& canvas);
    void Speaker_MouseExit(platform::Canvas& canvas);

    // Adds a control under its name; the next design values and handlers apply to it.
    template <class T>
    T& Place(Set<T>& set, int index) {
        T& m = set.Make(index);
        Add(set.Name(), m);
        return m;
    }
    template <class T>
    T& Place(const char* name, T& single) {
        Add(name, single);
        return single;
    }
    // A control standing on a page of the tab panel (1 to 5).
    void OnPage(platform::Control& c, int page) { c.SetParent(&TP, page); }

private:
    friend class WindowPart;
    std::vector<WindowPart*> parts_;
    std::array<const Set<platform::Rectangle>*, 6> remembered_{};
    ColorEditor* editor_ = nullptr;
    MixerWell* mixer_ = nullptr;
    const EyedropperSwitch* eyedropper_ = nullptr;
};

}  // namespace shell
