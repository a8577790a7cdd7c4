#pragma once
// Records described at run time: one walker converts any record to and from
// JSON (cJSON) and the flat XML dialect of sXML.
#include <cstdint>

#include "TrelviClient/ConstString.h"

struct cJSON;

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

enum {
    META_TYPE_INT = 0,     // 32-bit signed
    META_TYPE_BOOL = 1,    // 32-bit, 0 or 1 (arrays not supported)
    META_TYPE_STRING = 2,  // const_string_t
    META_TYPE_DOUBLE = 3,  // 64-bit floating point
    META_TYPE_LONG = 4,    // 64-bit signed, carried exactly
    META_TYPE_OBJECT = 100,
};

struct metainfo_t {
    int32_t size;
    free_buffer_t members;  // of member_info_t, in declaration order
};

struct member_info_t {
    int32_t offset;
    int32_t type;
    int32_t is_array;  // 1: a free_buffer_t of elements
    const char* name;  // a literal
    metainfo_t* child;  // owned; type 100 only
};

metainfo_t* metainfo_create(int size);
void metainfo_destroy(metainfo_t* meta);
void metainfo_add_member(metainfo_t* meta, int offset, int type, const char* name, int is_array);
metainfo_t* metainfo_add_child(metainfo_t* meta, int offset, int child_size, const char* name, int is_array);
metainfo_t* metainfo_get_child(const metainfo_t* meta, const char* name);

void* object_new(const metainfo_t* meta);
void object_clear(void* record, const metainfo_t* meta);
// Through a JSON tree: strings duplicated, 64-bit values exact.
int object_copy(void* destination, const void* source, const metainfo_t* meta);
// Formatted JSON text (free with free()), or null.
char* object_to_json(const void* record, const metainfo_t* meta);
int object_from_json(void* record, const metainfo_t* meta, const char* text);
// The record's elements as an sXML text (free with sXML_destroy), or null.
char* object_to_xml(const void* record, const metainfo_t* meta);
int object_from_xml(void* record, const metainfo_t* meta, const char* text);

cJSON* object_to_jsonobject(const void* record, const metainfo_t* meta);
void object_from_jsonobject(void* record, const metainfo_t* meta, const cJSON* json);
char* object_to_xmlobject(const void* record, const metainfo_t* meta);
void object_from_xmlobject(void* record, const metainfo_t* meta, const char* xml);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
