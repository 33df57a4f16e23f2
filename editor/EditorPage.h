#pragma once
// The "RGB/CMY/HSV" page: the current colour shown and edited in four linked colour models,
// with read-out and code fields, the colour-space picture with the colour's star, and the
// reset and apply swatch buttons. What a pick pushes into it comes through shell::ColorEditor.
#include <cstdint>

#include "platform/core/ControlSet.h"
#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "shell/Makers.h"
#include "shell/WindowCore.h"

namespace editor {

class EditorPage : public shell::WindowPart, public shell::ColorEditor {
public:
    using Color = platform::Color;
    template <class T>
    using Set = platform::ControlSet<T>;

    explicit EditorPage(shell::WindowCore& w) : WindowPart(w) {}

    // Redraws the colour-space picture for selectColor with the star at (x, y), and fills the
    // apply swatch with it.
    void MakePicture(int64_t x, int64_t y);
    platform::PicturePtr BackPict;

    platform::RoundRectangle PPBack;
    platform::Canvas ColorCV;
    Set<platform::TextField> RGBEF{"RGBEF"};
    Set<platform::TextField> CMYEF{"CMYEF"};
    Set<platform::Canvas> ScaleCV{"ScaleCV"};
    Set<platform::TextField> LABEF{"LABEF"};
    Set<platform::Rectangle> RGBRA{"RGBRA"};
    Set<platform::Slider> RGBS{"RGBS"};
    Set<platform::Slider> CMYS{"CMYS"};
    Set<platform::Slider> HSVS{"HSVS"};
    Set<platform::Slider> LABS{"LABS"};
    Set<platform::TextField> HSVEF{"HSVEF"};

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

    void SetRGBSliders(Color colour) override;
    void FillSwatchButtons(Color colour) override;
    void RaiseSwatchButtons() override;
};

// The makers of the page's controls.
shell::MakerTable Makers();

}  // namespace editor
