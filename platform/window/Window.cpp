/*
 * Joins windows and their controls to Qt. A QMainWindow holds one surface widget, which paints the
 * non-native controls itself and routes presses, hovers and drops to them; native controls bring
 * widgets of their own. Both kinds share one list in the order of adding, painted from the front
 * and searched from the back, so the control on top gets the press. A press may capture a control
 * or the window's background until the release. Open runs the handlers before it shows the window.
 */
#include "platform/window/Window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "platform/application/Application.h"
#include "platform/application/Menu.h"
#include "platform/core/Errors.h"
#include "platform/desktop/Keyboard_p.h"
#include "platform/graphics/QtColor_p.h"
#include "platform/window/FileDrop_p.h"
#include "platform/window/Window_p.h"

namespace platform {

namespace {

// The right and bottom edges are outside: a rectangle at left 10 with width 5 takes x from 10 to
// 14. Controls that touch never both claim a pixel, and one of zero width or height contains no
// point.
bool Contains(const Rect& r, int x, int y) {
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

}  // namespace

class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(Window& w) : QWidget(nullptr), window_(w) {
        // Without tracking, Qt sends moves only while a button is down, and Hover would not follow
        // the free pointer.
        setMouseTracking(true);
        setAcceptDrops(true);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    Color background{0xE6E6E6};
    bool translucent = false;
    PicturePtr backdrop;
    Control* captured = nullptr;   // the control that took the press
    bool windowDrag = false;       // the window's own background press
    Control* hover = nullptr;
    bool pressing = false;         // a MouseDown handler is running

