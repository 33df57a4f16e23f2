#pragma once
// Part of the style check: style text read into tokens as the CSS grammar reads it (strings,
// escapes, comments, urls and numbers as CSS Syntax Level 3 tokenizes them), and each token
// written back so that the text engine's own CSS scanner reads it as that same token. The
// engine's scanner decodes every hexadecimal escape before it tokenizes, so a token is never
// written with one. Plain C++.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::page::css {

enum class Type : unsigned char {
    Ident, Function, AtKeyword, Hash, String, BadString, Url, BadUrl, Delim, Number, Percentage, Dimension,
    Whitespace, Cdo, Cdc, Colon, Semicolon, Comma, OpenSquare, CloseSquare, OpenParen, CloseParen, OpenBrace,
    CloseBrace
};

struct Token {
    Type type = Type::Delim;
    // Ident, Function, AtKeyword, Hash: the name; String, Url: the text; Delim: the character;
    // Dimension: the unit. Escapes resolved, in UTF-8.
    std::string text;
    double number = 0;       // Number, Percentage, Dimension
    std::string digits;      // a number written as digits with at most one point, no sign and no
                             // exponent, as it may be written again; empty for any other
};

// The whole text, comments gone; a NUL and bytes that are not UTF-8 read as U+FFFD.
std::vector<Token> Tokenize(std::string_view css);

// The token as the engine's scanner reads it back; false, with nothing written, for a token
// that it cannot be written as (a name that starts with a digit, a bad string, a character the
// scanner takes for no token).
bool Write(const Token& token, std::string& out);

// A number, in as few digits as say it to a thousandth, never with an exponent, and within a
// billion either way.
std::string NumberText(double value);

// Whether two tokens written one after the other would read as one, or as other tokens.
bool NeedsSpace(const Token& before, const Token& after);

bool IsDelim(const Token& token, char c);

std::string Lower(std::string_view s);

using Tokens = std::vector<Token>;

struct Component {
    std::size_t end;  // past it
    bool closed;      // a block or function that reached its closing token
};

// A component value: a token, or a block or function with all it holds.
Component ComponentAt(const Tokens& t, std::size_t i, std::size_t to);

// Where a run of component values ends: at the first of the given type outside any block, or `to`.
std::size_t EndOfRun(const Tokens& t, std::size_t i, std::size_t to, Type stop, Type stop2);

// Tokens written one after another: a space where the style had one, or where the two would
// otherwise read as one.
class Run {
public:
    explicit Run(std::string& out) : out_(out) {}
    void Space() { space_ = written_; }
    bool Put(const Token& token) {
        const std::size_t size = out_.size();
        if (written_ && (space_ || css::NeedsSpace(last_, token))) out_ += ' ';
        space_ = false;
        if (!css::Write(token, out_)) {
            out_.resize(size);
            return false;
        }
        last_ = token;
        written_ = true;
        return true;
    }
    void Close(int open) { out_.append(std::size_t(open), ')'); }

private:
    std::string& out_;
    Token last_;
    bool written_ = false, space_ = false;
};

}  // namespace platform::page::css
