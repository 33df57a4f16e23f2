// Controls that carry a widget of their own: they take typing, dragging and focus.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/Control.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Private.h"
#include "platform/QtColor.h"

namespace platform {

namespace {

// The widget is null until Attach, and geometry may change before that; Attach places the new
// widget itself, so nothing is lost by skipping it here.
void Place(QWidget* w, const Control& c) {
    if (w) w->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
}

void Show(QWidget* w, const Control& c) {
    if (w) w->setVisible(c.Shown());
}

class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent) : QLineEdit(parent) {}
    // Called after QLineEdit has handled the focus event, so the handler finds the field already
    // set up for typing.
    std::function<void()> onFocus;
    bool keepsTabs = false;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (onFocus) onFocus();
    }
    // A field that keeps the Tab key types it instead of moving the focus on.
    bool event(QEvent* e) override {
        // Caught in event() because QWidget's own event handling uses Tab to move the focus before
        // keyPressEvent would see it.
        if (keepsTabs && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only a plain Tab is kept: Ctrl+Tab has a modifier, and Shift+Tab arrives as
            // Key_Backtab, so both still reach QLineEdit. The keypad flag is ignored.
            if (k->key() == Qt::Key_Tab && !(k->modifiers() & ~Qt::KeypadModifier)) {
                // A read-only field types nothing but still consumes the key, so the focus stays.
                if (!isReadOnly()) insert(QStringLiteral("\t"));
                return true;
            }
        }
        return QLineEdit::event(e);
    }
};

// Raises the press handler before the press moves the thumb.
class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    // Gets the press position in the slider's own pixels. As it runs before QSlider handles the
    // press, the value read in it is the one from before the click.
    std::function<void(int, int)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress) onPress(int(e->position().x()), int(e->position().y()));
        QSlider::mousePressEvent(e);
    }
};

}  // namespace

// TextField.

struct TextFieldImpl {
    // The UTF-8 text. It is the only copy until Attach, and afterwards the textChanged connection
    // keeps it equal to what the widget shows.
    std::string text;
    Color textColor{0x000000};
    Color background{0xFFFFFF};
    FontSpec font;
    Align align = Align::Default;
    bool readOnly = false, border = true, focusRing = true, allowTabs = false, inputMethod = true;
    // Null until Attach; the TextField deletes it.
    LineEdit* edit = nullptr;
    bool settingText = false;
};

TextField::TextField() : impl_(std::make_unique<TextFieldImpl>()) {}
TextField::TextField(int index) : Control(index), impl_(std::make_unique<TextFieldImpl>()) {}
// Deleting the widget takes it off its parent's child list and ends the connections whose lambdas
// hold this, while impl_ still exists.
TextField::~TextField() { delete impl_->edit; }

QWidget* TextField::Widget() { return impl_->edit; }

