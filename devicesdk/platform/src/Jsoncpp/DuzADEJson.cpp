#include "Jsoncpp/DuzADEJson.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace DuzADE {
namespace Json {

const Value Value::null;

Value& Value::subscript(int index)
{
    if (!isArray()) *this = Value(::Json::arrayValue);
    return from(::Json::Value::operator[](static_cast<ArrayIndex>(index < 0 ? 0 : index)));
}

Value& Value::operator[](const char* key)
{
    if (!isObject()) *this = Value(::Json::objectValue);
    return from(::Json::Value::operator[](key));
}

const Value& Value::operator[](const char* key) const
{
    if (!isObject()) return null;
    const ::Json::Value* found = find(key, key + strlen(key));
    return found ? from(*found) : null;
}

const Value& Value::subscript(int index) const
{
    if (!isArray() || index < 0 || !isValidIndex(static_cast<ArrayIndex>(index))) return null;
    return from(::Json::Value::operator[](static_cast<ArrayIndex>(index)));
}

bool ReadText(const char* text, size_t length, Value& out)
{
    out = Value();
    if (!text) return false;
    ::Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    builder["failIfExtra"] = false;
    try {
        const std::unique_ptr<::Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        if (reader->parse(text, text + length, &out, &errors)) return true;
    } catch (const std::exception&) {
        // JsonCpp throws past its nesting limit and when memory runs out; a
        // device or any host on the LAN must not be able to end the process.
    }
    out = Value();
    return false;
}

std::string WriteText(const ::Json::Value& value)
{
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return ::Json::writeString(builder, value);
}

namespace {

void writeFastString(const std::string& text, std::string& out)
{
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    out += '"';
}

void writeFast(const ::Json::Value& value, std::string& out)
{
    switch (value.type()) {
    case ::Json::nullValue: out += "null"; break;
    case ::Json::intValue: out += std::to_string(value.asLargestInt()); break;
    case ::Json::uintValue: out += std::to_string(value.asLargestUInt()); break;
    case ::Json::realValue: {
        char number[64];
        snprintf(number, sizeof number, "%#.16g", value.asDouble());
        out += number;
        break;
    }
    case ::Json::stringValue: writeFastString(value.asString(), out); break;
    case ::Json::booleanValue: out += value.asBool() ? "true" : "false"; break;
    case ::Json::arrayValue: {
        out += "[ ";
        for (::Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            writeFast(value[i], out);
        }
        out += " ]";
        break;
    }
    case ::Json::objectValue: {
        out += "{ ";
        bool first = true;
        for (const std::string& name : value.getMemberNames()) {
            if (!first) out += ", ";
            first = false;
            writeFastString(name, out);
            out += " : ";
            writeFast(value[name], out);
        }
        out += " }";
        break;
    }
    }
}

} // namespace

std::string WriteFastText(const ::Json::Value& value)
{
    std::string out;
    writeFast(value, out);
    out += '\n';
    return out;
}

} // namespace Json
} // namespace DuzADE
