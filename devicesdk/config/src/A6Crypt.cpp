#include "A6Crypt.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "ReceiveData.h"
#include "config/SecretBuffer.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/PublicKey.h"

namespace {
const size_t kIncomingSize = 2 * 1024 * 1024;
}

CA6Crypt::CA6Crypt(afk_device_s* device, afk_user_channel_param_s& param, receivedata_s& wait)
    : m_device(device), m_param(param), m_wait(wait)
{
}

CA6Crypt::~CA6Crypt()
{
    restore();
    cfgsecret::Wipe(m_incoming.data(), m_incoming.size());
}

bool CA6Crypt::Encrypt(int keyWaitTime)
{
    m_request = m_param.pText;
    m_requestLength = m_param.nValue;
    m_buffer = m_wait.data;
    m_capacity = m_wait.maxlen;
    m_returned = m_wait.datalen;
    m_bound = true;

    std::string modulus, exponent;
    unsigned int ability = 0;
    if (CPublicKey::GetEncryptInfo(reinterpret_cast<long>(m_device), modulus, exponent, ability, keyWaitTime) < 0)
        return false;
    m_cipher.setEncryptAbility(ability);
    NET_ENCRYPT_INFO sealed;
    std::string plain(m_request ? m_request : "", m_request && m_requestLength > 0 ? m_requestLength : 0);
    const int encrypted = m_cipher.EncryptData(plain, modulus, exponent, sealed);
    cfgsecret::Wipe(&plain[0], plain.size());
    if (encrypted != 0 || sealed.salt.size() > 0xFFFF) return false;
    try {
        m_incoming.assign(kIncomingSize, '\0');
    } catch (const std::bad_alloc&) {
        return false;
    }
    const uint16_t keyLength = static_cast<uint16_t>(sealed.salt.size());
    m_outgoing = sealed.cipher + "\r\n";
    m_outgoing += static_cast<char>(keyLength & 0xFF);
    m_outgoing += static_cast<char>(keyLength >> 8);
    m_outgoing += sealed.salt + sealed.content;

    m_param.pText = &m_outgoing[0];
    m_param.nValue = static_cast<int>(m_outgoing.size());
    m_param.bFlag = 1;
    m_received = 0;
    m_wait.data = m_incoming.data();
    m_wait.maxlen = static_cast<int>(m_incoming.size());
    m_wait.datalen = &m_received;
    return true;
}

bool CA6Crypt::Decrypt()
{
    bool opened = false;
    if (!m_buffer) {
        opened = true;
    } else if (m_received > 0 && static_cast<size_t>(m_received) <= m_incoming.size()) {
        std::vector<char> plain;
        if (m_cipher.DecryptData(std::string(m_incoming.data(), static_cast<size_t>(m_received)), plain)) {
            const size_t text = strnlen(plain.data(), plain.size());
            if (text > 0 && text <= static_cast<size_t>(m_capacity)) {
                memcpy(m_buffer, plain.data(), text);
                if (m_returned) *m_returned = static_cast<int>(text);
                opened = true;
            }
        }
        cfgsecret::Wipe(plain.data(), plain.size());
    }
    restore();
    return opened;
}

void CA6Crypt::restore()
{
    if (!m_bound) return;
    m_bound = false;
    m_param.pText = m_request;
    m_param.nValue = m_requestLength;
    m_param.bFlag = 0;
    m_wait.data = m_buffer;
    m_wait.maxlen = m_capacity;
    m_wait.datalen = m_returned;
}
