#include "platform/html/StyleCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "platform/html/CssTokens.h"
#include "platform/html/StyleParts.h"

namespace platform::page {

namespace {

using css::EndOfRun;
using css::Run;
using css::Token;
using css::Tokens;
using css::Type;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
using css::Lower;

// An em is a line of the font in effect: of the default font, or about one and a half times
// the size the same declarations give (a Japanese font's lines are 1.45 times its size).
constexpr double kDefaultEm = 16;
constexpr double kLinePerSize = 1.5;

// Pixels in one of a unit, as far as how long a length may be goes.
double PixelsPer(std::string_view unit, double em) {
    const std::string u = Lower(unit);
    if (u == "em") return em;
    if (u == "ex") return em / 2;
    if (u == "pt") return 96.0 / 72;
    if (u == "pc") return 16;
    if (u == "in") return 96;
    if (u == "cm") return 96 / 2.54;
    if (u == "mm") return 96 / 25.4;
    if (u == "q") return 96 / 101.6;
    if (u == "rem") return kDefaultEm;
    if (u == "ch") return kDefaultEm / 2;
    return 1;  // px, %, no unit, any other
}

// Properties whose numbers are no lengths.
bool TakesNoLength(std::string_view property) {
    static const std::unordered_set<std::string> names = {"font-weight", "z-index", "opacity", "orphans",
                                                          "widows", "order", "font-family", "content"};
    return names.count(Lower(property)) > 0;
}

std::string Number(double v) { return css::NumberText(v); }

double Held(double pixels, const LengthCap& lengths) { return std::min(pixels, lengths.cap); }

// Copies a number at text[i] (i points at its sign or first digit) into out, held to the
// cap; gives the index past it.
std::size_t CopyLength(std::string_view text, std::size_t i, const LengthCap& lengths, std::string& out) {
    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    const std::size_t numberEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
        (IsDigit(text[i + 1]) || ((text[i + 1] == '-' || text[i + 1] == '+') && i + 2 < text.size() && IsDigit(text[i + 2])))) {
        i += 2;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    const std::size_t expEnd = i;
    while (i < text.size() && (IsLetter(text[i]) || text[i] == '%')) ++i;
    const std::string_view number = text.substr(start, expEnd - start);
    const std::string_view unit = text.substr(expEnd, i - expEnd);
    double value = 0;
    const std::string n(number[0] == '+' ? number.substr(1) : number);
    const auto parsed = std::from_chars(n.data(), n.data() + n.size(), value);
    if (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range) {
        out.append(text.substr(start, i - start));
        return i;
    }
    if (parsed.ec == std::errc::result_out_of_range || !std::isfinite(value)) value = n[0] == '-' ? -1e300 : 1e300;
    const double per = PixelsPer(unit, lengths.em);
    const double held = std::copysign(Held(std::fabs(value) * per, lengths) / per, value);
    if (held == value && numberEnd == expEnd)
        out.append(text.substr(start, i - start));  // as written
    else
        out.append(Number(held)).append(unit);
    return i;
}

// The number the text engine reads in a text where it asks for one: the whole text, spaces
// around it allowed, "inf" and "nan" too; none when it reads none.
std::optional<double> EngineNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || parsed.ptr != text.data() + text.size() || parsed.ec == std::errc::invalid_argument)
        return std::nullopt;
    return negative ? -value : value;
}

// Whether the text engine reads the text as a number of px when a length is asked for: it takes
// any value's text, a px, em or ex after it cut off, for a number.
bool ReadsAsNumber(std::string_view text) {
    if (text.size() >= 2) {
        const std::string end = Lower(text.substr(text.size() - 2));
        if (end == "px" || end == "em" || end == "ex") text.remove_suffix(2);
    }
    return EngineNumber(text).has_value();
}

// A declaration's value, its lengths held to the cap (numbers inside a function's
// parentheses, such as a colour's, are no lengths). False, with part of it written, where the
// text engine would read it otherwise: with a length in a string, a name or a url (the engine
// takes their text for a length where it asks for one), a block, or what its scanner takes
// for no token.
bool CopyValue(const Tokens& t, std::size_t from, std::size_t to, bool lengths, const LengthCap& cap, std::string& out) {
    Run run(out);
    int depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Token& token = t[i];
        switch (token.type) {
        case Type::Whitespace: run.Space(); continue;
        case Type::Function:
            // The engine knows no custom properties: it would read a value taken from one as none.
            if (Lower(token.text) == "var") return false;
            if (lengths && depth == 0 && Lower(token.text) == "url") {
                std::size_t k = i + 1;
                while (k < to && t[k].type == Type::Whitespace) ++k;
                if (k < to && t[k].type == Type::String && ReadsAsNumber(t[k].text)) return false;
            }
            ++depth;
            break;
        case Type::CloseParen:
            if (depth == 0) return false;
            --depth;
            break;
        case Type::Colon:
            if (depth == 0) return false;
            break;
        case Type::OpenBrace:
        case Type::CloseBrace:
        case Type::OpenSquare:
        case Type::CloseSquare:
        case Type::OpenParen:
        case Type::Semicolon:
            return false;
        case Type::Url:
        case Type::Ident:
        case Type::String:
            if (lengths && depth == 0 && ReadsAsNumber(token.text)) return false;
            break;
        case Type::Number:
        case Type::Percentage:
        case Type::Dimension:
            if (lengths && depth == 0) {
                Token held = token;
                const double per = PixelsPer(token.type == Type::Dimension ? token.text : "", cap.em);
                held.number = std::copysign(Held(std::fabs(token.number) * per, cap) / per, token.number);
                if (held.number != token.number) held.digits.clear();
                if (!run.Put(held)) return false;
                continue;
            }
            break;
        default: break;
        }
        if (!run.Put(token)) return false;
    }
    run.Close(depth);
    return true;
}

