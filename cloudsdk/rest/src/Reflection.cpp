/*
 * Converts plain C records to and from JSON and XML by walking a descriptor tree that gives the
 * offset, type and name of each member, so no record needs conversion code of its own. A
 * descriptor is built first, with nested objects as child descriptors, and the same one must then
 * be used to allocate, fill, write and clear a record. The public entry points check their
 * arguments and hand over to recursive walkers, which pass single values to helpers that switch on
 * the member type. Strings and array buffers belong to the record, and reading relies on the
 * record being zeroed or validly filled beforehand.
 */
#include "TrelviClient/Reflection.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "TrelviClient/sXML.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// Member iteration over a descriptor's list.
const member_info_t* membersOf(const metainfo_t* meta, size_t& count) {
    // The list is a packed byte buffer and its size is in bytes, so dividing by the entry size
    // gives the member count.
    count = static_cast<size_t>(meta->members.size / sizeof(member_info_t));
    return reinterpret_cast<const member_info_t*>(meta->members.buffer);
}

char* at(void* record, const member_info_t& member) {
    return static_cast<char*>(record) + member.offset;
}

const char* at(const void* record, const member_info_t& member) {
    return static_cast<const char*>(record) + member.offset;
}

// Element width of an array member.
size_t elementSize(const member_info_t& member) {
    // Zero means the member cannot be stored as array elements, which covers booleans and objects
    // without a child descriptor. Callers must test for it before stepping through a buffer. A
    // string takes 8 bytes because its element is a single pointer.
    switch (member.type) {
    case META_TYPE_INT:
        return 4;
    case META_TYPE_STRING:
    case META_TYPE_DOUBLE:
    case META_TYPE_LONG:
        return 8;
    case META_TYPE_OBJECT:
        return member.child != nullptr ? static_cast<size_t>(member.child->size) : 0;
    default:
        return 0;
    }
}

// Long integers travel as raw number text: cJSON keeps numbers as doubles,
// which would round anything above 2^53.
cJSON* longItem(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters plus the terminator, so 32
    // bytes are enough.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return cJSON_CreateRaw(text);
}

// Converting an out-of-range double to an integer is undefined in C++, so the limits are tested
// first. The upper literal rounds to 2^63, which does not fit, hence >= rather than >. As
// examples, 1e19 gives INT64_MAX and -3.9 gives -3.
long long doubleToLong(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<long long>(value);
}

// Raw items come from trees built in memory by longItem and keep all 64 bits. Parsed text yields
// number items, which have already passed through a double: 9007199254740993 arrives as
// 9007199254740992. On false, value is left unchanged.
bool readLong(const cJSON* item, long long& value) {
    if (cJSON_IsRaw(item) && item->valuestring != nullptr) {
        // strtoll sets errno on overflow but does not reset it on success, so an old error would
        // otherwise reject a good number.
        errno = 0;
        char* end = nullptr;
        const long long parsed = std::strtoll(item->valuestring, &end, 10);
        if (end == item->valuestring || errno != 0)
            return false;
        value = parsed;
        return true;
    }
    if (cJSON_IsNumber(item)) {
        value = doubleToLong(item->valuedouble);
        return true;
    }
    return false;
}

// Returns a new item that the caller must attach or delete, or null for an unknown type. Values
// are copied out with memcpy because the address is only a char pointer into a record or buffer. A
// boolean occupies a full 32-bit integer in the record.
cJSON* valueToJson(const char* value, const member_info_t& member) {
    switch (member.type) {
    case META_TYPE_INT: {
        int32_t v;
        std::memcpy(&v, value, sizeof v);
        return cJSON_CreateNumber(v);
    }
    case META_TYPE_BOOL: {
        int32_t v;
        std::memcpy(&v, value, sizeof v);
        return cJSON_CreateBool(v != 0);
    }
    case META_TYPE_STRING: {
        // A null string is written as "", so a record that goes through JSON comes back with an
        // empty string instead of null.
        const char* text = reinterpret_cast<const const_string_t*>(value)->cstr;
        return cJSON_CreateString(text != nullptr ? text : "");
    }
    case META_TYPE_DOUBLE: {
        double v;
        std::memcpy(&v, value, sizeof v);
        return cJSON_CreateNumber(v);
    }
    case META_TYPE_LONG: {
        long long v;
        std::memcpy(&v, value, sizeof v);
        return longItem(v);
    }
    case META_TYPE_OBJECT:
        return member.child != nullptr ? object_to_jsonobject(value, member.child) : cJSON_CreateObject();
    default:
        return nullptr;
    }
}

