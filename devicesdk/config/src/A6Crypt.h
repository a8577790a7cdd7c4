// The encrypted envelope of the user channel: a device that asks for it gets
// every user request AES-encrypted under a fresh session key that travels
// RSA-encrypted under the device's public key, and answers in kind.
#pragma once

#include <string>
#include <vector>

#include "Utils/AESEncryptDecrypt.h"

class afk_device_s;
struct afk_user_channel_param_s;
namespace devconfig {
struct receivedata_s;
}
using devconfig::receivedata_s;

class CA6Crypt {
public:
    // Binds one transaction: its channel record and its wait record, whose
    // request and buffer fields the envelope replaces while it is in use.
    CA6Crypt(afk_device_s* device, afk_user_channel_param_s& param, receivedata_s& wait);
    // Gives the transaction its own fields back (if Decrypt has not).
    ~CA6Crypt();
    CA6Crypt(const CA6Crypt&) = delete;
    CA6Crypt& operator=(const CA6Crypt&) = delete;

    // Wraps the request: the cipher name, CR LF, the encrypted key's length
    // (16-bit little-endian), the encrypted key, the encrypted content. The
    // reply then goes to the envelope's own incoming buffer.
    bool Encrypt(int keyWaitTime = 3000);
    // Opens the reply into the transaction's own buffer. A transaction that
    // expects no data (a change) has nothing to open.
    bool Decrypt();

private:
    void restore();

    afk_device_s* m_device;
    afk_user_channel_param_s& m_param;
    receivedata_s& m_wait;
    CAESEncryptDecrypt m_cipher;
    std::string m_outgoing;
    std::vector<char> m_incoming;
    int m_received = 0;

    bool m_bound = false;
    char* m_request = nullptr;
    int m_requestLength = 0;
    char* m_buffer = nullptr;
    int m_capacity = 0;
    int* m_returned = nullptr;
};
