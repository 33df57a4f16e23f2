#include "platform/graphics/FontMatchCache.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

#include "platform/graphics/Fonts_p.h"

namespace platform {

namespace {

using SubstituteFn = FcBool (*)(FcConfig*, FcPattern*, FcMatchKind);
using DefaultFn = void (*)(FcPattern*);
using MatchFn = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
using DestroyFn = void (*)(FcPattern*);

template <typename Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// The library's own entry points, behind the ones below. Answers are kept only where all
// four were found.
struct RealCalls {
    SubstituteFn substitute = Real<SubstituteFn>("FcConfigSubstitute");
    DefaultFn defaults = Real<DefaultFn>("FcDefaultSubstitute");
    MatchFn match = Real<MatchFn>("FcFontMatch");
    DestroyFn destroy = Real<DestroyFn>("FcPatternDestroy");
    bool all = substitute && defaults && match && destroy;
};
const RealCalls& Fc() {
    static const RealCalls calls;
    return calls;
}

// fontconfig's own way, also for an entry point of its that was not found: substitution and
// matching through the entry points they rest on; defaults and freeing, which have none,
// only as the library gives them.
FcBool PlainSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (Fc().substitute) return Fc().substitute(config, p, kind);
    return FcConfigSubstituteWithPat(config, p, nullptr, kind);
}

void PlainDefaults(FcPattern* p) {
    if (Fc().defaults) Fc().defaults(p);
}

FcPattern* PlainMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    if (Fc().match) return Fc().match(config, p, result);
    FcFontSet* sets[2];
    int count = 0;
    for (FcSetName set : {FcSetSystem, FcSetApplication})
        if (FcFontSet* fonts = FcConfigGetFonts(config, set)) sets[count++] = fonts;
    return FcFontSetMatch(config, sets, count, p, result);
}

void PlainDestroy(FcPattern* p) {
    if (Fc().destroy) Fc().destroy(p);
}

struct Answer {
    FcPattern* match = nullptr;  // kept; callers get copies
    FcResult result = FcResultNoMatch;
};

std::mutex g_mutex;
std::unordered_map<std::string, Answer>& Answers() {
    static auto* answers = new std::unordered_map<std::string, Answer>;  // lives to the end
    return *answers;
}

// The question under way on this thread: substituted (or not, when the answer is known),
// then matched. Anything else done to the pattern meanwhile gets the real substitution first.
struct Question {
    enum Stage { None, Answered, AnsweredDefaulted, Asked, AskedDefaulted };
    FcPattern* pattern = nullptr;
    Stage stage = None;
    std::string key;
    Answer answer;
};
thread_local Question t_question;

// Only the question Qt asks when it loads a face: a file and a size named.
bool IsFaceQuestion(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    FcValue v;
    return !config && kind == FcMatchPattern && p && FcPatternGet(p, FC_FILE, 0, &v) == FcResultMatch &&
           FcPatternGet(p, FC_PIXEL_SIZE, 0, &v) == FcResultMatch;
}

std::string KeyOf(FcPattern* p) {
    FcChar8* text = FcNameUnparse(p);
    std::string key = text ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    return key;
}

// A question left half way: the pattern gets what it would have had from the real calls.
void Settle() {
    Question& q = t_question;
    if (q.stage == Question::Answered || q.stage == Question::AnsweredDefaulted) {
        Fc().substitute(nullptr, q.pattern, FcMatchPattern);
        if (q.stage == Question::AnsweredDefaulted) Fc().defaults(q.pattern);
    }
    q = Question{};
}

void Keep(const std::string& key, FcPattern* match, FcResult result) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto [it, added] = Answers().try_emplace(key);
    if (!added) return;
    it->second.match = match ? FcPatternDuplicate(match) : nullptr;
    it->second.result = result;
}

bool Find(const std::string& key, Answer& answer) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Answers().find(key);
    if (it == Answers().end()) return false;
    answer = it->second;
    return true;
}

FcPattern* Copy(const Answer& a, FcResult* result) {
    if (result) *result = a.result;
    return a.match ? FcPatternDuplicate(a.match) : nullptr;
}

// The sizes of the window's first frame first, in the order it asks for them.
void PrepareDesignFaces() {
    PrepareFontMatches({"IPAPGothic"}, {13, 14, 12, 11});
    PrepareFontMatches({"IPAGothic"}, {14, 18, 24, 12, 10});
    PrepareFontMatches({"IPAPGothic", "IPAGothic"}, {9, 10, 11, 12, 13, 14, 16, 18, 24});
}

}  // namespace

