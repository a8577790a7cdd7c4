#include "TrelviClient/sXML.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "CheckedText.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

const char kCDataOpen[] = "<![CDATA[";
const char kCDataClose[] = "]]>";

char* ownedCopy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

size_t findIgnoringCase(const std::string& haystack, const std::string& needle, size_t from) {
    if (needle.empty() || from > haystack.size())
        return std::string::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        size_t j = 0;
        while (j < needle.size() && std::tolower(static_cast<unsigned char>(haystack[i + j])) ==
                                        std::tolower(static_cast<unsigned char>(needle[j])))
            ++j;
        if (j == needle.size())
            return i;
    }
    return std::string::npos;
}

std::string replaceAllIgnoringCase(const std::string& text, const std::string& from, const std::string& to) {
    std::string result;
    size_t position = 0;
    for (size_t found; (found = findIgnoringCase(text, from, position)) != std::string::npos;
         position = found + from.size())
        result.append(text, position, found - position).append(to);
    return result.append(text, position, std::string::npos);
}

bool xml_isCDataString(const std::string& text) {
    const size_t open = sizeof kCDataOpen - 1, close = sizeof kCDataClose - 1;
    return text.size() >= open + close && text.compare(0, open, kCDataOpen) == 0 &&
           text.compare(text.size() - close, close, kCDataClose) == 0;
}

std::string xml_createCDataString(const std::string& text) {
    return text.empty() ? text : kCDataOpen + text + kCDataClose;
}

std::string xml_interprete(const std::string& text) {
    std::string escaped = text;
    for (const auto& pair : {std::make_pair("&", "&amp;"), std::make_pair("<", "&lt;"), std::make_pair(">", "&gt;"),
                             std::make_pair("\"", "&quot;"), std::make_pair("'", "&apos;")})
        escaped = replaceAllIgnoringCase(escaped, pair.first, pair.second);
    return escaped;
}

std::string xml_reInterprete(const std::string& text) {
    std::string plain = text;
    for (const auto& pair : {std::make_pair("&lt;", "<"), std::make_pair("&gt;", ">"),
                             std::make_pair("&quot;", "\""), std::make_pair("&apos;", "'"),
                             std::make_pair("&amp;", "&")})
        plain = replaceAllIgnoringCase(plain, pair.first, pair.second);
    return plain;
}

std::string xml_getCDataString(const std::string& content) {
    if (content.size() <= 11)
        return std::string();
    const size_t open = content.find(kCDataOpen);
    const size_t start = open == std::string::npos ? std::string::npos : open + sizeof kCDataOpen - 1;
    const size_t close = start == std::string::npos ? std::string::npos : content.find(kCDataClose, start);
    if (close == std::string::npos)
        return std::string();
    return content.substr(start, close - start);
}

std::string decodeString(const std::string& content) {
    return xml_isCDataString(content) ? xml_getCDataString(content) : xml_reInterprete(content);
}

char* xml_addOrigString(char* document, const char* name, const std::string& content) {
    const std::string tag = name != nullptr ? name : "";
    std::string text = document != nullptr ? document : "";
    text += "<" + tag + ">" + content + "</" + tag + ">\r\n";
    std::free(document);
    return ownedCopy(text);
}

// Content of the first element of the name: both tags searched from the start.
std::string xml_getOrigString(const char* document, const char* name) {
    if (document == nullptr || name == nullptr)
        return std::string();
    const std::string text = document, open = std::string("<") + name + ">", close = std::string("</") + name + ">";
    const size_t start = findIgnoringCase(text, open, 0);
    const size_t end = findIgnoringCase(text, close, 0);
    if (start == std::string::npos || end == std::string::npos || end < start + open.size())
        return std::string();
    return text.substr(start + open.size(), end - start - open.size());
}

template <class Element>
free_buffer_t xml_getOrigStringArray(const char* document, const char* name, Element (*convert)(const std::string&)) {
    free_buffer_t elements;
    free_buffer_init(&elements);
    if (document == nullptr || name == nullptr)
        return elements;
    const std::string text = document, open = std::string("<") + name + ">", close = std::string("</") + name + ">";
    size_t position = 0;
    for (;;) {
        const size_t start = findIgnoringCase(text, open, position);
        const size_t end = findIgnoringCase(text, close, position);
        if (start == std::string::npos || end == std::string::npos || end < start + open.size())
            break;
        const Element element = convert(text.substr(start + open.size(), end - start - open.size()));
        free_buffer_append(&elements, &element, sizeof element);
        position = end + close.size();
    }
    return elements;
}

int toInt(const std::string& content) {
    return CheckedText::IntOf(content.c_str());
}
long long toLong(const std::string& content) {
    return CheckedText::ClampedWhole<long long>(content);
}
double toDouble(const std::string& content) {
    return std::strtod(content.c_str(), nullptr);
}
char* toOwnedString(const std::string& content) {
    return ownedCopy(decodeString(content));
}
char* toOwnedDocument(const std::string& content) {
    return ownedCopy(content);
}

}  // namespace

char* sXML_init(const char* text) {
    return ownedCopy(text != nullptr ? text : "");
}

void sXML_destroy(char* document) {
    std::free(document);
}

const char* sXML_toString(const char* document) {
    return document;
}

char* sXML_addInt(char* document, const char* name, int value) {
    return xml_addOrigString(document, name, std::to_string(value));
}

char* sXML_addLong(char* document, const char* name, long long value) {
    return xml_addOrigString(document, name, std::to_string(value));
}

char* sXML_addDouble(char* document, const char* name, double value) {
    char number[16];  // at most 15 characters are kept
    std::snprintf(number, sizeof number, "%0.6f", value);
    return xml_addOrigString(document, name, number);
}

char* sXML_addString(char* document, const char* name, const char* text) {
    const std::string value = text != nullptr ? text : "";
    if (xml_isCDataString(value))
        return xml_addOrigString(document, name, value);
    if (value.find(' ') != std::string::npos)
        return xml_addOrigString(document, name, xml_createCDataString(value));
    return xml_addOrigString(document, name, xml_interprete(value));
}

char* sXML_addObject(char* document, const char* name, const char* nested) {
    return xml_addOrigString(document, name, nested != nullptr ? nested : "");
}

int sXML_getInt(const char* document, const char* name) {
    return toInt(xml_getOrigString(document, name));
}

long long sXML_getLong(const char* document, const char* name) {
    return toLong(xml_getOrigString(document, name));
}

double sXML_getDouble(const char* document, const char* name) {
    return toDouble(xml_getOrigString(document, name));
}

int sXML_getBool(const char* document, const char* name) {
    return xml_getOrigString(document, name) == "true" ? 1 : 0;
}

const_string_t sXML_getString(const char* document, const char* name) {
    return const_string_new(decodeString(xml_getOrigString(document, name)).c_str());
}

char* sXML_getObject(const char* document, const char* name) {
    return ownedCopy(xml_getOrigString(document, name));
}

free_buffer_t sXML_getIntArray(const char* document, const char* name) {
    return xml_getOrigStringArray(document, name, &toInt);
}

free_buffer_t sXML_getLongArray(const char* document, const char* name) {
    return xml_getOrigStringArray(document, name, &toLong);
}

free_buffer_t sXML_getDoubleArray(const char* document, const char* name) {
    return xml_getOrigStringArray(document, name, &toDouble);
}

free_buffer_t sXML_getStringArray(const char* document, const char* name) {
    return xml_getOrigStringArray(document, name, &toOwnedString);
}

free_buffer_t sXML_getObjectArray(const char* document, const char* name) {
    return xml_getOrigStringArray(document, name, &toOwnedDocument);
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
