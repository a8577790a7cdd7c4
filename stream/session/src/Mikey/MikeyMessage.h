/*
 * Models a message as an owned, ordered list of payloads beside its byte form. The container class
 * does the work common to all messages: adding and finding payloads, serialising, deriving
 * transport keys and making or checking MACs. The message classes above it add the protocol steps,
 * which read and write a key agreement passed in by the caller. A received message goes through
 * Authenticate, then setOffer, then BuildResponse, in that order.
 */
#pragma once
// A MIKEY message: its ordered payloads, the serialised bytes, and the
// operations that encrypt, authenticate and check its key-carrying parts.

#include "MikeyPayload.h"

#include <list>
#include <vector>

namespace Velkor {
namespace StreamRuv {

// Forward declarations are enough for pointers and keep this header independent of KeyAgreement.h,
// which in turn only declares CMikeyMessage.
class CKeyAgreement;
class CKeyAgreementPSK;

class CMikeyPayloads {
public:
    CMikeyPayloads() = default;
    // Parsed from received bytes (copied); empty when they do not form a chain.
    CMikeyPayloads(int firstCode, const unsigned char* raw, int length);
    // Virtual because messages are deleted through pointers to their base classes.
    virtual ~CMikeyPayloads();
    CMikeyPayloads(const CMikeyPayloads&) = delete;
    CMikeyPayloads& operator=(const CMikeyPayloads&) = delete;

    // Takes ownership, and the order of the calls is the order in the message.
    void AddPayload(CMikeyPayload* p);
    CMikeyPayloads& operator+=(CMikeyPayload* p) { AddPayload(p); return *this; }
    void compile();
    // Points into the message's own buffer, so the bytes must be used before the message is
    // deleted.
    const unsigned char* rawMessageData();
    int rawMessageLength() const;
    void set_raw_message(std::vector<unsigned char> raw);
    // Finds a payload and leaves it in the list, despite the name; null when there is none. Taking
    // it out needs a separate call to remove.
    CMikeyPayload* ExtractPayload(int code);
    const CMikeyPayload* ExtractPayload(int code) const;
    void remove(CMikeyPayload* p);
    CMikeyPayload* firstPayload() { return m_payloads.empty() ? nullptr : m_payloads.front(); }
    CMikeyPayload* lastPayload() { return m_payloads.empty() ? nullptr : m_payloads.back(); }
    bool empty() const { return m_payloads.empty(); }
    std::string DebugDump() { return std::string(); }

    // The payloads put into out belong to the caller; dispatch either hands them to a message or
    // deletes them.
    static void parse(int firstCode, const unsigned char* raw, int length, std::list<CMikeyPayload*>& out);

    // The encryption key and iv come back through the arguments, the authentication key through
    // ka->m_auth_key. RAND and CSB ID must be set in ka first.
    bool derive_trans_keys(CKeyAgreementPSK* ka, std::vector<unsigned char>& encrKey, std::vector<unsigned char>& iv,
                           int encrAlg, int macAlg, unsigned long long t);
    void AddKemacPayload(const unsigned char* plain, int length, const unsigned char* encrKey,
                         const unsigned char* iv, const unsigned char* authKey, int encrAlg, int macAlg,
                         bool kemacOnly);
    void AddVPayload(int macAlg, unsigned long long t, const unsigned char* authKey, unsigned int authKeyLength);
    // True means that the MAC matches, the reverse of Authenticate.
    bool VerifyKemac(CKeyAgreementPSK* ka, bool kemacOnly);
    bool VerifyV(CKeyAgreementPSK* ka);
    bool verify_mac(CKeyAgreementPSK* ka, int macAlg, const unsigned char* receivedMac, const unsigned char* data,
                    unsigned int length) const;
    void add_policy_payload(CKeyAgreement* ka);
    void add_policyTo_ka(CKeyAgreement* ka);

protected:
    std::list<CMikeyPayload*> m_payloads;
    std::vector<unsigned char> m_raw;
    bool m_raw_valid = false;
};

class CMikeyMessage : public CMikeyPayloads {
public:
    CMikeyMessage() = default;
    ~CMikeyMessage() override = default;

    virtual int ParseResponse(CKeyAgreement* ka);
    virtual void setOffer(CKeyAgreement* ka);
    virtual CMikeyMessage* BuildResponse(CKeyAgreement* ka);
    // True when the message is NOT authentic.
    virtual bool Authenticate(CKeyAgreement* ka);
    virtual bool IsInitiatorMessage() const { return false; }
    virtual bool IsResponderMessage() const { return false; }
    virtual int KeyAgreementType() const;

    static CMikeyMessage* parse(const unsigned char* raw, int length);
    static CMikeyMessage* Create(const unsigned char* raw, int length);
    static CMikeyMessage* Create(CKeyAgreementPSK* ka, int encrAlg, int macAlg);
    unsigned int GetCSBId();
    int GetType() const;

    // Whether the last setOffer took everything it needs over (a key).
    bool OfferTaken() const { return m_offer_taken; }

protected:
    // The base setOffer does not set it, so a message kind without key exchange is refused as an
    // offer.
    bool m_offer_taken = false;

private:
    static CMikeyMessage* dispatch(const unsigned char* raw, int length, bool logged);
};

class CMikeyMessagePSK : public CMikeyMessage {
public:
    // For received messages, whose payloads dispatch fills in; the other constructor builds a new
    // offer.
    CMikeyMessagePSK() = default;
    CMikeyMessagePSK(CKeyAgreementPSK* ka, int encrAlg, int macAlg);

    int ParseResponse(CKeyAgreement* ka) override;
    void setOffer(CKeyAgreement* ka) override;
    CMikeyMessage* BuildResponse(CKeyAgreement* ka) override;
    bool Authenticate(CKeyAgreement* ka) override;
    bool IsInitiatorMessage() const override;
    bool IsResponderMessage() const override;
    int KeyAgreementType() const override { return 1; }
};

} // namespace StreamRuv
} // namespace Velkor
