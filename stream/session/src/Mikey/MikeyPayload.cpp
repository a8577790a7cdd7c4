/*
 * Converts MIKEY payloads between objects and wire bytes. On receipt, parsePayload picks a class
 * by payload code and hands it the bytes that are left; the receiving constructor asks Receive for
 * the fixed minimum, checks the lengths found inside before it copies, and ends in Finish or
 * Reject. Finish marks where the next payload begins, and parsePayload turns a rejected object
 * into a null pointer. To send, a caller takes Length, supplies a buffer of that size and calls
 * WriteData, which must be told the same length or the process aborts. Multi-byte numbers are
 * big-endian in both directions.
 */
#include "MikeyPayload.h"
#include "Infra/ConsoleLog.h"

#include "StreamRuv/PrintLog.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/time.h>

namespace Velkor {
namespace StreamRuv {

namespace {

// Big-endian read: bytes 01 02 03 04 give 0x01020304. The first byte is widened to uint32_t before
// the shift because a plain int would overflow into its sign bit for values from 0x80 up. The
// caller must have checked that four bytes remain.
uint32_t Get32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// memcpy that accepts an empty source (an empty vector has no data pointer).
void Copy(unsigned char* out, const unsigned char* in, size_t length)
{
    if (length > 0)
        std::memcpy(out, in, length);
}

// Inverse of Get32: writes the most significant byte first and needs four writable bytes.
void Put32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Built payloads are written by this library alone: a wrong length is a
// programming error, not something received data can cause.
void CheckLength(int expect, int length)
{
    // Constructors also use this to refuse an unsupported algorithm or type: they call it only
    // once the value is known to differ from the supported one, so that call always aborts and the
    // logged "length" is then the bad value.
    if (expect != length) {
        SRLOG(SRLOG_ERR, "MIKEY payload written with length %d, not %d\n", expect, length);
        std::abort();
    }
}

const char* DataTypeName(int type)
{
    // The index is the data type value, so the order of the names matters. A received header can
    // hold any value from 0 to 255, hence the range test before indexing.
    static const char* const names[] = {"<Pre-shared>", "<PS ver msg>", "<Public key>", "<PK ver msg>",
                                        "<D-H init>",   "<D-H resp>",   "<Error>",      "<DHHMAC init>",
                                        "<DHHMAC resp>", "<RSA-R I_MSG>", "<RSA-R R_MSG>"};
    return type >= 0 && type <= 10 ? names[type] : "<unknown>";
}

const char* PrfName(int prf)
{
    // Indexed by the PRF number. The header field has seven bits, so a received value can reach
    // 127 and must be range checked before the lookup.
    static const char* const names[] = {"<MIKEY-1>", "<MIKEY-256>", "<MIKEY-384>", "<MIKEY-512>"};
    return prf >= 0 && prf <= 3 ? names[prf] : "<unknown>";
}

} // namespace

// Taking long long lets 32-bit unsigned values such as an SSRC print without turning negative. The
// longest 64-bit value needs 20 characters plus the terminator, well within the buffer.
std::string itoa(long long value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", value);
    return text;
}

// Two lower-case digits per byte, so 0x0A becomes "0a". Null gives an empty string, which the
// KEMAC dump relies on because MacData returns null when there is no MAC.
std::string binToHex(const unsigned char* data, int length)
{
    std::string text;
    if (data == nullptr)
        return text;
    // Two digits and the terminator that snprintf writes.
    char hex[3];
    for (int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof(hex), "%02x", data[i]);
        text += hex;
    }
    return text;
}

// First step of the receiving constructors. After a false return the constructor must stop at
// once, since not even the fixed fields can be read; m_end then stays null.
bool CMikeyPayload::Receive(const unsigned char* start, int lengthLimit, int need)
{
    m_received = true;
    m_start = start;
    if (start == nullptr || lengthLimit < need)
        return Reject();
    // Byte 0 names the following payload in the payloads that are chained. The header begins with
    // its version instead, so its constructor overwrites this value from byte 2.
    m_next_type = start[0];
    return true;
}

// ---- crypto-session map ----

CMikeyCsIdMapSRTP::CMikeyCsIdMapSRTP(const unsigned char* data, int length)
{
    // Takes whole 9-byte entries only: policy number at 0, SSRC at 1, ROC at 5. A trailing
    // fragment shorter than 9 bytes is ignored, and null data gives an empty map.
    for (int at = 0; data != nullptr && at + 9 <= length; at += 9)
        m_cs.emplace_back(data[at], Get32(data + at + 1), Get32(data + at + 5));
}

// A csId of 0 appends a new stream, which gets the next free ID. Any other csId overwrites the
// existing entry at that 1-based position, and one beyond the end changes nothing.
void CMikeyCsIdMapSRTP::AddStream(unsigned int ssrc, unsigned int roc, unsigned char policyNo, unsigned char csId)
{
    if (csId == 0)
        m_cs.emplace_back(policyNo, ssrc, roc);
    else if (csId <= m_cs.size())
        m_cs[csId - 1] = CMikeySRTPCS(policyNo, ssrc, roc);
}

// IDs are positions plus one, so the entry at index 0 has ID 1 and 0 is free to mean "not found".
// The search stops after 255 entries because a larger ID would not fit the return type. With
// duplicate SSRCs the first entry wins.
unsigned char CMikeyCsIdMapSRTP::FindCsID(unsigned int ssrc) const
{
    for (size_t i = 0; i < m_cs.size() && i < 255; ++i)
        if (m_cs[i].ssrc == ssrc)
            return uint8_t(i + 1);
    return 0;
}

// Returns 0 for an unknown SSRC, which is also a valid policy number; call FindCsID first when the
// two cases must be told apart.
unsigned char CMikeyCsIdMapSRTP::FindPolicyNo(unsigned int ssrc) const
{
    const unsigned char id = FindCsID(ssrc);
    return id ? m_cs[id - 1].policyNo : 0;
}

// As with the policy number, 0 means either an unknown SSRC or a stream whose ROC is 0.
unsigned int CMikeyCsIdMapSRTP::FindROC(unsigned int ssrc) const
{
    const unsigned char id = FindCsID(ssrc);
    return id ? m_cs[id - 1].roc : 0;
}

// Changes an existing entry only; an ID of 0 or past the end is ignored, so no stream is ever
// added here.
void CMikeyCsIdMapSRTP::SetSsrc(unsigned int ssrc, unsigned char csId)
{
    if (csId >= 1 && csId <= m_cs.size())
        m_cs[csId - 1].ssrc = ssrc;
}

void CMikeyCsIdMapSRTP::SetRoc(unsigned int roc, unsigned char csId)
{
    if (csId >= 1 && csId <= m_cs.size())
        m_cs[csId - 1].roc = roc;
}

// Accepts a buffer larger than needed, unlike the payload writers, which demand an exact length.
// Only Length() bytes are written; the rest of the buffer is left as it was.
void CMikeyCsIdMapSRTP::WriteData(unsigned char* out, int expectLength) const
{
    if (expectLength < Length())
        CheckLength(expectLength, Length());
    for (const CMikeySRTPCS& cs : m_cs) {
        out[0] = cs.policyNo;
        Put32(out + 1, cs.ssrc);
        Put32(out + 5, cs.roc);
        out += 9;
    }
}

std::string CMikeyCsIdMapSRTP::DebugDump() const
{
    std::string text;
    for (size_t i = 0; i < m_cs.size(); ++i)
        text += "csId: <" + itoa(long(i + 1)) + ">\n   policyNo: <" + itoa(m_cs[i].policyNo) +
                ">\n   SSRC: <" + itoa(m_cs[i].ssrc) + ">\n   ROC: <" + itoa(m_cs[i].roc) + ">\n\n";
    SRLOG(SRLOG_INFO, "\n%s\n", text.c_str());
    return text;
}

// ---- header ----

CMikeyPayloadHDR::CMikeyPayloadHDR(int dataType, int v, int prfFunc, unsigned int csbId, int nCs, int mapType,
                                   const CMikeyCsIdMapSRTP& map)
    : CMikeyPayload(MIKEYPAYLOAD_HDR), m_data_type(dataType), m_v(v), m_prf(prfFunc), m_csb_id(csbId),
      m_cs_num(nCs), m_map_type(mapType), m_map(map)
{
}

// Reads the 10 fixed bytes first, because the size of the stream map that follows is known only
// from the count in byte 8.
CMikeyPayloadHDR::CMikeyPayloadHDR(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_HDR)
{
    if (!Receive(p, limit, 10))
        return;
    m_version = p[0];
    m_data_type = p[1];
    m_next_type = p[2];
    // Byte 3 is shared: the top bit is V and the low seven bits are the PRF. For example 0x81
    // gives V 1 and PRF 1.
    m_v = p[3] >> 7;
    m_prf = p[3] & 0x7F;
    m_csb_id = Get32(p + 4);
    m_cs_num = p[8];
    m_map_type = p[9];
    // Each stream takes 9 bytes, so a header announcing 2 streams needs 28. The test comes before
    // the map is read because the map constructor trusts the length it is given.
    if (limit < 10 + 9 * m_cs_num) {
        Reject();
        return;
    }
    m_map = CMikeyCsIdMapSRTP(p + 10, 9 * m_cs_num);
    Finish(10 + 9 * m_cs_num);
}

void CMikeyPayloadHDR::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_version);
    out[1] = uint8_t(m_data_type);
    out[2] = uint8_t(m_next_type);
    // Packs V back into the top bit: V 1 with PRF 0 gives 128. V has to be 0 or 1, as a larger
    // value would be cut off by the conversion to one byte.
    out[3] = uint8_t(m_v * 128 + (m_prf & 127));
    Put32(out + 4, m_csb_id);
    out[8] = uint8_t(m_cs_num);
    out[9] = uint8_t(m_map_type);
    m_map.WriteData(out + 10, m_map.Length());
}

