/*
 * Answers messages sent by selector name with Qt-backed objects. A caller gets a class object from
 * NSClassFromString, sends it a selector through Send, and passes the colour or font it receives
 * on to a NativeView. The view stands for either a window or a control and turns the message into
 * calls on it. Everything travels as an untyped id, so receivers check arguments with dynamic_cast
 * and ignore an object of the wrong kind. Window colours also depend on whether the X11 screen has
 * a compositor.
 */
#include "platform/Native.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "platform/Application.h"
#include "platform/Private.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
// Defined only where the xcb header is found; without it Compositing() is always false and window
// backgrounds are always blended to a solid colour.
#define TW_HAVE_XCB 1
#endif

namespace platform {

native::Reply NativeObject::Receive(const std::string&, std::initializer_list<native::Arg>) {
    return {};
}

namespace {

struct ColorObject : NativeObject {
    explicit ColorObject(Color c) : colour(c) {}
    Color colour;
};

struct FontObject : NativeObject {
    explicit FontObject(double s) : size(s) {}
    double size;
};

// Objects handed out by class methods live for the rest of the run, as autoreleased
// singletons would; there are only a handful.
template <class T, class... A>
T* Keep(A&&... a) {
    // The pool owns each object through a pointer, so growing the vector moves the pointers and
    // not the objects, and ids given out earlier stay valid.
    static std::vector<std::unique_ptr<NativeObject>> pool;
    pool.push_back(std::make_unique<T>(std::forward<A>(a)...));
    return static_cast<T*>(pool.back().get());
}

// An index past the end gives nullptr, which Number turns into 0 and Object into a null object, so
// a message with too few arguments still runs.
const native::Arg* ArgAt(std::initializer_list<native::Arg> args, size_t i) {
    return i < args.size() ? args.begin() + i : nullptr;
}

double Number(std::initializer_list<native::Arg> args, size_t i) {
    const native::Arg* a = ArgAt(args, i);
    return a ? a->number : 0;
}

NativeObject* Object(std::initializer_list<native::Arg> args, size_t i) {
    const native::Arg* a = ArgAt(args, i);
    return a ? static_cast<NativeObject*>(a->object) : nullptr;
}

struct AppObject : NativeObject {
    native::Reply Receive(const std::string& sel, std::initializer_list<native::Arg>) override {
        if (sel == "orderFrontStandardAboutPanel:") ShowAbout();
        return {};
    }
    static void ShowAbout() {
        Application* app = Application::Instance();
        const QString version = QString::fromStdString(app ? app->Version() : "");
        auto* box = new QMessageBox(QMessageBox::Information, "Tintwell",
                                    QString("<b>Tintwell</b><br>バージョン %1").arg(version),
                                    QMessageBox::Ok);
        // The box has no parent to delete it, and show() returns at once, so it has to delete
        // itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName("AboutPanel");
        box->setModal(false);
        box->show();
    }
};

struct ClassObject : NativeObject {
    explicit ClassObject(std::string n) : name(std::move(n)) {}
    std::string name;

