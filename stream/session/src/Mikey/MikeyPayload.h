/*
 * Models each payload as an object that starts in one of two ways: from values, to be sent, or
 * from a pointer and the number of bytes left, when received. The base class keeps the read
 * position, the rejected flag and the type of the next payload, which together let a reader step
 * along a chain. Length and WriteData form a pair, and the length depends on the current contents,
 * so ask for it after the last change. Constructed objects do not raise errors on bad input; check
 * Rejected, or go through parsePayload, which does so.
 */
#pragma once
// MIKEY (RFC 3830) payloads of the pre-shared-key exchange: each writes its
// exact bytes and is read back from received bytes, checking every field
// against the bytes that remain. A payload read from bad bytes is marked
// rejected and never used.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamRuv {

enum {
    // Negative so that it can never equal a next-payload byte, which is 0 to 255: a header can
    // only be asked for explicitly as the first payload.
    MIKEYPAYLOAD_HDR = -1,
    // Ends a chain, and is also the initial next type, so the payload added last needs no special
    // treatment.
    MIKEYPAYLOAD_LAST_PAYLOAD = 0,
    MIKEYPAYLOAD_KEMAC = 1,
    MIKEYPAYLOAD_T = 5,
    MIKEYPAYLOAD_V = 9,
    MIKEYPAYLOAD_SP = 10,
    MIKEYPAYLOAD_RAND = 11,
    MIKEYPAYLOAD_ERR = 12,
    MIKEYPAYLOAD_KEYDATA = 20,
};
enum { MIKEY_PROTO_SRTP = 0, KEYDATA_TYPE_TGK = 0, KV_DATA_VALUE_NULL = 0 };
enum { MIKEY_ENCR_NULL = 0, MIKEY_ENCR_AES_CM_128 = 1, MIKEY_MAC_NULL = 0, MIKEY_MAC_HMAC_SHA1_160 = 1 };
// The counter must stay the highest value, because the T payload refuses anything above it.
enum { MIKEY_TS_NTP_UTC = 0, MIKEY_TS_NTP = 1, MIKEY_TS_COUNTER = 2 };

std::string itoa(long long value);
std::string binToHex(const unsigned char* data, int length);

class CMikeyPayload {
public:
    // Virtual because payloads are deleted through base pointers, both in parsePayload and by the
    // payload list.
    virtual ~CMikeyPayload() = default;
    // Must equal the number of bytes that WriteData writes and that reading consumes; the list
    // reader refuses a chain in which the two differ.
    virtual int Length() const = 0;
    virtual void WriteData(unsigned char* out, int expectLength) = 0;
    virtual std::string DebugDump() { return std::string(); }

    int Type() const { return m_type; }
    int NextType() const { return m_next_type; }
    void SetNextType(int type) { m_next_type = type; }
    // First byte after a payload that was read, thus the start of the next one. It points into the
    // caller's buffer and is meaningful only while that buffer lives; built and rejected payloads
    // have null here.
    const unsigned char* End() const { return m_end; }
    bool Rejected() const { return m_rejected; }

protected:
    explicit CMikeyPayload(int type) : m_type(type) {}
    // Starts reading: false (and rejected) unless `need` bytes remain.
    bool Receive(const unsigned char* start, int lengthLimit, int need);
    // Returns false so that Receive can reject and return in one statement.
    bool Reject() { m_rejected = true; return false; }
    // Called last in a successful read, once the full length is known to lie within the received
    // bytes.
    void Finish(int length) { m_end = m_start + length; }

    bool m_received = false;
    bool m_rejected = false;
    const unsigned char* m_start = nullptr;
    const unsigned char* m_end = nullptr;
    int32_t m_next_type = MIKEYPAYLOAD_LAST_PAYLOAD;
    int32_t m_type;
};

// One stream of the map, sent as 9 bytes: 1 for the policy number and 4 each for SSRC and ROC.
struct CMikeySRTPCS {
    CMikeySRTPCS(unsigned char policyNo, unsigned int ssrc, unsigned int roc)
        : policyNo(policyNo), ssrc(ssrc), roc(roc) {}
    uint8_t policyNo;
    uint32_t ssrc;
    uint32_t roc;
};

// Ordered list of streams. The ID of a stream is not stored; it is its position counted from 1, so
// the order of entries has to be preserved on both sides.
class CMikeyCsIdMapSRTP {
public:
    CMikeyCsIdMapSRTP() = default;
    CMikeyCsIdMapSRTP(const unsigned char* data, int length);

