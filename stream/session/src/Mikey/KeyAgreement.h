/*
 * Holds what both ends of one exchange must share before traffic keys can be derived. A message
 * object writes the RAND, CSB ID, map and policies into the agreement, either while it builds an
 * offer or while it takes one over; the key derivation then reads them together with the TGK. The
 * base class keeps what does not depend on how the peers know each other, and the pre-shared-key
 * class adds the secret and the keys that protect the MIKEY message itself. The classes hold no
 * mutex, so callers must serialise access.
 */
#pragma once
// The state and cryptography of one MIKEY pre-shared-key exchange: TGK,
// RAND, CSB ID, security policies and crypto-session map, the MIKEY PRF
// with the keys derived through it, and AES in counter mode.

#include "MikeyPayload.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamRuv {

// Declared only, because the agreement just holds pointers to messages. The constructor and
// destructor of CKeyAgreement are therefore defined outside this header, where the type is
// complete, as unique_ptr must be able to delete it.
class CMikeyMessage;

// RFC 3830 4.1.2 PRF. A key is cut in 32-byte pieces; the last piece is
// length mod 32 bytes (a whole 32 only for a key of exactly 32 bytes), so
// a key of 64, 96, ... bytes ends in an empty piece — kept as peers do.
void prf(const unsigned char* inkey, unsigned int inkeyLength, const unsigned char* label, unsigned int labelLength,
         unsigned char* out, unsigned int outLength);
void p(const unsigned char* s, unsigned int sLength, const unsigned char* label, unsigned int labelLength,
       unsigned int m, unsigned char* out);

// m_key is a raw pointer, so a member-wise copy would leave two objects sharing one key; copying
// is deleted for that reason.
class CAES {
public:
    CAES() = default;
    CAES(const unsigned char* key, int keyBytes);
    ~CAES();
    CAES(const CAES&) = delete;
    CAES& operator=(const CAES&) = delete;

    void set_encrypt_key(const unsigned char* key, int bits);
    void encrypt(const unsigned char* in16, unsigned char* out16) const;
    // Counter blocks: the first 14 bytes of iv, then a 16-bit block index from 0.
    void get_ctr_cipher_stream(unsigned char* out, unsigned int length, const unsigned char* iv) const;
    // Counter mode XORs the data with the cipher stream, so the same call also decrypts. The
    // 16-bit index covers 65536 blocks of 16 bytes, which is 1048576 bytes under one iv; a longer
    // input would run out of distinct blocks.
    void ctr_encrypt(const unsigned char* in, unsigned int length, unsigned char* out, const unsigned char* iv) const;

private:
    struct Key;
    Key* m_key = nullptr;
};

// One parameter of a policy, not a whole policy: entries with the same policyNo and protType
// belong together, and type tells them apart in a lookup.
struct CPolicyType {
    uint8_t policyNo;
    uint8_t protType;
    uint8_t type;
    uint8_t length;
    std::vector<unsigned char> value;
};

extern const unsigned char s_default_srtp_policys[13];

enum { KEY_DERIV_TEK, KEY_DERIV_SALT, KEY_DERIV_TRANS_ENCR, KEY_DERIV_TRANS_SALT, KEY_DERIV_TRANS_AUTH,
       KEY_DERIV_ENCR, KEY_DERIV_AUTH };

class CKeyAgreement {
public:
    CKeyAgreement();
    virtual ~CKeyAgreement();
    CKeyAgreement(const CKeyAgreement&) = delete;
    CKeyAgreement& operator=(const CKeyAgreement&) = delete;
    virtual int Type() const = 0;
    // Zero counts as "not chosen yet": the constructor of an offer then draws a random ID, while a
    // responder takes over the ID from the received header.
    virtual void SetCSBId(unsigned int csbId) { m_csb_id = csbId; }
    virtual const char* GetMemObjectType() const { return "KeyAgreement"; }
    virtual CMikeyMessage* CreateMikeyMessage() = 0;

    // GenerateTgk passes null with just a length, so null has to remain an accepted argument here.
    void SetTgk(const unsigned char* tgk, unsigned int length);
    const unsigned char* Tgk() const { return m_tgk.data(); }
    unsigned int TgkLength() const { return unsigned(m_tgk.size()); }
    // The length must not be negative, and rand must not point into m_rand, since assign does not
    // accept a range from the vector itself.
    void SetRand(const unsigned char* rand, int length) { m_rand.assign(rand, rand + length); }
    const unsigned char* Rand() const { return m_rand.empty() ? nullptr : m_rand.data(); }
    // Zero means that no RAND is set yet; Authenticate uses this to decide whether to take the one
    // in the message.
    int RandLength() const { return int(m_rand.size()); }
    unsigned int CSBId() const { return m_csb_id; }

    // Takes ownership. The pointer from InitiatorData stays valid until another message is set or
    // the agreement is destroyed.
    void SetInitiatorData(CMikeyMessage* message);
    CMikeyMessage* InitiatorData() const { return m_initiator.get(); }
    void SetResponderData(CMikeyMessage* message);
    CMikeyMessage* ResponderData() const { return m_responder.get(); }
    void SetAuthError(const std::string& text) { m_auth_error = text; }
    const std::string& AuthError() const { return m_auth_error; }

