// What the login exchanges and the re-login of a lost device share: the
// hidden credential, the digests and whether a plain password may travel.
#pragma once

#include <string>

// The first 8 bytes of the credential's cipher text, as the header carries
// it; returns how many bytes of it travel (8, or 0 for an empty credential).
int hideCredential(const char* text, char (&out)[9]);
// MD5 of the text as hexadecimal, upper- or lower-case.
std::string digestOf(const std::string& text, bool lowerCase);
bool DvrPlainLoginFallbackAllowed();
