#include "platform/html/PageCheck.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/html/PageReading.h"
#include "platform/html/PageStretch.h"
#include "platform/html/PageWriting.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

// The stretches' markup as one page, with the page's style within what it may load: a style
// element past the sheets or bytes is left out, and so is a style attribute past the bytes.
Checked Assemble(std::vector<Stretch>& stretches, const Limits& limits) {
    Checked checked;
    StyleUse& use = checked.style;
    use.lengths.cap = limits.length;
    struct Sheet {
        std::string text;
        bool kept = false;
    };
    std::vector<std::vector<Sheet>> sheets(stretches.size());
    bool styleDropped = false, attributesDropped = false;
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        for (StylePiece& piece : stretches[s].styles) {
            if (piece.size > 0) {
                if (use.bytes + piece.bytes > limits.sheetBytes) {
                    attributesDropped = piece.dropped = true;
                } else {
                    use.bytes += piece.bytes;
                }
                continue;
            }
            Sheet sheet;
            if (use.sheets < limits.sheets && use.bytes + piece.sheet.size() <= limits.sheetBytes) {
                sheet.text = CheckedStyle(piece.sheet, use.lengths);
                sheet.kept = true;
                ++use.sheets;
                use.bytes += piece.sheet.size();
            } else {
                styleDropped = true;
            }
            sheets[s].push_back(std::move(sheet));
        }
    }
    std::size_t size = 0;
    for (const Stretch& stretch : stretches) size += stretch.markup.size();
    checked.html.reserve(size + size / 16);
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        const std::string& markup = stretches[s].markup;
        std::size_t copied = 0, nextSheet = 0;
        for (const StylePiece& piece : stretches[s].styles) {
            if (piece.size > 0 && !piece.dropped) continue;
            checked.html.append(markup, copied, piece.at - copied);
            copied = piece.at;
            if (piece.size > 0) {
                copied += piece.size;  // a style attribute left out
            } else {
                const Sheet& sheet = sheets[s][nextSheet++];
                // The text engine reads entities in style text too: written as text, it sees
                // the characters the check read (a '&#57;' of the page stays no digit).
                if (sheet.kept) AppendEscaped(checked.html, sheet.text, false);
            }
        }
        checked.html.append(markup, copied, std::string::npos);
    }
    if (styleDropped)
        checked.note = "without some of its style sheets: they pass " + std::to_string(limits.sheets) + " sheets or " +
                       std::to_string(limits.sheetBytes) + " bytes";
    else if (attributesDropped)
        checked.note = "without some of its style attributes: they pass " + std::to_string(limits.sheetBytes) + " bytes";
    return checked;
}

}  // namespace

Checked Check(std::string_view html, const Limits& limits, int stretches) {
    // A large page is read in stretches on threads of their own, each from a block's start,
    // as if only the page's body were open there. That holds when the stretch before it ended
    // with nothing but the body open; otherwise the page is read whole, in one stretch. All
    // are joined here (platform/core/Threads.h).
    if (stretches <= 0) stretches = int(std::clamp<std::size_t>(html.size() / (2 << 20), 1, 4));
    std::vector<std::size_t> starts{0};
    for (int i = 1; i < stretches; ++i) {
        const std::size_t at = BlockStartFrom(html, html.size() * std::size_t(i) / std::size_t(stretches));
        if (at == std::string_view::npos || at <= starts.back()) break;
        starts.push_back(at);
    }
    const std::size_t n = starts.size();
    std::vector<Stretch> written(n);
    if (n > 1) {
        std::vector<char> bodyOnly(n, 0);
        std::vector<std::thread> threads;  // joined below, before the page is assembled
        for (std::size_t i = 1; i < n; ++i)
            threads.emplace_back([&, i] {
                const bool last = i + 1 == n;
                bool ends = false;
                written[i] = WriteStretch(html, starts[i], last ? html.size() : starts[i + 1], limits, last ? nullptr : &ends);
                bodyOnly[i] = ends;
            });
        {
            bool ends = false;
            written[0] = WriteStretch(html, 0, starts[1], limits, &ends);
            bodyOnly[0] = ends;
        }
        for (auto& t : threads) t.join();
        if (std::find(bodyOnly.begin(), bodyOnly.end() - 1, 0) == bodyOnly.end() - 1) return Assemble(written, limits);
    }
    written.assign(1, WriteStretch(html, 0, html.size(), limits, nullptr));
    return Assemble(written, limits);
}

std::string CheckedSheet(std::string_view css, StyleUse& use, std::string* over, const Limits& limits) {
    if (use.sheets >= limits.sheets) {
        *over = "the page loads more than " + std::to_string(limits.sheets) + " style sheets";
        return {};
    }
    ++use.sheets;
    if (css.size() > limits.sheetBytes - std::min(use.bytes, limits.sheetBytes)) {
        *over = "the page's style sheets pass " + std::to_string(limits.sheetBytes) + " bytes";
        return {};
    }
    use.bytes += css.size();
    return CheckedStyle(css, use.lengths);
}

std::string TextOf(std::string_view html) {
    std::string text;
    std::size_t hidden = 0;
    Walk walk;
    auto newLine = [&] {
        if (!text.empty() && text.back() != '\n') text += '\n';
    };
    walk.start = [&](const xmlChar* name, const xmlChar**) {
        const Kind kind = KindOf(name);
        if (kind == Kind::Hidden || kind == Kind::Script) ++hidden;
        if (StartsParagraph(kind)) newLine();
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if ((kind == Kind::Hidden || kind == Kind::Script) && hidden > 0) --hidden;
        if (StartsParagraph(kind)) newLine();
    };
    walk.text = [&](const unsigned char* s, int n) {
        if (hidden == 0) text.append(reinterpret_cast<const char*>(s), std::size_t(n));
    };
    Parse(html, walk);
    return text;
}

}  // namespace platform::page