// Reads one value of the member's kind; false (nothing written) for another kind.
bool valueFromJson(char* value, const member_info_t& member, const cJSON* item) {
    switch (member.type) {
    case META_TYPE_INT: {
        if (!cJSON_IsNumber(item))
            return false;
        // The value is clamped to 64 bits and then cut to its low 32, so it wraps instead of
        // saturating: 4294967297 becomes 1 and 3000000000 becomes -1294967296.
        const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(doubleToLong(item->valuedouble)));
        std::memcpy(value, &v, sizeof v);
        return true;
    }
    case META_TYPE_BOOL: {
        if (!cJSON_IsBool(item))
            return false;
        const int32_t v = cJSON_IsTrue(item) ? 1 : 0;
        std::memcpy(value, &v, sizeof v);
        return true;
    }
    case META_TYPE_STRING: {
        if (!cJSON_IsString(item))
            return false;
        auto* text = reinterpret_cast<const_string_t*>(value);
        // The old text is released before the pointer is overwritten. The field must therefore
        // hold null or a string it owns, never leftover bytes.
        const_string_clear(text);
        *text = const_string_new(item->valuestring);
        return true;
    }
    case META_TYPE_DOUBLE: {
        if (!cJSON_IsNumber(item))
            return false;
        std::memcpy(value, &item->valuedouble, sizeof(double));
        return true;
    }
    case META_TYPE_LONG: {
        long long v = 0;
        if (!readLong(item, v))
            return false;
        std::memcpy(value, &v, sizeof v);
        return true;
    }
    case META_TYPE_OBJECT:
        if (!cJSON_IsObject(item) || member.child == nullptr)
            return false;
        // Nested objects lie inside the parent record, so they are filled in place. The result is
        // true even when none of the nested members matched.
        object_from_jsonobject(value, member.child, item);
        return true;
    default:
        return false;
    }
}

// The add calls return the document pointer to use from then on, so callers must replace theirs
// with the result of each call.
char* valueToXml(char* document, const char* value, const member_info_t& member) {
    switch (member.type) {
    case META_TYPE_INT: {
        int32_t v;
        std::memcpy(&v, value, sizeof v);
        return sXML_addInt(document, member.name, v);
    }
    case META_TYPE_BOOL: {
        int32_t v;
        std::memcpy(&v, value, sizeof v);
        return sXML_addString(document, member.name, v != 0 ? "true" : "false");
    }
    case META_TYPE_STRING:
        return sXML_addString(document, member.name, reinterpret_cast<const const_string_t*>(value)->cstr);
    case META_TYPE_DOUBLE: {
        double v;
        std::memcpy(&v, value, sizeof v);
        return sXML_addDouble(document, member.name, v);
    }
    case META_TYPE_LONG: {
        long long v;
        std::memcpy(&v, value, sizeof v);
        return sXML_addLong(document, member.name, v);
    }
    case META_TYPE_OBJECT: {
        char* nested = member.child != nullptr ? object_to_xmlobject(value, member.child) : sXML_init("");
        document = sXML_addObject(document, member.name, nested);
        // The nested text is a temporary made for this call and is released once it has been added
        // to the document.
        sXML_destroy(nested);
        return document;
    }
    default:
        return document;
    }
}

// Only strings and nested objects own memory; numbers and booleans keep their values.
void clearValue(char* value, const member_info_t& member) {
    if (member.type == META_TYPE_STRING)
        const_string_clear(reinterpret_cast<const_string_t*>(value));
    else if (member.type == META_TYPE_OBJECT && member.child != nullptr)
        object_clear(value, member.child);
}

