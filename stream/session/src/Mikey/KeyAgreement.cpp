/*
 * Derives the keys of a MIKEY exchange and keeps the state they come from. Each Gen method passes
 * a secret, either m_tgk or m_psk, to key_deriv, which builds a label from a constant, the ids and
 * m_rand and hands it to prf; prf in turn is built on p and Hmac. Derivation fails while m_rand is
 * empty, so that must be filled first. Separately, the class holds the SRTP stream map, which must
 * exist before streams are looked up, and a list of policy parameters with defaults to fall back
 * on. CAES supplies a counter-mode key stream on top of single-block AES.
 */
#include "KeyAgreement.h"

#include "MikeyMessage.h"
#include "StreamRuv/PrintLog.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

// The index is the parameter type: SetDefaultPolicy stores entry n under type n, and
// GetPolicyParamTypeValue answers with entry n when nothing usable is stored. Both write the
// bounds as plain numbers (13 and 12), so a change of size must reach them too.
const unsigned char s_default_srtp_policys[13] = {1, 16, 1, 20, 14, 0, 0, 1, 1, 0, 1, 10, 0};

namespace {

// Indexed by the kind argument of key_deriv, so the order must match the KEY_DERIV_ values and
// KEY_DERIV_AUTH must not exceed 6.
const uint32_t kDerivConstants[7] = {0x2AD01C64, 0x39A2C14B, 0x150533E1, 0x29B88916,
                                     0x2D22AC75, 0x15798CEF, 0x1B5C7973};

// HMAC-SHA-1 of a followed by b.
void Hmac(const unsigned char* key, unsigned keyLength, const unsigned char* a, unsigned aLength,
          const unsigned char* b, unsigned bLength, unsigned char out[20])
{
    // Joining the inputs in a copy also lets out be the same buffer as a, which p relies on when
    // it advances its chain in place.
    std::vector<unsigned char> input(a, a + aLength);
    input.insert(input.end(), b, b + bLength);
    // An empty vector may give a null data(), so a zero-length key is replaced by a valid pointer.
    // Its byte is not read, as the length passed is 0.
    static const unsigned char none = 0;
    unsigned int length = 20;
    HMAC(EVP_sha1(), keyLength ? key : &none, int(keyLength), input.data(), input.size(), out, &length);
}

} // namespace

// Aborts the process when the generator fails, so callers never go on with unfilled bytes. A
// length of zero or less does nothing.
void MikeyRandom(unsigned char* out, int length)
{
    if (length > 0 && RAND_bytes(out, length) != 1) {
        SRLOG(SRLOG_ERR, "RAND_bytes failed\n");
        std::abort();
    }
}

// Expands one piece of key into m blocks of 20 bytes, so out needs room for 20 * m. The chain
// value a starts as the HMAC of the label and is hashed again before each later block; block i is
// the HMAC of the current a followed by the label.
void p(const unsigned char* s, unsigned int sLength, const unsigned char* label, unsigned int labelLength,
       unsigned int m, unsigned char* out)
{
    unsigned char a[20];
    Hmac(s, sLength, label, labelLength, nullptr, 0, a);
    for (unsigned i = 0; i < m; ++i) {
        if (i > 0)
            Hmac(s, sLength, a, 20, nullptr, 0, a);
        Hmac(s, sLength, a, 20, label, labelLength, out + 20 * i);
    }
}

void prf(const unsigned char* inkey, unsigned int inkeyLength, const unsigned char* label, unsigned int labelLength,
         unsigned char* out, unsigned int outLength)
{
    // The blocks are XORed into out, so it has to start at zero.
    std::memset(out, 0, outLength);
    // With no key bytes n would be 0 and n - 1 would wrap around, so out is left as zeros.
    if (inkeyLength == 0)
        return;
    // Rounds up to whole HMAC outputs: 30 bytes wanted gives m = 49 / 20 = 2, so p fills 40 bytes
    // and mix uses the first 30.
    const unsigned m = (outLength + 19) / 20;
    std::vector<unsigned char> block(20 * m);
    const unsigned n = (inkeyLength + 31) / 32;
    auto mix = [&](const unsigned char* piece, unsigned length) {
        p(piece, length, label, labelLength, m, block.data());
        for (unsigned i = 0; i < outLength; ++i)
            out[i] ^= block[i];
    };
    for (unsigned i = 0; i + 1 < n; ++i)
        mix(inkey + 32 * i, 32);
    mix(inkey + 32 * (n - 1), inkeyLength == 32 ? 32 : inkeyLength % 32);
}

