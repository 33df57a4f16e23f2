#include "platform/audio/KanaReader.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/SpeechText.h"

#include <dlfcn.h>
#include <mecab.h>

#include <string_view>
#include <vector>

namespace platform {

namespace {

std::vector<std::string_view> SplitFeature(std::string_view feature) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = feature.find(',', start);
        fields.push_back(feature.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The ipadic feature: part of speech and three subclasses, conjugation type and form, base
// form, reading, pronunciation. Unknown words stop after the base form.
constexpr std::size_t kPartOfSpeech = 0;
constexpr std::size_t kSubclass = 1;
constexpr std::size_t kReading = 7;

std::string ReadingOf(std::string_view surface, std::string_view feature) {
    if (!HasKanji(surface))
        return std::string(surface);
    const auto fields = SplitFeature(feature);
    // The dictionary reads 色 after a noun as the suffix ショク; after a colour's name it is イロ.
    if (surface == "色" && fields.size() > kSubclass && fields[kPartOfSpeech] == "名詞" &&
        fields[kSubclass] == "接尾")
        return "イロ";
    if (fields.size() > kReading && !fields[kReading].empty() && fields[kReading] != "*")
        return std::string(fields[kReading]);
    return std::string(surface);
}

MeCab::Tagger* NewTagger(const std::filesystem::path& userDictionary) {
    if (userDictionary.empty())
        return MeCab::createTagger("");
    // As separate arguments, so that no blank in the path can part it.
    std::string program = "mecab", option = "--userdic", path = userDictionary.string();
    char* argv[] = {program.data(), option.data(), path.data()};
    return MeCab::createTagger(3, argv);
}

// The program's folders: bin and lib (this library), with Resources beside them.
std::filesystem::path ShippedDictionary() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ShippedDictionary), &info) || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().parent_path() / "Resources" /
           kReadingsDictionary;
}

}  // namespace

struct KanaReader::Impl {
    std::unique_ptr<MeCab::Tagger> tagger;
};

KanaReader::KanaReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KanaReader::~KanaReader() = default;

std::unique_ptr<KanaReader> KanaReader::Create(std::string* error) {
    return Create(error, ShippedDictionary());
}

std::unique_ptr<KanaReader> KanaReader::Create(std::string* error,
                                               const std::filesystem::path& userDictionary) {
    auto impl = std::make_unique<Impl>();
    std::error_code ec;
    if (!userDictionary.empty() && std::filesystem::is_regular_file(userDictionary, ec)) {
        impl->tagger.reset(NewTagger(userDictionary));
        if (!impl->tagger) {
            const char* why = MeCab::getTaggerError();
            AudioLog::Report("kana-reader-dictionary",
                             "MeCab refuses " + userDictionary.string() + (why && *why ? ": " : "") +
                                 (why ? why : "") + "; names are read with its own dictionary only");
        }
    }
    if (!impl->tagger)
        impl->tagger.reset(NewTagger({}));
    if (!impl->tagger) {
        if (error) {
            const char* why = MeCab::getTaggerError();
            *error = why && *why ? why : "its mecabrc or dictionary is missing";
        }
        return nullptr;
    }
    return std::unique_ptr<KanaReader>(new KanaReader(std::move(impl)));
}

std::string KanaReader::Read(const std::string& utf8) const {
    if (!HasKanji(utf8))
        return utf8;
    std::string out;
    for (const MeCab::Node* node = impl_->tagger->parseToNode(utf8.c_str()); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // MeCab drops the blanks before a word from its surface; they still part the words.
        out.append(node->surface - (node->rlength - node->length), node->rlength - node->length);
        out += ReadingOf(std::string_view(node->surface, node->length), node->feature);
    }
    return out;
}

}  // namespace platform
