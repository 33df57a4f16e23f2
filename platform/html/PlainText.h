#pragma once
// Part of laying a page out: a text shown as it is, held to what lays out in bounded time.
// Qt's line breaking slows down with the square of a run it may not break, whatever its
// characters, and a line takes memory for all its glyphs while it is laid out.
#include <QString>

namespace platform::html {

struct PlainTextLimits {
    qsizetype run = 1000;      // characters between two places a line may break
    qsizetype line = 10000;    // characters of one line
    qsizetype lines = 200000;  // the lines shown; the rest is left out
};

// The text with a line break in every run and line past the limits, where Qt's line-break
// rules place one, else between two characters. *changed says whether anything was.
QString BoundedText(const QString& text, bool* changed = nullptr, const PlainTextLimits& limits = {});

}  // namespace platform::html
