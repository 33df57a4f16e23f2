#include "platform/desktop/ColorPanel.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "platform/core/Memory.h"
#include "platform/graphics/QtColor_p.h"

namespace platform {

namespace {

ColorPanelAnswer& TestAnswer() {
    static ColorPanelAnswer answer;
    return answer;
}

ColorPanelView Look(const QColorDialog& dialog) {
    ColorPanelView v;
    v.shown = FromQColor(dialog.currentColor());
    v.title = dialog.windowTitle().toStdString();
    if (auto* box = dialog.findChild<QDialogButtonBox*>())
        if (auto* b = box->button(QDialogButtonBox::Cancel)) v.cancel = b->text().toStdString();
    v.modal = dialog.isModal();
    return v;
}

// The choice, or nothing when the user cancelled.
std::optional<Color> RunDialog(Color shown, const std::string& prompt) {
    QColorDialog dialog(ToQColor(shown.Opaque()), QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(QString::fromStdString(prompt));
    if (const ColorPanelAnswer& answer = TestAnswer()) {
        // Answered from inside the dialog's own event loop, as a user would.
        QTimer::singleShot(0, &dialog, [&dialog, &answer] {
            const std::optional<Color> choice = answer(Look(dialog));
            if (!choice) {
                dialog.reject();
                return;
            }
            dialog.setCurrentColor(ToQColor(choice->Opaque()));
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor()).Opaque();
}

}  // namespace

void SetColorPanelAnswerForTesting(ColorPanelAnswer answer) { TestAnswer() = std::move(answer); }

bool SelectColor(Color& inOut, const std::string& prompt) {
    const std::optional<Color> choice = RunDialog(inOut, prompt);
    // The dialog's many small blocks lay among blocks that stay: without this the pages
    // they filled would stay with the program.
    Memory::ReturnFreePages();
    if (!choice) return false;
    inOut = *choice;
    return true;
}

}  // namespace platform
