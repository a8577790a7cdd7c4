// The device's public key and accepted payload ciphers, asked of the device
// ("Security.getEncryptInfo") on every call: nothing is cached.
#pragma once

#include <string>

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE
struct tagENCRYPT_INFO;

// The reply's "params" into the key record (never fails: members missing or
// of another type stay empty, long texts are cut).
bool deserialize(const DuzADE::Json::Value& params, tagENCRYPT_INFO& out);

class CPublicKey {
public:
    // 0; -1 when the key text is not "name:modulus,name:exponent"; or the
    // request's negative result. `ability`: 4 "ROAE", 2 "RPAC", 1 "AES".
    static int GetEncryptInfo(long lLoginID, std::string& modulus, std::string& exponent, unsigned int& ability,
                              int waitTime);
};
