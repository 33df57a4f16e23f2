/*
 * Serves a page's selection to the clipboard, the primary selection or a drag as plain text or
 * HTML. Each form is rendered from the fragment when first asked for and cached, and
 * SettleClipboard forces both while rendering still works.
 */
#include "platform/html/Copy.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::html {

QStringList SelectionMime::formats() const { return {QStringLiteral("text/plain"), QStringLiteral("text/html")}; }

void SelectionMime::Settle() {
    // Both calls are made only to fill the caches; they must come before the fragment is emptied,
    // as nothing can be rendered from it afterwards.
    Plain();
    Html();
    fragment_ = QTextDocumentFragment();
}

QVariant SelectionMime::retrieveData(const QString& format, QMetaType type) const {
    const QString* text = format == QLatin1String("text/plain")  ? &Plain()
                          : format == QLatin1String("text/html") ? &Html()
                                                                  : nullptr;
    if (!text) return {};
    if (type.id() == QMetaType::QString) return *text;
    return text->toUtf8();
}

const QString& SelectionMime::Plain() const {
    if (plain_.isNull()) plain_ = fragment_.toPlainText();
    return plain_;
}

const QString& SelectionMime::Html() const {
    if (html_.isNull()) html_ = fragment_.toHtml();
    return html_;
}

void SettleClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto mode : {QClipboard::Clipboard, QClipboard::Selection})
        if (auto* mime = dynamic_cast<const SelectionMime*>(clipboard->mimeData(mode)))
            const_cast<SelectionMime*>(mime)->Settle();
}

}  // namespace platform::html
