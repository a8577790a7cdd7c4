#pragma once
// Base of the cloud SDK's small JSON records. A record declares each
// property with KQSDK_JSON_PROPERTY; every construction registers the
// properties (offset taken from the live object) with the factory, and
// toJson / fromJson walk the registered table of the object's class.
#include <string>
#include <type_traits>

#include "jsonSerialize/ReflexClassFactory.h"

namespace Json {
class Value;
}

// The type name under which a member type is registered.
template <class T>
struct CJsonTypeName;
template <>
struct CJsonTypeName<std::string> {
    static constexpr const char* value = "std::string";
};
template <>
struct CJsonTypeName<int> {
    static constexpr const char* value = "int";
};
template <>
struct CJsonTypeName<double> {
    static constexpr const char* value = "double";
};
template <>
struct CJsonTypeName<bool> {
    static constexpr const char* value = "bool";
};
template <>
struct CJsonTypeName<unsigned int> {
    static constexpr const char* value = "unsigned int";
};

class STROVIN_API CJsonSerializeBase {
public:
    virtual ~CJsonSerializeBase() {}

    // JsonCpp's styled text of the registered properties, in name order.
    std::string toJson();
    // Sets every registered property of `target` from `json`; a member that
    // is missing or of another JSON type reads as "", 0, 0.0 or false. A text
    // that is not a JSON object leaves the target unchanged. Never throws.
    static void fromJson(CJsonSerializeBase* target, const std::string& json);

    void propertyToNode(Json::Value& root, const std::string& name, const std::string& typeName, long offset);
    static void nodeToProperty(void* object, Json::Value& root, const std::string& name, const std::string& typeName,
                               long offset);

    // Byte offset of `member` inside `owner`, measured on the live object.
    template <class Owner, class Member>
    static long offsetIn(Owner* owner, Member* member) {
        const auto* base = reinterpret_cast<const char*>(static_cast<CJsonSerializeBase*>(owner));
        return static_cast<long>(reinterpret_cast<const char*>(member) - base);
    }

    // The class name a serialisable class registered under: its run-time
    // type name from the first "KQSDK" on.
    static std::string classKey(const CJsonSerializeBase& object);
};

// Declares a serialisable property and the member that registers it.
#define KQSDK_JSON_PROPERTY(Class, Type, Name)                                                            \
    Type Name{};                                                                                        \
    struct __property_register_class_##Name {                                                           \
        explicit __property_register_class_##Name(Class* owner) {                                       \
            CRegisterClass(#Class, CJsonTypeName<Type>::value, #Name,                                   \
                           CJsonSerializeBase::offsetIn(owner, &owner->Name));                          \
        }                                                                                               \
    } __property_register_##Name{this}
