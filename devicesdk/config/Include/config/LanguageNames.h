// The device's language names, by the index the legacy blocks and the
// language list carry.
#pragma once

inline const char* const kDeviceLanguages[] = {
    "English",  "SimpChinese", "TradChinese", "Italian",   "Spanish",    "Japanese",   "Russian",    "French",
    "German",   "Portugal",    "Turkey",      "Poland",    "Romanian",   "Hungarian",  "Finnish",    "Estonian",
    "Korean",   "Farsi",       "Dansk",       "Czechish",  "Bulgaria",   "Slovakian",  "Slovenia",   "Croatian",
    "Dutch",    "Greek",       "Ukrainian",   "Swedish",   "Serbian",    "Vietnamese", "Lithuanian", "Filipino",
    "Arabic",   "Catalan",     "Latvian",     "Thai",      "Hebrew",     "Bosnian"};
static_assert(sizeof kDeviceLanguages / sizeof kDeviceLanguages[0] == 38, "the device's language list");
