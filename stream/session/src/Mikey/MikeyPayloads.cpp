// The payload list: chain building and reading, serialising, and the
// key-carrying operations (KEMAC encryption and MAC, V payload, policies).
#include "KeyAgreement.h"
#include "Infra/ConsoleLog.h"
#include "MikeyMessage.h"
#include "StreamRuv/PrintLog.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

// The result of HMAC-SHA1 is 20 bytes, which is the size of the MAC fields in the KEMAC and V
// payloads.
void Sha1Hmac(const unsigned char* key, int keyLength, const unsigned char* data, size_t length, unsigned char out[20])
{
    unsigned int outLength = 20;
    HMAC(EVP_sha1(), key, keyLength, data, length, out, &outLength);
}

// Writes all 8 bytes, most significant first, even for a counter that fills only the lower 4: t =
// 1 gives seven zero bytes and then 01.
void PutTs(unsigned char* out, unsigned long long t)
{
    for (int i = 0; i < 8; ++i)
        out[i] = uint8_t(t >> (56 - 8 * i));
}

} // namespace

// Keeps a private copy of the received bytes and marks it valid, so that a later MAC check runs
// over exactly what arrived and not over a rewritten form. If parsing fails the list is empty
// although the bytes are kept.
CMikeyPayloads::CMikeyPayloads(int firstCode, const unsigned char* raw, int length)
{
    if (raw == nullptr || length <= 0)
        return;
    m_raw.assign(raw, raw + length);
    m_raw_valid = true;
    parse(firstCode, m_raw.data(), length, m_payloads);
}

CMikeyPayloads::~CMikeyPayloads()
{
    for (CMikeyPayload* p : m_payloads)
        delete p;
}

// Follows the chain: each payload tells the type of the next one and, through End, where it
// starts. The result is all or nothing, and on failure everything in out is deleted, so callers
// should pass an empty list.
void CMikeyPayloads::parse(int firstCode, const unsigned char* raw, int length, std::list<CMikeyPayload*>& out)
{
    CMikeyPayload* first = parsePayload(firstCode, raw, length);
    if (first == nullptr) {
        SRLOG(SRLOG_ERR, "hdr is NULL \n");
        return;
    }
    out.push_back(first);
    const unsigned char* end = raw + length;
    const unsigned char* at = first->End();
    int code = first->NextType();
    bool whole = true;
    while (code != MIKEYPAYLOAD_LAST_PAYLOAD && at < end) {
        CMikeyPayload* payload = parsePayload(code, at, int(end - at));
        if (payload == nullptr) {
            SRLOG(SRLOG_ERR, "payload is NULL \n");
            whole = false;
            break;
        }
        // Stored before the length test so that the clean-up below also frees a payload that fails
        // it.
        out.push_back(payload);
        if (payload->End() - at != payload->Length()) {
            whole = false;
            break;
        }
        code = payload->NextType();
        at = payload->End();
    }
    // Both conditions are needed: an end marker with bytes left over, or the end of the bytes
    // while another payload is still announced, means that the message is malformed.
    if (whole && at == end && code == MIKEYPAYLOAD_LAST_PAYLOAD)
        return;
    // A chain that stops early, names a payload that is missing, or leaves
    // bytes over is refused as a whole.
    for (CMikeyPayload* p : out)
        delete p;
    out.clear();
}

// Takes ownership of p and links it by writing its type into the previous payload. The header is
// not linked because its type, -1, is no next-payload value. The cached bytes are dropped, since
// one earlier byte has changed as well.
void CMikeyPayloads::AddPayload(CMikeyPayload* p)
{
    if (p->Type() != MIKEYPAYLOAD_HDR && !m_payloads.empty())
        m_payloads.back()->SetNextType(p->Type());
    m_payloads.push_back(p);
    m_raw_valid = false;
}

// Rebuilds the cached bytes from the payload objects. The buffer is sized from the same Length
// values that are handed to each writer, so the pieces fit without gaps.
void CMikeyPayloads::compile()
{
    m_raw.assign(size_t(rawMessageLength()), 0);
    unsigned char* at = m_raw.data();
    for (CMikeyPayload* p : m_payloads) {
        p->WriteData(at, p->Length());
        at += p->Length();
    }
    m_raw_valid = true;
}

// Returns the cached bytes, building them first if the list has changed. The pointer is
// invalidated by the next rebuild, so do not hold it across changes to the list.
const unsigned char* CMikeyPayloads::rawMessageData()
{
    if (!m_raw_valid)
        compile();
    return m_raw.empty() ? nullptr : m_raw.data();
}

