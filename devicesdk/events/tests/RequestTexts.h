// The texts the event requests write, for jq to judge, and replies made by
// python3's json module.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "manager/Ipdu.h"

namespace eventtest {

// The text of a request that hands over a new one ("" when it wrote none).
inline std::string ownedText(IPDU& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? std::string(text.get(), static_cast<size_t>(length)) : std::string();
}

// A reply or push from a Python expression.
inline std::string python(const std::string& expression)
{
    const std::string text = devsdktest::pythonJson(expression);
    EXPECT_FALSE(text.empty()) << "python3 missing";
    return text;
}

} // namespace eventtest
