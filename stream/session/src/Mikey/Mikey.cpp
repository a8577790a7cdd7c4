/*
 * Runs the offer and answer of a MIKEY exchange as Base64 text and hands out the traffic key that
 * results. An initiator sets the key, adds its senders, creates the offer and later authenticates
 * the answer; a responder sets the key, authenticates the offer and then creates the answer. Each
 * new offer, sent or received, starts a fresh key agreement, while the key, the senders and the
 * record of accepted messages live on in the implementation object. The role kept in the state
 * decides how senders enter the crypto-session map.
 */
#include "StreamRuv/Mikey.h"

#include "KeyAgreement.h"
#include "MikeyMessage.h"
#include "StreamRuv/PrintLog.h"

#include "Infra/Mutex.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace Velkor {
namespace StreamRuv {

namespace {

// The last state replaces the role. addSenderToKa tests for the initiator alone, so a responder
// that has moved on to authenticated is still treated as a responder.
enum { kStateIdle = 0, kStateInitiator = 1, kStateResponder = 2, kStateAuthenticated = 3 };
enum { kTypePsk = 0, kTypeNone = 3, kMaxKey = 1024, kDecodeBuffer = 2048 };

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters, with '=' filling a short last group. The single byte 0x4D
// gives v = 0x4D0000, whose top six-bit groups are 19 and 16, so the text is "TQ==".
std::string Base64(const unsigned char* data, int length)
{
    std::string text;
    for (int i = 0; i < length; i += 3) {
        const uint32_t v = uint32_t(data[i]) << 16 | (i + 1 < length ? uint32_t(data[i + 1]) << 8 : 0) |
                           (i + 2 < length ? data[i + 2] : 0);
        text += kBase64[v >> 18 & 63];
        text += kBase64[v >> 12 & 63];
        text += i + 1 < length ? kBase64[v >> 6 & 63] : '=';
        text += i + 2 < length ? kBase64[v & 63] : '=';
    }
    return text;
}

// Decodes up to the first character outside the alphabet; false when the
// result would not fit `limit` bytes.
bool Unbase64(const char* text, int length, std::vector<unsigned char>& out, size_t limit)
{
    uint32_t bits = 0;
    int count = 0;
    for (int i = 0; i < length; ++i) {
        // strchr also finds the terminating NUL of the alphabet, so a NUL in the text would pass
        // as index 64 without the test before the call.
        const char* at = text[i] ? std::strchr(kBase64, text[i]) : nullptr;
        if (at == nullptr)
            break;
        bits = bits << 6 | uint32_t(at - kBase64);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            count = 0;
        }
        // Checked inside the loop too, so that a long text cannot grow the vector more than three
        // bytes past the limit.
        if (out.size() > limit)
            return false;
    }
    // Two or three left-over characters still hold one or two whole bytes. For "TQ==" count is 2
    // and bits is 19 * 64 + 16 = 1232; shifted right by 4 that is 77, or 0x4D. A single left-over
    // character has just six bits and is dropped.
    if (count >= 2)
        out.push_back(uint8_t(bits >> (6 * count - 8)));
    if (count == 3)
        out.push_back(uint8_t(bits >> 2));
    return out.size() <= limit;
}

} // namespace

// State behind CMikey. The helper methods do not lock; the CMikey methods that call them already
// hold the mutex. The sets of seen time stamps and RANDs sit here and not in ka, because ka is
// replaced with each offer and a replay must be noticed across exchanges.
class CMikeyImpl {
public:
    int createKeyAgreement();
    void addSenderToKa();
    int writeText(CMikeyMessage* message, char* out, int& length, const char* refusal);
    CMikeyMessage* readText(const char* text, int length);
    // A message whose time stamp or RAND repeats one already accepted by
    // this object is a replay.
    bool isReplay(CMikeyMessage* message) const;
    void noteAccepted(CMikeyMessage* message);

    std::unique_ptr<CKeyAgreementPSK> ka;
    int state = kStateIdle;
    int type = kTypeNone;
    std::vector<unsigned char> key;
    std::set<unsigned int> senders;
    std::set<unsigned long long> seenTs;
    std::set<std::vector<unsigned char>> seenRand;
    Infra::CMutex mutex;
};

