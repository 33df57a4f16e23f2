/*
 * Tests names and escapes text for writing markup; the functions share no state, and the two name
 * lists match lower case only.
 */
#include "platform/html/PageWriting.h"

#include <algorithm>
#include <iterator>

namespace platform::page {

bool IsVoid(std::string_view name) {
    static constexpr std::string_view kVoid[] = {"area",   "base",  "basefont", "bgsound", "br",   "col",  "embed",
                                                 "frame",  "hr",    "img",      "input",   "isindex", "keygen", "link",
                                                 "meta",   "param", "source",   "track",   "wbr"};
    return std::find(std::begin(kVoid), std::end(kVoid), name) != std::end(kVoid);
}

bool IsLengthAttribute(std::string_view name) {
    return name == "width" || name == "height" || name == "border" || name == "cellpadding" || name == "cellspacing";
}

// Needs a non-null string ending in NUL; an empty one is refused.
bool IsPlainName(const char* s) {
    if (!*s) return false;
    for (; *s; ++s) {
        const char c = *s;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == ':' || c == '.'))
            return false;
    }
    return true;
}

// Appends to what out already holds, copying the stretches between special characters whole: for
// a<b, the a, the escape, then the tail b.
void AppendEscaped(std::string& out, std::string_view s, bool attribute) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A double quote is escaped only for an attribute's value.
        if (c != '&' && c != '<' && c != '>' && c != '\0' && !(attribute && c == '"')) continue;
        out.append(s, from, i - from);
        from = i + 1;
        // A NUL ends up at the empty string, so it is dropped.
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : "";
    }
    // After a special last character, from equals the size and nothing is added.
    out.append(s, from, std::string_view::npos);
}

}  // namespace platform::page