// Applies all the look and behaviour settings together. The setters store a value and call this;
// before Attach it does nothing, and Attach calls it once to catch up. The text and the Tab
// setting are handled apart from it.
static void Style(TextFieldImpl& f) {
    if (!f.edit) return;
    QPalette pal = f.edit->palette();
    pal.setColor(QPalette::Base, ToQColor(f.background));
    pal.setColor(QPalette::Text, ToQColor(f.textColor));
    f.edit->setPalette(pal);
    f.edit->setFont(ToQFont(f.font));
    f.edit->setFrame(f.border);
    f.edit->setReadOnly(f.readOnly);
    Qt::Alignment a = Qt::AlignVCenter;
    // Align::Default falls through to left, like every value other than Center and Right.
    a |= f.align == Align::Center ? Qt::AlignHCenter
         : f.align == Align::Right ? Qt::AlignRight
                                   : Qt::AlignLeft;
    f.edit->setAlignment(a);
    // This and the input method attribute are set after setReadOnly, because QLineEdit changes
    // both by itself when its read-only state changes.
    f.edit->setAttribute(Qt::WA_MacShowFocusRect, f.focusRing);
    f.edit->setAttribute(Qt::WA_InputMethodEnabled, f.inputMethod);
    // A read-only field can still be clicked, to select and copy, but Tab skips it.
    f.edit->setFocusPolicy(f.readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

// Builds the widget from the settings stored so far. Setters called earlier have only filled
// impl_, so each of them must be carried over here.
void TextField::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* e = new LineEdit(surface);
    impl_->edit = e;
    // Set before textChanged is connected, so showing the initial text raises no TextChange.
    e->setText(QString::fromStdString(impl_->text));
    e->keepsTabs = impl_->allowTabs;
    QObject::connect(e, &QLineEdit::textChanged, [this](const QString& t) {
        // Stored before the handler runs, so Text() inside TextChange already gives the new text.
        // The signal comes for typing and for SetText alike.
        impl_->text = t.toStdString();
        if (TextChange) Dispatch("TextChange", TextChange);
    });
    e->onFocus = [this] {
        if (GotFocus) Dispatch("GotFocus", GotFocus);
    };
    Style(*impl_);
    Place(e, *this);
    Show(e, *this);
}

std::string TextField::Text() const { return impl_->text; }

// Before Attach this only stores the text and raises no event. Afterwards a changed text goes
// through the widget, whose signal raises TextChange before this returns.
void TextField::SetText(const std::string& t) {
    if (!impl_->edit) {
        impl_->text = t;
        return;
    }
    // Writing the same text again raises no event and leaves the cursor where it is.
    if (impl_->text == t) return;
    // A TextChange handler may write the field again while this runs; what the field
    // shows at the end is its text.
    impl_->edit->setText(QString::fromStdString(t));
    impl_->text = impl_->edit->text().toStdString();
}

void TextField::SetTextColor(Color c) {
    impl_->textColor = c;
    Style(*impl_);
}
void TextField::SetBackgroundColor(Color c) {
    impl_->background = c;
    Style(*impl_);
}
void TextField::SetFont(const FontSpec& f) {
    impl_->font = f;
    Style(*impl_);
}
void TextField::SetAlignment(Align a) {
    impl_->align = a;
    Style(*impl_);
}
void TextField::SetReadOnly(bool r) {
    impl_->readOnly = r;
    Style(*impl_);
}
bool TextField::ReadOnly() const { return impl_->readOnly; }
void TextField::SetHasBorder(bool b) {
    impl_->border = b;
    Style(*impl_);
}
void TextField::SetAllowFocusRing(bool b) {
    impl_->focusRing = b;
    Style(*impl_);
}
void TextField::SetAllowTabs(bool b) {
    // Needs no Style call: the widget reads keepsTabs at each key press.
    impl_->allowTabs = b;
    if (impl_->edit) impl_->edit->keepsTabs = b;
}
void TextField::SetInputMethodEnabled(bool on) {
    impl_->inputMethod = on;
    Style(*impl_);
}

int TextField::SelStart() const {
    return impl_->edit ? impl_->edit->cursorPosition() : int(impl_->text.size());
}
void TextField::SetSelStart(int pos) {
    if (impl_->edit) impl_->edit->setCursorPosition(pos);
}
// Counts UTF-16 units, as Qt does, not the bytes of the stored text: "é" is two bytes in UTF-8 but
// has length 1. Both branches count alike, so the answer does not change at Attach.
int TextField::TextLength() const {
    return impl_->edit ? int(impl_->edit->text().size()) : int(QString::fromStdString(impl_->text).size());
}
void TextField::SetFocus() {
    if (impl_->edit) impl_->edit->setFocus(Qt::OtherFocusReason);
}
bool TextField::HasFocus() const { return impl_->edit && impl_->edit->hasFocus(); }

void TextField::GeometryChanged() { Place(impl_->edit, *this); }
void TextField::EnabledChanged() {
    if (impl_->edit) impl_->edit->setEnabled(Enabled());
}
void TextField::UpdateShown() { Show(impl_->edit, *this); }

// Slider.

struct SliderImpl {
    // Kept so that minimum <= value <= maximum; SetRange and SetValue both clamp to hold this.
    int minimum = 0, maximum = 100, value = 0, lineStep = 1, pageStep = 20;
    bool live = true;
    SliderWidget* slider = nullptr;
};

Slider::Slider() : impl_(std::make_unique<SliderImpl>()) {}
Slider::Slider(int index) : Control(index), impl_(std::make_unique<SliderImpl>()) {}
Slider::~Slider() { delete impl_->slider; }

QWidget* Slider::Widget() { return impl_->slider; }

void Slider::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* s = new SliderWidget(surface);
    impl_->slider = s;
    // The range goes in before the value: a new QSlider ends at 99, so a stored value of 100 would
    // be cut to 99. The signal is connected only later, so restoring the value raises no
    // ValueChanged.
    s->setRange(impl_->minimum, impl_->maximum);
    s->setValue(impl_->value);
    s->setSingleStep(impl_->lineStep);
    s->setPageStep(impl_->pageStep);
    s->setTracking(impl_->live);
    s->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(s, &QSlider::valueChanged, [this](int v) {
        // A signal that carries the value already stored is no change and raises nothing.
        if (v == impl_->value) return;
        impl_->value = v;
        if (ValueChanged) Dispatch("ValueChanged", ValueChanged);
    });
    s->onPress = [this](int x, int y) {
        // The lambda binds the coordinates, so Dispatch gets a callable without arguments, as for
        // the other events.
        if (MouseDown) Dispatch("MouseDown", [&] { MouseDown(x, y); });
    };
    Place(s, *this);
    Show(s, *this);
}