    void Press(int x, int y, Qt::KeyboardModifiers mods);
    void Drag(int x, int y);
    void Release(int x, int y);
    void Hover(int x, int y);
    Control* HoverTargetAt(int x, int y) const;
    void ShowTooltip(const QPoint& at, const QPoint& global);
    void Drop(int x, int y, PicturePtr picture);

protected:
    bool event(QEvent* e) override {
        // Sent by the application once the pointer has rested for the style's delay.
        if (e->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(e);
            ShowTooltip(help->pos(), help->globalPos());
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QRect dirty = e->rect();
        if (translucent) {
            // Source mode replaces the old pixels, alpha included, where the default mode would
            // blend the colour into them. The default comes back before the backdrop and the
            // controls are drawn, since those must blend.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(dirty, ToQColor(background));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            p.fillRect(dirty, ToQColor(background));
        }
        // The image is drawn only when PaintRects returns false. It is pinned to the surface's top
        // left corner and not scaled, so the dirty rectangle serves as the source rectangle too.
        if (backdrop && !backdrop->PaintRects(p, QPoint(0, 0), dirty))
            p.drawImage(dirty.topLeft(), backdrop->Image(), dirty);
        // List order is stacking order: a later control covers an earlier one. Native controls are
        // left out because their widgets paint themselves.
        for (Control* c : window_.Controls()) {
            if (c->IsNative() || !c->Shown()) continue;
            const Rect& r = c->Bounds();
            // Counted as at least one pixel each way, so that a control with no width or height,
            // such as a straight line, still meets the dirty area and gets painted.
            if (!dirty.intersects(QRect(r.left, r.top, std::max(r.width, 1), std::max(r.height, 1))))
                continue;
            c->Paint(p);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        Press(int(e->position().x()), int(e->position().y()), e->modifiers());
        // A handler that ran a dialog or a drag saw the release go there: the control that
        // took the press gets it now.
        if (captured && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            // Where the pointer is now, not where the press was: it may have moved while the
            // handler ran.
            const QPoint at = mapFromGlobal(QCursor::pos());
            Release(at.x(), at.y());
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const int x = int(e->position().x()), y = int(e->position().y());
        // With the button held no hover is worked out, so a drag across other controls raises no
        // MouseEnter or MouseExit on them.
        if (e->buttons() & Qt::LeftButton)
            Drag(x, y);
        else
            Hover(x, y);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        Release(int(e->position().x()), int(e->position().y()));
    }
    // A negative x finds no hover target, so the control last under the pointer gets its
    // MouseExit.
    void leaveEvent(QEvent*) override { Hover(-1, -1); }
    void dragEnterEvent(QDragEnterEvent* e) override {
        // An image decides the kind of drag: one that carries both an image and files is judged as
        // a picture, and then only this surface's own drags are taken.
        if (e->mimeData()->hasImage() ? OwnDrag(*e) : TakesFiles(*e->mimeData())) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        const QPoint p = e->position().toPoint();
        // A picture needs a control under the pointer that accepts it, so the answer can change
        // with each move. Files go to the window as a whole, wherever the pointer is.
        if (e->mimeData()->hasImage() ? OwnDrag(*e) && window_.DropTargetAt(p.x(), p.y())
                                      : TakesFiles(*e->mimeData()))
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasImage()) {
            // The item lives only for this call; DropFiles gets it by reference and tests its
            // types before the window's handler sees it.
            DragItem item = detail::FilesOf(*e->mimeData());
            e->acceptProposedAction();
            window_.DropFiles(item, e->dropAction());
            return;
        }
        if (!OwnDrag(*e)) return;
        const QPoint p = e->position().toPoint();
        PicturePtr pic = Picture::FromImage(qvariant_cast<QImage>(e->mimeData()->imageData()));
        if (!pic) return;
        e->acceptProposedAction();
        Drop(p.x(), p.y(), pic);
    }

private:
    // A dragged picture's colour rides on the carrier of the window that started the drag,
    // never in its pixels: a picture from another window or program brings none we can read.
    bool OwnDrag(const QDropEvent& e) const { return e.source() == this; }
    bool TakesFiles(const QMimeData& mime) const {
        return detail::TakesFiles(window_.FileDropTypes(), detail::FilesOf(mime));
    }

    Window& window_;
};

// Turns Qt's close and activation events into the window's own Event_ calls, and quits the
// application after the last such window when AutoQuit is set.
class TopLevelWindow : public QMainWindow {
public:
    explicit TopLevelWindow(Window& w) : window_(w) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        bool refuse = false;
        Dispatch("Event_CancelClose", [&] { refuse = window_.Event_CancelClose(false); });
        if (refuse) {
            e->ignore();
            return;
        }
        // Hidden, not deleted: the window stays readable until the application has run
        // its close handler.
        Dispatch("Event_Close", [this] { window_.Event_Close(); });
        e->accept();
        Application* app = Application::Instance();
        if (app && app->AutoQuit() && !OtherWindowShown()) app->Quit(0);
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange)
            Dispatch("Activate", [this] {
                // The Qt event says only that the activation changed, so the new state has to be
                // asked for.
                if (isActiveWindow())
                    window_.Event_Activate();
                else
                    window_.Event_Deactivate();
            });
        QMainWindow::changeEvent(e);
    }

private:
    // The closing window is still visible while its closeEvent runs, so it must not count itself.
    // The cast leaves out menus, tooltips and dialogs, which are top-level widgets as well.
    bool OtherWindowShown() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && dynamic_cast<TopLevelWindow*>(w)) return true;
        return false;
    }

    Window& window_;
};

// The surface passes to the main window as its central widget and is deleted with it, so it is
// held as a plain pointer. Width and height are those of the content, without menu bar and frame;
// position stays empty until SetLeft or SetTop asks for a place.
struct Window::Impl {
    explicit Impl(Window& w) : top(w), surface(new SurfaceWidget(w)) { top.setCentralWidget(surface); }
    TopLevelWindow top;
    SurfaceWidget* surface;
    int width = 920, height = 870;
    std::optional<QPoint> position;
};

// Repaints one pixel more on each side, for what a control draws just over its edge: 10, 10, 20,
// 20 becomes 9, 9, 22, 22. The update is queued, so several calls in a row can end in one paint.
void detail::InvalidateRect(Window* window, const Rect& r) {
    if (!window) return;
    window->Surface()->update(r.left - 1, r.top - 1, r.width + 2, r.height + 2);
}