    // The agreement needs its own copy: setOffer passes the map that sits inside the header
    // payload and removes that payload soon after.
    void SetCsIdMap(const CMikeyCsIdMapSRTP& map);
    const CMikeyCsIdMapSRTP* CsIdMap() const { return m_map.get(); }
    unsigned char CsNum() const { return m_cs_num; }
    void SetCsNum(unsigned char n) { m_cs_num = n; }
    void SetCsIdMapType(unsigned char type) { m_map_type = type; }
    unsigned char GetCsIdMapType() const { return m_map_type; }
    void AddSrtpStream(unsigned int ssrc, unsigned int roc, unsigned char policyNo, unsigned char csId);
    // generateTEK reads 0 as "no such stream", so 0 cannot serve as the ID of a real crypto
    // session.
    unsigned char GetSrtpCsId(unsigned int ssrc) const;
    unsigned int GetSrtpRoc(unsigned int ssrc) const;
    unsigned char FindPolicyNo(unsigned int ssrc) const;
    void SetSrtpStreamSsrc(unsigned int ssrc, unsigned char csId);
    void SetSrtpStreamRoc(unsigned int roc, unsigned char csId);

    void SetPolicyParamType(unsigned char policyNo, unsigned char protType, unsigned char type, unsigned char length,
                            const unsigned char* value);
    unsigned char SetPolicyParamType(unsigned char protType, unsigned char type, unsigned char length,
                                     const unsigned char* value);
    unsigned char SetDefaultPolicy(unsigned char protType);
    const CPolicyType* GetPolicyParamType(unsigned char policyNo, unsigned char protType, unsigned char type) const;
    unsigned char GetPolicyParamTypeValue(unsigned char policyNo, unsigned char protType, unsigned char type) const;
    const std::list<CPolicyType>& Policies() const { return m_policies; }

    bool GenTek(unsigned char csId, unsigned char* out, unsigned int length) const;
    bool GenSalt(unsigned char csId, unsigned char* out, unsigned int length) const;
    bool GenEncr(unsigned char csId, unsigned char* out, unsigned int length) const;
    bool GenAuth(unsigned char csId, unsigned char* out, unsigned int length) const;
    bool key_deriv(unsigned char csId, unsigned int csbId, const unsigned char* inkey, unsigned int inkeyLength,
                   unsigned char* out, unsigned int outLength, int kind) const;

protected:
    unsigned char newPolicyNo() const;

    std::list<CPolicyType> m_policies;
    std::vector<unsigned char> m_tgk;
    std::vector<unsigned char> m_rand;
    unsigned int m_csb_id = 0;
    std::unique_ptr<CMikeyCsIdMapSRTP> m_map;
    unsigned char m_cs_num = 0;
    std::string m_auth_error;
    unsigned char m_map_type = 0;
    std::unique_ptr<CMikeyMessage> m_initiator;
    std::unique_ptr<CMikeyMessage> m_responder;
};

class CKeyAgreementPSK : public CKeyAgreement {
public:
    CKeyAgreementPSK() = default;
    CKeyAgreementPSK(const unsigned char* psk, int length) { SetPSK(psk, length); }
    ~CKeyAgreementPSK() override;
    // Not the key exchange type given to setMikeyConfig, where pre-shared key is 0;
    // CMikeyMessagePSK returns the same 1 from KeyAgreementType.
    int Type() const override { return 1; }
    CMikeyMessage* CreateMikeyMessage() override;

    void SetPSK(const unsigned char* psk, int length) { m_psk.assign(psk, psk + length); }
    const unsigned char* GetPSK() const { return m_psk.data(); }
    int GetPSKLength() const { return int(m_psk.size()); }
    void GenerateTgk(unsigned int length) { SetTgk(nullptr, length); }
    bool GenTranspEncrKey(unsigned char* out, int length) const;
    bool GenTranspSaltKey(unsigned char* out, int length) const;
    bool GenTranspAuthKey(unsigned char* out, int length) const;
    unsigned long long SentTs() const { return m_sent_ts; }
    void SetSentTs(unsigned long long ts) { m_sent_ts = ts; }

    unsigned long long m_initiator_ts = 0;  // as received by the responder
    std::vector<unsigned char> m_auth_key;  // transport authentication key
    // Copied from the offer's KEMAC, so that the answer is authenticated with the algorithm the
    // initiator chose.
    int m_mac_alg = 0;
    // Copied from the offer's header; 0 makes BuildResponse return null instead of an answer.
    int m_v = 0;

private:
    std::vector<unsigned char> m_psk;
    unsigned long long m_sent_ts = 0;
};

// Random bytes from the cryptographic generator; a failing generator ends
// the process, as no key may come from a weaker source.
void MikeyRandom(unsigned char* out, int length);

} // namespace StreamRuv
} // namespace Velkor
