// Decoding single events of the event stream in tests: the event's text is
// written by python3's json module from a Python literal, decoded as the
// stream decodes it, and its record freed as its holder frees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// json.dumps of each element of a Python list literal, one text per element.
inline std::vector<std::string> pyEach(const std::string& listLiteral)
{
    const std::string path = devsdktest::writeTempFile(listLiteral);
    bool ok = false;
    const std::string lines = devsdktest::runCommand(
        "/usr/bin/python3 -c 'import ast, json, sys; "
        "[print(json.dumps(e)) for e in ast.literal_eval(open(sys.argv[1]).read())]' " + path,
        ok);
    std::remove(path.c_str());
    std::vector<std::string> texts;
    for (size_t at = 0, end; ok && (end = lines.find('\n', at)) != std::string::npos; at = end + 1)
        texts.push_back(lines.substr(at, end - at));
    return texts;
}

// One decoded event and its record, freed with it.
struct DecodedEvent {
    explicit DecodedEvent(const std::string& text, unsigned char* bin = nullptr, int binLen = 0, int channel = -1)
    {
        CReqListenEvent decoder;
        decoder.m_nChannel = channel;
        ok = decoder.ParseEventInfo(text, event, bin, binLen);
    }
    ~DecodedEvent() { FreeEventRecord(event.nEventType, event.pEventData); }
    DecodedEvent(const DecodedEvent&) = delete;
    DecodedEvent& operator=(const DecodedEvent&) = delete;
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

// A table of events: each case's Python literal is written by python3 (all
// in one run), decoded, and handed to its check with the decoded event.
struct EventCase {
    std::string literal;
    std::function<void(const DecodedEvent&)> check;
};
inline void runCases(const std::vector<EventCase>& cases)
{
    std::string list = "[";
    for (const EventCase& c : cases) list += c.literal + ",\n";
    const std::vector<std::string> texts = pyEach(list + "]");
    ASSERT_EQ(cases.size(), texts.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        DecodedEvent decoded(texts[i]);
        cases[i].check(decoded);
    }
}

} // namespace eventtest
