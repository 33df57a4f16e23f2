#include "platform/html/PageCheck.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/html/PageCount.h"
#include "platform/html/PageReading.h"
#include "platform/html/PageWriting.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// East Asian text breaks between its characters: from U+2E80 on, a character ends a run.
bool BreaksRun(const unsigned char* p) { return p[0] >= 0xE2 && !(p[0] == 0xE2 && p[1] < 0xBA); }

// The tries of matching the rules' selectors to the page's elements.
double MatchCost(const RuleCount& rules, const StyleUse& use) {
    const double depth = double(use.depths) / double(std::max<std::size_t>(use.elements, 1));
    auto cost = [&](const RuleCount::Tried& tried, double elements) {
        return elements * (tried.selectors + tried.steps * depth);
    };
    double sum = cost(rules.onEvery, double(use.elements));
    for (const auto& [name, tried] : rules.byName) {
        const auto found = use.names.find(name);
        if (found != use.names.end()) sum += cost(tried, double(found->second));
    }
    return sum;
}

LengthBudget SheetBudget(const Limits& limits, std::size_t elements) {
    LengthBudget budget;
    budget.cap = limits.length;
    budget.left = limits.sheetLengths;
    budget.floor = std::min(limits.length, limits.lengths / (8.0 * double(std::max<std::size_t>(elements, 1))));
    return budget;
}

// What the page's style sheets' lengths may still add up to, over the page's elements.
LengthBudget& SheetLengths(StyleUse& use) {
    use.sheetLengths.names = &use.names;
    use.sheetLengths.elements = double(use.elements);
    return use.sheetLengths;
}

// The stretches' markup as one page, with the page's style within its budgets: a style element
// past them is left out, and so is every one when matching their rules would cost too much;
// a style attribute past the bytes is left out.
Checked Assemble(std::vector<Count>& counts, const Limits& limits, StyleUse use) {
    Checked checked;
    use.sheetLengths = SheetBudget(limits, use.elements);
    LengthBudget& sheetBudget = SheetLengths(use);
    struct Sheet {
        std::string text;
        RuleCount rules;
        bool kept = false;
    };
    std::vector<std::vector<Sheet>> sheets(counts.size());
    bool styleDropped = false, attributesDropped = false;
    RuleCount allRules;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        for (StylePiece& piece : counts[s].styles) {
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
                sheet.text = CheckedStyle(piece.sheet, sheetBudget, &sheet.rules);
                sheet.kept = true;
                ++use.sheets;
                use.bytes += piece.sheet.size();
                allRules.Add(sheet.rules);
            } else {
                styleDropped = true;
            }
            sheets[s].push_back(std::move(sheet));
        }
    }
    use.cost = MatchCost(allRules, use);
    const double cost = use.cost;
    const bool tooCostly = use.cost > limits.matchCost;
    if (tooCostly) {
        use.cost = 0;
        use.sheetLengths = SheetBudget(limits, use.elements);
        styleDropped = true;
    }
    std::size_t size = 0;
    for (const Count& c : counts) size += c.markup.size();
    checked.html.reserve(size + size / 16);
    for (std::size_t s = 0; s < counts.size(); ++s) {
        const std::string& markup = counts[s].markup;
        std::size_t copied = 0, nextSheet = 0;
        for (const StylePiece& piece : counts[s].styles) {
            if (piece.size > 0 && !piece.dropped) continue;
            checked.html.append(markup, copied, piece.at - copied);
            copied = piece.at;
            if (piece.size > 0) {
                copied += piece.size;  // a style attribute left out
            } else {
                const Sheet& sheet = sheets[s][nextSheet++];
                // The text engine reads entities in style text too: written as text, it sees
                // the characters the check read (a '&#57;' of the page stays no digit).
                if (sheet.kept && !tooCostly) AppendEscaped(checked.html, sheet.text, false);
            }
        }
        checked.html.append(markup, copied, std::string::npos);
    }
    if (tooCostly)
        checked.note = "without its style sheets: matching their rules to its elements would take " +
                       std::to_string(std::size_t(cost)) + " tries, more than " +
                       std::to_string(std::size_t(limits.matchCost));
    else if (styleDropped)
        checked.note = "without some of its style sheets: they pass " + std::to_string(limits.sheets) + " sheets or " +
                       std::to_string(limits.sheetBytes) + " bytes";
    else if (attributesDropped)
        checked.note = "without some of its style attributes: they pass " + std::to_string(limits.sheetBytes) + " bytes";
    checked.style = use;
    return checked;
}

}  // namespace

