#pragma once
// A JSON text read into a value; a text that does not read fails the test.

#include <json/json.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

inline Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}
