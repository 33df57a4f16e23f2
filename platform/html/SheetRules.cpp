/*
 * Writes a tokenized style sheet out again, keeping only the rules that the text engine reads as
 * they were meant. SheetCopy walks the tokens once from front to back; each rule handler gets the
 * index where a rule starts and gives the index past it, whether the rule was copied or dropped.
 * Selectors, media types and imports are checked here, while the declarations inside a block go to
 * CopyDeclarations with the length cap. A rule whose prelude fails is left out whole, and copying
 * goes on after it.
 */
#include "platform/html/StyleParts.h"

namespace platform::page {

namespace {

using css::ComponentAt;
using css::Component;
using css::EndOfRun;
using css::Lower;
using css::Run;
using css::Token;
using css::Tokens;
using css::Type;

// A rule's selectors as the text engine's scanner reads them; false for one it would read
// otherwise, or that holds what no selector does.
bool CopySelectors(const Tokens& t, std::size_t from, std::size_t to, std::string& out) {
    while (from < to && t[from].type == Type::Whitespace) ++from;
    while (to > from && t[to - 1].type == Type::Whitespace) --to;
    // A block with no selector before it is refused, and its rule dropped.
    if (from == to) return false;
    Run run(out);
    // Round and square brackets share one count: a closing one with none open fails at once, and
    // one still open at the end fails below.
    int open = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Token& token = t[i];
        switch (token.type) {
        case Type::Whitespace: run.Space(); continue;
        case Type::Function:
        case Type::OpenSquare: ++open; break;
        case Type::CloseParen:
        case Type::CloseSquare:
            if (open == 0) return false;
            --open;
            break;
        case Type::Delim:
            // The attribute matches ^= and $=, which the scanner reads only whole.
            if ((css::IsDelim(token, '^') || css::IsDelim(token, '$')) && i + 1 < to && css::IsDelim(t[i + 1], '=')) {
                // The = goes through Run first and the ^ or $ is then slipped in before it, which
                // leaves the two touching: a[href= becomes a[href^=. This counts on = being the
                // last character written.
                if (!run.Put(Token{Type::Delim, "="})) return false;
                out.insert(out.size() - 1, token.text);
                ++i;
                continue;
            }
            break;
        case Type::Ident:
        case Type::Hash:
        case Type::Colon:
        case Type::Comma:
        case Type::String:
        case Type::Number:
        case Type::Percentage:
        case Type::Dimension: break;
        default: return false;
        }
        if (!run.Put(token)) return false;
    }
    if (open > 0) return false;
    return true;
}

// A group's prelude, such as "screen, print": media types only, which the engine knows; it
// knows no media features, and a group asking for one is never applied.
bool CopyMedia(const Tokens& t, std::size_t from, std::size_t to, std::string& out) {
    // Built aside, so that out is untouched on failure. Names and commas must alternate: "screen,
    // print" becomes "@media screen,print", while "screen and" fails at the second name, where a
    // comma is due, and "screen," fails for ending with a name still wanted.
    std::string media;
    bool wantName = true;
    for (std::size_t i = from; i < to; ++i) {
        if (t[i].type == Type::Whitespace) continue;
        if (wantName && t[i].type == Type::Ident) {
            if (!media.empty()) media += ',';
            if (!css::Write(t[i], media)) return false;
        } else if (wantName || t[i].type != Type::Comma) {
            return false;
        }
        wantName = !wantName;
    }
    if (media.empty() || wantName) return false;
    out += "@media " + media;
    return true;
}

// The sheet an @import names, with the media types after it.
bool CopyImport(const Tokens& t, std::size_t from, std::size_t to, std::string& out) {
    while (from < to && t[from].type == Type::Whitespace) ++from;
    if (from == to) return false;
    Token sheet;
    std::size_t next = from + 1;
    if (t[from].type == Type::String || t[from].type == Type::Url) {
        sheet = t[from];
    } else if (t[from].type == Type::Function && Lower(t[from].text) == "url") {
        // An address in quotes inside url() comes as a function token with a string in it, unlike
        // the single Url token above. What follows the closing parenthesis is read as media types.
        const Component url = ComponentAt(t, from, to);
        std::size_t k = from + 1;
        while (k < url.end && t[k].type == Type::Whitespace) ++k;
        if (k >= url.end || t[k].type != Type::String) return false;
        sheet = t[k];
        next = url.end;
    } else {
        return false;
    }
    // Each accepted form is written as a plain string.
    sheet.type = Type::String;
    std::string import = "@import ";
    if (!css::Write(sheet, import)) return false;
    while (next < to && t[next].type == Type::Whitespace) ++next;
    if (next < to) {
        import += ' ';
        // CopyMedia puts "@media " in front of its list, which an import must not have, so the
        // list is written aside and the prefix cut off.
        std::string media;
        if (!CopyMedia(t, next, to, media)) return false;
        import += media.substr(std::string_view("@media ").size());
    }
    out += import + ';';
    return true;
}

// Holds references to the tokens, the cap and the output, so it must not outlive them. What is
// kept is appended to out_ in sheet order.
class SheetCopy {
public:
    SheetCopy(const Tokens& t, const LengthCap& lengths, std::string& out) : t_(t), lengths_(lengths), out_(out) {}

