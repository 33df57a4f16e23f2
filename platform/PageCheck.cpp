/*
 * Walks a page's HTML with libxml2's SAX parser, without building a tree, to measure it or to take
 * out its text. OverLimit returns the first limit that the page was found to pass, as words for a
 * message, or an empty string. TextOf collects the text outside hidden elements. Both fill in the
 * callbacks of a Walk and hand it to Parse, which runs them before it returns. BreakLongLines
 * parses nothing: it fits plain text to run, line and line-count limits.
 */
#include "platform/PageCheck.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::page {

namespace {

// Inline is the one kind that leaves a paragraph going: the others reset the run and line counts
// in OverLimit and start a new line in TextOf.
enum class Kind { Block, Inline, Hidden, Table, Cell, Picture, List, Item };

// What an element is to the counts; libxml2 gives HTML names in lower case.
Kind KindOf(const xmlChar* name) {
    // Elements that stay inside the paragraph around them; every other one starts a new block.
    static const std::unordered_map<std::string_view, Kind> kinds = [] {
        std::unordered_map<std::string_view, Kind> k;
        for (std::string_view n : {"a", "abbr", "b", "big", "cite", "code", "em", "font", "i", "kbd", "q", "s",
                                   "samp", "small", "span", "strike", "strong", "sub", "sup", "tt", "u", "var"})
            k.emplace(n, Kind::Inline);
        for (std::string_view n : {"style", "script", "title"}) k.emplace(n, Kind::Hidden);
        k.emplace("table", Kind::Table);
        k.emplace("td", Kind::Cell);
        k.emplace("th", Kind::Cell);
        k.emplace("img", Kind::Picture);
        k.emplace("ul", Kind::List);
        k.emplace("ol", Kind::List);
        k.emplace("li", Kind::Item);
        return k;
    }();
    const auto found = kinds.find(reinterpret_cast<const char*>(name));
    return found == kinds.end() ? Kind::Block : found->second;
}

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// East Asian text breaks between its characters: from U+2E80 on, a character ends a run.
bool BreaksRun(const unsigned char* p) { return p[0] >= 0xE2 && !(p[0] == 0xE2 && p[1] < 0xBA); }

// The three functions must be set before Parse, as calling an empty std::function throws. Parse
// itself sets ctxt before it feeds any text, because OverLimit stops the parser through it.
struct Walk {
    std::function<void(const xmlChar*)> start;
    std::function<void(const xmlChar*)> end;
    std::function<void(const unsigned char*, int)> text;
    htmlParserCtxtPtr ctxt = nullptr;
};

// Reads the page with libxml2's HTML parser, which closes what the page leaves open as a
// browser does, and hands each element and piece of text to the walk.
void Parse(std::string_view html, Walk& walk) {
    htmlSAXHandler sax{};
    // libxml2 takes plain C function pointers, so these lambdas capture nothing and get the Walk
    // back as the user data pointer.
    sax.startElement = [](void* w, const xmlChar* name, const xmlChar**) { static_cast<Walk*>(w)->start(name); };
    sax.endElement = [](void* w, const xmlChar* name) { static_cast<Walk*>(w)->end(name); };
    sax.characters = [](void* w, const xmlChar* s, int n) { static_cast<Walk*>(w)->text(s, n); };
    // The HTML parser reports the contents of script and style as CDATA. They count toward the run
    // and line limits too; TextOf drops them by its hidden count.
    sax.cdataBlock = sax.characters;
    htmlParserCtxtPtr ctxt = htmlCreatePushParserCtxt(&sax, &walk, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
    if (!ctxt) return;
    // The text is UTF-8 whatever charset the page names: a meta tag must not switch the parser.
    htmlCtxtUseOptions(ctxt, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOBLANKS |
                                 HTML_PARSE_IGNORE_ENC);
    walk.ctxt = ctxt;
    constexpr std::size_t kChunk = 1 << 20;
    // Once xmlStopParser has set disableSAX, the rest of the page is not fed in.
    for (std::size_t at = 0; at < html.size() && !ctxt->disableSAX; at += kChunk) {
        const std::size_t n = std::min(kChunk, html.size() - at);
        htmlParseChunk(ctxt, html.data() + at, int(n), 0);
    }
    // The empty last chunk tells the parser that the page has ended, so it finishes what it still
    // holds back.
    htmlParseChunk(ctxt, nullptr, 0, 1);
    htmlFreeParserCtxt(ctxt);
}

}  // namespace

std::string OverLimit(std::string_view html, const Limits& limits) {
    std::string over;
    // depth and tables count what is open now and fall again at end tags; elements, pictures and
    // cells only grow over the page.
    std::size_t depth = 0, tables = 0, elements = 0, pictures = 0, run = 0, line = 0, cells = 0;
    std::size_t listSteps = 0;
    std::vector<std::size_t> lists{0};  // items so far in each list open; the first, outside any
    Walk walk;
    // Keeps the first reason. The callback that called it still runs to its end, so a later check
    // there may fail as well without replacing it.
    auto fail = [&](std::string why) {
        if (over.empty()) over = std::move(why);
        xmlStopParser(walk.ctxt);
    };
    walk.start = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (++depth > limits.depth) fail("elements nested deeper than " + std::to_string(limits.depth));
        if (++elements > limits.elements) fail("more than " + std::to_string(limits.elements) + " elements");
        if (kind == Kind::Table && ++tables > limits.tableDepth)
            fail("tables nested deeper than " + std::to_string(limits.tableDepth));
        // A cell weighs twice as much for each table around its own: 1 in an outer table, 2 in a
        // table inside it, 4 one deeper. The shift stops at 20 so that deep nesting cannot
        // overflow it. A cell outside any table is not counted.
        if (kind == Kind::Cell && tables > 0 &&
            (cells += std::size_t(1) << std::min<std::size_t>(tables - 1, 20)) > limits.cells)
            fail("more than " + std::to_string(limits.cells) + " table cells");
        if (kind == Kind::Picture && ++pictures > limits.pictures)
            fail("more than " + std::to_string(limits.pictures) + " pictures");
        if (kind == Kind::List) lists.push_back(0);
        // Each item adds its own position in its list: four items add 1 + 2 + 3 + 4 = 10 steps. A
        // nested list counts from 1 again, and the outer one resumes where it was.
        if (kind == Kind::Item && (listSteps += ++lists.back()) > limits.listSteps)
            fail("lists too long to number: more than " + std::to_string(limits.listSteps) +
                 " steps, each item counting the items before it");
        if (kind != Kind::Inline) run = line = 0;
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (depth > 0) --depth;
        if (kind == Kind::Table && tables > 0) --tables;
        // The bottom entry stays, so back() is valid for an item outside any list.
        if (kind == Kind::List && lists.size() > 1) lists.pop_back();
        if (kind != Kind::Inline) run = line = 0;
    };
    // run and line live outside this callback because a paragraph may come in several pieces:
    // "ab<b>cd</b>" leaves a run of 4.
    walk.text = [&](const unsigned char* s, int n) {
        for (int i = 0; i < n; ++i) {
            if ((s[i] & 0xC0) == 0x80) continue;  // inside a character
            ++line;
            // BreaksRun reads a second byte, and the characters it looks for take at least three,
            // hence the check that two more follow in this piece.
            if (IsSpace(s[i]) || (i + 2 < n && BreaksRun(s + i)))
                run = 0;
            else
                ++run;
        }
        if (run > limits.run) fail("a run of more than " + std::to_string(limits.run) + " characters without a break");
        if (line > limits.line) fail("a paragraph of more than " + std::to_string(limits.line) + " characters");
    };
    Parse(html, walk);
    return over;
}