    void AddStream(unsigned int ssrc, unsigned int roc, unsigned char policyNo, unsigned char csId);
    unsigned char FindCsID(unsigned int ssrc) const;
    unsigned char FindPolicyNo(unsigned int ssrc) const;
    unsigned int FindROC(unsigned int ssrc) const;
    void SetSsrc(unsigned int ssrc, unsigned char csId);
    void SetRoc(unsigned int roc, unsigned char csId);
    int Length() const { return int(9 * m_cs.size()); }
    int Count() const { return int(m_cs.size()); }
    void WriteData(unsigned char* out, int expectLength) const;
    std::string DebugDump() const;

private:
    std::vector<CMikeySRTPCS> m_cs;
};

class CMikeyPayloadHDR : public CMikeyPayload {
public:
    CMikeyPayloadHDR(int dataType, int v, int prfFunc, unsigned int csbId, int nCs, int mapType,
                     const CMikeyCsIdMapSRTP& map);
    CMikeyPayloadHDR(const unsigned char* start, int lengthLimit);
    // Counts the entries actually in the map, while the header sends the separate m_cs_num. A
    // built header therefore needs nCs equal to map.Count(), because the reader derives the map
    // size from the number sent.
    int Length() const override { return 10 + m_map.Length(); }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;

    int DataType() const { return m_data_type; }
    int V() const { return m_v; }
    int CsNum() const { return m_cs_num; }
    unsigned int CSBId() const { return m_csb_id; }
    int CsIdMapType() const { return m_map_type; }
    // Returns a copy, so changing the result leaves the header untouched.
    CMikeyCsIdMapSRTP CsIdMap() const { return m_map; }

private:
    int m_version = 1;
    int m_data_type = 0;
    int m_v = 0;
    int m_prf = 0;
    unsigned int m_csb_id = 0;
    int m_cs_num = 0;
    int m_map_type = 0;
    CMikeyCsIdMapSRTP m_map;
};

class CMikeyPayloads;

// Holds the encrypted key material as opaque bytes plus an optional MAC. Encryption and MAC
// computation happen in CMikeyPayloads; decodePayloads turns the data back into a list.
class CMikeyPayloadKEMAC : public CMikeyPayload {
public:
    CMikeyPayloadKEMAC(int encrAlg, int encrDataLength, const unsigned char* encrData, int macAlg,
                       const unsigned char* mac);
    CMikeyPayloadKEMAC(const unsigned char* start, int lengthLimit);
    int Length() const override;
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;
    void SetMac(const unsigned char* mac);

    int EncrAlg() const { return m_encr_alg; }
    int EncrDataLength() const { return int(m_encr_data.size()); }
    const unsigned char* EncrData() const { return m_encr_data.data(); }
    int MacAlg() const { return m_mac_alg; }
    const unsigned char* MacData() const { return m_mac_alg == MIKEY_MAC_HMAC_SHA1_160 ? m_mac : nullptr; }
    // The decrypted content as a payload list (empty when it cannot be read).
    CMikeyPayloads* decodePayloads(int firstCode, const unsigned char* encrKey, int encrKeyLength,
                                   const unsigned char* iv) const;

private:
    int m_encr_alg = 0;
    std::vector<unsigned char> m_encr_data;
    int m_mac_alg = 0;
    // Meaningful only with the HMAC algorithm, and zero until SetMac or the receiving constructor
    // fills it.
    unsigned char m_mac[20] = {0};
};

// Carries one key without salt or validity data, hence the constant salt results and the plain
// length of 4 plus the key size.
class CMikeyPayloadKeyData : public CMikeyPayload {
public:
    CMikeyPayloadKeyData(int type, const unsigned char* keyData, int keyDataLength);
    CMikeyPayloadKeyData(const unsigned char* start, int lengthLimit);
    int Length() const override { return 4 + int(m_key.size()); }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;

    int KeyDataType() const { return m_key_type; }
    const unsigned char* KeyData() const { return m_key.data(); }
    int KeyDataLength() const { return int(m_key.size()); }
    const unsigned char* SaltData() const { return nullptr; }
    int SaltDataLength() const { return 0; }

private:
    int m_key_type = KEYDATA_TYPE_TGK;
    std::vector<unsigned char> m_key;
};

