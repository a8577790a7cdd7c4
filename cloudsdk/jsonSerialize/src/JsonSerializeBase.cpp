/*
 * Turns a record into styled JSON text and back by walking the property table registered for its
 * class, reaching a member through its byte offset and its type name. Both directions derive the
 * table's key from the object's run-time type, then hand the table's entries one by one to
 * propertyToNode or nodeToProperty. Those two test for the same five type names, so a new property
 * type needs a branch in both as well as a CJsonTypeName specialisation. Nothing is locked while a
 * table is walked; the factory locks just the lookup.
 */
#include "jsonSerialize/JsonSerializeBase.h"
#include "Infra/ConsoleLog.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include "CheckedJson.h"

namespace {

[[noreturn]] void unknownTypeName(const std::string& typeName) {
    // Only a wrong registration in the program itself can get here.
    Velkor::Infra::printDiagnostic(1, "jsonSerialize: unknown property type name \"%s\"\n", typeName.c_str());
    std::abort();
}

// `object` must be the address of the CJsonSerializeBase part, because offsetIn measured from
// there. T has to match the declared member type, as nothing checks the cast.
template <class T>
T& member(void* object, long offset) {
    return *reinterpret_cast<T*>(static_cast<char*>(object) + offset);
}

}  // namespace

std::string CJsonSerializeBase::classKey(const CJsonSerializeBase& object) {
    // Where typeid yields a length prefix, as in "18KQSDK_SampleRecord", the cut leaves
    // "KQSDK_SampleRecord", the text the macro registered with #Class. A name without "KQSDK" is
    // used whole.
    const std::string name = typeid(object).name();
    const size_t at = name.find("KQSDK");
    return at == std::string::npos ? name : name.substr(at);
}

std::string CJsonSerializeBase::toJson() {
    Json::Value root;
    // Without a table `root` stays a null value, so the text is "null" and not "{}".
    if (const CPropertyTable* table = CReflexClassFactory::shareInstance()->getPropertysByClassName(classKey(*this))) {
        for (const auto& property : *table)
            propertyToNode(root, property.first, property.second.typeName, property.second.offset);
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return Json::StyledWriter().write(root);
#pragma GCC diagnostic pop
}

void CJsonSerializeBase::fromJson(CJsonSerializeBase* target, const std::string& json) {
    if (target == nullptr)
        return;
    Json::Value root;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        // The whole text is parsed before the target is touched, so a text that breaks off halfway
        // cannot leave a half-filled record.
        if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr) || !root.isObject())
            return;
    } catch (const std::exception&) {  // a nesting deeper than the reader allows
        return;
    }
    const CPropertyTable* table = CReflexClassFactory::shareInstance()->getPropertysByClassName(classKey(*target));
    if (table == nullptr)
        return;
    for (const auto& property : *table)
        nodeToProperty(target, root, property.first, property.second.typeName, property.second.offset);
}

void CJsonSerializeBase::propertyToNode(Json::Value& root, const std::string& name, const std::string& typeName,
                                        long offset) {
    void* object = static_cast<CJsonSerializeBase*>(this);
    if (typeName == "std::string")
        root[name] = member<std::string>(object, offset);
    else if (typeName == "int")
        root[name] = member<int>(object, offset);
    else if (typeName == "double")
        root[name] = member<double>(object, offset);
    else if (typeName == "bool")
        root[name] = member<bool>(object, offset);
    else if (typeName == "unsigned int")
        root[name] = member<unsigned int>(object, offset);
    else
        unknownTypeName(typeName);
}

void CJsonSerializeBase::nodeToProperty(void* object, Json::Value& root, const std::string& name,
                                        const std::string& typeName, long offset) {
    // A member that does not convert reads as missing: JsonCpp would throw.
    const Json::Value& node = CheckedJson::Member(root, name.c_str());
    // The branches assign without asking whether the member was there: a record with Count -7 that
    // reads "{}" ends with Count 0.
    if (typeName == "std::string")
        member<std::string>(object, offset) = CheckedJson::TextOr(node);
    else if (typeName == "int")
        member<int>(object, offset) = CheckedJson::IntOr(node);
    else if (typeName == "double")
        member<double>(object, offset) = CheckedJson::DoubleOr(node);
    else if (typeName == "bool")
        member<bool>(object, offset) = CheckedJson::BoolOr(node);
    else if (typeName == "unsigned int")
        member<unsigned int>(object, offset) = CheckedJson::UIntOr(node);
    else
        unknownTypeName(typeName);
}