std::string CMikeyPayloadHDR::DebugDump()
{
    const std::string text = "MikeyPayloadHDR: version=<" + itoa(m_version) + "> datatype=" +
                             DataTypeName(m_data_type) + " next_payload=" + itoa(m_next_type) +
                             " V=" + itoa(m_v) + " PRF_func=" + PrfName(m_prf) + " CSB_id=<" + itoa(m_csb_id) +
                             ">" + " #CS=<" + itoa(m_cs_num) + " CS ID map type=" +
                             (m_map_type == 0 ? std::string("<SRTP-ID>")
                                              : "<unknown (" + itoa(m_map_type) + ")>") +
                             "\n";
    SRLOG(SRLOG_INFO, "%s\n", text.c_str());
    return text + m_map.DebugDump();
}

// ---- KEMAC ----

CMikeyPayloadKEMAC::CMikeyPayloadKEMAC(int encrAlg, int encrDataLength, const unsigned char* encrData, int macAlg,
                                       const unsigned char* mac)
    : CMikeyPayload(MIKEYPAYLOAD_KEMAC), m_encr_alg(encrAlg),
      m_encr_data(encrData, encrData + (encrData ? encrDataLength : 0)), m_mac_alg(macAlg)
{
    // Only "no MAC" and HMAC-SHA1-160 can be built, because Length and WriteData know no other MAC
    // size.
    if (macAlg != MIKEY_MAC_NULL && macAlg != MIKEY_MAC_HMAC_SHA1_160)
        CheckLength(macAlg, MIKEY_MAC_HMAC_SHA1_160);
    // A null mac leaves 20 zero bytes in place. AddKemacPayload depends on this: the MAC covers
    // the serialised payload, so it can only be computed after the object exists and is then
    // stored through SetMac.
    if (mac != nullptr)
        SetMac(mac);
    Velkor::Infra::printDiagnostic(6, "%s:%d this %p m_encr_data_length %d\n", "Src/Protocol/Mikey/Payload/MikeyPayloadKEMAC", 29,
                                   static_cast<void*>(this), encrDataLength);
}

