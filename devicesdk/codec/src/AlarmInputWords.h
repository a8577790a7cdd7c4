// The defence-area words of alarm inputs, shared by the local, extension
// and capability codecs, which know either the first six words or all
// fourteen.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

namespace alarminput {

constexpr int kSixDefenceAreas = 6;
constexpr int kAllDefenceAreas = 14;

// 1..known for a known word (the first six heeding case, the rest not), 0
// for any other text.
int defenceArea(const DuzADE::Json::Value& value, int known);
// The word of 1..known; null otherwise.
const char* defenceAreaText(int value, int known);

} // namespace alarminput