// One declaration "name: value", with !important after it; nothing when it is none.
std::string CopyDeclaration(const Tokens& t, std::size_t from, std::size_t to, const LengthCap& lengths) {
    std::size_t i = from + 1;
    while (i < to && t[i].type == Type::Whitespace) ++i;
    if (i >= to || t[i].type != Type::Colon) return {};
    ++i;
    auto trim = [&](std::size_t end) {
        while (end > i && t[end - 1].type == Type::Whitespace) --end;
        return end;
    };
    std::size_t end = trim(to);
    bool important = false;
    if (end > i && t[end - 1].type == Type::Ident && Lower(t[end - 1].text) == "important") {
        std::size_t bang = trim(end - 1);
        if (bang > i && css::IsDelim(t[bang - 1], '!')) {
            important = true;
            end = trim(bang - 1);
        }
    }
    while (i < end && t[i].type == Type::Whitespace) ++i;
    std::string decl;
    if (i == end || t[from].text.starts_with("--") || !css::Write(t[from], decl)) return {};
    decl += ':';
    if (!CopyValue(t, i, end, !TakesNoLength(t[from].text), lengths, decl)) return {};
    if (important) decl += " !important";
    return decl;
}


// The largest font the declarations in the tokens give, in px: of font-size and font.
double LargestFont(const Tokens& t, double cap) {
    double largest = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].type != Type::Ident) continue;
        const std::string name = Lower(t[i].text);
        if (name != "font-size" && name != "font") continue;
        std::size_t k = i + 1;
        while (k < t.size() && t[k].type == Type::Whitespace) ++k;
        if (k >= t.size() || t[k].type != Type::Colon) continue;
        for (++k; k < t.size() && t[k].type != Type::Semicolon && t[k].type != Type::CloseBrace; ++k) {
            if (t[k].type != Type::Dimension) continue;
            const std::string unit = Lower(t[k].text);
            if (unit == "px" || unit == "pt") largest = std::max(largest, std::fabs(t[k].number) * PixelsPer(unit, 0));
        }
    }
    return std::min(largest, cap);
}

double EmOf(double fontPx) { return std::max(kDefaultEm, kLinePerSize * fontPx); }
}  // namespace

void CopyDeclarations(const Tokens& t, std::size_t from, std::size_t to, const LengthCap& lengths, std::string& out) {
    bool any = false;
    for (std::size_t i = from; i < to;) {
        if (t[i].type == Type::Whitespace || t[i].type == Type::Semicolon) {
            ++i;
            continue;
        }
        const std::size_t end = EndOfRun(t, i, to, Type::Semicolon, Type::Semicolon);
        if (t[i].type == Type::Ident) {
            const std::string decl = CopyDeclaration(t, i, end, lengths);
            if (!decl.empty()) {
                if (any) out += ';';
                out += decl;
                any = true;
            }
        }
        i = end;
    }
}

std::string CheckedStyle(std::string_view css, LengthCap& lengths) {
    const Tokens tokens = css::Tokenize(css);
    // A sheet's rules meet on an element with those of the page's other sheets.
    lengths.font = std::max(lengths.font, LargestFont(tokens, lengths.cap));
    lengths.em = EmOf(lengths.font);
    std::string out;
    out.reserve(css.size());
    CopySheet(tokens, lengths, out);
    return out;
}

std::string CheckedDeclarations(std::string_view css, const LengthCap& lengths) {
    const Tokens tokens = css::Tokenize(css);
    LengthCap own = lengths;
    own.em = EmOf(LargestFont(tokens, lengths.cap));
    std::string out;
    out.reserve(css.size());
    CopyDeclarations(tokens, 0, tokens.size(), own, out);
    return out;
}

std::string CheckedLength(std::string_view value, const LengthCap& lengths) {
    // The engine reads "inf" in a table's cellpadding, and lays it out for good.
    std::string_view number = value;
    if (!number.empty() && number.back() == '%') number.remove_suffix(1);
    if (const auto read = EngineNumber(number); read && !std::isfinite(*read)) return {};
    std::size_t i = 0;
    while (i < value.size() && IsSpace(value[i])) ++i;
    std::string out(value.substr(0, i));
    if (i < value.size() && (IsDigit(value[i]) || value[i] == '-' || value[i] == '+' || value[i] == '.')) {
        i = CopyLength(value, i, lengths, out);
    }
    out.append(value.substr(i));
    return out;
}

}  // namespace platform::page