// Surface event routing.

void SurfaceWidget::Press(int x, int y, Qt::KeyboardModifiers mods) {
    // Built from the press's modifiers and alive until Press returns, so it spans the handlers run
    // below.
    detail::PressScope scope(mods);
    // Drops a capture left over from an earlier press whose release never arrived.
    captured = nullptr;
    windowDrag = false;
    if (Control* c = window_.ControlAt(x, y)) {
        // ControlAt returns a tab panel only for a point on one of its tabs, so TabAt gives a
        // usable index here. A tab switches on the press and captures nothing, so no drag or
        // MouseUp follows.
        if (auto* tp = dynamic_cast<TabPanel*>(c)) {
            tp->SetValue(tp->TabAt(x, y));
            return;
        }
        bool take = false;
        pressing = true;
        // Handlers get coordinates relative to the control: a press at 105, 52 on a control at
        // 100, 50 arrives as 5, 2.
        Dispatch("MouseDown", [&] { take = c->MouseDown(x - c->Left(), y - c->Top()); });
        pressing = false;
        // Set only once the handler has returned. Moves that come in while the handler runs a
        // dialog find no capture and drag nothing.
        if (take) captured = c;
        return;
    }
    bool take = false;
    Dispatch("Event_MouseDown", [&] { take = window_.Event_MouseDown(x, y); });
    windowDrag = take;
}

void SurfaceWidget::Drag(int x, int y) {
    if (captured) {
        // The capture holds wherever the pointer goes, so the offsets may lie outside the control:
        // the pointer at x 90 gives -10 for a control at left 100.
        Control* c = captured;
        if (c->MouseDrag) Dispatch("MouseDrag", [&] { c->MouseDrag(x - c->Left(), y - c->Top()); });
    } else if (windowDrag) {
        Dispatch("Event_MouseDrag", [&] { window_.Event_MouseDrag(x, y); });
    }
}

void SurfaceWidget::Release(int x, int y) {
    // The capture is cleared before the handler runs, so each capture gets at most one MouseUp. A
    // second release, such as a late real one after mousePressEvent has made up its own, finds
    // nothing to do.
    Control* c = captured;
    captured = nullptr;
    windowDrag = false;
    if (c && c->MouseUp) Dispatch("MouseUp", [&] { c->MouseUp(x - c->Left(), y - c->Top()); });
}

// The topmost shown painted control under the pointer that reacts to it.
Control* SurfaceWidget::HoverTargetAt(int x, int y) const {
    const auto& cs = window_.Controls();
    // A negative x means that the pointer is not on the surface, and the walk ends before it
    // starts.
    for (auto it = cs.rbegin(); it != cs.rend() && x >= 0; ++it) {
        Control* c = *it;
        if (c->IsNative() || !c->Shown()) continue;
        // A control with no use for the pointer is passed over, and one beneath it can become the
        // target. Unlike in ControlAt, a disabled control still counts, so its tooltip can show.
        if (!(c->MouseEnter || c->MouseExit || c->HandlesPress() || !c->Tooltip().empty())) continue;
        if (Contains(c->Bounds(), x, y)) return c;
    }
    return nullptr;
}

void SurfaceWidget::Hover(int x, int y) {
    // The window loses the pointer to a dialog that a press opens: the pressed control
    // keeps its pressed look until the release.
    if (pressing) return;
    Control* now = HoverTargetAt(x, y);
    if (now == hover) return;
    Control* old = hover;
    // Stored before the handlers run: if one of them leads back into Hover, the comparison above
    // sees the new target and the same change is not reported twice.
    hover = now;
    if (old && !old->Tooltip().empty()) QToolTip::hideText();
    if (old && old->MouseExit) Dispatch("MouseExit", old->MouseExit);
    if (now && now->MouseEnter) Dispatch("MouseEnter", now->MouseEnter);
}