Checked Check(std::string_view html, const Limits& limits, int stretches) {
    // A large page is read in stretches on threads of their own, each from a block's start,
    // all joined here (platform/core/Threads.h).
    // A stretch that finds the page past a limit is right whatever came before it (it can only
    // have seen less); one that finds it within is right only when the one before it ended
    // with nothing but the body open, and otherwise the page is read whole, in one stretch.
    if (stretches <= 0) stretches = int(std::clamp<std::size_t>(html.size() / (2 << 20), 1, 4));
    std::vector<std::size_t> starts{0};
    for (int i = 1; i < stretches; ++i) {
        const std::size_t at = BlockStartFrom(html, html.size() * std::size_t(i) / std::size_t(stretches));
        if (at == std::string_view::npos || at <= starts.back()) break;
        starts.push_back(at);
    }
    const std::size_t n = starts.size();
    std::vector<Count> counts(n);
    auto whole = [&] {
        counts.assign(1, CountStretch(html, 0, html.size(), limits, nullptr, limits.lengths));
    };
    if (n == 1) {
        whole();
    } else {
        std::vector<char> bodyOnly(n, 0);
        std::vector<std::thread> threads;
        const double lengths = limits.lengths / double(n);
        for (std::size_t i = 1; i < n; ++i)
            threads.emplace_back([&, i] {
                bool last = i + 1 == n, ends = false;
                counts[i] = CountStretch(html, starts[i], last ? html.size() : starts[i + 1], limits,
                                         last ? nullptr : &ends, lengths);
                bodyOnly[i] = ends;
            });
        {
            bool ends = false;
            counts[0] = CountStretch(html, 0, starts[1], limits, &ends, lengths);
            bodyOnly[0] = ends;
        }
        for (auto& t : threads) t.join();
        bool over = false;
        for (const Count& c : counts) over = over || !c.over.empty();
        bool joined = true;
        for (std::size_t i = 0; i + 1 < n; ++i) joined = joined && bodyOnly[i];
        if (over) {
            for (const Count& c : counts)
                if (!c.over.empty()) return {c.over, {}, {}, {}};
        }
        if (!joined) whole();
    }
    Count total;
    for (const Count& c : counts) {
        if (!c.over.empty()) return {c.over, {}, {}, {}};
        total.elements += c.elements;
        total.lines += c.lines;
        total.pictures += c.pictures;
        total.cells += c.cells;
        total.listSteps += c.listSteps;
        total.depths += c.depths;
        for (const auto& [name, n] : c.names) total.names[name] += n;
        // The loose items of a later stretch follow those before it in the same count.
        total.looseSteps += c.looseSteps + c.looseItems * total.looseItems;
        total.looseItems += c.looseItems;
    }
    if (std::string over = AddsUpPast(total, limits); !over.empty()) return {over, {}, {}, {}};
    StyleUse use;
    use.elements = total.elements;
    use.depths = total.depths;
    use.names = std::move(total.names);
    return Assemble(counts, limits, use);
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
    LengthBudget budget = SheetLengths(use);
    RuleCount rules;
    std::string sheet = CheckedStyle(css, budget, &rules);
    const double cost = MatchCost(rules, use);
    if (cost > limits.matchCost - use.cost) {
        *over = "matching the page's style rules to its elements would take " +
                std::to_string(std::size_t(use.cost + cost)) + " tries, more than " +
                std::to_string(std::size_t(limits.matchCost));
        return {};
    }
    use.bytes += css.size();
    use.cost += cost;
    use.sheetLengths = std::move(budget);
    return sheet;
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

std::string BreakLongLines(std::string_view text, const Limits& limits) {
    std::string out;
    out.reserve(text.size() + text.size() / 1024);
    std::size_t run = 0, line = 0, lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool starts = (c & 0xC0) != 0x80;
        if (c == '\n') {
            if (++lines == limits.lines) break;
            run = line = 0;
        } else if (starts) {
            // A break goes before the character that would pass a limit.
            const bool breakHere = (IsSpace(c) && line >= limits.run) || run >= limits.run || line >= limits.line;
            if (breakHere) {
                if (++lines == limits.lines) break;
                out += '\n';
                run = line = 0;
                if (IsSpace(c)) continue;  // the break takes the space's place
            }
            ++line;
            const bool breaks = IsSpace(c) || (i + 2 < text.size() &&
                                                BreaksRun(reinterpret_cast<const unsigned char*>(text.data() + i)));
            run = breaks ? 0 : run + 1;
        }
        out += text[i];
    }
    return out;
}

}  // namespace platform::page
