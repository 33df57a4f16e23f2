/*
 * Hides the later part of a long document and brings it back in steps of whole top-level items.
 * Hold lists the items and hides the later ones, ShowEnough reveals more until the laid-out part
 * reaches a height, and ShowAll reveals the rest and ends the hold. The document is not owned: it
 * must stay alive and unedited while Holding() is true, since the items keep its positions and
 * frame pointers.
 */
#include "platform/html/ScreenfulFirst.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>

namespace platform::html {

bool ScreenfulFirst::Hold(QTextDocument* doc) {
    Clear();
    doc_ = doc;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame())
            items_.push_back({frame->firstPosition() - 1, frame});
        else
            items_.push_back({it.currentBlock().position(), nullptr});
    }
    while (shown_ < items_.size() && (shown_ == 0 || items_[shown_].start < kFirstCharacters)) ++shown_;
    // The first item counts as shown however long it is, so ShownBottom has an item to measure.
    // With items starting at 0, 500, 790 and 1200, three are shown and hiding begins at 1200.
    if (!Holding()) {
        Clear();
        return false;
    }
    for (QTextBlock b = doc->findBlock(items_[shown_].start); b.isValid(); b = b.next()) b.setVisible(false);
    KeepGlyphs(0, items_[shown_].start);
    return true;
}

void ScreenfulFirst::ShowEnough(qreal height) {
    for (qreal bottom; Holding() && (bottom = ShownBottom()) < height;) {
        const int from = items_[shown_].start;
        // By proportion: 1000 characters reaching down to 500 px, for a height of 900, give 1000 *
        // 990 / 500 = 1980. At least one more item is shown each round, so the loop ends.
        const qreal needed = from * (height * 1.1 / std::max<qreal>(bottom, 1));
        std::size_t until = shown_ + 1;
        while (until < items_.size() && items_[until].start < needed) ++until;
        KeepGlyphs(from, ShowItems(until));
    }
}

void ScreenfulFirst::ShowAll() {
    if (Holding()) ShowItems(items_.size());
    Clear();
}

void ScreenfulFirst::Clear() {
    items_.clear();
    shown_ = 0;
}

int ScreenfulFirst::ShowItems(std::size_t until) {
    const int from = items_[shown_].start;
    const int end = until < items_.size() ? items_[until].start : doc_->characterCount();
    for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() < end; b = b.next()) b.setVisible(true);
    shown_ = until;
    // The layout has to take in the revealed range before ShownBottom measures it on the next
    // round.
    doc_->markContentsDirty(from, end - from);
    return end;
}

void ScreenfulFirst::KeepGlyphs(int from, int end) {
    for (QTextBlock b = doc_->findBlock(from); b.isValid() && b.position() < end; b = b.next())
        if (b.length() <= kFirstCharacters * 4) b.layout()->setCacheEnabled(true);
}

qreal ScreenfulFirst::ShownBottom() const {
    const Item& last = items_[shown_ - 1];
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    const QRectF box = last.frame ? layout->frameBoundingRect(last.frame)
                                  : layout->blockBoundingRect(doc_->findBlock(last.start));
    return box.bottom();
}

}  // namespace platform::html
