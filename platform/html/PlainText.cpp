/*
 * Copies the text piece by piece between Qt's line-break places, adding a newline where a run or a
 * line would pass its limit, and stops once the line count is reached.
 */
#include "platform/html/PlainText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform::html {

QString BoundedText(const QString& text, bool* changed, const PlainTextLimits& limits) {
    QString out;
    out.reserve(text.size() + text.size() / limits.run + 1);
    qsizetype lineStart = 0, lines = 0;
    bool broken = false;
    auto endLine = [&] {
        lineStart = out.size();
        return ++lines < limits.lines;
    };
    auto breakLine = [&] {
        out += u'\n';
        broken = true;
        return endLine();
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    bool more = true;
    // Each piece runs up to a place where the line may break, a line's end included.
    for (qsizetype at = finder.toNextBoundary(); more && at > 0; at = finder.toNextBoundary()) {
        QStringView piece = QStringView(text).sliced(from, at - from);
        from = at;
        while (more && !piece.isEmpty()) {
            // With the default limits, a line of 9500 characters is ended before a piece of 600.
            // An empty line takes its piece regardless, so the loop moves on.
            if (out.size() > lineStart && out.size() - lineStart + std::min(piece.size(), limits.run) > limits.line) {
                more = breakLine();
                continue;
            }
            qsizetype take = std::min(piece.size(), limits.run);
            // Keeps a surrogate pair from being split by the break.
            if (take < piece.size() && piece[take - 1].isHighSurrogate()) --take;
            out += piece.first(take);
            piece = piece.sliced(take);
            // An unbreakable 2500 characters become lines of 1000, 1000 and 500.
            if (!piece.isEmpty()) more = breakLine();
        }
        // The text's own newlines count towards the line limit too.
        if (more && out.endsWith(u'\n')) more = endLine();
    }
    // Text left over at the line limit also counts as a change.
    broken = broken || from < text.size();
    if (changed) *changed = broken;
    return out;
}

}  // namespace platform::html
