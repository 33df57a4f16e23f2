/*
 * Builds source lines for a MeCab user dictionary, one for each taught word whose present reading
 * is not among those wanted. Teach gets the present reading from KanaReader, then parses the word
 * with a separate tagger to borrow context numbers and a cost from the existing analysis. The
 * lines gather in Impl until Csv hands them out. Create refuses to build an object without a
 * reader, a tagger and a system dictionary, and the other methods rely on that without checking
 * again.
 */
#include "platform/audio/UserDictionary.h"

#include "platform/audio/KanaReader.h"
#include "platform/audio/SpeechText.h"

#include <mecab.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// Fields are joined with bare commas and never quoted, so one of these characters inside a field
// would shift the columns or split the line.
void CheckField(const std::string& text, const char* what) {
    if (text.empty() || text.find_first_of(",\"\r\n") != std::string::npos)
        throw std::invalid_argument(std::string(what) + " \"" + text + "\" cannot stand in a dictionary source");
}

// MeCab chains its loaded dictionaries in a list; the first one of the system type is taken.
const MeCab::DictionaryInfo* SystemDictionary(const MeCab::Tagger& tagger) {
    for (const MeCab::DictionaryInfo* d = tagger.dictionary_info(); d; d = d->next)
        if (d->type == MECAB_SYS_DIC)
            return d;
    return nullptr;
}

}  // namespace

struct UserDictionarySource::Impl {
    std::unique_ptr<KanaReader> reader;
    std::unique_ptr<MeCab::Tagger> tagger;
    std::string csv;
};

UserDictionarySource::UserDictionarySource(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
UserDictionarySource::~UserDictionarySource() = default;

std::unique_ptr<UserDictionarySource> UserDictionarySource::Create(std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->reader = KanaReader::Create(error, {});
    impl->tagger.reset(MeCab::createTagger(""));
    if (!impl->reader || !impl->tagger || !SystemDictionary(*impl->tagger)) {
        // A reason already in *error is kept; the general one only fills an empty string.
        if (error && error->empty())
            *error = "MeCab has no system dictionary";
        return nullptr;
    }
    return std::unique_ptr<UserDictionarySource>(new UserDictionarySource(std::move(impl)));
}

bool UserDictionarySource::Teach(const std::string& word, const std::vector<std::string>& readings) {
    // All the checks, here and below, come before csv is touched, so a refused word leaves the
    // source as it was.
    CheckField(word, "word");
    if (readings.empty())
        throw std::invalid_argument("no reading for \"" + word + "\"");
    for (const std::string& r : readings) {
        CheckField(r, "reading");
        if (HasKanji(r))
            throw std::invalid_argument("reading \"" + r + "\" is not kana");
    }
    // Both sides are compared in katakana, so a reading given in hiragana matches the same one in
    // katakana. Lines taught earlier are not consulted: neither the reader nor the tagger is given
    // csv.
    const std::string now = Katakana(impl_->reader->Read(word));
    if (std::any_of(readings.begin(), readings.end(),
                    [&](const std::string& r) { return Katakana(r) == now; }))
        return false;

    // The whole word takes the contexts its first and last word have now and costs one less
    // than they do with everything between them, so it wins wherever it stands alone.
    const MeCab::Node* first = nullptr;
    const MeCab::Node* last = nullptr;
    // The list begins and ends with marker nodes that stand for no word, hence the skip. The nodes
    // belong to the tagger and last only until its next parse, so first and last must be used
    // before then.
    for (const MeCab::Node* n = impl_->tagger->parseToNode(word.c_str()); n; n = n->next) {
        if (n->stat == MECAB_BOS_NODE || n->stat == MECAB_EOS_NODE)
            continue;
        if (!first)
            first = n;
        last = n;
    }
    if (!first)
        throw std::invalid_argument("MeCab finds no word in \"" + word + "\"");
    // A node's cost is the running total from the start of the sentence, its own word cost
    // included. With first->cost 5000, first->wcost 4000 and last->cost 9000, the words and the
    // links between them cost 8000, so the new entry gets 7999. For a single word this is its own
    // cost less one. The clamp keeps the value within the 16 bits a dictionary entry has for it.
    const long cost = std::clamp<long>(long(last->cost) - first->cost + first->wcost - 1,
                                       std::numeric_limits<int16_t>::min(),
                                       std::numeric_limits<int16_t>::max());
    const std::string kana = Katakana(readings.front());
    // The left context comes from the first word and the right one from the last, so the entry
    // joins its neighbours as the separate words did. Only the first reading is written, once as
    // reading and once as pronunciation; the others serve the comparison above.
    impl_->csv += word + "," + std::to_string(first->lcAttr) + "," + std::to_string(last->rcAttr) + "," +
                  std::to_string(cost) + ",名詞,一般,*,*,*,*," + word + "," + kana + "," + kana + "\n";
    return true;
}

const std::string& UserDictionarySource::Csv() const { return impl_->csv; }

std::string UserDictionarySource::SystemFolder() const {
    return std::filesystem::path(SystemDictionary(*impl_->tagger)->filename).parent_path().string();
}

std::string UserDictionarySource::SystemCharset() const {
    return SystemDictionary(*impl_->tagger)->charset;
}

}  // namespace platform
