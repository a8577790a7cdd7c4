#include "rpc/PasswordProof.h"

#include <cstring>

#include "Utils/PasswordUtils.h"

std::string PasswordProof(const char* password)
{
    char plain[256] = {};
    if (password) strncpy(plain, password, sizeof plain - 1);
    signed char digest[16] = {};
    QX_Superencipherment(digest, reinterpret_cast<unsigned char*>(plain));
    char hex[33] = {};
    md5_hexstr(reinterpret_cast<const char*>(digest), 8, hex);
    memset(plain, 0, sizeof plain);
    return hex;
}
