/*
 * Splits CSS text into tokens with their escapes resolved, and writes tokens back in spellings the
 * text engine's scanner accepts. Tokenize first normalizes the whole text, then a single cursor
 * moves through it, each reader leaving it just past what it took. The writers append to the
 * caller's string, and Write cuts that back to its former length when a token has no spelling.
 * NeedsSpace matters to whoever joins written tokens, since a comment vanishes without leaving a
 * token between its neighbours. The block helpers work on token indices and step over a block with
 * all it holds.
 */
#include "platform/html/CssTokens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::page::css {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Does not check c: surrogates and values past U+10FFFF must be replaced before the call. U+FFFD
// comes out as the three bytes EF BF BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence at s[i], 0 when it is none.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // C0 and C1 could only begin overlong forms, and F5 and up would pass U+10FFFF, so they give
    // 0, as does a continuation byte with no lead byte before it.
    std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    const auto b1 = static_cast<unsigned char>(s[i + 1 < s.size() ? i + 1 : i]);
    if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90))
        return 0;  // overlong, a surrogate, past U+10FFFF
    return n;
}

// The text as the grammar reads it before its tokens: one kind of line end, no NUL, UTF-8.
std::string Preprocessed(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    for (std::size_t i = 0; i < css.size();) {
        const char c = css[i];
        if (c == '\r' || c == '\f') {
            out += '\n';
            i += c == '\r' && i + 1 < css.size() && css[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        // A NUL is replaced like a bad byte, so the '\0' that At returns past the end cannot be
        // confused with a character of the text.
        const std::size_t n = c == '\0' ? 0 : SequenceAt(css, i);
        if (n == 0)
            AppendUtf8(out, kReplacement);
        else
            out.append(css, i, n);
        // Only one byte is passed over after a failure, so that a good sequence right behind it is
        // still read. E2 82 with its third byte missing gives two replacements.
        i += n == 0 ? 1 : n;
    }
    return out;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// Every byte of a multibyte sequence counts as part of a name, so Name can copy byte by byte
// without splitting a character.
bool IsNameStart(char c) { return IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }

// Relies on text that went through Preprocessed: '\n' is then the one line end to test for, and
// SequenceAt does not give 0 where the readers call it, which would leave the cursor standing
// still.
class Tokenizer {
public:
    explicit Tokenizer(std::string text) : s_(std::move(text)) {}

    // Comments are skipped before the test for the end, so that one at the end of the text does
    // not lead to a read past it. Next takes at least one character each time, which ends the
    // loop.
    std::vector<Token> All() {
        std::vector<Token> tokens;
        tokens.reserve(s_.size() / 4);
        while (SkipComments(), i_ < s_.size()) tokens.push_back(Next());
        return tokens;
    }

private:
    char At(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
    bool AtEnd(std::size_t k = 0) const { return i_ + k >= s_.size(); }

    void SkipComments() {
        while (At(0) == '/' && At(1) == '*') {
            const std::size_t end = s_.find("*/", i_ + 2);
            i_ = end == std::string::npos ? s_.size() : end + 2;
        }
    }

    bool ValidEscape(std::size_t k) const { return At(k) == '\\' && !AtEnd(k + 1) && At(k + 1) != '\n'; }
    bool StartsName(std::size_t k) const {
        // A '-' needs a name start, another '-' or an escape behind it: -x and --x start names, -5
        // does not.
        if (At(k) == '-') return (!AtEnd(k + 1) && (IsNameStart(At(k + 1)) || At(k + 1) == '-')) || ValidEscape(k + 1);
        if (!AtEnd(k) && IsNameStart(At(k))) return true;
        return ValidEscape(k);
    }
    bool StartsNumber(std::size_t k) const {
        // Up to three characters decide: +.5 starts a number, while in +.x the sign stays a
        // delimiter.
        if (At(k) == '+' || At(k) == '-') return IsDigit(At(k + 1)) || (At(k + 1) == '.' && IsDigit(At(k + 2)));
        if (At(k) == '.') return IsDigit(At(k + 1));
        return IsDigit(At(k));
    }

    // After the backslash.
    void Escaped(std::string& out) {
        if (AtEnd()) {
            AppendUtf8(out, kReplacement);
            return;
        }
        if (IsHex(At(0))) {
            char32_t value = 0;
            // Six digits at most belong to the escape, so \0000411 is the letter A followed by the
            // digit 1.
            for (int n = 0; n < 6 && IsHex(At(0)); ++n, ++i_) {
                const char c = At(0);
                value = value * 16 + char32_t(IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
            }
            // One space after the digits ends the escape and is part of it: \26 B reads as & and B
            // with nothing between.
            if (IsSpace(At(0))) ++i_;
            if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) value = kReplacement;
            AppendUtf8(out, value);
            return;
        }
        // Any other character stands for itself and is taken as a whole sequence, not just its
        // first byte.
        const std::size_t n = SequenceAt(s_, i_);
        out.append(s_, i_, n);
        i_ += n;
    }

    std::string Name() {
        std::string name;
        while (!AtEnd()) {
            if (IsNameChar(At(0))) {
                name += s_[i_++];
            } else if (ValidEscape(0)) {
                ++i_;
                Escaped(name);
            } else {
                break;
            }
        }
        return name;
    }

    Token Numeric() {
        Token t;
        const std::size_t start = i_;
        if (At(0) == '+' || At(0) == '-') ++i_;
        const std::size_t digitsFrom = i_;
        while (IsDigit(At(0))) ++i_;
        // A point counts only with a digit behind it; in "1.x" it is left for the next token.
        if (At(0) == '.' && IsDigit(At(1))) {
            ++i_;
            while (IsDigit(At(0))) ++i_;
        }
        const std::size_t digitsTo = i_;
        // An 'e' is an exponent only when digits follow, with or without a sign. In 1em it is left
        // to start the unit.
        if ((At(0) == 'e' || At(0) == 'E') &&
            (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
            i_ += 2;
            while (IsDigit(At(0))) ++i_;
        }
        std::string repr(s_, start, i_ - start);
        // from_chars accepts a leading minus but no plus.
        if (repr[0] == '+') repr.erase(0, 1);
        // from_chars leaves its result alone when the value is out of range, so one is chosen
        // here: 1e-999 becomes 0 and -1e999 becomes -HUGE_VAL, which NumberText later clamps.
        if (std::from_chars(repr.data(), repr.data() + repr.size(), t.number).ec == std::errc::result_out_of_range) {
            const std::size_t e = repr.find_first_of("eE");
            t.number = e != std::string::npos && repr[e + 1] == '-' ? 0 : repr[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        }
        // The spelling is kept only when there was no sign and no exponent: 1.50 keeps "1.50", but
        // +5 and 1e3 leave digits empty and are written from the value.
        if (digitsTo == i_ && s_[start] != '+' && s_[start] != '-') t.digits = s_.substr(digitsFrom, digitsTo - digitsFrom);
        if (StartsName(0)) {
            t.type = Type::Dimension;
            t.text = Name();
        } else if (At(0) == '%') {
            ++i_;
            t.type = Type::Percentage;
        } else {
            t.type = Type::Number;
        }
        return t;
    }

    // Called with the cursor past the opening quote. A string still open at the end of the text
    // counts as complete.
    Token Quoted(char quote) {
        Token t{Type::String, {}};
        while (!AtEnd()) {
            const char c = s_[i_];
            if (c == quote) {
                ++i_;
                return t;
            }
            if (c == '\n') {
                t.type = Type::BadString;  // the line end is the next token's
                return t;
            }
            if (c == '\\') {
                // A backslash that ends the text adds nothing, and one before a line end joins the
                // two lines. Neither may reach Escaped, which would add a character.
                if (AtEnd(1)) {
                    ++i_;
                } else if (At(1) == '\n') {
                    i_ += 2;
                } else {
                    ++i_;
                    Escaped(t.text);
                }
                continue;
            }
            t.text += c;
            ++i_;
        }
        return t;
    }

    // What is left of a url that is not one, up to its parenthesis; an escaped one does not end it.
    void BadUrlRest() {
        while (!AtEnd() && At(0) != ')') i_ += At(0) == '\\' && !AtEnd(1) ? 2 : 1;
        if (!AtEnd()) ++i_;
    }

    // Reads an unquoted address, from past the opening parenthesis. The end of the text closes it
    // as a parenthesis would.
    Token Url() {
        Token t{Type::Url, {}};
        while (IsSpace(At(0))) ++i_;
        while (!AtEnd()) {
            const char c = s_[i_];
            const auto u = static_cast<unsigned char>(c);
            if (IsSpace(c)) {
                while (IsSpace(At(0))) ++i_;
                // Space may only trail the address: "a )" is the url a, while "a b)" turns bad at
                // the b.
                if (!AtEnd() && At(0) != ')') break;
            } else if (c == '\\' && ValidEscape(0)) {
                ++i_;
                Escaped(t.text);
                continue;
            } else if (c == '"' || c == '\'' || c == '(' || c == '\\' || u < 0x09 || u == 0x0B || (u >= 0x0E && u < 0x20) ||
                       u == 0x7F) {
                break;
            } else if (c != ')') {
                t.text += c;
                ++i_;
                continue;
            }
            if (!AtEnd()) ++i_;  // its parenthesis
            return t;
        }
        if (AtEnd()) return t;
        // The rest is skipped up to the parenthesis, so that pieces of a bad url do not come out
        // as tokens of the style.
        BadUrlRest();
        return {Type::BadUrl, {}};
    }

    Token IdentLike() {
        Token t{Type::Ident, Name()};
        if (At(0) != '(') return t;
        ++i_;
        if (Lower(t.text) == "url") {
            // The look ahead moves no cursor. With a quote after the spaces this is an ordinary
            // function, whose spaces and string follow as tokens of their own; only an unquoted
            // address is read by Url.
            std::size_t k = 0;
            while (IsSpace(At(k))) ++k;
            if (At(k) != '"' && At(k) != '\'') return Url();
        }
        t.type = Type::Function;
        return t;
    }

    Token Next() {
        const char c = s_[i_];
        if (IsSpace(c)) {
            while (IsSpace(At(0))) ++i_;
            return {Type::Whitespace, {}};
        }
        if (c == '"' || c == '\'') {
            ++i_;
            return Quoted(c);
        }
        if (c == '#' && (IsNameChar(At(1)) || ValidEscape(1))) {
            ++i_;
            return {Type::Hash, Name()};
        }
        // The order of these tests matters. Numbers come first, so that -5 is not split after its
        // sign, and --> comes before names, because two dashes also start a name.
        if (StartsNumber(0)) return Numeric();
        if (c == '-' && At(1) == '-' && At(2) == '>') {
            i_ += 3;
            return {Type::Cdc, {}};
        }
        if (StartsName(0)) return IdentLike();
        if (c == '<' && s_.compare(i_, 4, "<!--") == 0) {
            i_ += 4;
            return {Type::Cdo, {}};
        }
        if (c == '@' && StartsName(1)) {
            ++i_;
            return {Type::AtKeyword, Name()};
        }
        static constexpr struct {
            char c;
            Type type;
        } kSingles[] = {{'(', Type::OpenParen},  {')', Type::CloseParen}, {'[', Type::OpenSquare},
                        {']', Type::CloseSquare}, {'{', Type::OpenBrace},  {'}', Type::CloseBrace},
                        {',', Type::Comma},       {':', Type::Colon},      {';', Type::Semicolon}};
        for (const auto& single : kSingles)
            if (c == single.c) {
                ++i_;
                return {single.type, {}};
            }
        // Whatever is left becomes a delimiter of one whole character, which may be several bytes
        // long.
        const std::size_t n = SequenceAt(s_, i_);
        Token t{Type::Delim, s_.substr(i_, n)};
        i_ += n;
        return t;
    }

    std::string s_;
    std::size_t i_ = 0;
};

// The first code point of UTF-8 text, and its length.
char32_t FirstOf(std::string_view s, std::size_t* length) {
    // Expects text that is not empty and starts with valid UTF-8; the lead byte alone gives the
    // length.
    const auto b = static_cast<unsigned char>(s[0]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n && k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    *length = n;
    return c;
}

// A name as the scanner reads one: letters, '_', '-', digits past the start and characters from
// U+0100 on as they are; any other character after a backslash, which the scanner drops,
// but never a digit or a letter a to f (it would read them as a hexadecimal escape), nor a
// line end.
bool WriteName(std::string_view name, bool digitFirst, std::string& out) {
    if (name.empty()) return false;
    // Remembered so that a name refused half way leaves nothing behind in out.
    const std::size_t size = out.size();
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        const char32_t c = FirstOf(name.substr(i), &n);
        // The place after a leading '-' counts as a start too, so a name "-1" is refused just like
        // "1".
        const bool first = i == 0 || (i == 1 && name[0] == '-');
        // A second dash at the start is escaped instead: --x is written as -\-x.
        if (c < 0x80 && (IsLetter(char(c)) || c == '_' || (c == '-' && !(i == 1 && name[0] == '-')))) {
            out += char(c);
        } else if (c < 0x80 && IsDigit(char(c))) {
            // Such a name can come from an escape, as \31 a gives "1a". A hash passes digitFirst,
            // since #1a is a valid one.
            if (first && !digitFirst) {
                out.resize(size);
                return false;
            }
            out += char(c);
        } else if (c >= 0x100) {
            out.append(name, i, n);
        } else if (c == '\n' || c == '\r' || c == '\f') {
            out.resize(size);
            return false;
        } else {
            // Covers ASCII signs and U+0080 to U+00FF: & becomes \& and é becomes \é.
            out += '\\';
            out.append(name, i, n);
        }
        i += n;
    }
    return true;
}

// A string's text between double quotes: a quote and a backslash after a backslash, as long
// as no hexadecimal digit follows it, and no line end.
bool WriteQuoted(std::string_view text, std::string& out) {
    const std::size_t size = out.size();
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash is refused before a hexadecimal digit because doubling it would not help:
        // the scanner decodes escapes before it tokenizes, and would take the second backslash and
        // the digit for one.
        if (c == '\n' || c == '\r' || c == '\f' || (c == '\\' && i + 1 < text.size() && IsHex(text[i + 1]))) {
            out.resize(size);
            return false;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return true;
}

// Delimiters the scanner reads as tokens of their own.
bool IsScannedDelim(std::string_view c) {
    return c.size() == 1 && std::string_view("!*+-./=>~|").find(c[0]) != std::string_view::npos;
}

// May leave the number in out when the unit fails; Write takes it away again.
bool WriteNumber(const Token& t, std::string& out) {
    // The author's digits are preferred, as they lose nothing, while NumberText rounds to
    // thousandths.
    out += t.digits.empty() ? NumberText(t.number) : t.digits;
    if (t.type == Type::Percentage) out += '%';
    if (t.type != Type::Dimension) return true;
    // A unit the scanner would read as the number's exponent.
    const std::string& u = t.text;
    // A unit "e-x", from 1e-x, or "e3", from 1\65 3, is refused: after the digits it would look
    // like the start of an exponent.
    if ((u[0] == 'e' || u[0] == 'E') && u.size() > 1 && (IsDigit(u[1]) || u[1] == '+' || u[1] == '-')) return false;
    return WriteName(u, false, out);
}

}  // namespace

std::vector<Token> Tokenize(std::string_view css) { return Tokenizer(Preprocessed(css)).All(); }

std::string NumberText(double v) {
    // Clamping turns the infinities of overflowed numbers into a billion either way, and keeps the
    // text well within buf.
    v = std::isnan(v) ? 0 : std::clamp(v, -1e9, 1e9);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s(buf);
    // The format always gives three decimals, so this stops at the point at the latest: 100 goes
    // from "100.000" to "100." and then "100", keeping its own zeros.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negative values round to zero but keep their sign: -0.0001 has become "-0" by now.
    return s == "-0" ? "0" : s;
}

bool Write(const Token& t, std::string& out) {
    const std::size_t size = out.size();
    bool written = true;
    switch (t.type) {
    case Type::Ident: written = WriteName(t.text, false, out); break;
    // The token stands for the name and its parenthesis together, so both are written here; the
    // closing one is a token of its own.
    case Type::Function: written = WriteName(t.text, false, out) && (out += '(', true); break;
    case Type::AtKeyword: written = (out += '@', WriteName(t.text, false, out)); break;
    case Type::Hash: written = (out += '#', WriteName(t.text, true, out)); break;
    case Type::String: written = WriteQuoted(t.text, out); break;
    // An address is written in quotes even if it had none, so that spaces and parentheses in it
    // need no escapes.
    case Type::Url: written = (out += "url(", WriteQuoted(t.text, out)) && (out += ')', true); break;
    case Type::Delim: written = IsScannedDelim(t.text) && (out += t.text, true); break;
    case Type::Number:
    case Type::Percentage:
    case Type::Dimension: written = WriteNumber(t, out); break;
    case Type::Whitespace: out += ' '; break;
    case Type::Colon: out += ':'; break;
    case Type::Semicolon: out += ';'; break;
    case Type::Comma: out += ','; break;
    case Type::OpenSquare: out += '['; break;
    case Type::CloseSquare: out += ']'; break;
    case Type::OpenParen: out += '('; break;
    case Type::CloseParen: out += ')'; break;
    case Type::OpenBrace: out += '{'; break;
    case Type::CloseBrace: out += '}'; break;
    case Type::BadString:
    case Type::BadUrl:
    case Type::Cdo:
    case Type::Cdc: written = false; break;
    }
    // Needed even though WriteName and WriteQuoted clean up after themselves, because a prefix
    // such as '@' or "url(" was added before them.
    if (!written) out.resize(size);
    return written;
}

bool IsDelim(const Token& t, char c) { return t.type == Type::Delim && t.text.size() == 1 && t.text[0] == c; }

bool NeedsSpace(const Token& a, const Token& b) {
    const bool nameLike = b.type == Type::Ident || b.type == Type::Function || b.type == Type::Url ||
                          b.type == Type::BadUrl;
    const bool numeric = b.type == Type::Number || b.type == Type::Percentage || b.type == Type::Dimension;
    switch (a.type) {
    // An opening parenthesis matters only here: a name directly before it would turn into a
    // function.
    case Type::Ident: return nameLike || numeric || IsDelim(b, '-') || b.type == Type::Cdc || b.type == Type::OpenParen;
    case Type::AtKeyword:
    case Type::Hash:
    case Type::Dimension:
    // A point is kept apart as well, since "1" and "." followed by 5 would join into 1.5.
    case Type::Number: return nameLike || numeric || IsDelim(b, '-') || b.type == Type::Cdc || IsDelim(b, '.');
    case Type::Delim:
        // These signs would be drawn into what follows: '-' and 5 would read as -5, '#' and a name
        // as a hash.
        if (IsDelim(a, '-') || IsDelim(a, '#') || IsDelim(a, '@')) return nameLike || numeric || IsDelim(b, '-');
        if (IsDelim(a, '.') || IsDelim(a, '+')) return numeric;
        // Together they would open a comment and swallow the style behind them.
        if (IsDelim(a, '/')) return IsDelim(b, '*');
        return false;
    default: return false;
    }
}

// Needs i below to. A closing token met at i itself is a component of one token, so callers that
// loop always move on.
Component ComponentAt(const Tokens& t, std::size_t i, std::size_t to) {
    auto closerOf = [](Type type) {
        return type == Type::OpenBrace ? Type::CloseBrace : type == Type::OpenSquare ? Type::CloseSquare : Type::CloseParen;
    };
    auto opens = [](Type type) {
        return type == Type::OpenBrace || type == Type::OpenSquare || type == Type::OpenParen || type == Type::Function;
    };
    if (!opens(t[i].type)) return {i + 1, false};
    // A stack of the closing tokens still awaited, innermost last, so that nesting needs no
    // recursion.
    std::vector<Type> closers{closerOf(t[i].type)};
    for (++i; i < to; ++i) {
        // Only the innermost closer counts; others are passed over as content. In f( a [ b ) ] )
        // the first parenthesis does not end f, because the square bracket is still open, and the
        // end is 7.
        if (t[i].type == closers.back()) {
            closers.pop_back();
            if (closers.empty()) return {i + 1, true};
        } else if (opens(t[i].type)) {
            closers.push_back(closerOf(t[i].type));
        }
    }
    // The range ran out with something still open; the component then takes all of it.
    return {to, false};
}

// In a { x ; y } ; with Semicolon as stop, the result is the last token, since the block is
// stepped over whole. Equal values for stop and stop2 look for one type only.
std::size_t EndOfRun(const Tokens& t, std::size_t i, std::size_t to, Type stop, Type stop2) {
    while (i < to && t[i].type != stop && t[i].type != stop2) i = ComponentAt(t, i, to).end;
    return i;
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 sequences stay as they
// are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace platform::page::css
