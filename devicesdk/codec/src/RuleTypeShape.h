// More "Config" readings and writings the rule types share beyond the
// crossing rules': bytes, unsigned and typed integers, point lists read
// afresh, lists of names, fixed point pairs, converted text lists, and the
// forwarding of a sister type to the pair that owns its structure.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "RuleShape.h"
#include "CheckedJson.h"

namespace ruleshape {

// The low 8 bits of an integer member.
inline void readByte(const Value& config, const char* name, unsigned char& field)
{
    if (const Value* value = presentMember(config, name)) field = static_cast<unsigned char>(CheckedJson::IntOr(*value));
}

inline void readUInt(const Value& config, const char* name, unsigned int& field)
{
    if (const Value* value = presentMember(config, name)) field = CheckedJson::UIntOr(*value);
}

// An unsigned field that the traffic packers write as the signed integer of
// the same 32 bits: the negative form reads back to those bits.
inline unsigned int uintBits(const Value& value)
{
    return value.isInt() ? static_cast<unsigned int>(CheckedJson::IntOr(value)) : CheckedJson::UIntOr(value);
}
inline void readUIntBits(const Value& config, const char* name, unsigned int& field)
{
    if (const Value* value = presentMember(config, name)) field = uintBits(*value);
}

// Read only when the member holds a signed integer; texts, reals and large
// unsigned values leave the field.
inline void readIntTyped(const Value& config, const char* name, int& field)
{
    const Value& value = CheckedJson::Member(config, name);
    if (value.type() == ::Json::intValue) field = CheckedJson::IntOr(value);
}
inline void readUIntTyped(const Value& config, const char* name, unsigned int& field)
{
    const Value& value = CheckedJson::Member(config, name);
    if (value.type() == ::Json::intValue) field = CheckedJson::UIntOr(value);
}

// A truth value stored 1 or 0.
template <class Flag>
void readFlag(const Value& config, const char* name, Flag& field)
{
    if (const Value* value = presentMember(config, name)) field = jsonread::truthy(*value) ? 1 : 0;
}

// A point list whose count starts again from 0, like the shared reader's.
// `evenAbsent` restarts the count also when the member is missing.
template <class Point>
void readPoints(const Value& config, const char* name, Point* points, int& count, bool evenAbsent = false)
{
    if (!evenAbsent && !presentMember(config, name)) return;
    count = 0;
    readPointsInline(config, name, points, count);
}

// Names of a list: the count restarts, every element that is not null
// counts, an unknown name leaves its byte as it was.
template <size_t N>
void readNameList(const Value& config, const char* name, unsigned char* bytes, int& count, int capacity,
                  const char* const (&words)[N])
{
    const Value* list = presentMember(config, name);
    if (!list) return;
    count = 0;
    const int n = fitting(*list, capacity);
    for (int i = 0; i < n; ++i) {
        const Value& element = list->subscript(i);
        if (element.isNull()) continue;
        ++count;
        const int known = analysejson::wordIndex(element, words);
        if (known >= 0) bytes[i] = static_cast<unsigned char>(known);
    }
}

// Element i names byte i; a count past the array is taken as the array, and
// a byte without a name leaves its element unwritten.
template <size_t N>
void writeNameList(Value& config, const char* name, const unsigned char* bytes, int count, int capacity,
                   const char* const (&words)[N])
{
    const int n = std::clamp(count, 0, capacity);
    for (int i = 0; i < n; ++i)
        if (bytes[i] < N) config[name].subscript(i) = words[bytes[i]];
}

// Two points [[x, y], [x, y]]; a missing member reads 0.
template <class Field>
void readPair(const Value& config, const char* name, Field (&pair)[2][2])
{
    const Value* list = presentMember(config, name);
    if (!list) return;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) pair[i][j] = static_cast<Field>(CheckedJson::IntOr(list->subscript(i).subscript(j)));
}

// Written every time, as signed integers.
template <class Field>
void writePair(Value& config, const char* name, const Field (&pair)[2][2])
{
    Value& list = config[name];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) list.subscript(i).subscript(j) = static_cast<int>(pair[i][j]);
}

// Texts held in local text: the first `capacity` elements that are not null
// count, each cut to 192 bytes and converted into its entry, which always
// keeps its terminator.
template <size_t Width>
void readTextList(const Value& list, char (*entries)[Width], int& count, int capacity)
{
    const int n = fitting(list, capacity);
    for (int i = 0; i < n; ++i) {
        const Value& element = list.subscript(i);
        if (element.isNull()) continue;
        ++count;
        const std::string text = CheckedJson::StringOrBoolText(element).substr(0, 192);
        Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(text.c_str()), entries[i], static_cast<int>(Width));
    }
}

// Entries 0..min(count, capacity)-1, each up to its terminator (at most its
// width) converted into UTF-8.
template <size_t Width>
void writeTextList(Value& config, const char* name, const char (*entries)[Width], int count, int capacity)
{
    const int n = std::clamp(count, 0, capacity);
    for (int i = 0; i < n; ++i) {
        char utf8[258] = {0};
        Change_Assic_UTF8(entries[i], static_cast<int>(strnlen(entries[i], Width)), utf8, sizeof utf8 - 1);
        config[name].subscript(i) = utf8;
    }
}

} // namespace ruleshape

// A sister type's pair: the parser always succeeds, the packer answers what
// the owner's packer answers.
#define RULE_FORWARD(SISTER, OWNER)                                                                            \
    int RuleParse_##SISTER(const DuzADE::Json::Value& config, void* rule, const tagCFG_RULE_GENERAL_INFO& general) \
    {                                                                                                          \
        RuleParse_##OWNER(config, rule, general);                                                              \
        return 1;                                                                                              \
    }                                                                                                          \
    int RulePacket_##SISTER(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, DuzADE::Json::Value& ruleObject, \
                            void* rule, unsigned int withHandler)                                              \
    {                                                                                                          \
        return RulePacket_##OWNER(code, comm, ruleObject, rule, withHandler);                                  \
    }

// A type with a pair of its own that behaves as another's: both directions
// answer what the other answers.
#define RULE_SAME(TYPE, OWNER)                                                                                 \
    int RuleParse_##TYPE(const DuzADE::Json::Value& config, void* rule, const tagCFG_RULE_GENERAL_INFO& general) \
    {                                                                                                          \
        return RuleParse_##OWNER(config, rule, general);                                                       \
    }                                                                                                          \
    int RulePacket_##TYPE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, DuzADE::Json::Value& ruleObject, \
                          void* rule, unsigned int withHandler)                                                \
    {                                                                                                          \
        return RulePacket_##OWNER(code, comm, ruleObject, rule, withHandler);                                  \
    }
