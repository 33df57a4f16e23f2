#pragma once
// The layout step of a page: a screenful first, the rest once that screen is painted.
#include <QtGlobal>

#include <cstddef>
#include <vector>

class QTextDocument;
class QTextFrame;

namespace platform::html {

// A page laid out a screenful first: Qt lays a page out in steps some 2000 pixels high, which
// is nearly all of the help page, before its first paint. What lies below the first screen
// stays hidden until that screen is painted, and is then laid out beneath it, where nothing
// shown moves.
class ScreenfulFirst {
public:
    // Hides what lies past about a screen of text; false when the page is no longer than that.
    bool Hold(QTextDocument* doc);

    bool Holding() const { return shown_ < items_.size(); }

    // Until the shown part reaches below `height`: each step shows what the text laid out so
    // far says is needed, and a little more. The page must have a width to be laid out at.
    void ShowEnough(qreal height);

    void ShowAll();

    void Clear();

private:
    // The parts of a page's top level, a paragraph or a table each, in order.
    struct Item {
        int start;
        QTextFrame* frame;
    };
    static constexpr int kFirstCharacters = 800;  // about a screen of the help page

    // Shows the items up to `until` and has them laid out below the ones shown before; gives
    // where they end.
    int ShowItems(std::size_t until);

    // The first screen's paragraphs keep the glyphs their layout shaped: Qt would otherwise
    // throw them away and shape every line again to paint it, 1.5 ms of the help page's first
    // paint. A paragraph longer than a screen holds would keep more than the screen needs.
    void KeepGlyphs(int from, int end);

    qreal ShownBottom() const;

    QTextDocument* doc_ = nullptr;
    std::vector<Item> items_;
    std::size_t shown_ = 0;  // the items laid out; those after them are hidden
};

}  // namespace platform::html
