// The Reset swatch puts the last picked colour back into all four models; the apply
// swatch makes the colour it shows the current colour, as a catalogue pick does.
#include "editor/EditorPage.h"

#include "editor/ColorModels.h"
#include "shell/Resources.h"

namespace editor {

namespace {

constexpr int kReset = 0, kApply = 1;

}  // namespace

bool EditorPage::RGBRA_MouseDown(platform::Rectangle& r, int, int) {
    const int k = r.Index();
    w.ResetRA();
    w.PressedBevel(r);
    if (k == kReset) {
        const Color c2 = w.selectColor2;
        // As a push into the editor: RGB is the source, so the restored colour is the
        // current one even when the sliders already show it.
        w.SLChenged = int64_t(ColorModel::RGB);
        w.selectColor = c2.Opaque();
        RGBS(0).SetValue(c2.Red());
        RGBS(1).SetValue(c2.Green());
        RGBS(2).SetValue(c2.Blue());
        const editor::Point star = editor::MarkerPosition(ColorModel::RGB, RGBS(0).Value(),
                                                          RGBS(1).Value(), RGBS(2).Value());
        MakePicture(star.x, star.y);
        const editor::Triple cmy = editor::RGBToCMY(c2);
        for (int i = 0; i < 3; ++i) CMYS(i).SetValue(int(cmy[i]));
        const editor::Triple hsv = editor::RGBToHSV(c2);
        for (int i = 0; i < 3; ++i) HSVS(i).SetValue(int(hsv[i]));
        // With RGB the source, setting the Lab sliders leaves the RGB sliders where they are.
        const editor::Triple lab =
            editor::RGBToLab(RGBS(0).Value(), RGBS(1).Value(), RGBS(2).Value());
        for (int i = 0; i < 3; ++i) LABS(i).SetValue(int(lab[i]));
    } else if (k == kApply) {
        resources::Play(resources::Click());
        w.selectColor = r.FillColor();
        w.FillMixer(w.selectColor);
        w.SetCripboard();
        // The line target's name field takes the name without the trailing blank.
        const bool lines = !w.RB(0).Value() && !w.RB(1).Value() && w.RB(2).Value();
        w.ApplyToPreviewTarget(w.selectColor, lines ? "RGBColor" : "RGBColor ");
    }
    return true;
}

void EditorPage::RGBRA_MouseUp(platform::Rectangle& r, int, int) { w.RaisedBevel(r); }

void EditorPage::FillSwatchButtons(Color colour) {
    if (RGBRA.Bound() == 0) return;
    RGBRA(0).SetFillColor(colour);
    RGBRA(1).SetFillColor(colour);
}

void EditorPage::RaiseSwatchButtons() {
    if (RGBRA.Bound() == 0) return;
    w.RaisedBevel(RGBRA(0));
    w.RaisedBevel(RGBRA(1));
}

}  // namespace editor
