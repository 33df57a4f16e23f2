#include "platform/html/StyleCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace platform::page {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '_' || (c & 0x80); }

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Pixels in one of a unit, as far as how long a length may be goes.
double PixelsPer(std::string_view unit) {
    const std::string u = Lower(unit);
    if (u == "pt") return 96.0 / 72;
    if (u == "pc") return 16;
    if (u == "in") return 96;
    if (u == "cm") return 96 / 2.54;
    if (u == "mm") return 96 / 25.4;
    if (u == "q") return 96 / 101.6;
    if (u == "em" || u == "rem") return 16;
    if (u == "ex" || u == "ch") return 8;
    return 1;  // px, %, no unit, any other
}

// Properties whose numbers are no lengths.
bool TakesNoLength(std::string_view property) {
    static const std::unordered_set<std::string> names = {"font-weight", "z-index", "opacity", "orphans",
                                                          "widows", "order", "font-family", "content"};
    return names.count(Lower(property)) > 0;
}

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s(buf);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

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
    const double per = PixelsPer(unit);
    const double pixels = budget.Take(std::fabs(value) * per);
    const double held = std::copysign(pixels / per, value);
    if (held == value && numberEnd == expEnd)
        out.append(text.substr(start, i - start));  // as written
    else
        out.append(Number(held)).append(unit);
    return i;
}

// A declaration's value, its lengths held to the budget (numbers inside a function's
// parentheses, such as a colour's, are no lengths).
void CopyValue(std::string_view value, bool lengths, LengthBudget& budget, std::string& out) {
    int depth = 0;
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        const bool startsNumber = IsDigit(c) || (c == '.' && i + 1 < value.size() && IsDigit(value[i + 1])) ||
                                  ((c == '-' || c == '+') && i + 1 < value.size() &&
                                   (IsDigit(value[i + 1]) || value[i + 1] == '.'));
        const bool afterName = i > 0 && (IsNameChar(value[i - 1]) || value[i - 1] == '#');
        if (lengths && depth == 0 && startsNumber && !afterName) {
            i = CopyLength(value, i, budget, out);
            continue;
        }
        if (c == '#') {  // a colour: its digits are no number
            out += c;
            for (++i; i < value.size() && IsNameChar(value[i]); ++i) out += value[i];
            continue;
        }
        out += c;
        ++i;
    }
}

// Declarations "name: value; ...", up to a closing brace or the end.
void CopyDeclarations(std::string_view decls, LengthBudget& budget, std::string& out) {
    std::size_t at = 0;
    while (at < decls.size()) {
        std::size_t end = decls.find(';', at);
        if (end == std::string_view::npos) end = decls.size();
        const std::string_view decl = decls.substr(at, end - at);
        const std::size_t colon = decl.find(':');
        if (colon == std::string_view::npos) {
            out.append(decl);
        } else {
            std::string_view name = decl.substr(0, colon);
            while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
            while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
            out.append(decl.substr(0, colon + 1));
            budget.property = Lower(name);
            budget.place = 0;
            CopyValue(decl.substr(colon + 1), !TakesNoLength(name), budget, out);
        }
        if (end < decls.size()) out += ';';
        at = end + 1;
    }
}

// A rule's selectors, each by its last part, with the steps between its parts; `tried` gets
// the names of the elements each is tried on ("" for every element).
void CountSelectors(std::string_view prelude, RuleCount& count, std::vector<std::string>& tried) {
    tried.clear();
    std::size_t at = 0;
    while (at <= prelude.size()) {
        std::size_t end = prelude.find(',', at);
        if (end == std::string_view::npos) end = prelude.size();
        std::string_view selector = prelude.substr(at, end - at);
        while (!selector.empty() && IsSpace(selector.back())) selector.remove_suffix(1);
        while (!selector.empty() && IsSpace(selector.front())) selector.remove_prefix(1);
        at = end + 1;
        if (selector.empty()) continue;
        // A descendant step may be tried on every ancestor; a child or sibling step on one.
        std::size_t steps = 0, nearSteps = 0, last = 0;
        bool inPart = false, stepPending = false, near = false;
        for (std::size_t i = 0; i < selector.size(); ++i) {
            const char c = selector[i];
            if (IsSpace(c) || c == '>' || c == '+' || c == '~') {
                if (inPart) stepPending = true;
                near = near || c == '>' || c == '+' || c == '~';
                inPart = false;
            } else {
                if (stepPending) ++(near ? nearSteps : steps);
                if (!inPart) last = i;
                stepPending = near = false;
                inPart = true;
            }
        }
        std::size_t nameEnd = last;
        while (nameEnd < selector.size() && IsNameChar(selector[nameEnd])) ++nameEnd;
        const bool named = nameEnd > last && IsLetter(selector[last]);
        tried.push_back(named ? Lower(selector.substr(last, nameEnd - last)) : std::string());
        RuleCount::Tried& on = named ? count.byName[tried.back()] : count.onEvery;
        on.selectors += 1 + double(nearSteps);
        on.steps += double(steps);
    }
}