// Computed from the payload objects, not from the cached bytes, so it can differ from the cache
// after set_raw_message.
int CMikeyPayloads::rawMessageLength() const
{
    int length = 0;
    for (const CMikeyPayload* p : m_payloads)
        length += p->Length();
    return length;
}

// Replaces only the cached bytes; the payload objects are not parsed again. The next added or
// removed payload discards these bytes.
void CMikeyPayloads::set_raw_message(std::vector<unsigned char> raw)
{
    m_raw = std::move(raw);
    m_raw_valid = true;
}

// Finds the first payload of a type. Despite the name it stays in the list and is still owned by
// it; use remove to take it out.
CMikeyPayload* CMikeyPayloads::ExtractPayload(int code)
{
    for (CMikeyPayload* p : m_payloads)
        if (p->Type() == code)
            return p;
    return nullptr;
}

const CMikeyPayload* CMikeyPayloads::ExtractPayload(int code) const
{
    return const_cast<CMikeyPayloads*>(this)->ExtractPayload(code);
}

// Deletes p, so the caller's pointer is dead afterwards. A pointer that is not in the list is
// ignored. Dropping the cache also gives up the received bytes, so MACs over the whole message
// must be verified before anything is removed.
void CMikeyPayloads::remove(CMikeyPayload* p)
{
    for (auto it = m_payloads.begin(); it != m_payloads.end(); ++it) {
        if (*it == p) {
            m_payloads.erase(it);
            delete p;
            m_raw_valid = false;
            return;
        }
    }
}

bool CMikeyPayloads::derive_trans_keys(CKeyAgreementPSK* ka, std::vector<unsigned char>& encrKey,
                                       std::vector<unsigned char>& iv, int encrAlg, int macAlg,
                                       unsigned long long t)
{
    bool ok = true;
    encrKey.clear();
    iv.clear();
    if (encrAlg == MIKEY_ENCR_AES_CM_128) {
        encrKey.assign(16, 0);
        unsigned char salt[14];
        ok = ka->GenTranspEncrKey(encrKey.data(), 16) && ka->GenTranspSaltKey(salt, 14);
        // iv = salt XOR (0x0000 || CSB ID || t), then two zero bytes.
        unsigned char mix[14] = {0, 0};
        const unsigned csb = ka->CSBId();
        const unsigned char csbBytes[4] = {uint8_t(csb >> 24), uint8_t(csb >> 16), uint8_t(csb >> 8), uint8_t(csb)};
        // Bytes 2 to 5 take the CSB ID and bytes 6 to 13 the time. An ID of 0x01020304 puts 01 02
        // 03 04 at 2 to 5; bytes 0 and 1 stay zero, leaving the salt unchanged there.
        std::memcpy(mix + 2, csbBytes, 4);
        PutTs(mix + 6, t);
        iv.assign(16, 0);
        for (int i = 0; i < 14; ++i)
            iv[size_t(i)] = salt[i] ^ mix[i];
        OPENSSL_cleanse(salt, sizeof(salt));
        // On failure both outputs are emptied, so no partly derived key or IV reaches the caller.
        if (!ok) {
            encrKey.clear();
            iv.clear();
        }
    } else if (encrAlg != MIKEY_ENCR_NULL) {
        ok = false;
    }
    // The previous key is overwritten before clear, because clear alone would leave its bytes in
    // memory. With no MAC selected the key then stays empty.
    OPENSSL_cleanse(ka->m_auth_key.data(), ka->m_auth_key.size());
    ka->m_auth_key.clear();
    if (macAlg == MIKEY_MAC_HMAC_SHA1_160) {
        ka->m_auth_key.assign(20, 0);
        if (!ka->GenTranspAuthKey(ka->m_auth_key.data(), 20)) {
            ka->m_auth_key.clear();
            ok = false;
        }
    }
    ka->m_mac_alg = macAlg;
    return ok;
}

