#pragma once
// A JSON object of string members, written compactly in the order the members were added.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class JSONException : public std::runtime_error {
public:
    explicit JSONException(const std::string& what) : std::runtime_error(what) {}
};

class KeyNotFoundException : public std::runtime_error {
public:
    explicit KeyNotFoundException(const std::string& key) : std::runtime_error("Key: " + key) {}
};

class JSONObject {
public:
    // A new key goes after the others; an existing one keeps its place.
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    // The member as text; KeyNotFoundException when absent, JSONException when not a string.
    std::string StringValue(const std::string& key) const;
    // "{...}" with no spaces or line breaks, no trailing line ending.
    std::string ToString() const;
    // JSONException when the text is not one JSON object.
    static JSONObject Parse(const std::string& text);

private:
    struct Member {
        std::string key;
        std::string value;
        bool isString = true;
    };
    template <class Self>
    static auto* Find(Self& self, const std::string& key);
    std::vector<Member> members_;
};

}  // namespace platform
