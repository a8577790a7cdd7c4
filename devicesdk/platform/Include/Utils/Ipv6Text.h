// IPv6 address text (RFC 4291 section 2.2, without the embedded IPv4 form),
// optionally with "/prefix", to 16 address bytes and a 16-byte mask and back.
#pragma once

bool ParseFromString(const char* text, char* address, char* mask);
bool ParseToString(const char* address, const char* mask, char* out, int size);