std::string TextOf(std::string_view html) {
    std::string text;
    std::size_t hidden = 0;
    Walk walk;
    // Adds no newline at the start or after another one, so "<p>a</p><p>b</p>" gives "a\nb\n"
    // without empty lines.
    auto newLine = [&] {
        if (!text.empty() && text.back() != '\n') text += '\n';
    };
    walk.start = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        // A count rather than a flag, so that the end of an inner hidden element does not reveal
        // the rest of an outer one.
        if (kind == Kind::Hidden) ++hidden;
        if (kind != Kind::Inline) newLine();
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (kind == Kind::Hidden && hidden > 0) --hidden;
        if (kind != Kind::Inline) newLine();
    };
    walk.text = [&](const unsigned char* s, int n) {
        if (hidden == 0) text.append(reinterpret_cast<const char*>(s), std::size_t(n));
    };
    Parse(html, walk);
    return text;
}

// Breaks only before the first byte of a character, so UTF-8 sequences stay whole. With a run
// limit of 3 and a roomy line limit, "abcdef" becomes "abc\ndef", and "ab cd ef" becomes "ab
// cd\nef": the second space comes with 5 characters on the line and turns into the break.
std::string BreakLongLines(std::string_view text, const Limits& limits) {
    std::string out;
    out.reserve(text.size() + text.size() / 1024);
    std::size_t run = 0, line = 0, lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool starts = (c & 0xC0) != 0x80;
        if (c == '\n') {
            // Original and added newlines count alike, and the text is cut at the one that reaches
            // the limit: with 2 lines allowed, "a\nb\nc" gives "a\nb".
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
