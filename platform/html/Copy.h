#pragma once
// The last step of a page: what a copy, the primary selection or a drag of its selection offers.
#include <QMimeData>
#include <QString>
#include <QTextDocumentFragment>

namespace platform::html {

// The selection as text, plain and HTML, and nothing else: Qt's own would also offer an
// OpenDocument rendering, which reads every picture the page names, from any file. Made
// when a program asks for it, and kept once made.
class SelectionMime : public QMimeData {
public:
    explicit SelectionMime(const QTextDocumentFragment& fragment) : fragment_(fragment) {}

    QStringList formats() const override;
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

    // The clipboard may hand the data to a clipboard manager after the application object
    // is gone, when no fragment could be rendered any more.
    void Settle();

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    const QString& Plain() const;
    const QString& Html() const;
    QTextDocumentFragment fragment_;
    mutable QString plain_, html_;
};

// Renders what the clipboard and the selection hold of a page, while the application still is.
void SettleClipboard();

}  // namespace platform::html
