// Message dispatch by header data type, and the pre-shared-key message:
// what the initiator sends, what the responder checks, takes over and answers.
#include "MikeyMessage.h"

#include "KeyAgreement.h"
#include "StreamRuv/PrintLog.h"

#include <openssl/crypto.h>

namespace Velkor {
namespace StreamRuv {

// ---- a message kind without key exchange ----

int CMikeyMessage::ParseResponse(CKeyAgreement*)
{
    SRLOG(SRLOG_ERR, "param is unsupport!\n");
    return 0;
}

void CMikeyMessage::setOffer(CKeyAgreement*) { SRLOG(SRLOG_ERR, "setOffer unsupport!\n"); }

CMikeyMessage* CMikeyMessage::BuildResponse(CKeyAgreement*)
{
    SRLOG(SRLOG_ERR, "param is unsupport!\n");
    return nullptr;
}

bool CMikeyMessage::Authenticate(CKeyAgreement*)
{
    SRLOG(SRLOG_ERR, "param is unsupport!\n");
    // True means "not authentic", so a message kind without key exchange is refused.
    return true;
}

int CMikeyMessage::KeyAgreementType() const
{
    SRLOG(SRLOG_ERR, "param is unsupport!\n");
    return -1;
}

// Splits the bytes into payloads first and then picks the class from the data type in the header.
// The logged flag changes log output, not the result. The caller owns the message returned; on
// failure the payloads are deleted here.
CMikeyMessage* CMikeyMessage::dispatch(const unsigned char* raw, int length, bool logged)
{
    std::list<CMikeyPayload*> payloads;
    if (raw != nullptr && length > 0)
        CMikeyPayloads::parse(MIKEYPAYLOAD_HDR, raw, length, payloads);
    if (payloads.empty()) {
        if (logged)
            SRLOG(SRLOG_INFO, "No payloads\n");
        else
            SRLOG(SRLOG_ERR, "message is NULL\n");
        return nullptr;
    }
    // The header has to be the first payload, because the data type that selects the class is read
    // from it.
    CMikeyPayloadHDR* hdr = payloads.front()->Type() == MIKEYPAYLOAD_HDR
                                ? static_cast<CMikeyPayloadHDR*>(payloads.front())
                                : nullptr;
    CMikeyMessage* message = nullptr;
    if (hdr == nullptr) {
        SRLOG(SRLOG_ERR, logged ? "No header in the payload\n" : "message is not standard!\n");
    } else if (hdr->DataType() == 0 || hdr->DataType() == 1) {
        // Types 0 and 1 are the offer and the answer of a pre-shared-key exchange. Type 6 below
        // gets the base class, whose Authenticate refuses it.
        message = new CMikeyMessagePSK;
    } else if (hdr->DataType() == 6) {
        message = new CMikeyMessage;
    } else if (logged) {
        SRLOG(SRLOG_ERR, "Unimplemented type of message in INVITE\n");
    }
    if (message == nullptr) {
        for (CMikeyPayload* p : payloads)
            delete p;
        return nullptr;
    }
    // The new message has an empty list, so after the swap it owns the payloads and the local list
    // holds none.
    message->m_payloads.swap(payloads);
    message->set_raw_message(std::vector<unsigned char>(raw, raw + length));
    return message;
}

CMikeyMessage* CMikeyMessage::parse(const unsigned char* raw, int length) { return dispatch(raw, length, true); }
CMikeyMessage* CMikeyMessage::Create(const unsigned char* raw, int length) { return dispatch(raw, length, false); }

CMikeyMessage* CMikeyMessage::Create(CKeyAgreementPSK* ka, int encrAlg, int macAlg)
{
    return new CMikeyMessagePSK(ka, encrAlg, macAlg);
}

// Looks at the first payload alone. The result 0 for a missing header is also the value that
// stands for "no ID chosen" in the agreement.
unsigned int CMikeyMessage::GetCSBId()
{
    CMikeyPayload* first = firstPayload();
    return first && first->Type() == MIKEYPAYLOAD_HDR ? static_cast<CMikeyPayloadHDR*>(first)->CSBId() : 0;
}

// Gives -1 without a header. That includes an offer after setOffer, which removes the header, so
// IsInitiatorMessage is then false as well.
int CMikeyMessage::GetType() const
{
    const CMikeyPayload* hdr = ExtractPayload(MIKEYPAYLOAD_HDR);
    return hdr ? static_cast<const CMikeyPayloadHDR*>(hdr)->DataType() : -1;
}

// ---- pre-shared-key message ----

namespace {

// A wrong kind of agreement is a programming error, not bad input, so the process ends. A null
// pointer takes the same path, as dynamic_cast passes null through.
CKeyAgreementPSK* Psk(CKeyAgreement* ka)
{
    CKeyAgreementPSK* psk = dynamic_cast<CKeyAgreementPSK*>(ka);
    if (psk == nullptr) {
        SRLOG(SRLOG_ERR, "not a pre-shared-key agreement\n");
        std::abort();
    }
    return psk;
}

CMikeyCsIdMapSRTP MapOf(const CKeyAgreement* ka) { return ka->CsIdMap() ? *ka->CsIdMap() : CMikeyCsIdMapSRTP(); }

} // namespace

// Builds a complete offer. The agreement must already hold the pre-shared key, the TGK and the
// streams. The order matters: header, time stamp, policies and RAND come first, because the keys
// depend on some of them and the KEMAC must close the message.
CMikeyMessagePSK::CMikeyMessagePSK(CKeyAgreementPSK* ka, int encrAlg, int macAlg)
{
    if (ka->CSBId() == 0) {
        unsigned char id[4];
        MikeyRandom(id, 4);
        // First byte highest: 01 02 03 04 gives 0x01020304. An ID that is already set is kept.
        ka->SetCSBId(uint32_t(id[0]) << 24 | uint32_t(id[1]) << 16 | uint32_t(id[2]) << 8 | id[3]);
    }
    AddPayload(new CMikeyPayloadHDR(0, 1, 0, ka->CSBId(), ka->CsNum(), ka->GetCsIdMapType(), MapOf(ka)));
    CMikeyPayloadT* t = new CMikeyPayloadT;
    AddPayload(t);
    add_policy_payload(ka);
    ka->SetSentTs(t->GetTimeStamp());
    CMikeyPayloadRAND* rand = new CMikeyPayloadRAND;
    AddPayload(rand);
    // The transport keys are derived with the RAND, so it must be in the agreement before
    // derive_trans_keys runs.
    ka->SetRand(rand->RandData(), rand->RandLength());
    std::vector<unsigned char> encrKey, iv;
    derive_trans_keys(ka, encrKey, iv, encrAlg, macAlg, t->GetTimeStamp());
    // The TGK travels as a key data payload, which is serialised into plain and then encrypted
    // inside the KEMAC.
    CMikeyPayloadKeyData keyData(KEYDATA_TYPE_TGK, ka->Tgk(), int(ka->TgkLength()));
    std::vector<unsigned char> plain(size_t(keyData.Length()));
    keyData.WriteData(plain.data(), keyData.Length());
    AddKemacPayload(plain.data(), int(plain.size()), encrKey.data(), iv.data(), ka->m_auth_key.data(), encrAlg,
                    macAlg, false);
    // The serialised TGK and the encryption key are not needed any more. The authentication key
    // belongs to the agreement and stays there.
    OPENSSL_cleanse(plain.data(), plain.size());
    OPENSSL_cleanse(encrKey.data(), encrKey.size());
}

bool CMikeyMessagePSK::IsInitiatorMessage() const { return GetType() == 0; }
bool CMikeyMessagePSK::IsResponderMessage() const { return GetType() == 1; }

// Returns true on failure. An offer is checked by its KEMAC and an answer by its verification
// payload; any other data type is refused.
bool CMikeyMessagePSK::Authenticate(CKeyAgreement* base)
{
    CKeyAgreementPSK* ka = Psk(base);
    // An initiator still has the RAND of its own offer, so its answer may come without one. A new
    // responder agreement has none and takes it from the offer.
    if (ka->RandLength() == 0) {
        CMikeyPayloadRAND* rand = static_cast<CMikeyPayloadRAND*>(ExtractPayload(MIKEYPAYLOAD_RAND));
        if (rand == nullptr) {
            SRLOG(SRLOG_ERR, "mikey message no find rand payload!\n");
            return true;
        }
        ka->SetRand(rand->RandData(), rand->RandLength());
    }
    const int type = GetType();
    if (type == 0) {
        // The KEMAC must be last because its MAC covers what stands before it; a payload after it
        // would not be authenticated.
        if (lastPayload() == nullptr || lastPayload()->Type() != MIKEYPAYLOAD_KEMAC) {
            SRLOG(SRLOG_ERR, "payload->Type() = %d invalid!\n", lastPayload() ? lastPayload()->Type() : 0);
            return true;
        }
        // Must happen before VerifyKemac, as the CSB ID goes into the derivation of the transport
        // keys.
        ka->SetCSBId(GetCSBId());
        if (!VerifyKemac(ka, false)) {
            SRLOG(SRLOG_ERR, "VerifyKemac error !\n");
            return true;
        }
        return false;
    }
    if (type == 1) {
        // An answer must name the exchange this side started; here the ID is compared and not
        // taken over.
        if (ka->CSBId() != GetCSBId()) {
            SRLOG(SRLOG_ERR, "CSB ID is not macth!\n");
            return true;
        }
        if (!VerifyV(ka)) {
            SRLOG(SRLOG_ERR, "VerifyV error !\n");
            return true;
        }
        return false;
    }
    return true;
}

// Moves the content of an offer into the agreement, removing the header, time stamp and RAND
// payloads as it goes. Call it after Authenticate has accepted the message. An early return leaves
// m_offer_taken false, which the caller checks through OfferTaken.
void CMikeyMessagePSK::setOffer(CKeyAgreement* base)
{
    CKeyAgreementPSK* ka = Psk(base);
    m_offer_taken = false;
    CMikeyPayloadHDR* hdr = static_cast<CMikeyPayloadHDR*>(ExtractPayload(MIKEYPAYLOAD_HDR));
    if (hdr == nullptr) {
        SRLOG(SRLOG_ERR, "error\n");
        return;
    }
    if (hdr->DataType() != 0) {
        SRLOG(SRLOG_ERR, " error\n");
        return;
    }
    ka->SetCsNum(uint8_t(hdr->CsNum()));
    ka->SetCSBId(hdr->CSBId());
    ka->m_v = hdr->V();
    if (hdr->CsIdMapType() != 0 && hdr->CsIdMapType() != 7) {
        SRLOG(SRLOG_ERR, " error\n");
        return;
    }
    ka->SetCsIdMap(hdr->CsIdMap());
    ka->SetCsIdMapType(uint8_t(hdr->CsIdMapType()));
    // The header must not be used from here on, so its fields are copied out above.
    remove(hdr);
    CMikeyPayloadT* t = static_cast<CMikeyPayloadT*>(ExtractPayload(MIKEYPAYLOAD_T));
    if (t == nullptr) {
        SRLOG(SRLOG_ERR, " error\n");
        return;
    }
    t->checkOffset(0);
    ka->m_initiator_ts = t->GetTimeStamp();
    remove(t);
    add_policyTo_ka(ka);
    if (CMikeyPayloadRAND* rand = static_cast<CMikeyPayloadRAND*>(ExtractPayload(MIKEYPAYLOAD_RAND))) {
        ka->SetRand(rand->RandData(), rand->RandLength());
        remove(rand);
    } else {
        SRLOG(SRLOG_ERR, "plRand is null \n");
    }
    CMikeyPayloadKEMAC* kemac = static_cast<CMikeyPayloadKEMAC*>(ExtractPayload(MIKEYPAYLOAD_KEMAC));
    if (kemac == nullptr) {
        SRLOG(SRLOG_ERR, "kemac is null \n");
        return;
    }
    ka->m_mac_alg = kemac->MacAlg();
    std::vector<unsigned char> encrKey, iv;
    // Both ends must derive from the initiator's time stamp; another value would give a different
    // iv and the TGK would not decrypt.
    if (!derive_trans_keys(ka, encrKey, iv, kemac->EncrAlg(), kemac->MacAlg(), ka->m_initiator_ts))
        return;
    // The decrypted payloads form a container of their own, deleted at the end. The key data
    // points into it, so SetTgk has to run before that.
    CMikeyPayloads* content = kemac->decodePayloads(MIKEYPAYLOAD_KEYDATA, encrKey.data(), int(encrKey.size()),
                                                    iv.data());
    OPENSSL_cleanse(encrKey.data(), encrKey.size());
    CMikeyPayload* first = content->firstPayload();
    if (first != nullptr && first->Type() == MIKEYPAYLOAD_KEYDATA) {
        CMikeyPayloadKeyData* keyData = static_cast<CMikeyPayloadKeyData*>(first);
        ka->SetTgk(keyData->KeyData(), unsigned(keyData->KeyDataLength()));
        // A key data payload with zero bytes of key does not count as an agreed key.
        m_offer_taken = keyData->KeyDataLength() > 0;
    } else {
        SRLOG(SRLOG_ERR, "keyData is null \n");
    }
    delete content;
}

// Called on the offer but reads from the agreement, because setOffer has already removed the
// offer's header and time stamp. The authentication key is wiped on both paths, so one accepted
// offer yields one answer. Null means that the offer did not ask for an answer.
CMikeyMessage* CMikeyMessagePSK::BuildResponse(CKeyAgreement* base)
{
    CKeyAgreementPSK* ka = Psk(base);
    if (ka->m_v == 0) {
        OPENSSL_cleanse(ka->m_auth_key.data(), ka->m_auth_key.size());
        ka->m_auth_key.clear();
        return nullptr;
    }
    CMikeyMessage* response = new CMikeyMessage;
    response->AddPayload(new CMikeyPayloadHDR(1, 0, 0, ka->CSBId(), ka->CsNum(), ka->GetCsIdMapType(), MapOf(ka)));
    response->AddPayload(new CMikeyPayloadT);
    // The MAC takes in the initiator's time stamp, which ties the answer to that offer. It has to
    // be added last, after the payloads it covers.
    response->AddVPayload(ka->m_mac_alg, ka->m_initiator_ts, ka->m_auth_key.data(), unsigned(ka->m_auth_key.size()));
    OPENSSL_cleanse(ka->m_auth_key.data(), ka->m_auth_key.size());
    ka->m_auth_key.clear();
    return response;
}

// Returns 0 on every path, so the result does not tell whether the map was taken over.
int CMikeyMessagePSK::ParseResponse(CKeyAgreement* ka)
{
    CMikeyPayloadHDR* hdr = static_cast<CMikeyPayloadHDR*>(ExtractPayload(MIKEYPAYLOAD_HDR));
    if (hdr == nullptr) {
        SRLOG(SRLOG_ERR, "parse response no find hdr!\n");
        return 0;
    }
    if (hdr->DataType() != 1 || hdr->CsIdMapType() != 0)
        return 0;
    SRLOG(SRLOG_ERR, " SetCsIdMap\n");
    ka->SetCsIdMap(hdr->CsIdMap());
    remove(hdr);
    add_policyTo_ka(ka);
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