// Replaces the previous agreement together with the messages it owns. Both roles start with 192
// random bytes as TGK: the initiator sends them, while a responder has them overwritten by the key
// in the offer. An initiator's streams must be in the map before the message is built, since the
// header carries the map.
int CMikeyImpl::createKeyAgreement()
{
    if (type != kTypePsk) {
        SRLOG(SRLOG_ERR, "UNKOWN ExchageKeyType\n");
        return -1;
    }
    ka.reset(new CKeyAgreementPSK(key.data(), int(key.size())));
    ka->GenerateTgk(192);
    if (state == kStateInitiator)
        addSenderToKa();
    return 0;
}

void CMikeyImpl::addSenderToKa()
{
    if (!ka) {
        SRLOG(SRLOG_ERR, "addSenderToKa failed, ka is null \n");
        return;
    }
    ka->SetCsIdMapType(0);
    unsigned k = 1;
    // The set yields the SSRCs in ascending order, so k depends on that order and not on the order
    // of the addSender calls.
    for (unsigned int ssrc : senders) {
        if (state == kStateInitiator) {
            const unsigned char policy = ka->SetDefaultPolicy(MIKEY_PROTO_SRTP);
            ka->AddSrtpStream(ssrc, 0, policy, 0);
            // The entry with SSRC 0 keeps a place for the peer's stream, so each sender takes up
            // two entries.
            ka->AddSrtpStream(0, 0, policy, 0);
        } else if (2 * k <= 255) {
            // Fills the second entry of each pair: sender 1 gets ID 2, sender 2 gets ID 4. The ID
            // is one byte, so sender 127 with ID 254 is the last that fits and later ones are
            // skipped.
            ka->SetSrtpStreamSsrc(ssrc, uint8_t(2 * k));
            ka->SetSrtpStreamRoc(0, uint8_t(2 * k));
        }
        ++k;
    }
}

// Deletes the message on success and on failure alike. On entry length is the capacity of out; on
// success it becomes the text length including the final NUL, and on failure it is unchanged.
int CMikeyImpl::writeText(CMikeyMessage* message, char* out, int& length, const char* refusal)
{
    const int size = message->rawMessageLength();
    // Four characters per started group of three bytes, plus the NUL: 100 bytes need 4 * 34 + 1 =
    // 137.
    const long long need = 4LL * ((size + 2) / 3) + 1;
    if (size == 0 || out == nullptr || need > length) {
        SRLOG(SRLOG_ERR, "%s", refusal);
        delete message;
        return -1;
    }
    const std::string text = Base64(message->rawMessageData(), size);
    std::memcpy(out, text.c_str(), text.size() + 1);
    length = int(text.size() + 1);
    delete message;
    return 0;
}

// The caller owns the result. Text that decodes to more than 2047 bytes is refused, and text that
// decodes to nothing ends as null as well, because dispatch rejects a length of 0.
CMikeyMessage* CMikeyImpl::readText(const char* text, int length)
{
    std::vector<unsigned char> raw;
    if (!Unbase64(text, length, raw, kDecodeBuffer - 1))
        return nullptr;
    return CMikeyMessage::parse(raw.data(), int(raw.size()));
}

bool CMikeyImpl::isReplay(CMikeyMessage* message) const
{
    // An answer from BuildResponse carries no RAND, so for it the time stamp alone decides.
    const CMikeyPayloadT* t = static_cast<const CMikeyPayloadT*>(message->ExtractPayload(MIKEYPAYLOAD_T));
    const CMikeyPayloadRAND* rand = static_cast<const CMikeyPayloadRAND*>(message->ExtractPayload(MIKEYPAYLOAD_RAND));
    return (t && seenTs.count(t->GetTimeStamp())) ||
           (rand && seenRand.count(std::vector<unsigned char>(rand->RandData(), rand->RandData() + rand->RandLength())));
}