// Layout: next payload, encryption algorithm, two length bytes, n data bytes, MAC algorithm, then
// 20 MAC bytes if there is a MAC. With n = 32 that makes 37 bytes without a MAC and 57 with one.
CMikeyPayloadKEMAC::CMikeyPayloadKEMAC(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_KEMAC)
{
    if (!Receive(p, limit, 5))
        return;
    m_encr_alg = p[1];
    const int n = p[2] << 8 | p[3];
    // Guarantees that the n data bytes and the MAC algorithm byte behind them are present. The MAC
    // itself is checked further down, since its presence depends on that byte.
    if (limit < 5 + n) {
        Reject();
        return;
    }
    m_encr_data.assign(p + 4, p + 4 + n);
    m_mac_alg = p[4 + n];
    if (m_mac_alg == MIKEY_MAC_NULL) {
        Finish(5 + n);
    } else if (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160 && limit >= 25 + n) {
        std::memcpy(m_mac, p + 5 + n, 20);
        Finish(25 + n);
    } else {
        // Reached for an unknown MAC algorithm and also for an HMAC whose 20 bytes are not all
        // there.
        Reject();
    }
}

int CMikeyPayloadKEMAC::Length() const
{
    return 5 + int(m_encr_data.size()) + (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160 ? 20 : 0);
}