int Slider::Minimum() const { return impl_->minimum; }
int Slider::Maximum() const { return impl_->maximum; }

void Slider::SetRange(int minimum, int maximum) {
    impl_->minimum = minimum;
    // A maximum below the minimum is raised to it, leaving a range of one value; std::clamp needs
    // its bounds in order.
    impl_->maximum = std::max(minimum, maximum);
    if (impl_->slider) impl_->slider->setRange(impl_->minimum, impl_->maximum);
    // With a widget, its setRange may already have moved the value: at value 80, SetRange(0, 50)
    // makes the widget signal 50, which is stored and dispatched, and this call then finds nothing
    // to do. Without a widget, this call stores 50 and raises the event. Either way it comes once.
    SetValue(std::clamp(impl_->value, impl_->minimum, impl_->maximum));
}

int Slider::Value() const { return impl_->value; }

// Out-of-range values are clamped and not refused: in 0 to 100, 150 becomes 100, and if the value
// is 100 already no event is raised.
void Slider::SetValue(int v) {
    v = std::clamp(v, impl_->minimum, impl_->maximum);
    if (v == impl_->value) return;
    if (impl_->slider) {
        // impl_->value is not written here: the signal handler compares against it, and would take
        // the change for none and drop the event.
        impl_->slider->setValue(v);  // raises ValueChanged through the widget's signal
    } else {
        impl_->value = v;
        if (ValueChanged) Dispatch("ValueChanged", ValueChanged);
    }
}

void Slider::SetLineStep(int s) {
    impl_->lineStep = s;
    if (impl_->slider) impl_->slider->setSingleStep(s);
}
void Slider::SetPageStep(int s) {
    impl_->pageStep = s;
    if (impl_->slider) impl_->slider->setPageStep(s);
}
void Slider::SetLiveScroll(bool live) {
    impl_->live = live;
    // With tracking off, dragging reports the value only when the thumb is let go.
    if (impl_->slider) impl_->slider->setTracking(live);
}

void Slider::GeometryChanged() { Place(impl_->slider, *this); }
void Slider::EnabledChanged() {
    if (impl_->slider) impl_->slider->setEnabled(Enabled());
}
void Slider::UpdateShown() { Show(impl_->slider, *this); }

// RadioButton.

struct RadioImpl {
    std::string caption;
    FontSpec font;
    bool value = false;
    bool small = false;
    QRadioButton* button = nullptr;
};

RadioButton::RadioButton() : impl_(std::make_unique<RadioImpl>()) {}
RadioButton::RadioButton(int index) : Control(index), impl_(std::make_unique<RadioImpl>()) {}
RadioButton::~RadioButton() { delete impl_->button; }