void CMikeyImpl::noteAccepted(CMikeyMessage* message)
{
    if (const CMikeyPayloadT* t = static_cast<const CMikeyPayloadT*>(message->ExtractPayload(MIKEYPAYLOAD_T)))
        seenTs.insert(t->GetTimeStamp());
    if (const CMikeyPayloadRAND* rand = static_cast<const CMikeyPayloadRAND*>(message->ExtractPayload(MIKEYPAYLOAD_RAND)))
        seenRand.insert(std::vector<unsigned char>(rand->RandData(), rand->RandData() + rand->RandLength()));
}

CMikey::CMikey() : m_impl(new CMikeyImpl) {}

CMikey::~CMikey()
{
    // Wiped with OPENSSL_cleanse because a plain memset just before the memory is freed may be
    // optimised away.
    OPENSSL_cleanse(m_impl->key.data(), m_impl->key.size());
    delete m_impl;
}

// Accepts 1 to 1023 bytes. Every check comes before the first change, so a refused call keeps the
// earlier key. An agreement that already exists has its own copy of the key; a new one takes
// effect with the next offer.
int CMikey::setMikeyConfig(int keyExchangeType, const void* key, int keyLength)
{
    if (key == nullptr || keyLength < 0) {
        SRLOG(SRLOG_ERR, "SetMikeyConfig fail.\n");
        return -1;
    }
    if (keyExchangeType != kTypePsk) {
        SRLOG(SRLOG_ERR, "Unsupport Key Exchange Type\n");
        return -1;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(key);
    // The key is bytes: a NUL inside it is part of the key, not its end.
    if (keyLength >= kMaxKey || keyLength == 0) {
        SRLOG(SRLOG_ERR, "SetMikeyConfig fail.\n");
        return -1;
    }
    // Has to come before assign, which may free the old buffer with the old key still in it.
    OPENSSL_cleanse(m_impl->key.data(), m_impl->key.size());
    m_impl->key.assign(bytes, bytes + keyLength);
    m_impl->type = keyExchangeType;
    return 0;
}

int CMikey::initiatorCreateMessage(char* out, int& length)
{
    Infra::CGuard guard(m_impl->mutex);
    // Set before createKeyAgreement, which adds the senders to the map for this state alone.
    m_impl->state = kStateInitiator;
    if (m_impl->senders.empty() || m_impl->type == kTypeNone || m_impl->createKeyAgreement() != 0) {
        SRLOG(SRLOG_ERR, "InitiatorCreateMessage Fail.\n");
        return -1;
    }
    return m_impl->writeText(m_impl->ka->CreateMikeyMessage(), out, length, "Mikey Message length error.\n");
}

bool CMikey::responderAuthenticate(const char* text, int length)
{
    Infra::CGuard guard(m_impl->mutex);
    m_impl->state = kStateResponder;
    if (text == nullptr || length < 0 || m_impl->type == kTypeNone || m_impl->createKeyAgreement() != 0) {
        SRLOG(SRLOG_ERR, "ResponderAuthenticate  MikeyMessage Error!\n");
        return false;
    }
    CMikeyMessage* message = m_impl->readText(text, length);
    if (message == nullptr) {
        SRLOG(SRLOG_ERR, "Responder Parse Initiator MIKEYMessage Fail.\n");
        m_impl->ka.reset();
        return false;
    }
    if (m_impl->isReplay(message)) {
        SRLOG(SRLOG_ERR, "ResponderAuthenticate replayed message refused.\n");
        // Until SetInitiatorData the message belongs to this method; after that call, ka.reset()
        // destroys it too.
        delete message;
        m_impl->ka.reset();
        return false;
    }
    m_impl->ka->SetInitiatorData(message);
    // Authenticate returns true when the check fails.
    if (message->Authenticate(m_impl->ka.get())) {
        SRLOG(SRLOG_ERR, "ResponderAuthenticate fail.\n");
        m_impl->ka.reset();
        return false;
    }
    // Must run after Authenticate, so that a refused message leaves no entry, and before setOffer,
    // which removes the time stamp and RAND payloads that are recorded here.
    m_impl->noteAccepted(message);
    message->setOffer(m_impl->ka.get());
    // An offer that gave no key must not look like an agreement.
    if (!message->OfferTaken()) {
        SRLOG(SRLOG_ERR, "ResponderAuthenticate offer without key refused.\n");
        m_impl->ka.reset();
        return false;
    }
    m_impl->state = kStateAuthenticated;
    return true;
}

int CMikey::responderCreateMessage(char* out, int& length)
{
    Infra::CGuard guard(m_impl->mutex);
    if (m_impl->type == kTypeNone || !m_impl->ka) {
        SRLOG(SRLOG_ERR, "ResponderCreateMessage Fail.\n");
        return -1;
    }
    CMikeyMessage* offer = m_impl->ka->InitiatorData();
    // Null when the current agreement was created for an offer of our own.
    if (offer == nullptr) {
        SRLOG(SRLOG_ERR, "Build ResponderMessage Fail .No initData\n");
        return -1;
    }
    // Has to precede BuildResponse, which copies the map into the header of the answer.
    m_impl->addSenderToKa();
    CMikeyMessage* response = offer->BuildResponse(m_impl->ka.get());
    if (response == nullptr) {
        SRLOG(SRLOG_ERR, "Build ResponderMessage Fail\n");
        return -1;
    }
    return m_impl->writeText(response, out, length, "ResponderCreateMessage Fali.\n");
}

// Unlike the responder, a failure here keeps ka: it holds the TGK of the offer already sent, so a
// later valid answer can still be accepted.
bool CMikey::initiatorAuthenticate(const char* text, int length)
{
    Infra::CGuard guard(m_impl->mutex);
    if (text == nullptr || length < 0 || m_impl->type == kTypeNone || !m_impl->ka) {
        SRLOG(SRLOG_ERR, "InitiatorAuthenticate Responder's MikeyMessage Error!\n");
        return false;
    }
    CMikeyMessage* message = m_impl->readText(text, length);
    if (message == nullptr) {
        SRLOG(SRLOG_ERR, "Initiator Parse Responder's MIkeyMessage Fail\n");
        return false;
    }
    if (m_impl->isReplay(message)) {
        SRLOG(SRLOG_ERR, "InitiatorAuthenticate replayed message refused.\n");
        delete message;
        return false;
    }
    m_impl->ka->SetResponderData(message);
    if (message->Authenticate(m_impl->ka.get())) {
        SRLOG(SRLOG_ERR, "InitiatorAuthenticate fail.\n");
        return false;
    }
    m_impl->noteAccepted(message);
    m_impl->state = kStateAuthenticated;
    return true;
}

// Writes exactly 16 bytes, so out must have room for them; length is set on success.
int CMikey::generateTEK(unsigned int ssrc, unsigned char* out, int& length)
{
    Infra::CGuard guard(m_impl->mutex);
    CKeyAgreementPSK* ka = m_impl->ka.get();
    // An SSRC outside the agreed crypto sessions gets no key.
    const unsigned char csId = ka && ka->CsIdMap() ? ka->GetSrtpCsId(ssrc) : 0;
    if (m_impl->type == kTypeNone || ka == nullptr || m_impl->state == kStateIdle || out == nullptr || csId == 0 ||
        !ka->GenTek(csId, out, 16)) {
        SRLOG(SRLOG_ERR, "GenerateTEK Error,exchange_type=%d, ka=%p, state=%d\n", m_impl->type,
              static_cast<void*>(ka), m_impl->state);
        return -1;
    }
    length = 16;
    return 0;
}

int CMikey::generateSalt(char*, int&)
{
    SRLOG(SRLOG_ERR, "GenerateSalt unSup\n");
    return -1;
}

int CMikey::addSender(unsigned int ssrc)
{
    Infra::CGuard guard(m_impl->mutex);
    // A set, so adding the same SSRC twice has no effect.
    m_impl->senders.insert(ssrc);
    return 0;
}

int CMikey::getMikeyState() const { return m_impl->state; }
void CMikey::setMikeyState(int state) { m_impl->state = state; }

} // namespace StreamRuv
} // namespace Velkor