// Does nothing unless the payload was created with the HMAC algorithm, so a MAC cannot be attached
// afterwards to a payload declared without one.
void CMikeyPayloadKEMAC::SetMac(const unsigned char* mac)
{
    if (mac != nullptr && m_mac_alg == MIKEY_MAC_HMAC_SHA1_160)
        std::memcpy(m_mac, mac, 20);
}

void CMikeyPayloadKEMAC::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    const int n = int(m_encr_data.size());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_encr_alg);
    // The length field has 16 bits, so the encrypted data must not exceed 65535 bytes.
    out[2] = uint8_t(n >> 8);
    out[3] = uint8_t(n);
    Copy(out + 4, m_encr_data.data(), size_t(n));
    out[4 + n] = uint8_t(m_mac_alg);
    if (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160)
        std::memcpy(out + 5 + n, m_mac, 20);
}

std::string CMikeyPayloadKEMAC::DebugDump()
{
    const std::string text = "MikeyPayloadKEMAC: encrAlgValue=<" + itoa(m_encr_alg) + "> encrDataLengthValue=<" +
                             itoa(long(m_encr_data.size())) + "> encrDataPtr=<" +
                             binToHex(m_encr_data.data(), int(m_encr_data.size())) + "> macAlgValue=<" +
                             itoa(m_mac_alg) + "> macDataPtr=<" + binToHex(MacData(), 20) + ">";
    SRLOG(SRLOG_INFO, "%s\n", text.c_str());
    return text;
}

// ---- key data ----

CMikeyPayloadKeyData::CMikeyPayloadKeyData(int type, const unsigned char* keyData, int keyDataLength)
    : CMikeyPayload(MIKEYPAYLOAD_KEYDATA), m_key_type(type), m_key(keyData, keyData + keyDataLength)
{
    // A payload built here can only carry a TGK, whereas the receiving constructor keeps whatever
    // type the sender gave.
    if (type != KEYDATA_TYPE_TGK)
        CheckLength(type, KEYDATA_TYPE_TGK);
}

