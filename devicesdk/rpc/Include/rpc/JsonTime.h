// NET_TIME as the devices write it in JSON: "YYYY-MM-DD hh:mm:ss".
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"

struct JsonTime {
    template <class T>
    static bool parse(const DuzADE::Json::Value& value, T& time);
    template <class T>
    static void pack(DuzADE::Json::Value& value, const T& time);
};

// True only when all six numbers were read; those read before a mismatch are
// stored all the same, the rest keep their values.
template <>
bool JsonTime::parse<NET_TIME>(const DuzADE::Json::Value& value, NET_TIME& time);
template <>
void JsonTime::pack<NET_TIME>(DuzADE::Json::Value& value, const NET_TIME& time);