// Counter mode keeps the length, so the encrypted data is as long as plain; without encryption
// plain is stored unchanged. The MAC covers either this payload alone or the whole message so far,
// and in both cases stops before its own 20 bytes. For the HMAC, authKey must have 20 bytes.
void CMikeyPayloads::AddKemacPayload(const unsigned char* plain, int length, const unsigned char* encrKey,
                                     const unsigned char* iv, const unsigned char* authKey, int encrAlg, int macAlg,
                                     bool kemacOnly)
{
    std::vector<unsigned char> data(plain, plain + length);
    if (encrAlg == MIKEY_ENCR_AES_CM_128)
        CAES(encrKey, 16).ctr_encrypt(plain, unsigned(length), data.data(), iv);
    CMikeyPayloadKEMAC* kemac = new CMikeyPayloadKEMAC(encrAlg, length, data.data(), macAlg, nullptr);
    AddPayload(kemac);
    if (macAlg == MIKEY_MAC_HMAC_SHA1_160) {
        std::vector<unsigned char> input;
        if (kemacOnly) {
            input.assign(size_t(kemac->Length()), 0);
            kemac->WriteData(input.data(), kemac->Length());
            // The next-payload byte changes when another payload is appended later, so it is
            // zeroed for the MAC. VerifyKemac does the same, and the two must stay in step.
            input[0] = 0;
        } else {
            compile();
            input = m_raw;
        }
        unsigned char mac[20];
        // Leaves out the MAC field, which is the last 20 bytes because the KEMAC is the last
        // payload at this moment. With 32 encrypted bytes and kemacOnly, 37 of 57 bytes are
        // covered.
        Sha1Hmac(authKey, 20, input.data(), input.size() - 20, mac);
        kemac->SetMac(mac);
    }
    // The bytes compiled above still contain a zero MAC, so they must be rebuilt before sending.
    m_raw_valid = false;
}

// The MAC input is the message up to the MAC field, followed by the 8 bytes of t. For a message of
// 90 bytes that is 70 + 8 = 78. V has to remain the last payload, since VerifyV also strips the
// final 20 bytes.
void CMikeyPayloads::AddVPayload(int macAlg, unsigned long long t, const unsigned char* authKey,
                                 unsigned int authKeyLength)
{
    CMikeyPayloadV* v = new CMikeyPayloadV(macAlg, nullptr);
    AddPayload(v);
    if (macAlg == MIKEY_MAC_HMAC_SHA1_160) {
        compile();
        std::vector<unsigned char> input(m_raw.begin(), m_raw.end() - 20);
        input.resize(input.size() + 8);
        PutTs(input.data() + input.size() - 8, t);
        unsigned char mac[20];
        Sha1Hmac(authKey, int(authKeyLength), input.data(), input.size(), mac);
        v->SetMac(mac);
    }
    m_raw_valid = false;
}

bool CMikeyPayloads::verify_mac(CKeyAgreementPSK* ka, int macAlg, const unsigned char* receivedMac,
                                const unsigned char* data, unsigned int length) const
{
    if (macAlg != MIKEY_MAC_HMAC_SHA1_160 || receivedMac == nullptr)
        return false;  // a received message is only accepted with a MAC
    unsigned char key[20], mac[20];
    if (!ka->GenTranspAuthKey(key, 20))
        return false;
    Sha1Hmac(key, 20, data, length, mac);
    OPENSSL_cleanse(key, sizeof(key));
    // Compares in constant time, so the duration does not reveal how many leading bytes agree.
    // Only a mismatch is recorded in ka; the earlier failures just return false.
    if (CRYPTO_memcmp(mac, receivedMac, 20) != 0) {
        ka->SetAuthError("MAC mismatch.");
        SRLOG(SRLOG_ERR, "CMikeyPayloads::verify_mac error \n");
        return false;
    }
    return true;
}

// Mirrors AddKemacPayload, so kemacOnly must be the same as when the MAC was made. Without it the
// check uses the cached received bytes and has to run before add_policyTo_ka, which removes
// payloads and thereby drops them.
bool CMikeyPayloads::VerifyKemac(CKeyAgreementPSK* ka, bool kemacOnly)
{
    CMikeyPayloadKEMAC* kemac = static_cast<CMikeyPayloadKEMAC*>(ExtractPayload(MIKEYPAYLOAD_KEMAC));
    if (kemac == nullptr)
        return false;
    std::vector<unsigned char> data;
    if (kemacOnly) {
        data.assign(size_t(kemac->Length()), 0);
        kemac->WriteData(data.data(), kemac->Length());
        data[0] = 0;
    } else {
        const unsigned char* raw = rawMessageData();
        if (raw == nullptr) {
            SRLOG(SRLOG_ERR, "rawMessageData is null !\n");
            return false;
        }
        data.assign(raw, raw + m_raw.size());
    }
    // A KEMAC without a MAC can be as short as 5 bytes; the unsigned subtraction below would then
    // wrap to a huge length.
    if (data.size() < 20)
        return false;
    return verify_mac(ka, kemac->MacAlg(), kemac->MacData(), data.data(), unsigned(data.size() - 20));
}

