// Build tool: writes the source of the user dictionary that teaches MeCab the readings of this
// page's names where its system dictionary reads them wrong, and the system dictionary's
// folder and character set, which the dictionary must be compiled against.
// Usage: tw_jisjapanese_readings SOURCE.csv SYSTEM.txt
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues/jisjapanese/JisJapaneseTable.h"
#include "platform/audio/SpeechText.h"
#include "platform/audio/UserDictionary.h"

namespace {

// What the Japanese voice gets of a name: "縹色F" gives "縹色" and the English voice says "F".
std::string JapanesePart(const std::string& name) {
    std::string part;
    for (const platform::SpeechRun& run : platform::SplitForVoices(name))
        if (run.japanese) {
            if (!part.empty()) throw std::invalid_argument("\"" + name + "\" has two Japanese stretches");
            part = run.text;
        }
    return part;
}

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE.csv SYSTEM.txt\n";
        return 2;
    }
    std::string error;
    const auto source = platform::UserDictionarySource::Create(&error);
    if (!source) {
        std::cerr << argv[0] << ": " << error << "\n";
        return 1;
    }
    // A name printed twice with two readings ("菖蒲色") is spoken alike: either reading will do.
    std::map<std::string, std::vector<std::string>> readings;
    std::vector<std::string> order;
    for (const jisjapanese::CatalogEntry& e : jisjapanese::kEntries) {
        const std::string reading = jisjapanese::ExpectedReading(e);
        if (reading.empty()) continue;
        auto& r = readings[e.name];
        if (r.empty()) order.push_back(e.name);
        r.push_back(reading);
    }
    int taught = 0;
    try {
        for (const std::string& name : order) taught += source->Teach(JapanesePart(name), readings[name]);
    } catch (const std::invalid_argument& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    if (!Write(argv[1], source->Csv()) ||
        !Write(argv[2], source->SystemFolder() + "\n" + source->SystemCharset() + "\n")) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    std::cout << "Readings: " << taught << " of " << order.size() << " names taught\n";
    return 0;
}