    void Rules(std::size_t i, std::size_t to, bool top) {
        while (i < to) {
            const Type type = t_[i].type;
            // The comment marks <!-- and --> are passed over at the top level only; inside a group
            // they are read as the start of a rule.
            if (type == Type::Whitespace || (top && (type == Type::Cdo || type == Type::Cdc))) {
                ++i;
                continue;
            }
            // The engine reads only rules in a group, no group in it.
            i = type != Type::AtKeyword ? QualifiedRule(i, to) : top ? AtRule(i, to) : SkipAtRule(i, to);
        }
    }

private:
    struct Block {
        std::size_t from, to, next;
    };
    Block BlockAt(std::size_t open, std::size_t to) const {
        const Component c = ComponentAt(t_, open, to);
        // With the braces at 4 and 9, the contents are 5 up to 9 and the next rule starts at 10. A
        // block that is never closed has no brace to leave out, so its contents run to the end.
        return {open + 1, c.closed ? c.end - 1 : c.end, c.end};
    }

    std::size_t QualifiedRule(std::size_t i, std::size_t to) {
        const std::size_t open = EndOfRun(t_, i, to, Type::OpenBrace, Type::OpenBrace);
        if (open >= to) return to;  // no block: no rule
        const Block block = BlockAt(open, to);
        std::string selectors;
        // The selectors are written aside first: if they fail, nothing of the rule reaches out_,
        // and its block is still stepped over.
        if (CopySelectors(t_, i, open, selectors)) {
            out_ += selectors + '{';
            CopyDeclarations(t_, block.from, block.to, lengths_, out_);
            out_ += '}';
            ruleSeen_ = true;
        }
        return block.next;
    }

    std::size_t SkipAtRule(std::size_t i, std::size_t to) const {
        const std::size_t end = EndOfRun(t_, i + 1, to, Type::OpenBrace, Type::Semicolon);
        // At the end of the range this gives to + 1, which the i < to test in Rules takes as the
        // end.
        return end >= to || t_[end].type == Type::Semicolon ? end + 1 : BlockAt(end, to).next;
    }

    std::size_t AtRule(std::size_t i, std::size_t to) {
        const std::string name = Lower(t_[i].text);
        const std::size_t from = i + 1;
        const std::size_t end = EndOfRun(t_, from, to, Type::OpenBrace, Type::Semicolon);
        if (end >= to || t_[end].type == Type::Semicolon) {
            // Imports are copied only while no other rule has been written, since CSS ignores an
            // @import that comes after one. One that fails adds nothing.
            if (name == "import" && !ruleSeen_) CopyImport(t_, from, end, out_);
            return end + 1;
        }
        const Block block = BlockAt(end, to);
        if (name == "media") {
            const std::size_t size = out_.size();
            if (CopyMedia(t_, from, end, out_)) {
                out_ += '{';
                // The contents go through Rules again with top false, so an at-rule in the group
                // is skipped and the nesting stops at one level.
                Rules(block.from, block.to, false);
                out_ += '}';
                ruleSeen_ = true;
            } else {
                out_.resize(size);
            }
        } else if (name == "page") {
            std::string page = "@page";
            if (CopyPageSelector(from, end, page)) {
                out_ += page + '{';
                CopyDeclarations(t_, block.from, block.to, lengths_, out_);
                out_ += '}';
                ruleSeen_ = true;
            }
        }
        return block.next;
    }

    bool CopyPageSelector(std::size_t from, std::size_t to, std::string& out) const {
        while (from < to && t_[from].type == Type::Whitespace) ++from;
        while (to > from && t_[to - 1].type == Type::Whitespace) --to;
        // A bare @page is fine as it is. Otherwise just a colon and a name pass, so ":first" gives
        // "@page :first" and a named page is refused.
        if (from == to) return true;
        if (to - from != 2 || t_[from].type != Type::Colon || t_[from + 1].type != Type::Ident) return false;
        out += " :";
        return css::Write(t_[from + 1], out);
    }

    const Tokens& t_;
    const LengthCap& lengths_;
    std::string& out_;
    // Set when a style, media or page rule is written, not when one is dropped or an import is
    // copied.
    bool ruleSeen_ = false;
};

}  // namespace

void CopySheet(const Tokens& t, const LengthCap& lengths, std::string& out) {
    SheetCopy(t, lengths, out).Rules(0, t.size(), true);
}

}  // namespace platform::page
