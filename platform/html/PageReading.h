#pragma once
// Part of the page check: the page's one reading, with libxml2's HTML parser, and what each
// element is to the text engine.
#include <libxml/HTMLparser.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <mutex>
#include <string_view>

namespace platform::page {

// What an element is to the page written out and to its text; libxml2 gives HTML names in
// lower case. The engine starts a paragraph only at the elements it knows as blocks: any other
// element, one it does not know too, stays inside the paragraph around it.
enum class Kind { Inline, Block, Hidden, Script, Table, Row, Cell };

Kind KindOf(const xmlChar* name);

inline bool StartsParagraph(Kind kind) { return kind != Kind::Inline; }

struct Walk {
    std::function<void(const xmlChar*, const xmlChar**)> start;
    std::function<void(const xmlChar*)> end;
    std::function<void(const unsigned char*, int)> text;
    htmlParserCtxtPtr ctxt = nullptr;
};

// Reads the page with libxml2's HTML parser, which closes what the page leaves open as a
// browser does, and hands each element and piece of text to the walk. Fed in pieces.
class Parser {
public:
    explicit Parser(Walk& walk) {
        htmlSAXHandler sax{};
        sax.startElement = [](void* w, const xmlChar* name, const xmlChar** attrs) {
            static_cast<Walk*>(w)->start(name, attrs);
        };
        sax.endElement = [](void* w, const xmlChar* name) { static_cast<Walk*>(w)->end(name); };
        sax.characters = [](void* w, const xmlChar* s, int n) { static_cast<Walk*>(w)->text(s, n); };
        sax.cdataBlock = sax.characters;
        // libxml2 sets itself up on first use, which two threads must not do at once (the page
        // read ahead, the view's own read and a large page's stretches).
        static std::once_flag setUp;
        std::call_once(setUp, xmlInitParser);
        ctxt_ = htmlCreatePushParserCtxt(&sax, &walk, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
        if (!ctxt_) return;
        // The text is UTF-8 whatever charset the page names: a meta tag must not switch the parser.
        htmlCtxtUseOptions(ctxt_, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                      HTML_PARSE_NOBLANKS | HTML_PARSE_IGNORE_ENC);
        walk.ctxt = ctxt_;
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        if (ctxt_) htmlFreeParserCtxt(ctxt_);
    }

    // In one piece: fed a piece at a time, libxml2 2.9 can lose its place looking for a tag's
    // end across the pieces and leave the rest unread until the end of the page.
    void Feed(std::string_view bytes) {
        if (ctxt_ && !ctxt_->disableSAX && !bytes.empty())
            htmlParseChunk(ctxt_, bytes.data(), int(std::min<std::size_t>(bytes.size(), INT_MAX)), 0);
    }
    void Finish() {
        if (ctxt_) htmlParseChunk(ctxt_, nullptr, 0, 1);
    }
    // Nothing but the page's html and body elements is open, and all that was fed but its last
    // '<' is read: no comment, tag or attribute goes on past it.
    bool OnlyBodyOpen() const {
        return ctxt_ && !ctxt_->disableSAX && ctxt_->input && ctxt_->input->end - ctxt_->input->cur == 1 &&
               ctxt_->nameNr == 2 &&
               xmlStrEqual(ctxt_->nameTab[0], BAD_CAST "html") && xmlStrEqual(ctxt_->nameTab[1], BAD_CAST "body");
    }

private:
    htmlParserCtxtPtr ctxt_ = nullptr;
};

void Parse(std::string_view html, Walk& walk);

}  // namespace platform::page
