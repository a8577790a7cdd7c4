#include "Jsoncpp/DuzADEJson.h"

#include <cstring>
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
    const std::unique_ptr<::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (reader->parse(text, text + length, &out, &errors)) return true;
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

} // namespace Json
} // namespace DuzADE