CMikeyPayloadKeyData::CMikeyPayloadKeyData(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_KEYDATA)
{
    if (p == nullptr)
        SRLOG(SRLOG_ERR, "CMikeyPayloadKeyData: input param is NULL\n");
    if (!Receive(p, limit, 4)) {
        Velkor::Infra::printDiagnostic(2, "%s:%d,len =%d\n", "Src/Protocol/Mikey/Payload/MikeyPayloadKeyData", 65, limit);
        return;
    }
    // The type sits in the high four bits and the key validity kind in the low four: 0x20 would
    // read as type 2 with validity 0.
    m_key_type = p[1] >> 4;
    const int n = p[2] << 8 | p[3];
    // Only keys without validity data are accepted. Other kinds would put further bytes after the
    // key, which this class does not store and its Length would not count.
    if ((p[1] & 0x0F) != KV_DATA_VALUE_NULL || limit < 4 + n) {
        Reject();
        return;
    }
    m_key.assign(p + 4, p + 4 + n);
    Finish(4 + n);
}

void CMikeyPayloadKeyData::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    const int n = int(m_key.size());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_key_type << 4 | KV_DATA_VALUE_NULL);
    out[2] = uint8_t(n >> 8);
    out[3] = uint8_t(n);
    Copy(out + 4, m_key.data(), size_t(n));
}

std::string CMikeyPayloadKeyData::DebugDump()
{
    // Never the key bytes.
    const std::string text = "MikeyPayloadKeyData: nextPayloadType=<" + itoa(m_next_type) + "> type=<" +
                             itoa(m_key_type) + "> keyDataLen=<" + itoa(long(m_key.size())) +
                             "> saltDataLen=<0> kvPtr_type=<NULL> not include kv data,according RFC3830,section 6.13";
    SRLOG(SRLOG_INFO, "%s \n", text.c_str());
    return text;
}

// ---- RAND ----

CMikeyPayloadRAND::CMikeyPayloadRAND() : CMikeyPayload(MIKEYPAYLOAD_RAND), m_rand(16)
{
    // The process stops rather than carry on with a RAND that is not random.
    if (RAND_bytes(m_rand.data(), 16) != 1) {
        SRLOG(SRLOG_ERR, "RAND_bytes failed\n");
        std::abort();
    }
}

CMikeyPayloadRAND::CMikeyPayloadRAND(int length, const unsigned char* data)
    : CMikeyPayload(MIKEYPAYLOAD_RAND), m_rand(data, data + length)
{
}

CMikeyPayloadRAND::CMikeyPayloadRAND(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_RAND)
{
    if (p == nullptr)
        SRLOG(SRLOG_ERR, "CMikeyPayloadRAND: input param is NULL \n");
    if (!Receive(p, limit, 2))
        return;
    // The length is a single byte, so a received RAND has at most 255 bytes. Zero is accepted and
    // leaves an empty vector.
    const int n = p[1];
    if (limit < 2 + n) {
        Reject();
        return;
    }
    m_rand.assign(p + 2, p + 2 + n);
    Finish(2 + n);
}

void CMikeyPayloadRAND::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_rand.size());
    Copy(out + 2, m_rand.data(), m_rand.size());
}

std::string CMikeyPayloadRAND::DebugDump()
{
    // Sized for the longest received RAND: 255 bytes make 510 hex digits, and the labels and
    // numbers add fewer than 80 characters. Longer text would be truncated by snprintf.
    char text[600];
    std::snprintf(text, sizeof(text), "MikeyPayloadRAND: nextPayloadType=<%d> randLengthValue=<%d> randDataPtr=<%s>\n",
                  m_next_type, RandLength(), binToHex(m_rand.data(), RandLength()).c_str());
    SRLOG(SRLOG_INFO, "%s", text);
    return text;
}

// ---- SP ----

CMikeyPayloadSP::CMikeyPayloadSP(unsigned char policyNo, unsigned char protType)
    : CMikeyPayload(MIKEYPAYLOAD_SP), m_policy_no(policyNo), m_prot_type(protType)
{
}

