#include "platform/audio/KanaReader.h"

#include "platform/audio/SpeechText.h"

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

}  // namespace

struct KanaReader::Impl {
    std::unique_ptr<MeCab::Tagger> tagger;
};

KanaReader::KanaReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KanaReader::~KanaReader() = default;

std::unique_ptr<KanaReader> KanaReader::Create(std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->tagger.reset(MeCab::createTagger(""));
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