void KeepFontMatches() { detail::SetFontWorkAhead(&PrepareDesignFaces); }

void PrepareFontMatches(const std::vector<std::string>& families, const std::vector<int>& pixelSizes) {
    if (!Fc().all) return;
    for (const std::string& family : families) {
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* faces = FcFontList(nullptr, wanted, fields);
        FcObjectSetDestroy(fields);
        Fc().destroy(wanted);
        if (!faces) continue;
        for (int f = 0; f < faces->nfont; ++f) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(faces->fonts[f], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(faces->fonts[f], FC_INDEX, 0, &index);
            for (int size : pixelSizes) {
                // Built as Qt builds it, so that the two give the same key.
                FcPattern* p = FcPatternCreate();
                FcValue v;
                v.type = FcTypeString;
                v.u.s = reinterpret_cast<const FcChar8*>(family.c_str());
                FcPatternAdd(p, FC_FAMILY, v, FcTrue);
                v.u.s = file;
                FcPatternAdd(p, FC_FILE, v, FcTrue);
                v.type = FcTypeInteger;
                v.u.i = index;
                FcPatternAdd(p, FC_INDEX, v, FcTrue);
                FcPatternAddDouble(p, FC_PIXEL_SIZE, double(size));
                const std::string key = KeyOf(p);
                Answer known;
                if (!Find(key, known)) {
                    Fc().substitute(nullptr, p, FcMatchPattern);
                    Fc().defaults(p);
                    FcResult result = FcResultNoMatch;
                    FcPattern* match = Fc().match(nullptr, p, &result);
                    Keep(key, match, result);
                    if (match) Fc().destroy(match);
                }
                Fc().destroy(p);
            }
        }
        FcFontSetDestroy(faces);
    }
}

void ForgetFontMatches() {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& [key, answer] : Answers())
        if (answer.match) Fc().destroy(answer.match);
    Answers().clear();
}

}  // namespace platform

using platform::Question;
using platform::t_question;

// fontconfig's entry points as the program's libraries see them.

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (!platform::Fc().all) return platform::PlainSubstitute(config, p, kind);
    Question& q = t_question;
    if (q.stage != Question::None) platform::Settle();
    if (!platform::IsFaceQuestion(config, p, kind)) return platform::Fc().substitute(config, p, kind);
    q.pattern = p;
    q.key = platform::KeyOf(p);
    if (platform::Find(q.key, q.answer)) {
        q.stage = Question::Answered;
        return FcTrue;
    }
    q.stage = Question::Asked;
    return platform::Fc().substitute(config, p, kind);
}

void FcDefaultSubstitute(FcPattern* p) {
    if (!platform::Fc().all) return platform::PlainDefaults(p);
    Question& q = t_question;
    if (q.stage != Question::None && q.pattern == p) {
        if (q.stage == Question::Answered) {
            q.stage = Question::AnsweredDefaulted;
            return;
        }
        if (q.stage == Question::Asked) {
            q.stage = Question::AskedDefaulted;
            platform::Fc().defaults(p);
            return;
        }
    }
    if (q.stage != Question::None) platform::Settle();
    platform::Fc().defaults(p);
}

FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    if (!platform::Fc().all) return platform::PlainMatch(config, p, result);
    Question& q = t_question;
    if (q.pattern == p && !config) {
        if (q.stage == Question::AnsweredDefaulted) {
            FcPattern* match = platform::Copy(q.answer, result);
            q = Question{};
            return match;
        }
        if (q.stage == Question::AskedDefaulted) {
            FcResult own = FcResultNoMatch;
            FcPattern* match = platform::Fc().match(config, p, &own);
            platform::Keep(q.key, match, own);
            if (result) *result = own;
            q = Question{};
            return match;
        }
    }
    if (q.stage != Question::None) platform::Settle();
    return platform::Fc().match(config, p, result);
}

void FcPatternDestroy(FcPattern* p) {
    if (!platform::Fc().all) return platform::PlainDestroy(p);
    Question& q = t_question;
    if (q.stage != Question::None && q.pattern == p) q = Question{};
    platform::Fc().destroy(p);
}
