/*
 * Keeps one fixed table of file types, fills it from a constant design and registers its entries
 * with the platform. Initialize copies each kDesign row into g_types, lists its address in g_all
 * and registers that copy; the named functions then return references into the same array. Before
 * Initialize has run, All is empty and the named functions give blank entries.
 */
#include "app/FileTypes.h"

#include <array>

namespace FileTypes {

namespace {

// The values index both kDesign and g_types, so their order must match the rows: kJosn is 10 and
// picks the eleventh row, ".json". An entry added here without a row would leave a blank type at
// the end, which Initialize would still register.
enum Entry { kRTFD, kPdf, kRtf, kMp3, kJpeg, kPng, kAny, kMpeg, kQuicktime, kHtml, kJosn, kXml, kCount };

const std::array<platform::FileType, kCount> kDesign = {{
    {"application/rtfd", ".rtfd", "TEXT", "", "text/rtfd", false, "public.text", "com.apple.rtfd"},
    {"application/pdf", ".pdf", "PDF ", "", "application/pdf", true, "public.composite-content", "com.adobe.pdf"},
    {"application/rtf", ".rtf", "TEXT", "", "text/rtf", false, "public.text", "com.apple.rtf"},
    {"audio/mp3", ".mp3;.swa", "Mp3 ", "", "audio/mp3", true, "public.audio", "public.mp3"},
    {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "", "image/jpeg", true, "public.image", "public.jpeg"},
    {"image/png", ".png", "PNGf", "", "image/png", true, "public.image", "public.png"},
    {"special/any", ".*", "????", "", "", true, "", "public.data"},
    {"video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa", "MPEG", "", "video/mpeg",
     true, "public.movie", "public.mpeg"},
    {"video/quicktime", ".moov;.mov;.qt;.mqv", "MooV", "", "video/quicktime", true, "public.movie",
     "com.apple.quicktime-movie"},
    {"text/html", ".html;.htm", "TEXT", "", "text/html", true, "public.content", "public.text"},
    {"application/Josn", ".json", "TEXT", "", "application/json", true, "public.content", "public.text"},
    {"application/xml", ".xml", "TEXT", "", "application/xml", true, "public.content", "public.text"},
}};

// A fixed array never moves its elements, so the pointers in g_all and the references handed out
// stay good until the program ends.
std::array<platform::FileType, kCount> g_types;
std::vector<const platform::FileType*> g_all;

}  // namespace

void Initialize() {
    // A filled list means the types are registered already, so a second call adds no duplicates.
    if (!g_all.empty()) return;
    for (int i = 0; i < kCount; ++i) {
        g_types[size_t(i)] = kDesign[size_t(i)];
        g_all.push_back(&g_types[size_t(i)]);
        platform::RegisterFileType(g_types[size_t(i)]);
    }
}

const std::vector<const platform::FileType*>& All() { return g_all; }

const platform::FileType& RTFD() { return g_types[kRTFD]; }
const platform::FileType& Pdf() { return g_types[kPdf]; }
const platform::FileType& Rtf() { return g_types[kRtf]; }
const platform::FileType& Mp3() { return g_types[kMp3]; }
const platform::FileType& Jpeg() { return g_types[kJpeg]; }
const platform::FileType& Png() { return g_types[kPng]; }
const platform::FileType& Any() { return g_types[kAny]; }
const platform::FileType& Mpeg() { return g_types[kMpeg]; }
const platform::FileType& Quicktime() { return g_types[kQuicktime]; }
const platform::FileType& Html() { return g_types[kHtml]; }
const platform::FileType& Josn() { return g_types[kJosn]; }
const platform::FileType& Xml() { return g_types[kXml]; }

}  // namespace FileTypes
