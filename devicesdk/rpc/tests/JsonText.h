// The JSON value of a text a test wrote; the test fails when it does not parse.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Jsoncpp/DuzADEJson.h"

namespace rpctest {

inline DuzADE::Json::Value json(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

// The compact text of a value.
inline std::string text(const DuzADE::Json::Value& value) { return DuzADE::Json::WriteText(value); }

} // namespace rpctest
