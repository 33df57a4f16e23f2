/*
 * Sorts element names into the kinds the page's writer acts on, and runs a whole page through the
 * parser in one call.
 */
#include "platform/html/PageReading.h"

#include <string_view>
#include <unordered_map>

namespace platform::page {

Kind KindOf(const xmlChar* name) {
    // Built once, on the first call, which the language guards when threads race to it; read only
    // after that. The keys view string literals, so they never dangle.
    static const std::unordered_map<std::string_view, Kind> kinds = [] {
        std::unordered_map<std::string_view, Kind> k;
        for (std::string_view n : {"address", "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt",
                                   "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html", "p", "thead",
                                   "tbody", "tfoot", "ul", "ol", "li", "br", "pre"})
            k.emplace(n, Kind::Block);
        for (std::string_view n : {"style", "title"}) k.emplace(n, Kind::Hidden);
        k.emplace("script", Kind::Script);
        k.emplace("table", Kind::Table);
        k.emplace("tr", Kind::Row);
        k.emplace("td", Kind::Cell);
        k.emplace("th", Kind::Cell);
        return k;
    }();
    const auto found = kinds.find(reinterpret_cast<const char*>(name));
    // A name not listed, such as "span", starts no paragraph.
    return found == kinds.end() ? Kind::Inline : found->second;
}

void Parse(std::string_view html, Walk& walk) {
    Parser parser(walk);
    parser.Feed(html);
    // Elements still open get their end calls here, so the walk must outlive this step.
    parser.Finish();
}

}  // namespace platform::page
