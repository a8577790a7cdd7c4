#pragma once
// A text in base64, as the tunnel and Basic authorization carry it.

#include "Utils/Base64.h"

#include <string>

inline std::string base64(const std::string& text)
{
    std::string out(size_t(Velkor::Utils::base64EncodeLen(int(text.size()))), '\0');
    Velkor::Utils::base64Encode(&out[0], text.data(), int(text.size()));
    return out.c_str();
}