// Rebuilds the input of AddVPayload from the received bytes: the message without its last 20
// bytes, then the time. It succeeds only if ka->SentTs() equals the t used by the sender of the V
// payload.
bool CMikeyPayloads::VerifyV(CKeyAgreementPSK* ka)
{
    CMikeyPayloadV* v = static_cast<CMikeyPayloadV*>(ExtractPayload(MIKEYPAYLOAD_V));
    if (v == nullptr)
        return false;
    const unsigned char* raw = rawMessageData();
    if (raw == nullptr) {
        SRLOG(SRLOG_ERR, "rawMessageData is null !\n");
        return false;
    }
    if (m_raw.size() < 20)
        return false;
    std::vector<unsigned char> data(raw, raw + m_raw.size() - 20);
    data.resize(data.size() + 8);
    PutTs(data.data() + data.size() - 8, ka->SentTs());
    return verify_mac(ka, v->MacAlg(), v->VerData(), data.data(), unsigned(data.size()));
}

// Groups the policies by policy number and protocol type. Entries (0,0), (0,0) and (1,0) give two
// SP payloads, the first with two parameters. Only payloads made in this call are reused, not SP
// payloads already in the list, and made holds plain references to objects the list owns.
void CMikeyPayloads::add_policy_payload(CKeyAgreement* ka)
{
    std::list<CMikeyPayloadSP*> made;
    for (const CPolicyType& policy : ka->Policies()) {
        CMikeyPayloadSP* sp = nullptr;
        for (CMikeyPayloadSP* candidate : made)
            if (candidate->GetPolicyNo() == policy.policyNo && candidate->GetProtType() == policy.protType)
                sp = candidate;
        if (sp == nullptr) {
            sp = new CMikeyPayloadSP(policy.policyNo, policy.protType);
            AddPayload(sp);
            made.push_back(sp);
        }
        sp->AddMikeyPolicyParam(policy.type, policy.length, policy.value.data());
    }
    // Parameters are added after AddPayload, so the payload lengths have changed since.
    m_raw_valid = false;
}

// Moves the policies out of the message into ka. Each SP payload is removed once read; otherwise
// the search would find the same one forever. Parameters arrive in order of type, not in the order
// they were sent.
void CMikeyPayloads::add_policyTo_ka(CKeyAgreement* ka)
{
    while (CMikeyPayloadSP* sp = static_cast<CMikeyPayloadSP*>(ExtractPayload(MIKEYPAYLOAD_SP))) {
        // An int, because an 8-bit counter would wrap at 255 and never reach the end.
        for (int type = 0; type < 256; ++type)
            if (const CMikeyPolicyParam* param = sp->GetParameterType(uint8_t(type)))
                ka->SetPolicyParamType(sp->GetPolicyNo(), sp->GetProtType(), param->type, param->length,
                                       param->value.data());
        remove(sp);
    }
}

// The caller owns the returned list, which is never null. Counter mode uses the same operation in
// both directions, so ctr_encrypt also decrypts. An AES payload without a 16-byte key and an IV
// ends in the error branch with an empty list.
CMikeyPayloads* CMikeyPayloadKEMAC::decodePayloads(int firstCode, const unsigned char* encrKey, int encrKeyLength,
                                                   const unsigned char* iv) const
{
    std::vector<unsigned char> plain(m_encr_data);
    if (m_encr_alg == MIKEY_ENCR_AES_CM_128 && encrKey != nullptr && encrKeyLength == 16 && iv != nullptr) {
        CAES(encrKey, encrKeyLength).ctr_encrypt(m_encr_data.data(), unsigned(m_encr_data.size()), plain.data(), iv);
    } else if (m_encr_alg != MIKEY_ENCR_NULL) {
        Velkor::Infra::printDiagnostic(2, " Error !!Unknown encryption algorithm\n");
        return new CMikeyPayloads;
    }
    CMikeyPayloads* list = new CMikeyPayloads(firstCode, plain.data(), int(plain.size()));
    // The list has made its own copy of the plain bytes, so wiping this working copy does not
    // affect it.
    OPENSSL_cleanse(plain.data(), plain.size());
    return list;
}

} // namespace StreamRuv
} // namespace Velkor
