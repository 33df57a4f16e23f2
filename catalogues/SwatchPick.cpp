#include "catalogues/SwatchPick.h"

#include <memory>
#include <string>

#include "platform/core/Errors.h"
#include "platform/desktop/System.h"
#include "shell/Resources.h"

using shell::WindowCore;

namespace catalogues {

namespace {

constexpr int kCarrierSize = 50;

std::string RowText(platform::PopupMenu& list, int row) {
    list.SetListIndex(row);
    return list.Text();
}

}  // namespace

void StartColorDrag(WindowCore& w, const platform::Rectangle& swatch) {
    // The mixer well makes the carrier when the window opens; a window built without the
    // tool strips still needs one for its drags.
    if (!w.MixPicture)
        w.MixPicture = std::make_shared<platform::Picture>(kCarrierSize, kCarrierSize, false);
    w.MixPicture->GetGraphics().SetDrawingColor(swatch.FillColor());
    w.StartPictureDrag(swatch.Bounds(), w.MixPicture);
}

bool PickSwatch(WindowCore& w, const platform::ControlSet<platform::Rectangle>& set,
                platform::Rectangle& member, const PickRule& rule) {
    const int i = member.Index();
    if (set.Find(i) != &member)
        throw platform::NilObjectException(set.Name() + ": the pressed swatch is not a member");

    if (platform::Keyboard::ShiftKey()) {
        StartColorDrag(w, member);
        return false;
    }

    resources::Play(resources::Click());
    // Raising the remembered swatches first keeps the new pick pressed, also when it is
    // the one they remember.
    w.ResetRA();
    WindowCore::PressedBevel(member);
    if (rule.remembered >= 0) w.cIndex.at(size_t(rule.remembered)) = i;
    w.selectColor = member.FillColor();
    w.selectColor2 = w.selectColor;
    const std::string name = rule.pickedNames ? RowText(*rule.pickedNames, i) : rule.fixedName;
    w.FillMixer(w.selectColor);
    w.SetColorCV();
    w.SetCripboard();
    w.ApplyToPreviewTarget(w.selectColor, name);
    if (rule.spokenNames) w.SpeakColor(RowText(*rule.spokenNames, i), rule.language);
    return true;
}

}  // namespace catalogues
