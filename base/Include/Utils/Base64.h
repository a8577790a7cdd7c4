#pragma once

namespace Velkor {
namespace Utils {

// Base64 with the standard alphabet and "=" padding, no line breaks.

// Room for the text of len bytes, terminating zero included; -1 for a
// negative len or one whose text would not fit an int.
int base64EncodeLen(int len);

// Writes the text of len bytes and a terminating zero; returns the characters
// written including the zero (1 for nothing to encode; 0 when out or data is
// null, or len is negative or too large).
int base64Encode(char* out, const char* data, int len);

// Room for the bytes decoded from text and a terminating zero.
int base64DecodeLen(const char* text);

// Decodes the leading run of alphabet characters of text (anything else,
// "=" included, ends it) and writes a zero after the bytes; returns the byte
// count. Bad characters and missing padding are not errors.
int base64Decode(char* out, const char* text);

} // namespace Utils
} // namespace Velkor