// Appends an element read from a JSON item; items of another kind are skipped.
void appendFromJson(free_buffer_t* array, const member_info_t& member, const cJSON* item) {
    const size_t width = elementSize(member);
    if (width == 0)
        return;
    // Zeroed memory matters here, because reading a string or nested object first clears what the
    // element already holds.
    char* element = static_cast<char*>(std::calloc(1, width));
    if (element == nullptr)
        return;
    if (valueFromJson(element, member, item))
        free_buffer_append(array, element, width);
    // Only the outer block is freed. The array received a byte copy of the element, including its
    // string pointers, so clearing the element here would leave the array with dangling text.
    std::free(element);
}

void appendFromXml(free_buffer_t* array, const member_info_t& member, const char* xml) {
    free_buffer_t found;
    switch (member.type) {
    case META_TYPE_INT:
        found = sXML_getIntArray(xml, member.name);
        break;
    case META_TYPE_LONG:
        found = sXML_getLongArray(xml, member.name);
        break;
    case META_TYPE_DOUBLE:
        found = sXML_getDoubleArray(xml, member.name);
        break;
    case META_TYPE_STRING:
        found = sXML_getStringArray(xml, member.name);
        break;
    case META_TYPE_OBJECT:
        found = sXML_getObjectArray(xml, member.name);
        break;
    default:
        return;
    }
    // For objects the found list holds 8-byte pointers to XML fragments, not records, so
    // elementSize would give the wrong step here.
    const size_t width = member.type == META_TYPE_INT ? 4 : 8;
    for (int32_t i = 0; i < found.count; ++i) {
        char* raw = reinterpret_cast<char*>(found.buffer) + i * width;
        if (member.type == META_TYPE_STRING) {
            char* text;
            std::memcpy(&text, raw, sizeof text);
            const_string_t element{text};  // ownership moves into the record
            free_buffer_append(array, &element, sizeof element);
        } else if (member.type == META_TYPE_OBJECT) {
            char* nested;
            std::memcpy(&nested, raw, sizeof nested);
            if (member.child != nullptr) {
                // Each fragment is parsed into a zeroed temporary record whose bytes are then
                // appended. As with JSON elements, the strings inside now belong to the array and
                // only the shell is freed.
                char* element = static_cast<char*>(std::calloc(1, static_cast<size_t>(member.child->size)));
                if (element != nullptr) {
                    object_from_xmlobject(element, member.child, nested);
                    free_buffer_append(array, element, static_cast<uint64_t>(member.child->size));
                    std::free(element);
                }
            }
            // The fragment is released even when there is no child descriptor to parse it with.
            sXML_destroy(nested);
        } else {
            free_buffer_append(array, raw, width);
        }
    }
    // Releases the list itself; the strings it pointed to have moved into the record's array.
    free_buffer_destroy(&found);
}

}  // namespace

metainfo_t* metainfo_create(int size) {
    auto* meta = static_cast<metainfo_t*>(std::calloc(1, sizeof(metainfo_t)));
    if (meta != nullptr)
        meta->size = size;
    return meta;
}

// Frees the whole tree, since a parent owns its children. A child obtained from metainfo_add_child
// must not be destroyed separately, and member names are not freed.
void metainfo_destroy(metainfo_t* meta) {
    if (meta == nullptr)
        return;
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i)
        metainfo_destroy(members[i].child);
    free_buffer_destroy(&meta->members);
    std::free(meta);
}

// Only the name pointer is stored, so the text must outlive the descriptor; a string literal does.
// An object member added this way has no child, so its fields are not converted.
void metainfo_add_member(metainfo_t* meta, int offset, int type, const char* name, int is_array) {
    if (meta == nullptr)
        return;
    const member_info_t member{offset, type, is_array, name, nullptr};
    free_buffer_append(&meta->members, &member, sizeof member);
}

