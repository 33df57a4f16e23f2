#include "platform/window/TextField.h"

#include <functional>
#include <optional>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "platform/core/Errors.h"
#include "platform/desktop/ClipboardText.h"
#include "platform/graphics/Fonts_p.h"
#include "platform/graphics/QtColor_p.h"
#include "platform/window/NativeWidget_p.h"

namespace platform {

namespace {

// QLineEdit's own limit on the text it holds.
constexpr int kMaxTextLength = 32767;

// A menu item's text with its shortcut, as the line edit's own menu shows it.
QString WithKey(const QString& text, QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) return text;
    return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Qt's line edit reads the clipboard through Qt, which under X waits on the clipboard's owner
// for seconds and takes whatever it serves: every paste road goes to `onPaste` instead, which
// reads it bounded and off the window's thread. A drop, read the same way by Qt, is not taken.
class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }
    std::function<void()> onFocus;
    std::function<void(bool selection)> onPaste;  // the primary selection, or the clipboard
    bool keepsTabs = false;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!e->matches(QKeySequence::Paste) || isReadOnly() || !onPaste) return QLineEdit::keyPressEvent(e);
        // Ctrl+Shift+Insert pastes the primary selection, as Qt has it under X.
        onPaste(e->key() == Qt::Key_Insert && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::MiddleButton || isReadOnly() || !onPaste ||
            !QGuiApplication::clipboard()->supportsSelection())
            return QLineEdit::mouseReleaseEvent(e);
        deselect();
        onPaste(true);
        e->accept();
    }
    // Qt's own menu asks the clipboard whether it holds text before it shows: the same menu,
    // its Paste always offered. A read-only field's menu has no Paste and asks nothing.
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (isReadOnly()) return QLineEdit::contextMenuEvent(e);
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("qt_edit_menu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const bool selected = hasSelectedText();
        const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, const char* name,
                             std::function<void()> act) {
            QAction* action = menu->addAction(key == QKeySequence::UnknownKey ? QLineEdit::tr(text)
                                                                              : WithKey(QLineEdit::tr(text), key));
            action->setEnabled(enabled);
            action->setObjectName(QString::fromLatin1(name));
            QObject::connect(action, &QAction::triggered, this, std::move(act));
        };
        add("&Undo", QKeySequence::Undo, isUndoAvailable(), "edit-undo", [this] { undo(); });
        add("&Redo", QKeySequence::Redo, isRedoAvailable(), "edit-redo", [this] { redo(); });
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, selected, "edit-cut", [this] { cut(); });
        add("&Copy", QKeySequence::Copy, selected, "edit-copy", [this] { copy(); });
        add("&Paste", QKeySequence::Paste, bool(onPaste), "edit-paste", [this] {
            if (!isReadOnly() && onPaste) onPaste(false);
        });
        add("Delete", QKeySequence::UnknownKey, selected, "edit-delete", [this] { del(); });
        menu->addSeparator();
        add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(), "select-all",
            [this] { selectAll(); });
        menu->popup(e->globalPos());
    }

    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (onFocus) onFocus();
    }
    // A field that keeps the Tab key types it instead of moving the focus on.
    bool event(QEvent* e) override {
        if (keepsTabs && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab && !(k->modifiers() & ~Qt::KeypadModifier)) {
                if (!isReadOnly()) insert(QStringLiteral("\t"));
                return true;
            }
        }
        return QLineEdit::event(e);
    }
};

}  // namespace

struct TextFieldImpl {
    std::string text;
    Color textColor{0x000000};
    Color background{0xFFFFFF};
    FontSpec font;
    Align align = Align::Default;
    bool readOnly = false, border = true, focusRing = true, allowTabs = false, inputMethod = true;
    int settingText = 0;  // SetText calls under way
    bool typed = false;   // of the change TextChange is running for
    int caret = -1;       // set before the widget was made; -1: at the end
    QWidget* surface = nullptr;
    LineEdit* edit = nullptr;
    std::unique_ptr<Clipboard::TextRead> paste;  // the latest paste, while its text is read
};

TextField::TextField() : impl_(std::make_unique<TextFieldImpl>()) {}
TextField::TextField(int index) : Control(index), impl_(std::make_unique<TextFieldImpl>()) {}
TextField::~TextField() { delete impl_->edit; }

QWidget* TextField::Widget() {
    MakeWidget();
    return impl_->edit;
}
QWidget* TextField::MadeWidget() const { return impl_->edit; }

// Each setter hands only its own property to the widget: restyling the whole field at
// every design value costs a palette, a font and their change events each time.
static void ApplyColours(TextFieldImpl& f) {
    if (!f.edit) return;
    QPalette pal = f.edit->palette();
    pal.setColor(QPalette::Base, ToQColor(f.background));
    pal.setColor(QPalette::Text, ToQColor(f.textColor));
    f.edit->setPalette(pal);
}

static void ApplyFont(TextFieldImpl& f) {
    if (f.edit) f.edit->setFont(ToQFont(f.font));
}

static void ApplyAlignment(TextFieldImpl& f) {
    if (!f.edit) return;
    Qt::Alignment a = Qt::AlignVCenter;
    a |= f.align == Align::Center ? Qt::AlignHCenter
         : f.align == Align::Right ? Qt::AlignRight
                                   : Qt::AlignLeft;
    f.edit->setAlignment(a);
}