void SurfaceWidget::ShowTooltip(const QPoint& at, const QPoint& global) {
    const Control* c = HoverTargetAt(at.x(), at.y());
    if (!c || c->Tooltip().empty()) {
        QToolTip::hideText();
        return;
    }
    // The tip goes when the pointer leaves the control.
    const Rect& r = c->Bounds();
    // The position is in screen coordinates, but the rectangle is in those of the widget passed
    // along, which is this surface.
    QToolTip::showText(global, QString::fromStdString(c->Tooltip()), this,
                       QRect(r.left, r.top, r.width, r.height));
}

void SurfaceWidget::Drop(int x, int y, PicturePtr picture) {
    Control* target = window_.DropTargetAt(x, y);
    // DropTargetAt asks whether the control accepts pictures, not whether it has a handler, so
    // both are tested. A drop that fails either test is ignored.
    if (!target || !target->DropObject) return;
    DragItem item(std::move(picture));
    Dispatch("DropObject", [&] { target->DropObject(item); });
}

// Window.

Window::Window() : impl_(std::make_unique<Impl>(*this)) {
    // The QMainWindow is a member of Impl, so Qt must not delete it on close.
    impl_->top.setAttribute(Qt::WA_DeleteOnClose, false);
    SetFixedSize(impl_->width, impl_->height);
}

// The controls belong to the derived window and are gone by now, their widgets with them.
Window::~Window() {
    // The window hides on its way out and the focus moves: the menus must not ask the
    // controls, or the half-destroyed window, which of them apply.
    if (qApp) QObject::disconnect(qApp, nullptr, &impl_->top, nullptr);
    // Controls of the window's own outlive it: they no longer have one.
    for (Control* c : controls_) c->window_ = nullptr;
}

// From the end: a window's controls go in the reverse order of their making.
void Window::Forget(const Control& control) {
    // A reverse iterator's base is the element after the one it points to, hence the step before
    // base(): for the last control, at.base() is end() and next(at).base() is the control itself.
    // A control not in the list changes nothing.
    const auto at = std::find(controls_.rbegin(), controls_.rend(), &control);
    if (at != controls_.rend()) controls_.erase(std::next(at).base());
}

QWidget* Window::Surface() const { return impl_->surface; }
QWidget* Window::TopLevel() const { return &impl_->top; }

void Window::SetTitle(const std::string& title) {
    impl_->top.setWindowTitle(QString::fromStdString(title));
}
std::string Window::Title() const { return impl_->top.windowTitle().toStdString(); }