// The child is linked while still empty and returned for the caller to add members to. The parent
// holds a pointer to it, so later additions are seen through both.
metainfo_t* metainfo_add_child(metainfo_t* meta, int offset, int child_size, const char* name, int is_array) {
    if (meta == nullptr)
        return nullptr;
    metainfo_t* child = metainfo_create(child_size);
    const member_info_t member{offset, META_TYPE_OBJECT, is_array, name, child};
    free_buffer_append(&meta->members, &member, sizeof member);
    return child;
}

metainfo_t* metainfo_get_child(const metainfo_t* meta, const char* name) {
    if (meta == nullptr || name == nullptr)
        return nullptr;
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    // Names are compared with case here, although JSON keys are matched without it. The first
    // match decides: if it is not an object, the result is null even when a later entry has the
    // same name.
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(members[i].name, name) == 0)
            return members[i].type == META_TYPE_OBJECT ? members[i].child : nullptr;
    return nullptr;
}

void* object_new(const metainfo_t* meta) {
    // All bytes are zero, which is the empty state the readers expect: null strings and arrays
    // without elements. A size of zero or less still allocates one byte, so null means a missing
    // descriptor or no memory.
    return meta != nullptr ? std::calloc(1, static_cast<size_t>(meta->size > 0 ? meta->size : 1)) : nullptr;
}

// Releases what the record owns but not the record block, which stays with the caller.
void object_clear(void* record, const metainfo_t* meta) {
    if (record == nullptr || meta == nullptr)
        return;
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i) {
        const member_info_t& member = members[i];
        if (!member.is_array) {
            clearValue(at(record, member), member);
            continue;
        }
        auto* array = reinterpret_cast<free_buffer_t*>(at(record, member));
        const size_t width = elementSize(member);
        // Elements are cleared before the buffer that holds them, since their string pointers
        // would be lost with it. A zero width skips the loop but the buffer is still released.
        for (int32_t e = 0; width != 0 && e < array->count; ++e)
            clearValue(reinterpret_cast<char*>(array->buffer) + e * width, member);
        free_buffer_destroy(array);
    }
}

// The descriptor must not be null here, as the member list is read without a test. The caller owns
// the returned tree.
cJSON* object_to_jsonobject(const void* record, const metainfo_t* meta) {
    cJSON* object = cJSON_CreateObject();
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i) {
        const member_info_t& member = members[i];
        if (!member.is_array) {
            if (cJSON* item = valueToJson(at(record, member), member))
                cJSON_AddItemToObject(object, member.name, item);
            continue;
        }
        // Boolean arrays have no element width and leave no key at all, while an object array
        // without a child descriptor is written as an empty list.
        if (member.type == META_TYPE_BOOL)
            continue;
        const auto* array = reinterpret_cast<const free_buffer_t*>(at(record, member));
        const size_t width = elementSize(member);
        cJSON* list = cJSON_CreateArray();
        for (int32_t e = 0; width != 0 && e < array->count; ++e)
            if (cJSON* item = valueToJson(reinterpret_cast<const char*>(array->buffer) + e * width, member))
                cJSON_AddItemToArray(list, item);
        cJSON_AddItemToObject(object, member.name, list);
    }
    return object;
}

// Missing keys and values of another kind leave a single field as it was, so a partial document
// updates a record. Array elements are added to those already present: reading a list of 3 into an
// array of 2 gives 5. Clear the record first to replace its contents.
void object_from_jsonobject(void* record, const metainfo_t* meta, const cJSON* json) {
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i) {
        const member_info_t& member = members[i];
        const cJSON* item = cJSON_GetObjectItem(json, member.name);  // case ignored
        if (item == nullptr)
            continue;
        if (!member.is_array) {
            valueFromJson(at(record, member), member, item);
            continue;
        }
        if (member.type == META_TYPE_BOOL || !cJSON_IsArray(item))
            continue;
        auto* array = reinterpret_cast<free_buffer_t*>(at(record, member));
        for (const cJSON* element = item->child; element != nullptr; element = element->next)
            appendFromJson(array, member, element);
    }
}

