// jq's verdict on a request the stand-in device got: without its "id" and
// "session" (counters of the run), the JSON text is the expected value. jq
// both parses the text and compares. Needs the platform tests' OpensslTool.h.
#pragma once

#include <cstdio>
#include <string>

#include "OpensslTool.h"

namespace devsdktest {

inline bool jqRequestIs(const std::string& text, const std::string& expected)
{
    const std::string file = writeTempFile(text), want = writeTempFile(expected);
    bool ok = false;
    runCommand("jq -e --slurpfile want " + want + " 'del(.id, .session) == $want[0]' " + file +
                   " >/dev/null && echo ok",
               ok);
    std::remove(file.c_str());
    std::remove(want.c_str());
    return ok;
}

// jq's verdict on a filter over a JSON text: it parses and the filter holds.
inline bool jqHolds(const std::string& text, const std::string& filter)
{
    const std::string file = writeTempFile(text);
    bool ok = false;
    runCommand("jq -e '" + filter + "' " + file + " >/dev/null && echo ok", ok);
    std::remove(file.c_str());
    return ok;
}

} // namespace devsdktest
