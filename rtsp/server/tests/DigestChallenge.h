#pragma once
// Whether a challenge is the server's Digest one: the stand-in device's
// realm and a nonce of 32 lower-case hexadecimal digits, nothing else.

#include <string>

inline bool IsStandInDigestChallenge(const std::string& value)
{
    const std::string head = "Digest realm=\"Login to STANDIN0123456789\", nonce=\"";
    if (value.size() != head.size() + 33 || value.compare(0, head.size(), head) != 0 || value.back() != '"') {
        return false;
    }
    return value.find_first_not_of("0123456789abcdef", head.size()) == value.size() - 1;
}