static void ApplyBehaviour(TextFieldImpl& f) {
    if (!f.edit) return;
    f.edit->setFrame(f.border);
    f.edit->setReadOnly(f.readOnly);
    f.edit->setAttribute(Qt::WA_MacShowFocusRect, f.focusRing);
    f.edit->setAttribute(Qt::WA_InputMethodEnabled, f.inputMethod);
    f.edit->setFocusPolicy(f.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

// A read-only field shows its text from the start, however long it is; a field the user
// types in keeps its caret where typing left it.
static void ShowFromStart(TextFieldImpl& f) {
    if (f.edit && f.readOnly) f.edit->setCursorPosition(0);
}

static void Style(TextFieldImpl& f) {
    ApplyColours(f);
    ApplyFont(f);
    ApplyAlignment(f);
    ApplyBehaviour(f);
}

void TextField::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    impl_->surface = surface;
}

void TextField::MakeWidget() {
    if (impl_->edit || !impl_->surface) return;
    auto* e = new LineEdit(impl_->surface);
    impl_->edit = e;
    // Styled before it holds its text: each change of font lays the text out again.
    Style(*impl_);
    e->setText(QString::fromStdString(impl_->text));
    e->keepsTabs = impl_->allowTabs;
    QObject::connect(e, &QLineEdit::textChanged, [this](const QString& t) {
        impl_->text = t.toStdString();
        RaiseTextChange(impl_->settingText == 0);
    });
    e->onFocus = [this] {
        if (GotFocus) Dispatch("GotFocus", GotFocus);
    };
    e->onPaste = [this](bool selection) { Paste(selection); };
    e->setEnabled(Enabled());
    ShowFromStart(*impl_);
    if (impl_->caret >= 0) e->setCursorPosition(impl_->caret);
    Place(e, *this);
    GetWindow()->SeatWidget(*this, e);
    Show(e, *this);
}

std::string TextField::Text() const { return impl_->text; }

void TextField::Paste(bool selection) {
    impl_->paste = std::make_unique<Clipboard::TextRead>(
        selection, [this, selection](const std::optional<std::string>& text, const std::string& failure) {
            const auto over = std::move(impl_->paste);
            if (!text) {
                if (!failure.empty())
                    Report(std::string("nothing pasted from the ") + (selection ? "primary selection" : "clipboard") +
                           ": " + failure);
                return;
            }
            LineEdit* e = impl_->edit;
            if (!e || e->isReadOnly() || !e->isEnabled()) return;
            // A code copied with the blanks around it is the code.
            const QString pasted = QString::fromStdString(*text).trimmed();
            if (!pasted.isEmpty() || e->hasSelectedText()) e->insert(pasted);
        });
}

void TextField::RaiseTextChange(bool typed) {
    if (!TextChange) return;
    const bool outer = impl_->typed;
    impl_->typed = typed;
    Dispatch("TextChange", TextChange);
    impl_->typed = outer;
}

void TextField::SetText(const std::string& t) {
    if (!impl_->edit) {
        // Kept as the widget would keep it, and announced as the widget would once the
        // field is in a window.
        std::string held = QString::fromStdString(t).left(kMaxTextLength).toStdString();
        if (held == impl_->text) return;
        impl_->text = std::move(held);
        impl_->caret = -1;
        if (GetWindow()) RaiseTextChange(false);
        return;
    }
    if (impl_->text == t) return;
    // A TextChange handler may write the field again while this runs; what the field
    // shows at the end is its text.
    ++impl_->settingText;
    impl_->edit->setText(QString::fromStdString(t));
    --impl_->settingText;
    impl_->text = impl_->edit->text().toStdString();
    ShowFromStart(*impl_);
}

bool TextField::Typed() const { return impl_->typed; }

void TextField::SetTextColor(Color c) {
    impl_->textColor = c;
    ApplyColours(*impl_);
}
void TextField::SetBackgroundColor(Color c) {
    impl_->background = c;
    ApplyColours(*impl_);
}
void TextField::SetFont(const FontSpec& f) {
    impl_->font = f;
    ApplyFont(*impl_);
}
void TextField::SetAlignment(Align a) {
    impl_->align = a;
    ApplyAlignment(*impl_);
}
void TextField::SetReadOnly(bool r) {
    impl_->readOnly = r;
    if (r) impl_->caret = -1;
    ApplyBehaviour(*impl_);
    ShowFromStart(*impl_);
}
bool TextField::ReadOnly() const { return impl_->readOnly; }
void TextField::SetHasBorder(bool b) {
    impl_->border = b;
    ApplyBehaviour(*impl_);
}
void TextField::SetAllowFocusRing(bool b) {
    impl_->focusRing = b;
    ApplyBehaviour(*impl_);
}
void TextField::SetAllowTabs(bool b) {
    impl_->allowTabs = b;
    if (impl_->edit) impl_->edit->keepsTabs = b;
}
void TextField::SetInputMethodEnabled(bool on) {
    impl_->inputMethod = on;
    ApplyBehaviour(*impl_);
}

int TextField::SelStart() const {
    if (impl_->edit) return impl_->edit->cursorPosition();
    const int length = TextLength();
    if (impl_->caret >= 0) return std::min(impl_->caret, length);
    return impl_->readOnly ? 0 : length;
}
void TextField::SetSelStart(int pos) {
    if (impl_->edit)
        impl_->edit->setCursorPosition(pos);
    else
        impl_->caret = pos;
}
int TextField::TextLength() const {
    return impl_->edit ? int(impl_->edit->text().size()) : int(QString::fromStdString(impl_->text).size());
}
void TextField::SetFocus() {
    MakeWidget();
    if (impl_->edit) impl_->edit->setFocus(Qt::OtherFocusReason);
}
bool TextField::HasFocus() const { return impl_->edit && impl_->edit->hasFocus(); }

void TextField::GeometryChanged() { Place(impl_->edit, *this); }
void TextField::EnabledChanged() {
    if (impl_->edit) impl_->edit->setEnabled(Enabled());
}
void TextField::UpdateShown() {
    if (WidgetDue(impl_->edit, *this)) MakeWidget();
    Show(impl_->edit, *this);
}

}  // namespace platform
