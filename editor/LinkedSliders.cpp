// The four linked slider sets. A press names the source model in SLChenged; every value
// change refreshes its own read-outs, and only the source model's handler makes the
// colour and sets the other three models. Those settings re-enter the other models'
// handlers, which find they are not the source, so the chain ends one level down.
#include "editor/EditorPage.h"

#include <array>

#include "editor/ColorModels.h"

namespace editor {

namespace {

constexpr int64_t Source(ColorModel m) { return int64_t(m); }

// Each SetValue that changes a slider enters that model's handler before the next one is set, so a
// handler can see a mix of new and old values. That is harmless while the model being set is not
// the source, because its handler then refreshes read-outs and returns.
void SetSliders(EditorPage::Set<platform::Slider>& set, const Triple& values) {
    for (int i = 0; i < 3; ++i) set(i).SetValue(int(values[i]));
}

Triple Values(const EditorPage::Set<platform::Slider>& set) {
    return {set(0).Value(), set(1).Value(), set(2).Value()};
}

Triple Bytes(platform::Color c) { return {c.Red(), c.Green(), c.Blue()}; }

void ShowReadOut(EditorPage::Set<platform::TextField>& fields, ColorModel model, int field,
                 int64_t value) {
    fields(field).SetText(editor::ReadOutText(model, field, value));
}

}  // namespace

// A pushed colour, with RGB the source: the RGB handler brings the other models along.
void EditorPage::SetRGBSliders(Color colour) {
    // An empty set has no sliders to index, so the push is dropped.
    if (RGBS.Bound() == 0) return;
    // SLChenged is not set here, so the caller must already have made RGB the source, or the other
    // models stay behind. Going from 10, 20, 30 to 40, 50, 60 passes through 40, 20, 30 and 40,
    // 50, 30, each handled as a full colour.
    RGBS(0).SetValue(colour.Red());
    RGBS(1).SetValue(colour.Green());
    RGBS(2).SetValue(colour.Blue());
}

bool EditorPage::RGBS_MouseDown(platform::Slider&, int, int) {
    w.SLChenged = Source(ColorModel::RGB);
    return false;
}

bool EditorPage::CMYS_MouseDown(platform::Slider&, int, int) {
    w.SLChenged = Source(ColorModel::CMY);
    return false;
}

bool EditorPage::HSVS_MouseDown(platform::Slider&, int, int) {
    w.SLChenged = Source(ColorModel::HSV);
    return false;
}

bool EditorPage::LABS_MouseDown(platform::Slider& s, int, int) {
    // Luminance comes last in this slider set: index 2 speaks "Luminance". An index outside 0 to 2
    // makes at() throw.
    static constexpr std::array<const char*, 3> kAxis = {"GreenRed", "BlueYellow", "Luminance"};
    w.SLChenged = Source(ColorModel::Lab);
    w.SpeakColor(kAxis.at(size_t(s.Index())));
    return false;
}

void EditorPage::RGBS_ValueChanged(platform::Slider& s) {
    const int i = s.Index();
    ShowReadOut(RGBEF, ColorModel::RGB, i, s.Value());
    // Each slider feeds two fields three apart: slider 1 writes fields 1 and 4.
    ShowReadOut(RGBEF, ColorModel::RGB, i + 3, s.Value());
    if (w.SLChenged != Source(ColorModel::RGB)) return;

    const Triple rgb = Values(RGBS);
    // The colour comes from all three sliders, not just the one that moved.
    w.selectColor = editor::ColorFromChannels(rgb.a, rgb.b, rgb.c);
    const editor::Point star = editor::MarkerPosition(ColorModel::RGB, rgb);
    MakePicture(star.x, star.y);
    SetSliders(CMYS, editor::RGBToCMY(w.selectColor));
    SetSliders(HSVS, editor::RGBToHSV(w.selectColor));
    const Triple now = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(now.a, now.b, now.c));
}

void EditorPage::CMYS_ValueChanged(platform::Slider& s) {
    const int i = s.Index();
    ShowReadOut(CMYEF, ColorModel::CMY, i, s.Value());
    ShowReadOut(CMYEF, ColorModel::CMY, i + 3, s.Value());
    if (w.SLChenged != Source(ColorModel::CMY)) return;

    const Triple cmy = Values(CMYS);
    w.selectColor = editor::CMYToRGB(cmy.a, cmy.b, cmy.c);
    const editor::Point star = editor::MarkerPosition(ColorModel::CMY, cmy);
    MakePicture(star.x, star.y);
    SetSliders(RGBS, Bytes(w.selectColor));
    SetSliders(HSVS, editor::RGBToHSV(w.selectColor));
    // The RGB sliders are read back for the Lab conversion, so they must be set before this point.
    const Triple rgb = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(rgb.a, rgb.b, rgb.c));
}

void EditorPage::HSVS_ValueChanged(platform::Slider&) {
    // Whichever slider moved, all three read-outs are rewritten, and there is no second row at k +
    // 3.
    for (int k = 0; k < 3; ++k) ShowReadOut(HSVEF, ColorModel::HSV, k, HSVS(k).Value());
    if (w.SLChenged != Source(ColorModel::HSV)) return;

    const Triple hsv = Values(HSVS);
    w.selectColor = editor::HSVToRGB(hsv.a, hsv.b, hsv.c);
    // Unlike the CMY handler, which passes its own slider values, this one gives MarkerPosition
    // the RGB bytes of the colour.
    const editor::Point star = editor::MarkerPosition(ColorModel::HSV, Bytes(w.selectColor));
    MakePicture(star.x, star.y);
    SetSliders(RGBS, Bytes(w.selectColor));
    SetSliders(CMYS, editor::RGBToCMY(w.selectColor));
    const Triple rgb = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(rgb.a, rgb.b, rgb.c));
}

void EditorPage::LABS_ValueChanged(platform::Slider& s) {
    ShowReadOut(LABEF, ColorModel::Lab, s.Index(), s.Value());
    if (w.SLChenged != Source(ColorModel::Lab)) return;

    const Triple lab = Values(LABS);
    w.selectColor = editor::LabToRGB(lab.a, lab.b, lab.c);
    // The Lab sliders are never written back here: doing so could re-enter this handler while Lab
    // is still the source. They therefore still hold the values read above when the marker is
    // placed.
    SetSliders(RGBS, Bytes(w.selectColor));
    SetSliders(CMYS, editor::RGBToCMY(w.selectColor));
    SetSliders(HSVS, editor::RGBToHSV(w.selectColor));
    const editor::Point star = editor::MarkerPosition(ColorModel::Lab, Values(LABS));
    MakePicture(star.x, star.y);
}

}  // namespace editor
