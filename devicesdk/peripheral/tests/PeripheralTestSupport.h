// Helpers of the peripheral request tests: a request's text as it would be
// sent, a reply read into it, and Python literals repeated into lists for
// replies that python3's json module writes.
#pragma once

#include <string>

#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "manager/Ipdu.h"

namespace peripheraltest {

// The request text, or "" when the request refused to serialise.
inline std::string textOf(IPDU& request)
{
    int length = 0;
    char* text = request.Serialize(length);
    const std::string out = text ? std::string(text, static_cast<size_t>(length)) : std::string();
    delete[] text;
    return out;
}

inline int read(IPDU& request, const std::string& json)
{
    return request.Deserialize(json.c_str(), static_cast<int>(json.size()));
}

// A reply written by python3's json module from a Python literal.
inline int readPython(IPDU& request, const std::string& literal)
{
    const std::string json = devsdktest::pythonJson(literal);
    return json.empty() ? -2 : read(request, json);
}

// "[item, item, ...]" with `count` items.
inline std::string listOf(const std::string& item, int count)
{
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? ", " : "") + item;
    return out + "]";
}

inline tagReqPublicParam publicParam(unsigned int object = 0)
{
    return {7, 0x1234, object};
}

// cmp's verdict on two byte strings.
inline bool cmpEqual(const std::string& a, const std::string& b)
{
    const std::string first = devsdktest::writeTempFile(a), second = devsdktest::writeTempFile(b);
    bool ok = false;
    devsdktest::runCommand("cmp -s " + first + " " + second + " && echo ok", ok);
    std::remove(first.c_str());
    std::remove(second.c_str());
    return ok;
}

const int kUnusable = static_cast<int>(0x80000015);

} // namespace peripheraltest