// ---- AES ----

// The expanded key lives in an OpenSSL cipher context set up for single
// blocks (ECB, no padding).
struct CAES::Key {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Key() { EVP_CIPHER_CTX_free(ctx); }
};

CAES::CAES(const unsigned char* key, int keyBytes) { set_encrypt_key(key, keyBytes * 8); }

CAES::~CAES() { delete m_key; }

// The context is created on the first call and reused when a new key is set. Any size other than
// 256 or 192 bits selects AES-128, which reads 16 key bytes.
void CAES::set_encrypt_key(const unsigned char* key, int bits)
{
    if (m_key == nullptr)
        m_key = new Key;
    const EVP_CIPHER* cipher = bits == 256 ? EVP_aes_256_ecb() : bits == 192 ? EVP_aes_192_ecb() : EVP_aes_128_ecb();
    EVP_EncryptInit_ex(m_key->ctx, cipher, nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(m_key->ctx, 0);
}

// A full ECB block in gives a full block out with nothing held back, so no final call is needed
// and the context is ready for the next block. Although const, this works through the shared
// context, so two threads must not use one CAES at once.
void CAES::encrypt(const unsigned char* in16, unsigned char* out16) const
{
    int length = 16;
    EVP_EncryptUpdate(m_key->ctx, out16, &length, in16, 16);
}

// Encrypts successive counter blocks: 14 bytes from iv, then the block index in two bytes, high
// byte first. The index repeats after 65536 blocks, so one iv gives 1 MiB of distinct stream.
void CAES::get_ctr_cipher_stream(unsigned char* out, unsigned int length, const unsigned char* iv) const
{
    unsigned char counter[16], block[16];
    std::memcpy(counter, iv, 14);
    for (unsigned index = 0, done = 0; done < length; ++index) {
        counter[14] = uint8_t(index >> 8);
        counter[15] = uint8_t(index);
        encrypt(counter, block);
        // The last block may be cut short: a length of 20 takes 16 bytes, then 4.
        const unsigned take = length - done < 16 ? length - done : 16;
        std::memcpy(out + done, block, take);
        done += take;
    }
}

// XOR undoes itself, so the same call with the same iv also decrypts. The stream is complete
// before out is written, so in and out may be the same buffer.
void CAES::ctr_encrypt(const unsigned char* in, unsigned int length, unsigned char* out, const unsigned char* iv) const
{
    std::vector<unsigned char> stream(length);
    get_ctr_cipher_stream(stream.data(), length, iv);
    for (unsigned i = 0; i < length; ++i)
        out[i] = in[i] ^ stream[i];
}

// ---- key agreement ----

CKeyAgreement::CKeyAgreement() = default;

CKeyAgreement::~CKeyAgreement()
{
    // Keys do not outlive the exchange in freed memory.
    OPENSSL_cleanse(m_tgk.data(), m_tgk.size());
}

void CKeyAgreement::SetTgk(const unsigned char* tgk, unsigned int length)
{
    // Wiped before assign, which may free the old storage or leave old bytes beyond a shorter new
    // length.
    OPENSSL_cleanse(m_tgk.data(), m_tgk.size());
    m_tgk.assign(length, 0);
    // A null tgk asks for a random key of the given length.
    if (tgk && length > 0)
        std::memcpy(m_tgk.data(), tgk, length);
    else
        MikeyRandom(m_tgk.data(), int(length));
}

// Takes ownership of the message and releases the one held before, as does SetResponderData.
void CKeyAgreement::SetInitiatorData(CMikeyMessage* message) { m_initiator.reset(message); }
void CKeyAgreement::SetResponderData(CMikeyMessage* message) { m_responder.reset(message); }

// Stores a copy, so the caller's map can change or go away afterwards. m_cs_num is not updated
// here.
void CKeyAgreement::SetCsIdMap(const CMikeyCsIdMapSRTP& map) { m_map.reset(new CMikeyCsIdMapSRTP(map)); }

void CKeyAgreement::AddSrtpStream(unsigned int ssrc, unsigned int roc, unsigned char policyNo, unsigned char csId)
{
    if (!m_map)
        m_map.reset(new CMikeyCsIdMapSRTP);
    m_map->AddStream(ssrc, roc, policyNo, csId);
    // Only streams added with csId 0 are counted; those that bring their own id leave m_cs_num as
    // it was.
    if (csId == 0)
        ++m_cs_num;
}

// Makes the calling method log and return answer when there is no map yet. The void setters pass
// an empty argument, which becomes a bare return.
#define NEED_MAP(answer)                                  \
    if (!m_map) {                                         \
        SRLOG(SRLOG_ERR, "m_csId_map is NULL\n");         \
        return answer;                                    \
    }

unsigned char CKeyAgreement::GetSrtpCsId(unsigned int ssrc) const { NEED_MAP(255) return m_map->FindCsID(ssrc); }
unsigned int CKeyAgreement::GetSrtpRoc(unsigned int ssrc) const { NEED_MAP(0xFFFFFFFF) return m_map->FindROC(ssrc); }
unsigned char CKeyAgreement::FindPolicyNo(unsigned int ssrc) const { NEED_MAP(255) return m_map->FindPolicyNo(ssrc); }
void CKeyAgreement::SetSrtpStreamSsrc(unsigned int ssrc, unsigned char csId) { NEED_MAP() m_map->SetSsrc(ssrc, csId); }
void CKeyAgreement::SetSrtpStreamRoc(unsigned int roc, unsigned char csId) { NEED_MAP() m_map->SetRoc(roc, csId); }

// Keeps at most one entry per policyNo, protType and type by removing the old one before
// appending. value must point to length readable bytes, which are copied.
void CKeyAgreement::SetPolicyParamType(unsigned char policyNo, unsigned char protType, unsigned char type,
                                       unsigned char length, const unsigned char* value)
{
    for (auto it = m_policies.begin(); it != m_policies.end(); ++it) {
        if (it->policyNo == policyNo && it->protType == protType && it->type == type) {
            m_policies.erase(it);
            // The erase invalidates the iterator, so the loop must stop here; one match is all
            // there can be.
            break;
        }
    }
    m_policies.push_back(CPolicyType{policyNo, protType, type, length,
                                     std::vector<unsigned char>(value, value + length)});
}

// Finds the lowest number no stored policy uses: with 0, 1 and 3 taken it gives 2. Nothing is
// reserved until an entry with that number is stored. 255 means 0 to 254 are all taken.
unsigned char CKeyAgreement::newPolicyNo() const
{
    for (unsigned number = 0; number < 255; ++number) {
        bool used = false;
        for (const CPolicyType& policy : m_policies)
            used = used || policy.policyNo == number;
        if (!used)
            return uint8_t(number);
    }
    return 255;
}

unsigned char CKeyAgreement::SetPolicyParamType(unsigned char protType, unsigned char type, unsigned char length,
                                                const unsigned char* value)
{
    const unsigned char number = newPolicyNo();
    SetPolicyParamType(number, protType, type, length, value);
    return number;
}

unsigned char CKeyAgreement::SetDefaultPolicy(unsigned char protType)
{
    if (protType != MIKEY_PROTO_SRTP) {
        SRLOG(SRLOG_ERR, "not support proto type : %d\n", protType);
        std::abort();
    }
    // Fetched once before the loop, because the first stored parameter marks the number as used
    // and a fresh call each time would scatter the 13 parameters over different policies.
    const unsigned char number = newPolicyNo();
    for (unsigned char type = 0; type < 13; ++type)
        SetPolicyParamType(number, protType, type, 1, &s_default_srtp_policys[type]);
    return number;
}

// The pointer refers to the stored entry, so it must not be kept across a later
// SetPolicyParamType.
const CPolicyType* CKeyAgreement::GetPolicyParamType(unsigned char policyNo, unsigned char protType,
                                                     unsigned char type) const
{
    for (const CPolicyType& policy : m_policies)
        if (policy.policyNo == policyNo && policy.protType == protType && policy.type == type)
            return &policy;
    return nullptr;
}

unsigned char CKeyAgreement::GetPolicyParamTypeValue(unsigned char policyNo, unsigned char protType,
                                                     unsigned char type) const
{
    const CPolicyType* policy = GetPolicyParamType(policyNo, protType, type);
    // Only one-byte values can be returned here; an entry of another length falls through to the
    // default, just like a missing one.
    if (policy != nullptr && policy->length == 1)
        return policy->value[0];
    if (type > 12) {
        SRLOG(SRLOG_ERR, "MIKEY_PROTO_SRTP type out of range %d", type);
        return 255;
    }
    return s_default_srtp_policys[type];
}

bool CKeyAgreement::key_deriv(unsigned char csId, unsigned int csbId, const unsigned char* inkey,
                              unsigned int inkeyLength, unsigned char* out, unsigned int outLength, int kind) const
{
    // On failure out is left untouched, so callers must check the result before using it.
    if (m_rand.empty() || kind < 0 || kind > KEY_DERIV_AUTH)
        return false;
    std::vector<unsigned char> label(9 + m_rand.size());
    const uint32_t constant = kDerivConstants[kind];
    // Numbers go in high byte first, whatever the host order: 0x2AD01C64 becomes 2A D0 1C 64. Both
    // ends must build the same label to reach the same key.
    const unsigned char head[9] = {uint8_t(constant >> 24), uint8_t(constant >> 16), uint8_t(constant >> 8),
                                   uint8_t(constant), csId, uint8_t(csbId >> 24), uint8_t(csbId >> 16),
                                   uint8_t(csbId >> 8), uint8_t(csbId)};
    std::memcpy(label.data(), head, 9);
    std::memcpy(label.data() + 9, m_rand.data(), m_rand.size());
    prf(inkey, inkeyLength, label.data(), unsigned(label.size()), out, outLength);
    return true;
}

bool CKeyAgreement::GenTek(unsigned char csId, unsigned char* out, unsigned int length) const
{
    // The four stream key methods share m_tgk and the ids; only the constant chosen by the last
    // argument keeps their results apart.
    return key_deriv(csId, m_csb_id, m_tgk.data(), TgkLength(), out, length, KEY_DERIV_TEK);
}
bool CKeyAgreement::GenSalt(unsigned char csId, unsigned char* out, unsigned int length) const
{
    return key_deriv(csId, m_csb_id, m_tgk.data(), TgkLength(), out, length, KEY_DERIV_SALT);
}
bool CKeyAgreement::GenEncr(unsigned char csId, unsigned char* out, unsigned int length) const
{
    return key_deriv(csId, m_csb_id, m_tgk.data(), TgkLength(), out, length, KEY_DERIV_ENCR);
}
bool CKeyAgreement::GenAuth(unsigned char csId, unsigned char* out, unsigned int length) const
{
    return key_deriv(csId, m_csb_id, m_tgk.data(), TgkLength(), out, length, KEY_DERIV_AUTH);
}

// ---- pre-shared key ----

CKeyAgreementPSK::~CKeyAgreementPSK()
{
    // Runs before the base destructor, which wipes m_tgk.
    OPENSSL_cleanse(m_psk.data(), m_psk.size());
    OPENSSL_cleanse(m_auth_key.data(), m_auth_key.size());
}

CMikeyMessage* CKeyAgreementPSK::CreateMikeyMessage()
{
    return CMikeyMessage::Create(this, MIKEY_ENCR_AES_CM_128, MIKEY_MAC_HMAC_SHA1_160);
}

bool CKeyAgreementPSK::GenTranspEncrKey(unsigned char* out, int length) const
{
    // The transport keys come from the pre-shared key instead of m_tgk, with the csId byte fixed
    // at 0xFF rather than naming a stream. length is cast to unsigned, so it must not be negative.
    return key_deriv(0xFF, m_csb_id, m_psk.data(), unsigned(m_psk.size()), out, unsigned(length), KEY_DERIV_TRANS_ENCR);
}
bool CKeyAgreementPSK::GenTranspSaltKey(unsigned char* out, int length) const
{
    return key_deriv(0xFF, m_csb_id, m_psk.data(), unsigned(m_psk.size()), out, unsigned(length), KEY_DERIV_TRANS_SALT);
}
bool CKeyAgreementPSK::GenTranspAuthKey(unsigned char* out, int length) const
{
    return key_deriv(0xFF, m_csb_id, m_psk.data(), unsigned(m_psk.size()), out, unsigned(length), KEY_DERIV_TRANS_AUTH);
}

} // namespace StreamRuv
} // namespace Velkor

#undef NEED_MAP
