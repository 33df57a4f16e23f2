// The four linked slider sets. A press names the source model in SLChenged; every value
// change refreshes its own read-outs, and only the source model's handler makes the
// colour and sets the other three models. Those settings re-enter the other models'
// handlers, which find they are not the source, so the chain ends one level down.
#include <array>

#include "editor/ColorModels.h"
#include "app/MainWindow.h"

namespace shell {

using editor::ColorModel;
using editor::Triple;

namespace {

constexpr int64_t Source(ColorModel m) { return int64_t(m); }

void SetSliders(MainWindow::Set<platform::Slider>& set, const Triple& values) {
    for (int i = 0; i < 3; ++i) set(i).SetValue(int(values[i]));
}

Triple Values(const MainWindow::Set<platform::Slider>& set) {
    return {set(0).Value(), set(1).Value(), set(2).Value()};
}

Triple Bytes(platform::Color c) { return {c.Red(), c.Green(), c.Blue()}; }

void ShowReadOut(MainWindow::Set<platform::TextField>& fields, ColorModel model, int field,
                 int64_t value) {
    fields(field).SetText(editor::ReadOutText(model, field, value));
}

}  // namespace

bool MainWindow::RGBS_MouseDown(platform::Slider&, int, int) {
    SLChenged = Source(ColorModel::RGB);
    return false;
}

bool MainWindow::CMYS_MouseDown(platform::Slider&, int, int) {
    SLChenged = Source(ColorModel::CMY);
    return false;
}

bool MainWindow::HSVS_MouseDown(platform::Slider&, int, int) {
    SLChenged = Source(ColorModel::HSV);
    return false;
}

bool MainWindow::LABS_MouseDown(platform::Slider& s, int, int) {
    static constexpr std::array<const char*, 3> kAxis = {"GreenRed", "BlueYellow", "Luminance"};
    SLChenged = Source(ColorModel::Lab);
    SpeakColor(kAxis.at(size_t(s.Index())));
    return false;
}

void MainWindow::RGBS_ValueChanged(platform::Slider& s) {
    const int i = s.Index();
    ShowReadOut(RGBEF, ColorModel::RGB, i, s.Value());
    ShowReadOut(RGBEF, ColorModel::RGB, i + 3, s.Value());
    if (SLChenged != Source(ColorModel::RGB)) return;

    const Triple rgb = Values(RGBS);
    selectColor = editor::ColorFromChannels(rgb.a, rgb.b, rgb.c);
    const editor::Point star = editor::MarkerPosition(ColorModel::RGB, rgb);
    MakePicture(star.x, star.y);
    SetSliders(CMYS, editor::RGBToCMY(selectColor));
    SetSliders(HSVS, editor::RGBToHSV(selectColor));
    const Triple now = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(now.a, now.b, now.c));
}

void MainWindow::CMYS_ValueChanged(platform::Slider& s) {
    const int i = s.Index();
    ShowReadOut(CMYEF, ColorModel::CMY, i, s.Value());
    ShowReadOut(CMYEF, ColorModel::CMY, i + 3, s.Value());
    if (SLChenged != Source(ColorModel::CMY)) return;

    const Triple cmy = Values(CMYS);
    selectColor = editor::CMYToRGB(cmy.a, cmy.b, cmy.c);
    const editor::Point star = editor::MarkerPosition(ColorModel::CMY, cmy);
    MakePicture(star.x, star.y);
    SetSliders(RGBS, Bytes(selectColor));
    SetSliders(HSVS, editor::RGBToHSV(selectColor));
    const Triple rgb = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(rgb.a, rgb.b, rgb.c));
}

void MainWindow::HSVS_ValueChanged(platform::Slider&) {
    for (int k = 0; k < 3; ++k) ShowReadOut(HSVEF, ColorModel::HSV, k, HSVS(k).Value());
    if (SLChenged != Source(ColorModel::HSV)) return;

    const Triple hsv = Values(HSVS);
    selectColor = editor::HSVToRGB(hsv.a, hsv.b, hsv.c);
    const editor::Point star = editor::MarkerPosition(ColorModel::HSV, Bytes(selectColor));
    MakePicture(star.x, star.y);
    SetSliders(RGBS, Bytes(selectColor));
    SetSliders(CMYS, editor::RGBToCMY(selectColor));
    const Triple rgb = Values(RGBS);
    SetSliders(LABS, editor::RGBToLab(rgb.a, rgb.b, rgb.c));
}

void MainWindow::LABS_ValueChanged(platform::Slider& s) {
    ShowReadOut(LABEF, ColorModel::Lab, s.Index(), s.Value());
    if (SLChenged != Source(ColorModel::Lab)) return;

    const Triple lab = Values(LABS);
    selectColor = editor::LabToRGB(lab.a, lab.b, lab.c);
    SetSliders(RGBS, Bytes(selectColor));
    SetSliders(CMYS, editor::RGBToCMY(selectColor));
    SetSliders(HSVS, editor::RGBToHSV(selectColor));
    const editor::Point star = editor::MarkerPosition(ColorModel::Lab, Values(LABS));
    MakePicture(star.x, star.y);
}

}  // namespace shell
