// "system.multiSec": another request's text, wrapped as a one-element array,
// AES-128 encrypted under a fresh session key that travels RSA-encrypted
// under the device's public key; the reply's content is decrypted and its
// first element handed to the inner request. The key comes from the peer
// unauthenticated: this hides content from listeners, nothing more.
#pragma once

#include <string>

#include "manager/Ipdu.h"

class CSecureREQ : public IREQ {
public:
    CSecureREQ() : IREQ("system.multiSec") {}
    // `inner` is not owned and must outlive the envelope.
    void SetParam(const tagReqPublicParam& pub, IPDU* inner, const std::string& modulus, const std::string& exponent,
                  unsigned int ability);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nSessionKey = 0;
    std::string m_strModulus;
    std::string m_strExponent;
    unsigned int m_nEncryptAbility = 0;
    IPDU* m_pInnerPdu = nullptr;
};