// Comments go; so does anything that would read as markup to an HTML parser.
std::string Cleaned(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    for (std::size_t i = 0; i < css.size(); ++i) {
        if (css[i] == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const std::size_t end = css.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
            out += ' ';
            continue;
        }
        const char c = css[i];
        out += c == '<' || c == '\0' ? ' ' : c;
    }
    return out;
}

}  // namespace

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

void RuleCount::Add(const RuleCount& other) {
    for (const auto& [name, tried] : other.byName) {
        byName[name].selectors += tried.selectors;
        byName[name].steps += tried.steps;
    }
    onEvery.selectors += other.onEvery.selectors;
    onEvery.steps += other.onEvery.steps;
}

namespace {

// A style sheet's rules, each with its selectors counted and its lengths held to the budget.
void CopySheet(const std::string& text, LengthBudget& budget, RuleCount* rules, std::string& out) {
    // Outside braces: selectors or an at-rule; inside: declarations, or the rules of a
    // group (@media) one level in.
    std::size_t at = 0;
    int groups = 0;
    while (at < text.size()) {
        const std::size_t open = text.find_first_of("{};", at);
        if (open == std::string::npos) {
            out.append(text, at);
            break;
        }
        std::string_view prelude(text.data() + at, open - at);
        std::string_view trimmed = prelude;
        while (!trimmed.empty() && IsSpace(trimmed.front())) trimmed.remove_prefix(1);
        out.append(prelude);
        out += text[open];
        at = open + 1;
        if (text[open] == '}') {
            if (groups > 0) --groups;
            continue;
        }
        if (text[open] == ';') continue;  // @import and such
        // The engine knows media types but no media features: a group asking for one is
        // never applied, and goes.
        if (trimmed.starts_with("@media") && trimmed.find('(') != std::string_view::npos) {
            out.resize(out.size() - prelude.size() - 1);
            for (int open = 1; at < text.size() && open > 0; ++at) {
                if (text[at] == '{') ++open;
                if (text[at] == '}') --open;
            }
            continue;
        }
        if (trimmed.starts_with("@media") || trimmed.starts_with("@supports") || trimmed.starts_with("@document")) {
            ++groups;
            continue;
        }
        if (!trimmed.starts_with("@"))
            CountSelectors(trimmed, *rules, budget.tried);
        else
            budget.tried.assign(1, std::string());  // @page and such: as if on every element
        std::size_t close = text.find('}', at);
        if (close == std::string::npos) close = text.size();
        CopyDeclarations(std::string_view(text).substr(at, close - at), budget, out);
        if (close < text.size()) out += '}';
        at = close + 1;
    }
}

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
    const std::string text = Cleaned(css);
    std::string out;
    out.reserve(text.size());
    if (!rules) {
        CopyDeclarations(text, budget, out);
        return out;
    }
    if (budget.names) {  // what the sheet's lengths would take, to share the budget among them
        LengthBudget wanted = budget;
        wanted.left = HUGE_VAL;
        wanted.shares.clear();
        RuleCount counted;
        std::string copied;
        CopySheet(text, wanted, &counted, copied);
        ShareOut(wanted, budget);
    }
    CopySheet(text, budget, rules, out);
    return out;
}

std::string CheckedLength(std::string_view value, LengthBudget& budget) {
    std::size_t i = 0;
    while (i < value.size() && IsSpace(value[i])) ++i;
    std::string out(value.substr(0, i));
    if (i < value.size() && (IsDigit(value[i]) || value[i] == '-' || value[i] == '+' || value[i] == '.')) {
        i = CopyLength(value, i, budget, out);
    }
    out.append(value.substr(i));
    return out;
}

}  // namespace platform::page
