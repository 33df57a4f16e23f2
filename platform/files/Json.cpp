#include "platform/files/Json.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace platform {

namespace {

// A JSON string literal, escaped as Qt's writer escapes it.
std::string Quoted(const std::string& s) {
    const QByteArray one =
        QJsonDocument(QJsonArray{QString::fromStdString(s)}).toJson(QJsonDocument::Compact);
    return one.mid(1, one.size() - 2).toStdString();  // without the array's brackets
}

}  // namespace

template <class Self>
auto* JSONObject::Find(Self& self, const std::string& key) {
    auto it = std::find_if(self.members_.begin(), self.members_.end(),
                           [&](const Member& m) { return m.key == key; });
    return it == self.members_.end() ? nullptr : &*it;
}

void JSONObject::SetString(const std::string& key, const std::string& value) {
    if (Member* m = Find(*this, key)) {
        m->value = value;
        m->isString = true;
        return;
    }
    members_.push_back({key, value, true});
}

bool JSONObject::HasKey(const std::string& key) const { return Find(*this, key) != nullptr; }

std::string JSONObject::StringValue(const std::string& key) const {
    const Member* m = Find(*this, key);
    if (!m) throw KeyNotFoundException(key);
    if (!m->isString) throw JSONException("member \"" + key + "\" is not a string");
    return m->value;
}

std::string JSONObject::ToString() const {
    std::string out = "{";
    for (const Member& m : members_) {
        if (!m.isString) continue;
        if (out.size() > 1) out += ',';
        out += Quoted(m.key) + ':' + Quoted(m.value);
    }
    return out + '}';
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
        const bool isString = it.value().isString();
        out.members_.push_back(
            {it.key().toStdString(), isString ? it.value().toString().toStdString() : std::string(), isString});
    }
    return out;
}

}  // namespace platform