    native::Reply Receive(const std::string& sel, std::initializer_list<native::Arg> args) override {
        native::Reply r;
        if (name == "NSApplication" && sel == "sharedApplication") {
            static AppObject app;
            r.object = &app;
        } else if (name == "NSColor" && sel == "colorWithCalibratedWhite:alpha:") {
            // Adding 0.5 before the cut to int rounds to nearest: white 0.5 gives 127.5 + 0.5 =
            // 128.
            const int w = int(Number(args, 0) * 255 + 0.5);
            const int a = int(Number(args, 1) * 255 + 0.5);
            // Color's alpha runs the other way from the message's: alpha 1.0 gives a = 255 and is
            // stored as 0, fully opaque.
            r.object = Keep<ColorObject>(Color::RGB(w, w, w, 255 - a));
        } else if (name == "NSColor" && sel == "darkGrayColor") {
            r.object = Keep<ColorObject>(Color(0x555555));
        } else if (name == "NSFont" && sel == "systemFontSize") {
            r.number = 13;
        } else if (name == "NSFont" && sel == "smallSystemFontSize") {
            r.number = 11;
        } else if (name == "NSFont" && sel == "systemFontOfSize:") {
            r.object = Keep<FontObject>(Number(args, 0));
        }
        return r;
    }
};

// A translucent colour as it shows over a white desktop.
Color OverWhite(Color c) {
    // Turns the stored alpha, where 0 is opaque, into an opacity for the mix.
    const int a = 255 - c.Alpha();
    // The added 127 rounds the division to nearest. Black with opacity 128 gives (0 + 255 * 127 +
    // 127) / 255 = 127; opacity 255 returns v unchanged and opacity 0 returns 255.
    auto mix = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return Color::RGB(mix(c.Red()), mix(c.Green()), mix(c.Blue()));
}

// Works from the stored opaque and background values, so the two messages may come in either
// order. A translucent colour is passed on as it is only when the view is not opaque and a
// compositor runs; otherwise it is blended to a solid one first.
void ApplyWindowBackground(NativeView& v) {
    if (!v.window) return;
    if (!v.opaque && detail::Compositing())
        v.window->SetBackgroundColor(v.background, false);
    else
        v.window->SetBackgroundColor(OverWhite(v.background), true);
}

}  // namespace

native::Reply NativeView::Receive(const std::string& sel, std::initializer_list<native::Arg> args) {
    native::Reply r;
    // A view with a window answers here and returns, so the control selectors below are never
    // reached for it.
    if (window) {
        if (sel == "setBackgroundColor:") {
            if (auto* c = dynamic_cast<ColorObject*>(Object(args, 0))) background = c->colour;
            ApplyWindowBackground(*this);
        } else if (sel == "setOpaque:") {
            opaque = Number(args, 0) != 0;
            ApplyWindowBackground(*this);
        } else if (sel == "setMovableByWindowBackground:") {
            movable = Number(args, 0) != 0;
        } else if (sel == "isOpaque") {
            r.number = opaque ? 1 : 0;
        } else if (sel == "backgroundColor") {
            r.object = Keep<ColorObject>(background);
        }
        return r;
    }
    if (!control) return r;
    if (sel == "cell" && !isCell) {
        // The cell is made on first request and kept, so later requests return the same object. It
        // shares the view's control, and isCell makes a cell asked for its own cell give an empty
        // reply.
        if (!cell) {
            cell = std::make_unique<NativeView>();
            cell->control = control;
            cell->isCell = true;
        }
        r.object = cell.get();
    } else if (sel == "setControlSize:") {
        if (auto* rb = dynamic_cast<RadioButton*>(control)) rb->SetSmall(Number(args, 0) != 0);
    } else if (sel == "setFont:") {
        auto* f = dynamic_cast<FontObject*>(Object(args, 0));
        if (auto* rb = dynamic_cast<RadioButton*>(control); rb && f) {
            // Starts from a default FontSpec, so this replaces the whole font and not just its
            // size. The fraction is cut off: 11.5 becomes 11.
            FontSpec spec;
            spec.size = int(f->size);
            rb->SetFont(spec);
        }
    } else if (sel == "setBackgroundColor:") {
        auto* c = dynamic_cast<ColorObject*>(Object(args, 0));
        if (auto* tf = dynamic_cast<TextField*>(control); tf && c) tf->SetBackgroundColor(c->colour);
    } else if (sel == "setBezelStyle:") {
        // The rounded bezel shows as the field's own frame.
        if (auto* tf = dynamic_cast<TextField*>(control)) tf->SetHasBorder(Number(args, 0) != 0);
    }
    return r;
}

namespace detail {
bool Compositing() {
#ifdef TW_HAVE_XCB
    // Null when the application does not run on X11, or does not exist yet; both count as no
    // compositor.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    // By the window manager convention, a compositor owns this selection for screen 0 while it
    // runs. The length sent leaves out the terminating zero.
    const char name[] = "_NET_WM_CM_S0";
    auto atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    if (!atomReply) return false;
    auto ownerReply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atomReply->atom), nullptr);
    const bool owned = ownerReply && ownerReply->owner != XCB_NONE;
    // xcb replies belong to the caller and come from malloc, so they go back with free once owned
    // is worked out; ownerReply may be null here, which free accepts.
    free(atomReply);
    free(ownerReply);
    return owned;
#else
    return false;
#endif
}
}  // namespace detail

namespace native {

id NSClassFromString(const std::string& name) {
    // Statics, so the same name gives the same id for the whole run.
    static ClassObject app("NSApplication"), color("NSColor"), font("NSFont");
    if (name == "NSApplication") return &app;
    if (name == "NSColor") return &color;
    if (name == "NSFont") return &font;
    return nullptr;
}

Reply Send(id receiver, const std::string& selector, std::initializer_list<Arg> args) {
    if (!receiver) return {};
    // An id has lost its type, so it must point to a NativeObject, and that base must stay at the
    // start of each derived object for this cast to hold.
    return static_cast<NativeObject*>(receiver)->Receive(selector, args);
}

}  // namespace native

}  // namespace platform
