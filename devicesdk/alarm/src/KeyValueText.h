// A pushed key-value alarm text: lines of a key with its colon and a value,
// each ended by CR LF. The payload is not terminated, so the text is a copy
// bounded by the payload length; every lookup stays inside it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "Utils/TimeFunctions.h"

namespace alarmdecode {

class KeyValueText {
public:
    // `cutLastTwo`: the two last payload bytes are NUL before parsing (a
    // handler that asks for it needs at least 3 bytes).
    KeyValueText(const unsigned char* data, unsigned int length, bool cutLastTwo = false);

    struct Value {
        bool found = false;
        size_t after = 0; // just after the key: where a chained lookup starts
        std::string text;
    };
    // The value of `key` looked up from `from`; missing when the key or its
    // ending (CR LF unless stated) is absent or the value does not fit `size` bytes with a NUL.
    Value find(const char* key, size_t from = 0, size_t size = 64, const char* ending = "\r\n") const;
    // The offset just after `key` from `from`, or npos.
    size_t position(const char* key, size_t from = 0) const;

private:
    std::string m_text;
};

// The value split at "-" into exactly six numbers; another count leaves the
// time zero.
NET_TIME timeSplitAtDash(const std::string& value);
// The value read with a pattern of six numbers; fields not read stay zero.
NET_TIME timeByPattern(const std::string& value, const char* pattern);
// The local time now, packed as the devices pack it.
uint32_t receptionTime();
// Case-insensitive equality.
bool sameWord(const std::string& a, const char* b);

// The pattern most handlers read a time with.
inline constexpr const char* kTimePattern = "%d-%d-%d %d:%d:%d";
// The value as a decimal number, 0 when it is none.
int number(const KeyValueText::Value& value);
// The value's time read with `pattern`, written as a NET_TIME at `at`.
void putTime(unsigned char* at, const KeyValueText::Value& value, const char* pattern = kTimePattern);
// The index of a case-insensitive word in a table, or the fallback.
int wordIndex(const std::string& value, std::initializer_list<std::pair<const char*, int>> words, int fallback = 0);

} // namespace alarmdecode