char* object_to_xmlobject(const void* record, const metainfo_t* meta) {
    char* document = sXML_init("");
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i) {
        const member_info_t& member = members[i];
        if (!member.is_array) {
            document = valueToXml(document, at(record, member), member);
            continue;
        }
        if (member.type == META_TYPE_BOOL)
            continue;
        const auto* array = reinterpret_cast<const free_buffer_t*>(at(record, member));
        const size_t width = elementSize(member);
        // An array has no enclosing element: each entry is added under the member's own name, so
        // three entries give three siblings and an empty array leaves no trace.
        for (int32_t e = 0; width != 0 && e < array->count; ++e)
            document = valueToXml(document, reinterpret_cast<const char*>(array->buffer) + e * width, member);
    }
    return document;
}

// Unlike the JSON reader, this assigns each single number, boolean and string whatever the getter
// returns, without testing whether the element was present. Arrays are still appended to.
void object_from_xmlobject(void* record, const metainfo_t* meta, const char* xml) {
    size_t count = 0;
    const member_info_t* members = membersOf(meta, count);
    for (size_t i = 0; i < count; ++i) {
        const member_info_t& member = members[i];
        char* value = at(record, member);
        if (member.is_array) {
            if (member.type != META_TYPE_BOOL)
                appendFromXml(reinterpret_cast<free_buffer_t*>(value), member, xml);
            continue;
        }
        switch (member.type) {
        case META_TYPE_INT:
        case META_TYPE_BOOL: {
            const int32_t v = member.type == META_TYPE_INT ? sXML_getInt(xml, member.name)
                                                           : sXML_getBool(xml, member.name);
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case META_TYPE_LONG: {
            const long long v = sXML_getLong(xml, member.name);
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case META_TYPE_DOUBLE: {
            const double v = sXML_getDouble(xml, member.name);
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case META_TYPE_STRING: {
            auto* text = reinterpret_cast<const_string_t*>(value);
            const_string_clear(text);
            *text = sXML_getString(xml, member.name);
            break;
        }
        case META_TYPE_OBJECT:
            if (member.child != nullptr) {
                char* nested = sXML_getObject(xml, member.name);
                object_from_xmlobject(value, member.child, nested);
                sXML_destroy(nested);
            }
            break;
        default:
            break;
        }
    }
}

// Copies through an in-memory JSON tree, so the strings in the destination are its own and long
// integers stay exact. The limits of that route apply: null strings become empty, boolean arrays
// are left out and existing destination arrays grow.
int object_copy(void* destination, const void* source, const metainfo_t* meta) {
    if (destination == nullptr || source == nullptr || meta == nullptr)
        return -1;
    cJSON* tree = object_to_jsonobject(source, meta);
    if (tree == nullptr)
        return -1;
    object_from_jsonobject(destination, meta, tree);
    cJSON_Delete(tree);
    return 0;
}

// The text comes from cJSON's allocator and the caller must free it.
char* object_to_json(const void* record, const metainfo_t* meta) {
    if (record == nullptr || meta == nullptr)
        return nullptr;
    cJSON* tree = object_to_jsonobject(record, meta);
    char* text = cJSON_Print(tree);
    cJSON_Delete(tree);
    return text;
}

// Zero means the text was valid JSON, not that anything was stored: "[]" returns 0 and leaves the
// record unchanged.
int object_from_json(void* record, const metainfo_t* meta, const char* text) {
    if (record == nullptr || meta == nullptr || text == nullptr)
        return -1;
    cJSON* tree = cJSON_Parse(text);
    if (tree == nullptr)
        return -1;
    object_from_jsonobject(record, meta, tree);
    cJSON_Delete(tree);
    return 0;
}

char* object_to_xml(const void* record, const metainfo_t* meta) {
    if (record == nullptr || meta == nullptr)
        return nullptr;
    return object_to_xmlobject(record, meta);
}

// Zero only says that the arguments were present; it does not tell whether any member was found.
int object_from_xml(void* record, const metainfo_t* meta, const char* text) {
    if (record == nullptr || meta == nullptr || text == nullptr)
        return -1;
    object_from_xmlobject(record, meta, text);
    return 0;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