class CMikeyPayloadRAND : public CMikeyPayload {
public:
    CMikeyPayloadRAND();  // 16 bytes from the cryptographic generator
    // The argument order selects the meaning: length before pointer copies the given random bytes,
    // pointer before length parses a received payload. Swapping them still compiles but does
    // something else.
    CMikeyPayloadRAND(int length, const unsigned char* data);
    CMikeyPayloadRAND(const unsigned char* start, int lengthLimit);
    int Length() const override { return 2 + int(m_rand.size()); }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;
    int RandLength() const { return int(m_rand.size()); }
    const unsigned char* RandData() const { return m_rand.data(); }

private:
    std::vector<unsigned char> m_rand;
};

// The length always matches the size of value and is limited to 255 by its one-byte field.
struct CMikeyPolicyParam {
    uint8_t type;
    uint8_t length;
    std::vector<unsigned char> value;
};

// One security policy: a policy number, a protocol type and a set of parameters with at most one
// entry per type.
class CMikeyPayloadSP : public CMikeyPayload {
public:
    CMikeyPayloadSP(unsigned char policyNo, unsigned char protType);
    CMikeyPayloadSP(const unsigned char* start, int lengthLimit);
    int Length() const override { return 5 + m_param_length; }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;

    void AddMikeyPolicyParam(unsigned char type, unsigned char length, const unsigned char* value);
    void delete_policy_param(unsigned char type);
    const CMikeyPolicyParam* GetParameterType(unsigned char type) const;
    int PolicyParamNum() const { return int(m_params.size()); }
    unsigned char GetPolicyNo() const { return m_policy_no; }
    unsigned char GetProtType() const { return m_prot_type; }

private:
    uint8_t m_policy_no = 0;
    uint8_t m_prot_type = 0;
    // Sum of 2 plus the value length over all parameters. Change m_params only through the add and
    // delete methods, or Length will no longer match the bytes written.
    int m_param_length = 0;
    std::list<CMikeyPolicyParam> m_params;
};

class CMikeyPayloadT : public CMikeyPayload {
public:
    CMikeyPayloadT();  // NTP-UTC, now
    CMikeyPayloadT(int tsType, unsigned long long value);
    CMikeyPayloadT(const unsigned char* start, int lengthLimit);
    // Two leading bytes plus either a 4-byte counter or an 8-byte NTP time.
    int Length() const override { return m_ts_type == MIKEY_TS_COUNTER ? 6 : 10; }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;
    unsigned long long GetTimeStamp() const { return m_ts; }
    int TsType() const { return m_ts_type; }
    long long offset(int type, unsigned long long value) const;
    bool checkOffset(unsigned long long maxOffset) const;

private:
    int m_ts_type = MIKEY_TS_NTP_UTC;
    // For NTP types the upper 32 bits are seconds and the lower 32 the fraction; for a counter
    // only the lower 32 bits are used.
    unsigned long long m_ts = 0;
};

// Verification message: a MAC with no data of its own. What the MAC covers is decided in
// CMikeyPayloads, by AddVPayload when sending and VerifyV when receiving.
class CMikeyPayloadV : public CMikeyPayload {
public:
    CMikeyPayloadV(int macAlg, const unsigned char* mac);
    CMikeyPayloadV(const unsigned char* start, int lengthLimit);
    // Two leading bytes, plus 20 for the MAC when there is one.
    int Length() const override { return m_mac_alg == MIKEY_MAC_HMAC_SHA1_160 ? 22 : 2; }
    void WriteData(unsigned char* out, int expectLength) override;
    std::string DebugDump() override;
    void SetMac(const unsigned char* mac);
    int MacAlg() const { return m_mac_alg; }
    const unsigned char* VerData() const { return m_mac_alg == MIKEY_MAC_HMAC_SHA1_160 ? m_mac : nullptr; }

private:
    int m_mac_alg = 0;
    unsigned char m_mac[20] = {0};
};

class CMikeyPayloadERR : public CMikeyPayload {
public:
    explicit CMikeyPayloadERR(int errorType);
    CMikeyPayloadERR(const unsigned char* start, int lengthLimit);
    int Length() const override { return 4; }
    void WriteData(unsigned char* out, int expectLength) override;
    int errorType() const { return m_error; }

private:
    int m_error = 0;
};

// The payload of `code` read from received bytes, or none.
CMikeyPayload* parsePayload(int code, const unsigned char* start, int lengthLimit);

} // namespace StreamRuv
} // namespace Velkor