void Window::SetFixedSize(int width, int height) {
    // A pending CenterOnScreen is carried out first, with the size the window has had so far.
    PlaceCentered();
    impl_->width = width;
    impl_->height = height;
    impl_->surface->setFixedSize(width, height);
    // CustomizeWindowHint turns off the default decorations, leaving just those named: title,
    // close and minimize, but no maximize button.
    impl_->top.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    // The layout keeps the main window at its size hint, the surface plus any menu bar, so the
    // user can't resize it.
    impl_->top.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int Window::Width() const { return impl_->width; }
int Window::Height() const { return impl_->height; }

int Window::Left() const {
    // A pending centering has to happen first, or the answer would be a place the window is about
    // to leave.
    PlaceCentered();
    return impl_->position ? impl_->position->x() : impl_->surface->mapToGlobal(QPoint(0, 0)).x();
}
int Window::Top() const {
    PlaceCentered();
    return impl_->position ? impl_->position->y() : impl_->surface->mapToGlobal(QPoint(0, 0)).y();
}

// The content's place on the screen as last asked for: a window system may apply a
// move late, and drags must add up from where the window was sent.
void Window::SetLeft(int x) {
    const QPoint now(Left(), Top());
    // Moved by a difference, because pos() is the corner of the frame while x is that of the
    // content. With the content at 300, SetLeft(320) moves the frame by 20, and Left then returns
    // 320 even if the move has not been applied yet.
    impl_->top.move(impl_->top.pos() + QPoint(x - now.x(), 0));
    impl_->position = QPoint(x, now.y());
}

void Window::SetTop(int y) {
    const QPoint now(Left(), Top());
    impl_->top.move(impl_->top.pos() + QPoint(0, y - now.y()));
    impl_->position = QPoint(now.x(), y);
}

// Only notes the wish. PlaceCentered fulfils it at the next call that needs the position, changes
// the size or menu bar, or shows the window.
void Window::CenterOnScreen() { centering_ = true; }

void Window::PlaceCentered() const {
    if (!centering_) return;
    // Spent at once, so one request centers at most once, and it is dropped if there is no screen.
    centering_ = false;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    impl_->top.adjustSize();
    const QRect g = s->availableGeometry();
    const QSize sz = impl_->top.sizeHint();
    // In a free area of 1920 by 1080 at the origin, whose center is 959, 539, a window of 920 by
    // 900 goes to 499, 89. One 1200 high would get a top of 539 - 600 = -61, which the limit below
    // raises to 0.
    const QPoint at = g.center() - QPoint(sz.width() / 2, sz.height() / 2);
    // On a screen smaller than the window, its title and menu bar stay within reach.
    impl_->top.move(std::max(at.x(), g.left()), std::max(at.y(), g.top()));
}

void Window::SetBackdrop(PicturePtr picture) {
    impl_->surface->backdrop = std::move(picture);
    impl_->surface->update();
}

void Window::SetBackgroundColor(Color c, bool opaque) {
    impl_->surface->background = c;
    impl_->surface->translucent = !opaque;
    if (!opaque) {
        impl_->top.setAttribute(Qt::WA_TranslucentBackground, true);
        impl_->surface->setAttribute(Qt::WA_TranslucentBackground, true);
    }
    impl_->surface->update();
}

void Window::SetMenuBar(MenuBar* bar) {
    PlaceCentered();
    // Kept as a plain pointer and read again by EnableMenus at each focus change, so the bar must
    // stay alive as long as it is set here.
    menuBar_ = bar;
    QMenuBar* qbar = impl_->top.menuBar();
    // Each call builds the menus anew, and a null bar leaves them empty.
    qbar->clear();
    if (!bar) return;
    for (const auto& menu : bar->Menus()) {
        QMenu* qmenu = qbar->addMenu(QString::fromStdString(menu->Value));
        qmenu->setObjectName(QString::fromStdString(menu->Name));
        for (const auto& item : menu->Items()) {
            if (item->Value == "-") {
                qmenu->addSeparator();
                continue;
            }
            QAction* a = qmenu->addAction(QString::fromStdString(item->Value));
            // EnableMenus finds the action again by this name.
            a->setObjectName(QString::fromStdString(item->Name));
            a->setVisible(item->Visible);
            if (!item->Shortcut.empty()) {
                QString sc = QString::fromStdString(item->Shortcut);
                // "Cmd+Option+S" becomes "Ctrl+Alt+S", which QKeySequence can read.
                sc.replace("Cmd+", "Ctrl+").replace("Option+", "Alt+");
                a->setShortcut(QKeySequence(sc));
                a->setShortcutContext(Qt::ApplicationShortcut);
            }
            // Copied for the lambda, which runs long after this loop and so does not touch the
            // item again.
            const std::string name = item->Name;
            const bool quit = item->GetKind() == MenuItem::Kind::Quit;
            QObject::connect(a, &QAction::triggered, [this, name, quit] {
                if (quit) {
                    if (Application* app = Application::Instance()) app->Quit(0);
                    return;
                }
                // The focused control is asked first, then the window, then the application; the
                // first two end the search by returning true. The focus is looked up at the time
                // of the choice, not when the menu was built.
                Dispatch(name.c_str(), [&] {
                    Control* focused = FocusedControl();
                    if (focused && focused->HandleMenu(name)) return;
                    if (!HandleMenu(name))
                        if (Application* app = Application::Instance()) app->HandleMenu(name);
                });
            });
        }
    }
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // A second handler for the same item replaces the first.
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HandleMenu(const std::string& itemName) {
    auto it = menuHandlers_.find(itemName);
    // False means either no handler or one that declined; the caller passes the item on in both
    // cases.
    return it != menuHandlers_.end() && it->second();
}

Control* Window::FocusedControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    // The focus may sit on an inner child of a control's widget, so ancestors count as well.
    for (Control* c : controls_)
        if (QWidget* w = c->MadeWidget(); w && (w == focus || w->isAncestorOf(focus))) return c;
    return nullptr;
}

// Enables what has something behind it: the quit item, or a bound handler.
static void EnableMenus(QMenuBar* qbar, MenuBar* bar, const std::map<std::string, std::function<bool()>>& own,
                        const Control* focused) {
    if (!bar) return;
    Application* app = Application::Instance();
    for (const auto& menu : bar->Menus()) {
        for (const auto& item : menu->Items()) {
            QAction* a = qbar->findChild<QAction*>(QString::fromStdString(item->Name));
            // A separator was added without a name, so no action is found for it.
            if (!a) continue;
            // The same three places the triggered action goes through, so an item is not offered
            // when none of them has a handler for it.
            const bool bound = own.count(item->Name) || (app && app->HasMenuHandler(item->Name)) ||
                               (focused && focused->HasMenuHandler(item->Name));
            const bool quit = item->GetKind() == MenuItem::Kind::Quit;
            // With AutoEnabled off the item is disabled here even if a handler is bound.
            a->setEnabled(item->AutoEnabled && (bound || quit));
        }
    }
}

void Window::Add(const std::string& name, Control& control) {
    // One counter for all windows, so the numbers keep rising from window to window and no two
    // calls give the same one until it wraps.
    static uint32_t order = 0;
    control.order_ = ++order;
    // Listed before Attach, because SeatWidget ignores a control that is not in the list. The
    // pointer is not owned; Forget takes it out again.
    controls_.push_back(&control);
    control.Attach(*this, name, impl_->surface);
    // The newest control is last in the list, so its widget has to be on top as well.
    if (QWidget* w = control.MadeWidget()) w->raise();
    control.Invalidate();
}

// Puts a widget where its control's place in the list says, however late it is made. With controls
// A, B and C and widgets for A and C, a widget for B goes under C's and follows A's in the tab
// order.
void Window::SeatWidget(const Control& control, QWidget* widget) {
    const auto at = std::find(controls_.begin(), controls_.end(), &control);
    if (at == controls_.end()) return;
    QWidget* before = nullptr;
    // Runs on to the control itself, so the last widget found, the nearest one below, is kept. The
    // loop for the one above stops at its first find.
    for (auto it = controls_.begin(); it != at; ++it)
        if (QWidget* w = (*it)->MadeWidget()) before = w;
    QWidget* after = nullptr;
    for (auto it = at + 1; it != controls_.end() && !after; ++it) after = (*it)->MadeWidget();
    if (after)
        widget->stackUnder(after);
    else
        widget->raise();
    if (before) QWidget::setTabOrder(before, widget);
    else if (after) QWidget::setTabOrder(widget, after);
}

Control* Window::FindControl(const std::string& name) const {
    // Where two controls share a name, the one added first is found.
    for (Control* c : controls_)
        if (c->Name() == name) return c;
    return nullptr;
}

void Window::DropFiles(DragItem& item, int64_t action) {
    // dropEvent hands its item over unchecked, so a drop of unwanted types ends here.
    if (!detail::TakesFiles(fileTypes_, item)) return;
    Dispatch("Event_DropObject", [&] { Event_DropObject(item, action); });
}

void Window::Open() {
    auto enable = [this] { EnableMenus(impl_->top.menuBar(), menuBar_, menuHandlers_, FocusedControl()); };
    // Once by hand, since focusChanged reports only later changes.
    enable();
    // The main window is the connection's context, which lets the destructor cut it by naming that
    // window.
    QObject::connect(qApp, &QApplication::focusChanged, &impl_->top, enable);
    opening_ = true;
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i]->IsNative()) controls_[i]->UpdateShown();
    // An Open handler may add controls: walk by position, so the list may grow under the
    // walk, and the added controls have their own Open run after the ones made before them.
    for (size_t i = 0; i < controls_.size(); ++i) {
        Control* c = controls_[i];
        if (c->Open) Dispatch("Open", c->Open);
    }
    // The window's own handler comes after those of its controls and finds them set up. Showing
    // comes last, so what the handlers change is in place by then.
    Event_Open();
    Show();
}

