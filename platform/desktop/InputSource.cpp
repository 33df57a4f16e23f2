/*
 * Keeps one process-wide flag for the input method and applies it to the widget that has focus
 * when a source is selected.
 */
#include "platform/desktop/InputSource.h"

#include <QApplication>
#include <QInputMethod>
#include <QWidget>

#include <cstring>

namespace platform::input {

struct Source {
    bool inputMethod;
};

namespace {
bool g_inputMethod = true;

void ApplyToFocus() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    w->setAttribute(Qt::WA_InputMethodEnabled, g_inputMethod);
    // Qt asks the widget again here, so the attribute must already be set.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    if (!g_inputMethod) QGuiApplication::inputMethod()->reset();
}
}  // namespace

SourceRef CopyCurrentASCIICapableKeyboardInputSource() { return new Source{false}; }

SourceRef CopyInputSourceForLanguage(const char* language) {
    if (!language || std::strcmp(language, "ja") != 0) return nullptr;
    return new Source{true};
}

// A null source, as any language but "ja" yields, returns -1 and leaves the flag alone.
int SelectInputSource(SourceRef source) {
    if (!source) return -1;
    g_inputMethod = source->inputMethod;
    ApplyToFocus();
    return 0;
}

void Release(SourceRef source) { delete source; }

bool InputMethodSelected() { return g_inputMethod; }

}  // namespace platform::input
