// Decoding single events of the event stream in tests: the event's text is
// written by python3's json module from a Python literal, decoded as the
// stream decodes it, and its record freed as its holder frees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "OpensslTool.h"
#include "events/ReqListenEvent.h"

namespace eventtest {

// json.dumps of a Python literal ("" when python3 failed).
inline std::string py(const std::string& literal)
{
    const std::string path = devsdktest::writeTempFile(literal);
    bool ok = false;
    std::string text = devsdktest::runCommand(
        "/usr/bin/python3 -c 'import ast, json, sys; sys.stdout.write(json.dumps(ast.literal_eval(open(sys.argv[1]).read())))' " +
            path,
        ok);
    std::remove(path.c_str());
    return ok ? text : std::string();
}

// One decoded event and its record, freed with it.
struct Decoded {
    explicit Decoded(const std::string& text, unsigned char* bin = nullptr, int binLen = 0, int channel = -1)
    {
        CReqListenEvent decoder;
        decoder.m_nChannel = channel;
        ok = decoder.ParseEventInfo(text, event, bin, binLen);
    }
    ~Decoded() { FreeEventRecord(event.nEventType, event.pEventData); }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    template <class T>
    const T& as() const
    {
        EXPECT_EQ(static_cast<int>(sizeof(T)), event.nDataLen);
        static const T none{};
        return event.pEventData && event.nDataLen == static_cast<int>(sizeof(T)) ? *static_cast<const T*>(event.pEventData)
                                                                                : none;
    }
    __EVENT_DATA event{};
    bool ok = false;
};

// The event {"Code": code, ...rest} as python writes it; `rest` is the inside
// of a Python dict literal (may be empty).
inline std::string eventText(const std::string& code, const std::string& rest)
{
    return py("{'Code': '" + code + "'" + (rest.empty() ? "" : ", " + rest) + "}");
}

} // namespace eventtest
