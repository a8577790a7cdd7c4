// python3's hashlib over the 8-character digest the SDK makes of a password:
// the upper-case MD5 that a request's "pwd" must equal. Needs the platform
// tests' OpensslTool.h.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "OpensslTool.h"
#include "Utils/PasswordUtils.h"

namespace devsdktest {

inline std::string hashlibProof(const char* password)
{
    char plain[256] = {};
    if (password) strncpy(plain, password, sizeof plain - 1);
    signed char digest[16] = {};
    QX_Superencipherment(digest, reinterpret_cast<unsigned char*>(plain));
    char hex[17] = {};
    for (int i = 0; i < 8; ++i) snprintf(hex + 2 * i, 3, "%02x", static_cast<unsigned char>(digest[i]));
    bool ok = false;
    return runCommand(std::string("python3 -c 'import hashlib, sys; sys.stdout.write(hashlib.md5(bytes.fromhex("
                                  "sys.argv[1])).hexdigest().upper())' ") + hex,
                      ok);
}

} // namespace devsdktest
