// Values of the key-and-value text that replies carry ("Key:value\r\n" lines).
#pragma once

#include <cstddef>
#include <string>

// The value of `key` in the text, empty when absent; at most 63 characters.
std::string textReplyValue(const unsigned char* text, size_t length, const char* key);
// Whether a text reply packet (header + extension) says "FaultCode:OK".
bool textReplyFaultCodeOk(const unsigned char* packet);