CMikeyPayloadSP::CMikeyPayloadSP(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_SP)
{
    if (!Receive(p, limit, 5))
        return;
    m_policy_no = p[1];
    m_prot_type = p[2];
    // Total size of the parameters behind the five fixed bytes, not their number.
    const int total = p[3] << 8 | p[4];
    if (limit < 5 + total) {
        Reject();
        return;
    }
    // Walks type, length, value triples. With a total of 6, two one-byte parameters start at
    // offsets 5 and 8, and the loop ends at 11.
    for (int at = 5; at < 5 + total;) {
        // The first half must come first: it proves that the length byte at + 1 lies inside the
        // payload before the second half reads it.
        if (at + 2 > 5 + total || at + 2 + p[at + 1] > 5 + total) {
            Reject();
            return;
        }
        // Going through the same method as the building side keeps m_param_length a true sum of
        // what is stored, which the comparison after the loop needs.
        AddMikeyPolicyParam(p[at], p[at + 1], p + at + 2);
        at += 2 + p[at + 1];
    }
    // A type given twice leaves one parameter, so the total no longer matches.
    if (m_param_length != total) {
        Reject();
        return;
    }
    Finish(5 + total);
}

// Keeps at most one parameter per type: an older one is removed and the new one goes to the end of
// the list. The value must hold length bytes and must not point into the parameter being replaced,
// which is gone before the copy is made.
void CMikeyPayloadSP::AddMikeyPolicyParam(unsigned char type, unsigned char length, const unsigned char* value)
{
    delete_policy_param(type);
    m_params.push_back(CMikeyPolicyParam{type, length, std::vector<unsigned char>(value, value + length)});
    // The two extra bytes are the type and length fields, so a one-byte value adds 3.
    m_param_length += length + 2;
}

// Undoes exactly what the insertion added to m_param_length. Leaving after the first match is
// enough because types are unique, and needed because erase invalidates the iterator. An absent
// type is ignored.
void CMikeyPayloadSP::delete_policy_param(unsigned char type)
{
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it->type == type) {
            m_param_length -= it->length + 2;
            m_params.erase(it);
            return;
        }
    }
}

// Null means that the policy does not set this type. The pointer refers into the list and dies
// with the parameter, for instance when the same type is added again.
const CMikeyPolicyParam* CMikeyPayloadSP::GetParameterType(unsigned char type) const
{
    for (const CMikeyPolicyParam& param : m_params)
        if (param.type == type)
            return &param;
    return nullptr;
}

void CMikeyPayloadSP::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_next_type);
    out[1] = m_policy_no;
    out[2] = m_prot_type;
    // Two bytes for the total, which WriteData takes from the running sum instead of adding up the
    // list again.
    out[3] = uint8_t(m_param_length >> 8);
    out[4] = uint8_t(m_param_length);
    out += 5;
    for (const CMikeyPolicyParam& param : m_params) {
        out[0] = param.type;
        out[1] = param.length;
        Copy(out + 2, param.value.data(), param.length);
        out += 2 + param.length;
    }
}

std::string CMikeyPayloadSP::DebugDump()
{
    std::string text = "MikeyPayloadSP: next_payload<" + itoa(m_next_type) + "> policyNo: <" + itoa(m_policy_no) +
                       "> protType: <" + itoa(m_prot_type) + ">\n";
    for (const CMikeyPolicyParam& param : m_params)
        text += "type: <" + itoa(param.type) + "> value: <" + binToHex(param.value.data(), param.length) + ">\n";
    SRLOG(SRLOG_INFO, "\n%s", text.c_str());
    return text;
}

// ---- T ----

CMikeyPayloadT::CMikeyPayloadT() : CMikeyPayload(MIKEYPAYLOAD_T)
{
    struct timeval tv;
    struct timezone tz = {};
    ::gettimeofday(&tv, &tz);
    const uint32_t seconds = uint32_t(uint64_t(tv.tv_sec) + 60 * int64_t(tz.tz_minuteswest) + 2208988800ULL);
    // Scales microseconds to units of 1/2^32 second; the factor is 2^32 / 10^6. Half a second,
    // 500000, becomes 2147483648, and the largest input, 999999, still fits in 32 bits.
    const uint32_t fraction = uint32_t(double(tv.tv_usec) * 4294.967296);
    // NTP layout: whole seconds in the upper half, fraction in the lower half.
    m_ts = uint64_t(seconds) << 32 | fraction;
}