void Window::Show() {
    PlaceCentered();
    impl_->top.show();
    impl_->top.raise();
    impl_->top.activateWindow();
}

// Goes through closeEvent, where Event_CancelClose may refuse; IsOpen tells afterwards whether the
// window is still there.
void Window::Close() { impl_->top.close(); }
bool Window::IsOpen() const { return impl_->top.isVisible(); }

// Native widgets must be told to show or hide. Painted controls need just a repaint, because
// paintEvent asks each one whether it is shown.
void Window::PageChanged() {
    for (Control* c : controls_)
        if (c->IsNative()) c->UpdateShown();
    impl_->surface->update();
}

// The painted control a press at (x, y) goes to: the topmost shown, enabled one that
// handles presses, the tab panel only on its tabs. Widgets take their own presses.
Control* Window::ControlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        // A hidden or disabled control does not block the press: the walk goes on to whatever lies
        // beneath it.
        if (c->IsNative() || !c->HandlesPress() || !c->Shown() || !c->Enabled()) continue;
        if (!Contains(c->Bounds(), x, y)) continue;
        // A press on the body of a tab panel passes through to the controls behind it.
        if (auto* tp = dynamic_cast<TabPanel*>(c); tp && tp->TabAt(x, y) < 0) continue;
        return c;
    }
    return nullptr;
}

