// What devices take in place of a password.
#pragma once

#include <string>

// The 32 upper-case hexadecimal characters of the MD5 of the password's
// 8-character digest (an absent password counts as the empty one).
std::string PasswordProof(const char* password);