// A counter is cut to 32 bits because only four bytes of it are sent; the stored value then equals
// what the receiver reads.
CMikeyPayloadT::CMikeyPayloadT(int tsType, unsigned long long value)
    : CMikeyPayload(MIKEYPAYLOAD_T), m_ts_type(tsType), m_ts(tsType == MIKEY_TS_COUNTER ? value & 0xFFFFFFFFULL : value)
{
    if (tsType < 0 || tsType > MIKEY_TS_COUNTER)
        CheckLength(tsType, MIKEY_TS_COUNTER);
}

CMikeyPayloadT::CMikeyPayloadT(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_T)
{
    if (p == nullptr)
        SRLOG(SRLOG_ERR, "construction input param is null\n");
    if (!Receive(p, limit, 2))
        return;
    m_ts_type = p[1];
    // Must precede the use of Length, which would treat an unknown type as a 10-byte NTP payload.
    if (m_ts_type > MIKEY_TS_COUNTER) {
        SRLOG(SRLOG_ERR, "error type: %d\n", m_ts_type);
        Reject();
        return;
    }
    // Length already depends on the type just read: 6 bytes for a counter, 10 for an NTP time.
    if (limit < Length()) {
        Reject();
        return;
    }
    m_ts = m_ts_type == MIKEY_TS_COUNTER ? Get32(p + 2) : uint64_t(Get32(p + 2)) << 32 | Get32(p + 6);
    Finish(Length());
}

void CMikeyPayloadT::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_ts_type);
    if (m_ts_type == MIKEY_TS_COUNTER) {
        Put32(out + 2, uint32_t(m_ts));
    } else {
        Put32(out + 2, uint32_t(m_ts >> 32));
        Put32(out + 6, uint32_t(m_ts));
    }
}

// The subtraction wraps in unsigned arithmetic and the cast restores the sign: 5 minus 7 gives -2.
// For NTP times the unit is 1/2^32 second, so a lead of one second is 4294967296.
long long CMikeyPayloadT::offset(int, unsigned long long value) const { return (long long)(m_ts - value); }

bool CMikeyPayloadT::checkOffset(unsigned long long) const
{
    if (m_ts_type == MIKEY_TS_NTP_UTC || m_ts_type == MIKEY_TS_NTP)
        return true;
    if (m_ts_type == MIKEY_TS_COUNTER)
        SRLOG(SRLOG_WARN, "Cannot compute a time offset with a counter ts\n");
    else
        SRLOG(SRLOG_WARN, "Unknown type of time stamp in T payload\n");
    return false;
}

std::string CMikeyPayloadT::DebugDump()
{
    char text[160];
    std::snprintf(text, sizeof(text), "CMikeyPayloadT: NextPayloadType=<%d> m_ts_type type=<%d> m_ts=<%llu>\n",
                  m_next_type, m_ts_type, m_ts);
    SRLOG(SRLOG_INFO, "%s", text);
    return text;
}

// ---- V ----

CMikeyPayloadV::CMikeyPayloadV(int macAlg, const unsigned char* mac) : CMikeyPayload(MIKEYPAYLOAD_V), m_mac_alg(macAlg)
{
    if (macAlg != MIKEY_MAC_NULL && macAlg != MIKEY_MAC_HMAC_SHA1_160)
        CheckLength(macAlg, MIKEY_MAC_HMAC_SHA1_160);
    if (mac != nullptr)
        SetMac(mac);
}

CMikeyPayloadV::CMikeyPayloadV(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_V)
{
    if (p == nullptr)
        SRLOG(SRLOG_ERR, "CMikeyPayloadV::CMikeyPayloadV null pointer\n");
    if (!Receive(p, limit, 2))
        return;
    m_mac_alg = p[1];
    // The algorithm is tested first because Length counts any unknown algorithm as having no MAC,
    // and would let a payload of just two bytes through.
    if (m_mac_alg > MIKEY_MAC_HMAC_SHA1_160 || limit < Length()) {
        Reject();
        return;
    }
    if (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160)
        std::memcpy(m_mac, p + 2, 20);
    Finish(Length());
}

