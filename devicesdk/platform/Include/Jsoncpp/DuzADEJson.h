// The device SDK's JSON value: JsonCpp under the namespace DuzADE::Json, with
// the index access `subscript` the SDK's code uses in place of an integer
// operator[]. Include this header only where JSON is handled.
#pragma once

#include <json/json.h>

#include <string>
#include <type_traits>
#include <utility>

namespace DuzADE {
namespace Json {

using namespace ::Json;

// A JsonCpp value with no members of its own: JsonCpp's nodes are viewed
// through it, so element and member access keep returning DuzADE values.
class Value : public ::Json::Value {
public:
    using ::Json::Value::Value;
    Value() = default;
    Value(const ::Json::Value& other) : ::Json::Value(other) {}
    Value(::Json::Value&& other) : ::Json::Value(std::move(other)) {}
    Value& operator=(const ::Json::Value& other)
    {
        ::Json::Value::operator=(other);
        return *this;
    }
    Value& operator=(::Json::Value&& other)
    {
        ::Json::Value::operator=(std::move(other));
        return *this;
    }
    // Scalars and texts: one exact match instead of competing conversions.
    template <class T, class = std::enable_if_t<!std::is_base_of<::Json::Value, std::decay_t<T>>::value>>
    Value& operator=(T&& scalar)
    {
        ::Json::Value::operator=(::Json::Value(std::forward<T>(scalar)));
        return *this;
    }

    static const Value null;

    static Value& from(::Json::Value& value) { return static_cast<Value&>(value); }
    static const Value& from(const ::Json::Value& value) { return static_cast<const Value&>(value); }

    // Write access: a value that is neither null nor an array becomes an empty
    // array first; a missing element is inserted as null (a negative index
    // writes element 0).
    Value& subscript(int index);
    // Read access: the element, or the shared null value for anything else.
    const Value& subscript(int index) const;

    // Member and element access never throws on a peer's unexpected shape:
    // reading a member of a non-object, or an element of a non-array, gives
    // the shared null value; writing turns the value into an object (or an
    // array) first, as subscript does.
    Value& operator[](const char* key);
    const Value& operator[](const char* key) const;
    Value& operator[](const std::string& key) { return (*this)[key.c_str()]; }
    const Value& operator[](const std::string& key) const { return (*this)[key.c_str()]; }
    Value& operator[](ArrayIndex index) { return subscript(static_cast<int>(index)); }
    const Value& operator[](ArrayIndex index) const { return subscript(static_cast<int>(index)); }
    Value& append(const ::Json::Value& value) { return from(::Json::Value::append(value)); }
    // JsonCpp throws when these meet anything but an object or null; a peer's
    // array or text where an object belongs has no members.
    bool isMember(const char* key) const { return isObject() && ::Json::Value::isMember(key); }
    bool isMember(const std::string& key) const { return isMember(key.c_str()); }
    Members getMemberNames() const { return isObject() ? ::Json::Value::getMemberNames() : Members(); }
};

static_assert(sizeof(Value) == sizeof(::Json::Value), "the view must not add members");

// Reads a JSON text leniently (comments allowed, trailing text after the
// value ignored); false with `out` null when the text is not JSON.
bool ReadText(const char* text, size_t length, Value& out);
// The compact writer form of the device protocol: no indentation, no final line break.
std::string WriteText(const ::Json::Value& value);
// The fixed text form requests go out in: "{ " and " }", " : " between name
// and value, ", " between members (sorted by name), "[ " and " ]", reals as
// "%#.16g", "\/" for the solidus, no \u escapes, and a closing line feed.
std::string WriteFastText(const ::Json::Value& value);

} // namespace Json
} // namespace DuzADE
