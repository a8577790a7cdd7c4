#pragma once
// MIKEY pre-shared-key key exchange (RFC 3830) as the streaming side uses
// it: the server (initiator) publishes a message in the SDP "key-mgmt"
// attribute, the client (responder) authenticates it, and both then give
// the same 16-byte traffic key (TEK) for each stream SSRC. Messages cross
// this interface as base64 text without the "mikey " prefix.

namespace Velkor {
namespace StreamRuv {

class CMikeyImpl;

class CMikey {
public:
    CMikey();
    ~CMikey();
    CMikey(const CMikey&) = delete;
    CMikey& operator=(const CMikey&) = delete;

    // Type 0 (pre-shared key) only; the key is keyLength bytes, any values.
    int setMikeyConfig(int keyExchangeType, const void* key, int keyLength);
    // length: capacity of out on entry, text length + 1 on success.
    int initiatorCreateMessage(char* out, int& length);
    bool responderAuthenticate(const char* text, int length);
    int responderCreateMessage(char* out, int& length);
    bool initiatorAuthenticate(const char* text, int length);
    // 16 bytes into out for an SSRC of the agreed crypto sessions; -1 else.
    int generateTEK(unsigned int ssrc, unsigned char* out, int& length);
    int generateSalt(char* out, int& length);
    int addSender(unsigned int ssrc);
    int getMikeyState() const;
    void setMikeyState(int state);

private:
    CMikeyImpl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor
