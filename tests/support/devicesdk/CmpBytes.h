// Whether `cmp` finds two byte strings equal: the bytes a stand-in device
// got against the caller's, judged by a tool nobody here wrote. Needs the
// platform tests' OpensslTool.h.
#pragma once

#include <cstdio>
#include <string>

#include "OpensslTool.h"

namespace devsdktest {

inline bool cmpEqual(const std::string& a, const std::string& b)
{
    const std::string first = writeTempFile(a), second = writeTempFile(b);
    bool same = false;
    runCommand("cmp -s '" + first + "' '" + second + "' && echo ok", same);
    std::remove(first.c_str());
    std::remove(second.c_str());
    return same;
}

} // namespace devsdktest