Control* Window::DropTargetAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        // Native controls can be targets too, unlike in ControlAt, and whether the control is
        // enabled is not asked.
        if (c->Shown() && c->AcceptsPictureDrop() && Contains(c->Bounds(), x, y)) return c;
    }
    return nullptr;
}

void Window::StartPictureDrag(const Rect& from, PicturePtr picture) {
    if (!picture) return;
    // Recorded before exec, which returns only when the drag is over. The count tells two equal
    // drags apart.
    lastDrag_ = {lastDrag_.count + 1, from, picture};
    // The surface as source is what OwnDrag compares with, so a picture drag is accepted only in
    // the window that started it.
    auto* drag = new QDrag(impl_->surface);
    auto* mime = new QMimeData;
    mime->setImageData(picture->Image());
    drag->setMimeData(mime);
    // A dragged picture carries its colour as its drawing colour: the drag shows that
    // colour over the dragged area.
    QPixmap face(std::max(from.width, 1), std::max(from.height, 1));
    face.fill(ToQColor(picture->GetGraphics().DrawingColor().Opaque()));
    drag->setPixmap(face);
    // Runs its own event loop until the drop, which takes the button's release; mousePressEvent
    // makes up for that release afterwards.
    drag->exec(Qt::CopyAction);
}

static Qt::KeyboardModifiers Mods(Modifiers held) {
    Qt::KeyboardModifiers m;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.command) m |= Qt::ControlModifier;
    if (held.option) m |= Qt::AltModifier;
    return m;
}

// Takes the same path as a real press, but without the check for a lost release in
// mousePressEvent: a captured control stays captured until SimulateRelease or the next press.
void Window::SimulatePress(int x, int y, Modifiers held) {
    impl_->surface->Press(x, y, Mods(held));
}
void Window::SimulateDrag(int x, int y) { impl_->surface->Drag(x, y); }
void Window::SimulateRelease(int x, int y) { impl_->surface->Release(x, y); }
// Goes straight to the drop, without the enter and move steps and their test of where the drag
// came from.
void Window::SimulateDrop(int x, int y, PicturePtr picture) {
    impl_->surface->Drop(x, y, std::move(picture));
}

}  // namespace platform