// Copies the 20 bytes whatever the algorithm is, but VerData and WriteData expose them only for
// HMAC-SHA1-160.
void CMikeyPayloadV::SetMac(const unsigned char* mac)
{
    if (mac != nullptr)
        std::memcpy(m_mac, mac, 20);
}

void CMikeyPayloadV::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_mac_alg);
    if (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160)
        std::memcpy(out + 2, m_mac, 20);
}

std::string CMikeyPayloadV::DebugDump()
{
    char text[200];
    if (m_mac_alg == MIKEY_MAC_HMAC_SHA1_160)
        std::snprintf(text, sizeof(text), "CMikeyPayloadV m_mac_alg<%d>  m_ver_data<%s>\n", m_mac_alg,
                      binToHex(m_mac, 20).c_str());
    else
        std::snprintf(text, sizeof(text), "CMikeyPayloadV m_mac_alg<%d>  m_ver_data<NULL>\n", m_mac_alg);
    SRLOG(SRLOG_INFO, "%s", text);
    return text;
}

// ---- ERR ----

CMikeyPayloadERR::CMikeyPayloadERR(int errorType) : CMikeyPayload(MIKEYPAYLOAD_ERR), m_error(errorType) {}

// Fixed size of 4 bytes; the last two are skipped on reading and written as zero.
CMikeyPayloadERR::CMikeyPayloadERR(const unsigned char* p, int limit) : CMikeyPayload(MIKEYPAYLOAD_ERR)
{
    if (!Receive(p, limit, 4)) {
        SRLOG(SRLOG_ERR, "Given data is too short to form a ERR Payload\n");
        return;
    }
    m_error = p[1];
    Finish(4);
}

void CMikeyPayloadERR::WriteData(unsigned char* out, int expectLength)
{
    CheckLength(expectLength, Length());
    out[0] = uint8_t(m_next_type);
    out[1] = uint8_t(m_error);
    out[2] = 0;
    out[3] = 0;
}

// The caller owns the returned object and must delete it. Null covers a code without a case, the
// end-of-chain code and bytes that the constructor rejected, so a non-null result has been read
// completely.
CMikeyPayload* parsePayload(int code, const unsigned char* start, int lengthLimit)
{
    CMikeyPayload* payload = nullptr;
    switch (code) {
    case MIKEYPAYLOAD_HDR: payload = new CMikeyPayloadHDR(start, lengthLimit); break;
    case MIKEYPAYLOAD_KEMAC: payload = new CMikeyPayloadKEMAC(start, lengthLimit); break;
    case MIKEYPAYLOAD_T: payload = new CMikeyPayloadT(start, lengthLimit); break;
    case MIKEYPAYLOAD_V: payload = new CMikeyPayloadV(start, lengthLimit); break;
    case MIKEYPAYLOAD_SP: payload = new CMikeyPayloadSP(start, lengthLimit); break;
    case MIKEYPAYLOAD_RAND: payload = new CMikeyPayloadRAND(start, lengthLimit); break;
    case MIKEYPAYLOAD_KEYDATA: payload = new CMikeyPayloadKeyData(start, lengthLimit); break;
    case MIKEYPAYLOAD_LAST_PAYLOAD: SRLOG(SRLOG_ERR, "MIKEYPAYLOAD_LAST_PAYLOAD:!!\n"); return nullptr;
    default: SRLOG(SRLOG_ERR, "PlayType not support!!!\n"); return nullptr;
    }
    // Constructors cannot return a failure, so they leave it in the rejected flag, and this is
    // where it is collected.
    if (payload->Rejected()) {
        delete payload;
        return nullptr;
    }
    return payload;
}

} // namespace StreamRuv
} // namespace Velkor
