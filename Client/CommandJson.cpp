#include "CommandJson.h"

#include "Utils/OutsideJson.h"

#include <cmath>
#include <cstring>
#include <limits>
#include "CheckedJson.h"

namespace CommandJson {

const char kSuccess[] = "{\"result\" : \"success\"}";
const char kFailed[] = "{\"result\" : \"failed\"}";

bool parse(const QString& params, Json::Value* out) {
    const QByteArray utf8 = params.toUtf8();
    return Velkor::Utils::parseOutsideJson(utf8.constData(), utf8.constData() + utf8.size(), *out);
}

const Json::Value& member(const Json::Value& object, const char* name) {
    static const Json::Value null;
    if (!object.isObject())
        return null;
    const Json::Value* found = object.find(name, name + std::strlen(name));
    return found ? *found : null;
}

bool has(const Json::Value& object, const char* name) {
    return object.isObject() && object.isMember(name);
}

QString text(const Json::Value& object, const char* name) {
    const Json::Value& value = member(object, name);
    return value.isString() ? QString::fromStdString(CheckedJson::TextOr(value)) : QString();
}

QByteArray utf8(const Json::Value& object, const char* name) { return text(object, name).toUtf8(); }

int integer(const Json::Value& object, const char* name) {
    const Json::Value& value = member(object, name);
    if (value.isBool())
        return CheckedJson::BoolOr(value) ? 1 : 0;
    if (!value.isNumeric())
        return 0;
    const double d = std::trunc(CheckedJson::DoubleOr(value));
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

bool flag(const Json::Value& object, const char* name) {
    return CheckedJson::BoolOr(member(object, name));
}

bool fits(const Json::Value& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.isString();
    case Kind::Integer: {
        if (value.isBool() || value.isNull())
            return true;
        if (!value.isNumeric())
            return false;
        const double d = std::trunc(CheckedJson::DoubleOr(value));
        return d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max());
    }
    case Kind::Flag:
        return value.isBool() || value.isNumeric() || value.isNull();
    }
    return false;
}

QString compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return QString::fromStdString(Json::writeString(builder, value)) + "\n";
}

QString code(int n, Json::Value extra) {
    extra["code"] = n;
    return compact(extra);
}

}  // namespace CommandJson
