#pragma once
// The font library's answer to "how is this face drawn at this size" (hinting, antialiasing),
// which Qt asks once for every font it loads, costs more than loading the face: it runs every
// rule of the font configuration. The answers are kept, and those for the program's own faces
// are worked out on the font thread before the window needs them. The cache stands in front of
// fontconfig's own entry points for this one question, asked the way Qt asks it: a pattern
// naming a font file and a pixel size, substituted, then matched. Anything else goes straight
// through.
// It answers for the program that links it (Tintwell, and the test of it): this file defines
// FcConfigSubstitute, FcDefaultSubstitute, FcFontMatch and FcPatternDestroy itself, so every
// caller in that program, Qt and any other library alike, reaches these definitions, and they
// reach fontconfig's own through dlsym(RTLD_NEXT). Where one of those is not found, nothing
// is kept and every call takes fontconfig's own way.
#include <string>
#include <vector>

namespace platform {

// Makes the font warm-up work out the answers for the design's faces ahead; the program that
// calls it links the cache. Before the Runtime.
void KeepFontMatches();

// On the calling thread: the answers for the faces of these families, at these pixel sizes.
void PrepareFontMatches(const std::vector<std::string>& families, const std::vector<int>& pixelSizes);

// Test use: forgets every answer kept.
void ForgetFontMatches();

}  // namespace platform
