#include "platform/html/StyleCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_set>
#include <utility>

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

// Copies a number at text[i] (i points at its sign or first digit) into out, held to the
// budget; gives the index past it and its unit.
std::size_t CopyLength(std::string_view text, std::size_t i, LengthBudget& budget, std::string& out) {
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
    const double per = PixelsPer(unit, budget.em);
    const double pixels = budget.Take(std::fabs(value) * per);
    const double held = std::copysign(pixels / per, value);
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

// A declaration's value, its lengths held to the budget (numbers inside a function's
// parentheses, such as a colour's, are no lengths). False, with part of it written, where the
// text engine would read it otherwise: with a length in a string, a name or a url (the engine
// takes their text for a length where it asks for one), a block, or what its scanner takes
// for no token.
bool CopyValue(const Tokens& t, std::size_t from, std::size_t to, bool lengths, LengthBudget& budget, std::string& out) {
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
                const double per = PixelsPer(token.type == Type::Dimension ? token.text : "", budget.em);
                held.number = std::copysign(budget.Take(std::fabs(token.number) * per) / per, token.number);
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
std::string CopyDeclaration(const Tokens& t, std::size_t from, std::size_t to, LengthBudget& budget) {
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
    budget.property = Lower(t[from].text);
    budget.place = 0;
    if (!CopyValue(t, i, end, !TakesNoLength(t[from].text), budget, decl)) return {};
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

void CopyDeclarations(const Tokens& t, std::size_t from, std::size_t to, LengthBudget& budget, std::string& out) {
    bool any = false;
    for (std::size_t i = from; i < to;) {
        if (t[i].type == Type::Whitespace || t[i].type == Type::Semicolon) {
            ++i;
            continue;
        }
        const std::size_t end = EndOfRun(t, i, to, Type::Semicolon, Type::Semicolon);
        if (t[i].type == Type::Ident) {
            const std::string decl = CopyDeclaration(t, i, end, budget);
            if (!decl.empty()) {
                if (any) out += ';';
                out += decl;
                any = true;
            }
        }
        i = end;
    }
}

double LengthBudget::Take(double pixels) {
    pixels = std::min(pixels, cap);
    if (!names) {
        pixels = std::min(pixels, left);
        left -= pixels;
        return pixels;
    }
    const std::string key = '\n' + property + '\n' + std::to_string(place++);
    if (pixels <= floor) return pixels;
    auto count = [&](const std::string& name) {
        if (name.empty()) return elements;
        const auto found = names->find(name);
        return found == names->end() ? 0.0 : double(found->second);
    };
    auto cost = [&](double length) {
        double sum = 0;
        for (const std::string& name : tried) sum += count(name) * std::max(0.0, length - std::max(floor, paid[name + key]));
        return sum;
    };
    for (const std::string& name : tried)
        if (const auto found = shares.find(name + key); found != shares.end()) pixels = std::min(pixels, found->second);
    if (cost(pixels) > left) {
        double least = pixels, weight = 0;
        for (const std::string& name : tried) {
            least = std::min(least, std::max(floor, paid[name + key]));
            weight += count(name);
        }
        pixels = std::min(pixels, least + left / weight);
    }
    left = std::max(0.0, left - cost(pixels));
    for (const std::string& name : tried) paid[name + key] = std::max(paid[name + key], pixels);
    return pixels;
}

namespace {

// How long the lengths of a sheet past the floor may be, by the elements they are tried on,
// property and place: those that need little of the budget left keep all they need, and the
// others share what remains alike.
void ShareOut(const LengthBudget& wanted, LengthBudget& budget) {
    struct Need {
        const std::string* key;
        double had, elements, pixels;
    };
    std::vector<Need> needs;
    for (const auto& [key, length] : wanted.paid) {
        const auto found = budget.paid.find(key);
        const double had = std::max(budget.floor, found == budget.paid.end() ? 0.0 : found->second);
        const std::string name = key.substr(0, key.find('\n'));
        double elements = budget.elements;
        if (!name.empty()) {
            const auto n = budget.names->find(name);
            elements = n == budget.names->end() ? 0.0 : double(n->second);
        }
        if (length > had && elements > 0) needs.push_back({&key, had, elements, elements * (length - had)});
    }
    std::sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) { return a.pixels < b.pixels; });
    budget.shares.clear();
    double left = budget.left;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const double share = std::min(needs[i].pixels, left / double(needs.size() - i));
        budget.shares[*needs[i].key] = needs[i].had + share / needs[i].elements;
        left -= share;
    }
}

}  // namespace

std::string CheckedStyle(std::string_view css, LengthBudget& budget, RuleCount* rules) {
    const Tokens tokens = css::Tokenize(css);
    std::string out;
    out.reserve(css.size());
    if (!rules) {
        // The engine reads a style attribute's declarations on their own: its ems are those of
        // the font they give.
        const double em = std::exchange(budget.em, EmOf(LargestFont(tokens, budget.cap)));
        CopyDeclarations(tokens, 0, tokens.size(), budget, out);
        budget.em = em;
        return out;
    }
    // A sheet's rules meet on an element with those of the page's other sheets: its ems are
    // those of the largest font any of them gives.
    budget.font = std::max(budget.font, LargestFont(tokens, budget.cap));
    budget.em = EmOf(budget.font);
    if (budget.names) {  // what the sheet's lengths would take, to share the budget among them
        LengthBudget wanted = budget;
        wanted.left = HUGE_VAL;
        wanted.shares.clear();
        RuleCount counted;
        std::string copied;
        CopySheet(tokens, wanted, &counted, copied);
        ShareOut(wanted, budget);
    }
    CopySheet(tokens, budget, rules, out);
    return out;
}

std::string CheckedLength(std::string_view value, LengthBudget& budget) {
    // The engine reads "inf" in a table's cellpadding, and lays it out for good.
    std::string_view number = value;
    if (!number.empty() && number.back() == '%') number.remove_suffix(1);
    if (const auto read = EngineNumber(number); read && !std::isfinite(*read)) return {};
    std::size_t i = 0;
    while (i < value.size() && IsSpace(value[i])) ++i;
    std::string out(value.substr(0, i));
    if (i < value.size() && (IsDigit(value[i]) || value[i] == '-' || value[i] == '+' || value[i] == '.')) {
        i = CopyLength(value, i, budget, out);
    }
    out.append(value.substr(i));
    return out;
}

std::string WhiteSpaceOf(std::string_view declarations) {
    const Tokens t = css::Tokenize(declarations);
    std::string last;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t end = EndOfRun(t, i, t.size(), Type::Semicolon, Type::Semicolon);
        std::size_t k = i;
        while (k < end && t[k].type == Type::Whitespace) ++k;
        if (k < end && t[k].type == Type::Ident && Lower(t[k].text) == "white-space") {
            std::vector<const Token*> value;
            bool colon = false;
            for (++k; k < end; ++k) {
                if (t[k].type == Type::Whitespace) continue;
                if (!colon && t[k].type == Type::Colon) {
                    colon = true;
                    continue;
                }
                value.push_back(&t[k]);
            }
            const bool important = value.size() == 3 && css::IsDelim(*value[1], '!') && value[2]->type == Type::Ident &&
                                   Lower(value[2]->text) == "important";
            if (colon && (value.size() == 1 || important) && value[0]->type == Type::Ident) last = Lower(value[0]->text);
        }
        i = end + 1;
    }
    return last;
}

}  // namespace platform::page
