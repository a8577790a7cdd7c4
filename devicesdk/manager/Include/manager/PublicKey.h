// The device's public key for secure JSON-RPC calls. Reading it from the
// device ("Security.getEncryptInfo") belongs to the request framework; until
// that is built the key comes from a source the host (or a test) installs,
// and without one every secure call is refused.
#pragma once

#include <string>

class CPublicKey {
public:
    using Source = int (*)(long loginHandle, std::string& modulus, std::string& exponent, unsigned int& ability,
                           int waitTime);
    // Negative when no key can be had.
    static int GetEncryptInfo(long loginHandle, std::string& modulus, std::string& exponent, unsigned int& ability,
                              int waitTime);
    static void SetSource(Source source);
};