QWidget* RadioButton::Widget() { return impl_->button; }

static void StyleRadio(RadioImpl& r) {
    if (!r.button) return;
    FontSpec f = r.font;
    // Small only caps the size: 13 becomes 11, while 9 stays 9. The cap works on a copy, so
    // SetSmall(false) brings the full size back.
    if (r.small) f.size = std::min(f.size, 11);
    r.button->setFont(ToQFont(f));
    r.button->setText(QString::fromStdString(r.caption));
}

void RadioButton::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new QRadioButton(surface);
    impl_->button = b;
    b->setChecked(impl_->value);
    b->setFocusPolicy(Qt::TabFocus);
    StyleRadio(*impl_);
    // Also fires when a sibling button takes the check away, so the stored value follows changes
    // that never click this button.
    QObject::connect(b, &QRadioButton::toggled, [this](bool on) { impl_->value = on; });
    // clicked comes from the user's click and after toggled, so Action reads the new Value();
    // setting the value from code does not raise Action.
    QObject::connect(b, &QRadioButton::clicked, [this] {
        if (Action) Dispatch("Action", Action);
    });
    Place(b, *this);
    Show(b, *this);
}

void RadioButton::SetCaption(const std::string& c) {
    impl_->caption = c;
    StyleRadio(*impl_);
}
void RadioButton::SetFont(const FontSpec& f) {
    impl_->font = f;
    StyleRadio(*impl_);
}
void RadioButton::SetSmall(bool small) {
    impl_->small = small;
    StyleRadio(*impl_);
}
bool RadioButton::Value() const { return impl_->value; }

// Before Attach the value is only stored, and Attach checks the button from it. Afterwards,
// turning one button on unchecks its siblings under the same parent.
void RadioButton::SetValue(bool on) {
    impl_->value = on;
    if (!impl_->button) return;
    // An exclusive group refuses to turn its checked button off by itself.
    impl_->button->setAutoExclusive(on);
    impl_->button->setChecked(on);
    // Exclusivity is restored whatever was set, so the next click again unchecks the siblings.
    impl_->button->setAutoExclusive(true);
    // Reads back what the button really shows, so the stored value cannot differ from it.
    impl_->value = impl_->button->isChecked();
}

void RadioButton::GeometryChanged() { Place(impl_->button, *this); }
void RadioButton::UpdateShown() { Show(impl_->button, *this); }

// PushButton.

struct PushImpl {
    std::string caption;
    FontSpec font;
    QPushButton* button = nullptr;
};

PushButton::PushButton() : impl_(std::make_unique<PushImpl>()) {}
PushButton::PushButton(int index) : Control(index), impl_(std::make_unique<PushImpl>()) {}
PushButton::~PushButton() { delete impl_->button; }

QWidget* PushButton::Widget() { return impl_->button; }

void PushButton::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new QPushButton(surface);
    impl_->button = b;
    b->setText(QString::fromStdString(impl_->caption));
    b->setFont(ToQFont(impl_->font));
    b->setFocusPolicy(Qt::TabFocus);
    // A click takes the same path as a call to Push from code, so both raise Action in the same
    // way.
    QObject::connect(b, &QPushButton::clicked, [this] { Push(); });
    Place(b, *this);
    Show(b, *this);
}

void PushButton::SetCaption(const std::string& c) {
    impl_->caption = c;
    if (impl_->button) impl_->button->setText(QString::fromStdString(c));
}
void PushButton::SetFont(const FontSpec& f) {
    impl_->font = f;
    if (impl_->button) impl_->button->setFont(ToQFont(f));
}
// Looks only at whether Action is set, not at the widget; without a handler it does nothing.
void PushButton::Push() {
    if (Action) Dispatch("Action", Action);
}

// Does nothing until Attach has made the button; Attach then places it from the control's current
// bounds.
void PushButton::GeometryChanged() { Place(impl_->button, *this); }
void PushButton::UpdateShown() { Show(impl_->button, *this); }

}  // namespace platform
