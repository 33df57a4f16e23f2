/*
 * Holds a flat JSON object of which only string members keep their values. Parse puts strings into
 * strings_ and notes just the keys of other members in others_; a key is in at most one of the
 * two.
 */
#include "platform/Json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace platform {

void JSONObject::SetString(const std::string& key, const std::string& value) {
    strings_[key] = value;
    // Without this a key parsed as a non-string would stand in both maps.
    others_.erase(key);
}

bool JSONObject::HasKey(const std::string& key) const {
    return strings_.count(key) || others_.count(key);
}

std::string JSONObject::StringValue(const std::string& key) const {
    auto it = strings_.find(key);
    if (it != strings_.end()) return it->second;
    // Tells a member of another type from a missing one, which throws KeyNotFoundException.
    if (others_.count(key)) throw JSONException("member \"" + key + "\" is not a string");
    throw KeyNotFoundException(key);
}

// Writes strings only: {"a":"x","b":2} parsed and written again gives {"a":"x"}.
std::string JSONObject::ToString() const {
    QJsonObject o;
    for (const auto& [k, v] : strings_) o.insert(QString::fromStdString(k), QString::fromStdString(v));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

JSONObject JSONObject::Parse(const std::string& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    if (err.error != QJsonParseError::NoError)
        throw JSONException(err.errorString().toStdString() + " at offset " + std::to_string(err.offset));
    if (!doc.isObject()) throw JSONException("not a JSON object");
    JSONObject out;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.value().isString())
            out.strings_[it.key().toStdString()] = it.value().toString().toStdString();
        else
            out.others_[it.key().toStdString()] = true;
    }
    return out;
}

}  // namespace platform
