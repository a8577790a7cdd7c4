#pragma once
// A minimal XML dialect: a flat run of elements, each a start tag, a content
// and an end tag followed by CR LF; no attributes, no namespaces; elements
// are found by name (case ignored), not by nesting. A document is one owned
// heap text.
#include "TrelviClient/ConstString.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

char* sXML_init(const char* text);
void sXML_destroy(char* document);
const char* sXML_toString(const char* document);

// Writers return the document after the append; keep the returned one.
char* sXML_addInt(char* document, const char* name, int value);
char* sXML_addLong(char* document, const char* name, long long value);
char* sXML_addDouble(char* document, const char* name, double value);
char* sXML_addString(char* document, const char* name, const char* text);
char* sXML_addObject(char* document, const char* name, const char* nested);

int sXML_getInt(const char* document, const char* name);
long long sXML_getLong(const char* document, const char* name);
double sXML_getDouble(const char* document, const char* name);
int sXML_getBool(const char* document, const char* name);
// Owned copies (const_string_clear / sXML_destroy).
const_string_t sXML_getString(const char* document, const char* name);
char* sXML_getObject(const char* document, const char* name);

// Elements: 4-byte ints, 8-byte long longs and doubles, owned texts (char*),
// owned documents (char*).
free_buffer_t sXML_getIntArray(const char* document, const char* name);
free_buffer_t sXML_getLongArray(const char* document, const char* name);
free_buffer_t sXML_getDoubleArray(const char* document, const char* name);
free_buffer_t sXML_getStringArray(const char* document, const char* name);
free_buffer_t sXML_getObjectArray(const char* document, const char* name);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
