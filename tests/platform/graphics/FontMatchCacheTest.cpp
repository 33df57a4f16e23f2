#include <gtest/gtest.h>

#include <string>

#include <fontconfig/fontconfig.h>

#include "platform/graphics/FontMatchCache.h"

using namespace platform;

namespace {

// The file of a family's face, as the font list gives it.
std::string FaceFile(const char* family) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(nullptr, wanted, fields);
    std::string file;
    FcChar8* s = nullptr;
    if (faces && faces->nfont > 0 && FcPatternGetString(faces->fonts[0], FC_FILE, 0, &s) == FcResultMatch)
        file = reinterpret_cast<const char*>(s);
    if (faces) FcFontSetDestroy(faces);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    return file;
}

// The question as Qt asks it when it loads a face.
FcPattern* FaceQuestion(const char* family, const std::string& file, double size) {
    FcPattern* p = FcPatternCreate();
    FcValue v;
    v.type = FcTypeString;
    v.u.s = reinterpret_cast<const FcChar8*>(family);
    FcPatternAdd(p, FC_FAMILY, v, FcTrue);
    v.u.s = reinterpret_cast<const FcChar8*>(file.c_str());
    FcPatternAdd(p, FC_FILE, v, FcTrue);
    v.type = FcTypeInteger;
    v.u.i = 0;
    FcPatternAdd(p, FC_INDEX, v, FcTrue);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, size);
    return p;
}

FcPattern* Ask(FcPattern* p) {
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    return match;
}

std::string Text(FcPattern* p) {
    FcChar8* t = FcNameUnparse(p);
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    FcStrFree(t);
    return s;
}

// The program's font thread prepares answers of its own meanwhile: the tests ask for sizes
// it never prepares, and tell a kept answer by the substitution it spares.
struct FontMatchCacheTest : ::testing::Test {
    void SetUp() override {
        file = FaceFile("IPAPGothic");
        if (file.empty()) GTEST_SKIP() << "IPAPGothic is not installed";
    }
    // True when the question is answered from what is kept: its pattern is left as it was.
    bool Known(double size) {
        FcPattern* p = FaceQuestion("IPAPGothic", file, size);
        const std::string before = Text(p);
        FcConfigSubstitute(nullptr, p, FcMatchPattern);
        const bool kept = Text(p) == before;
        FcPatternDestroy(p);
        return kept;
    }
    std::string file;
};

}  // namespace

// Whether the answer was worked out now, kept from an earlier question or prepared ahead,
// it is the answer the font library gives.
TEST_F(FontMatchCacheTest, KeptAndPreparedAnswersAreTheLibrarysOwn) {
    EXPECT_FALSE(Known(37));
    FcPattern* fresh = Ask(FaceQuestion("IPAPGothic", file, 37));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(Known(37));
    FcPattern* kept = Ask(FaceQuestion("IPAPGothic", file, 37));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(FcPatternEqual(fresh, kept));
    EXPECT_NE(fresh, kept) << "each caller owns its answer";

    ForgetFontMatches();
    EXPECT_FALSE(Known(37));
    PrepareFontMatches({"IPAPGothic"}, {37, 41});
    EXPECT_TRUE(Known(37));
    EXPECT_TRUE(Known(41));
    FcPattern* prepared = Ask(FaceQuestion("IPAPGothic", file, 37));
    ASSERT_NE(prepared, nullptr);
    EXPECT_TRUE(FcPatternEqual(fresh, prepared));

    FcPattern* other = Ask(FaceQuestion("IPAPGothic", file, 41));
    EXPECT_FALSE(FcPatternEqual(fresh, other)) << "another size, another answer";
    for (FcPattern* m : {fresh, kept, prepared, other}) FcPatternDestroy(m);
}

// Questions of another kind are the library's business alone: substituted in place, never kept.
TEST_F(FontMatchCacheTest, OtherQuestionsAreSubstitutedInPlace) {
    for (int round = 0; round < 2; ++round) {
        FcPattern* p = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "sans-serif", nullptr);
        FcConfigSubstitute(nullptr, p, FcMatchPattern);
        FcDefaultSubstitute(p);
        FcValue v;
        EXPECT_EQ(FcPatternGet(p, FC_WEIGHT, 0, &v), FcResultMatch) << "defaults were added";
        EXPECT_GT(FcPatternObjectCount(p), 2);
        FcPatternDestroy(p);
    }
}

// A known question whose pattern is then put to other use gets the real substitution first,
// and one given up half way leaves nothing behind.
TEST_F(FontMatchCacheTest, AQuestionLeftHalfWayIsSettled) {
    FcPattern* reference = FaceQuestion("IPAPGothic", file, 43);
    FcConfigSubstitute(nullptr, reference, FcMatchPattern);
    FcDefaultSubstitute(reference);
    FcPatternDestroy(Ask(FaceQuestion("IPAPGothic", file, 43)));
    ASSERT_TRUE(Known(43));

    FcPattern* p = FaceQuestion("IPAPGothic", file, 43);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcPattern* unrelated = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "serif", nullptr);
    FcConfigSubstitute(nullptr, unrelated, FcMatchPattern);  // another question begins
    EXPECT_EQ(Text(p), Text(reference));
    FcPatternDestroy(unrelated);
    FcPatternDestroy(p);

    FcPattern* dropped = FaceQuestion("IPAPGothic", file, 43);
    FcConfigSubstitute(nullptr, dropped, FcMatchPattern);
    FcPatternDestroy(dropped);
    FcPattern* match = Ask(FaceQuestion("IPAPGothic", file, 43));
    EXPECT_NE(match, nullptr);
    FcPatternDestroy(match);
    FcPatternDestroy(reference);
}
