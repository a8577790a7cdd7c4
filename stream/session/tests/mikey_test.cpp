// MIKEY pre-shared-key exchange: two sides agree the same keys per SSRC,
// bad messages fail, the PRF and AES-CM match OpenSSL and RFC 3711, and
// Wireshark's dissector reads our messages.
#include "Mikey/KeyAgreement.h"
#include "Mikey/MikeyMessage.h"
#include "MediaTools.h"
#include "SessionFixtures.h"
#include "StreamRuv/Mikey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Velkor::StreamRuv;
using MediaTools::Bytes;

namespace {

// Side passes a length of 16, so the NUL that ends this array is not part of the key.
const char kKey[] = "0123456789abcdef";

std::string Hex(const unsigned char* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += {digits[data[i] >> 4], digits[data[i] & 15]};
    return text;
}

// The loop needs a full pair, so a last odd digit is dropped ("abc" gives the one byte 0xab) and
// an empty string gives no bytes.
Bytes FromHex(const std::string& hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// One end of the exchange, already holding the pre-shared key. The constructor notes a refused key
// with EXPECT and carries on, so keys that should be refused are tried on a bare CMikey instead.
struct Side {
    CMikey mikey;
    explicit Side(const void* key = kKey, int length = 16) { EXPECT_EQ(mikey.setMikeyConfig(0, key, length), 0); }
    // Returns 32 hex digits, or an empty string when generateTEK fails. Two failed sides therefore
    // compare equal, so a test for agreement must also check the size.
    std::string tek(unsigned ssrc)
    {
        unsigned char out[16];
        int length = 0;
        return mikey.generateTEK(ssrc, out, length) == 0 && length == 16 ? Hex(out, 16) : std::string();
    }
};

// Senders stay with the Side between calls: a later call with an empty list makes a new offer for
// the SSRCs added before. The returned text leaves out the NUL that the length counts.
std::string Offer(Side& initiator, std::initializer_list<unsigned> ssrcs, int* textLength = nullptr)
{
    for (unsigned ssrc : ssrcs)
        initiator.mikey.addSender(ssrc);
    char out[1018];
    int length = sizeof(out);
    EXPECT_EQ(initiator.mikey.initiatorCreateMessage(out, length), 0);
    if (textLength)
        *textLength = length;
    return std::string(out);
}

std::string Response(Side& responder)
{
    char out[1024];
    int length = sizeof(out);
    return responder.mikey.responderCreateMessage(out, length) == 0 ? std::string(out) : std::string();
}

// Decodes with the system tool, so an error in CMikey's own base64 cannot cancel itself out. xxd
// -p breaks its output into lines, and those newlines must go before FromHex pairs the digits.
Bytes Base64Decode(const std::string& text)
{
    const std::string out = MediaTools::RunOutput("printf %s " + MediaTools::Quote(text) + " | base64 -d | xxd -p");
    std::string hex;
    for (char c : out)
        if (c != '\n')
            hex += c;
    return FromHex(hex);
}

// The bytes go through a file because a shell argument cannot carry a zero byte. -w0 keeps the
// text on one line without a final newline, so its size is the exact message length. Each call
// overwrites the same file.
std::string Base64Encode(const Bytes& raw)
{
    const std::string path = SessionTest::Dir() + "/mikey_encode.bin";
    MediaTools::WriteFile(path, raw.data(), raw.size());
    std::string text = MediaTools::RunOutput("base64 -w0 " + MediaTools::Quote(path));
    return text;
}

} // namespace

TEST(Mikey, BothSidesAgreeTheSameKeyPerSsrc)
{
    // The second list puts 0x1111 behind another sender, so its key has to be found by SSRC and
    // not by being first.
    for (auto senders : {std::vector<unsigned>{0x1111}, std::vector<unsigned>{0x2222, 0x1111}}) {
        Side initiator, responder;
        for (unsigned ssrc : senders)
            initiator.mikey.addSender(ssrc);
        char out[1018];
        int length = sizeof(out);
        ASSERT_EQ(initiator.mikey.initiatorCreateMessage(out, length), 0);
        // 321 bytes with one sender, 62 more per further sender.
        EXPECT_EQ(length, senders.size() == 1 ? 429 : 513);
        // Base64 turns 3 bytes into 4 characters: 321 bytes give 107 * 4 = 428, and 383 bytes give
        // 128 groups, 512. The length checked above is one more because it counts the NUL, which
        // is why length - 1 is passed on below.
        EXPECT_EQ(Base64Decode(out).size(), senders.size() == 1 ? 321u : 383u);
        ASSERT_TRUE(responder.mikey.responderAuthenticate(out, length - 1));
        const std::string response = Response(responder);
        ASSERT_FALSE(response.empty());
        ASSERT_TRUE(initiator.mikey.initiatorAuthenticate(response.c_str(), int(response.size())));
        EXPECT_EQ(initiator.mikey.getMikeyState(), 3);
        for (unsigned ssrc : senders) {
            // Checked first because two empty results would pass the comparison below.
            EXPECT_EQ(initiator.tek(ssrc).size(), 32u);
            EXPECT_EQ(initiator.tek(ssrc), responder.tek(ssrc));
        }
        // With one sender the right side is empty, as 0x2222 has no session; with two it is a real
        // second key.
        EXPECT_NE(initiator.tek(0x1111), initiator.tek(0x2222));
        // An SSRC of no crypto session gets no key at all.
        EXPECT_EQ(initiator.tek(0x3333), "");
        EXPECT_EQ(responder.tek(0x3333), "");
    }
}

TEST(Mikey, BadMessagesFail)
{
    Side initiator;
    const std::string offer = Offer(initiator, {0x1111});
    Bytes raw = Base64Decode(offer);
    ASSERT_EQ(raw.size(), 321u);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes macFlipped = raw;
    macFlipped[320] ^= 1;  // the last byte: inside the MAC
    Bytes keyFlipped = raw;
    keyFlipped[150] ^= 1;  // inside the encrypted key data
    std::vector<Case> cases = {{"tampered MAC", macFlipped},
                               {"tampered key data", keyFlipped},
                               {"truncated", Bytes(raw.begin(), raw.end() - 1)},
                               {"bytes after the last payload", [&] { Bytes b = raw; b.push_back(0); return b; }()},
                               {"header only", Bytes(raw.begin(), raw.begin() + 28)}};
    // A new responder for each case keeps one refusal from influencing the next. The bytes are
    // encoded again properly, so the message has to fail on its content and not on its base64
    // text.
    for (const Case& c : cases) {
        Side responder;
        const std::string text = Base64Encode(c.bytes);
        EXPECT_FALSE(responder.mikey.responderAuthenticate(text.c_str(), int(text.size()))) << c.what;
        EXPECT_EQ(responder.tek(0x1111), "") << c.what;
    }
    Side otherKey("0123456789abcdeF", 16);
    EXPECT_FALSE(otherKey.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));

    // A tampered response fails on the initiator side.
    Side responder;
    // The untouched offer is accepted, which ties the refusals above to the changes made.
    ASSERT_TRUE(responder.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
    Bytes response = Base64Decode(Response(responder));
    response[response.size() - 3] ^= 0x80;
    const std::string bad = Base64Encode(response);
    EXPECT_FALSE(initiator.mikey.initiatorAuthenticate(bad.c_str(), int(bad.size())));
}

// The same bytes are accepted once and refused the second time, so a valid MAC alone is not
// enough. The refusal must still leave the responder able to take a later offer.
TEST(Mikey, ReplayedOfferIsRefused)
{
    Side initiator, responder;
    const std::string offer = Offer(initiator, {0x1111});
    ASSERT_TRUE(responder.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
    const std::string key = responder.tek(0x1111);
    EXPECT_FALSE(responder.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
    // A fresh offer is still taken.
    const std::string next = Offer(initiator, {});
    EXPECT_TRUE(responder.mikey.responderAuthenticate(next.c_str(), int(next.size())));
    // Both sides must now hold the key of the second offer: they match each other and differ from
    // the key saved before the replay.
    EXPECT_EQ(responder.tek(0x1111), initiator.tek(0x1111));
    EXPECT_NE(responder.tek(0x1111), key);
}

// Both keys hold a zero at index 1 and differ in their last byte only. Code that stopped at the
// zero would see "k" in both and let the wrong key through.
TEST(Mikey, PreSharedKeyIsBytesNotText)
{
    const char a[] = {'k', 0, 'e', 'y', '1'};
    const char b[] = {'k', 0, 'e', 'y', '2'};
    Side initiator(a, 5), same(a, 5), other(b, 5);
    const std::string offer = Offer(initiator, {7});
    EXPECT_FALSE(other.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
    EXPECT_TRUE(same.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
}

TEST(Mikey, RefusalsLeaveTheObjectUnconfigured)
{
    CMikey mikey;
    char out[1024];
    int length = sizeof(out);
    mikey.addSender(1);
    EXPECT_EQ(mikey.initiatorCreateMessage(out, length), -1);  // not configured
    EXPECT_EQ(mikey.setMikeyConfig(1, kKey, 16), -1);
    EXPECT_EQ(mikey.setMikeyConfig(0, kKey, 0), -1);
    EXPECT_EQ(mikey.setMikeyConfig(0, kKey, 1024), -1);
    EXPECT_EQ(mikey.setMikeyConfig(0, nullptr, 16), -1);
    // None of the four refusals may leave a half-set key, so this fails as it did before them.
    EXPECT_EQ(mikey.initiatorCreateMessage(out, length), -1);
    Side noSenders;
    EXPECT_EQ(noSenders.mikey.initiatorCreateMessage(out, length), -1);
    Side small;
    small.mikey.addSender(1);
    // The pattern would show a partial write: the call has to find out that the room is short
    // before it stores anything, and it leaves the length as it was.
    std::memset(out, 'x', sizeof(out));
    length = 428;  // one byte short of the text and its NUL
    EXPECT_EQ(small.mikey.initiatorCreateMessage(out, length), -1);
    EXPECT_EQ(length, 428);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(small.mikey.generateSalt(out, length), -1);
}

TEST(MikeyFormat, ChainsAreReadExactly)
{
    CMikeyCsIdMapSRTP map;
    // A last argument of 0 appends, so SSRC 5 fills two sessions. FindCsID gives the first match,
    // counted from 1, and 0 stands for not found.
    map.AddStream(5, 0, 0, 0);
    map.AddStream(5, 0, 1, 0);
    map.AddStream(9, 0, 0, 3);  // beyond the map: nothing changes
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.FindCsID(5), 1);
    EXPECT_EQ(map.FindCsID(9), 0);

    CMikeyPayloads message;
    message.AddPayload(new CMikeyPayloadHDR(6, 0, 0, 0x01020304, 0, 0, CMikeyCsIdMapSRTP()));
    message.AddPayload(new CMikeyPayloadT(MIKEY_TS_COUNTER, 0x1122334455ULL));
    message.AddPayload(new CMikeyPayloadRAND(3, reinterpret_cast<const unsigned char*>("abc")));
    const Bytes raw(message.rawMessageData(), message.rawMessageData() + message.rawMessageLength());
    // Header with an empty map 10, counter payload 6, RAND with three bytes 5. RAND thus begins at
    // offset 16, and its first byte is the next-payload field that two cases below change.
    EXPECT_EQ(raw.size(), 10u + 6 + 5);
    std::unique_ptr<CMikeyMessage> parsed(CMikeyMessage::parse(raw.data(), int(raw.size())));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->GetType(), 6);
    // True here means that the check failed, the opposite of responderAuthenticate.
    EXPECT_TRUE(parsed->Authenticate(nullptr));  // an error message is never authentic
    const CMikeyPayloadT* t = static_cast<const CMikeyPayloadT*>(parsed->ExtractPayload(MIKEYPAYLOAD_T));
    ASSERT_TRUE(t);
    // A counter is sent in 32 bits, so the top byte 0x11 of the value given above is lost.
    EXPECT_EQ(t->GetTimeStamp(), 0x22334455ULL);

    // Each case but the last makes one edit to the good 21 bytes. Offset 1 is the data type and
    // offset 8 the #CS count: three SRTP map entries of 9 bytes need 27, and only 11 follow the
    // header. The ERR payload is complete with its 4 bytes, so it is refused for its kind and not
    // for its length.
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"last payload names one more", [&] { Bytes b = raw; b[16] = MIKEYPAYLOAD_T; return b; }()},
        {"trailing byte", [&] { Bytes b = raw; b.push_back(0); return b; }()},
        {"ERR payload", [&] { Bytes b = raw; b[16] = MIKEYPAYLOAD_ERR; b.insert(b.end(), {0, 1, 0, 0}); return b; }()},
        {"data type 4", [&] { Bytes b = raw; b[1] = 4; return b; }()},
        {"#CS beyond the data", [&] { Bytes b = raw; b[8] = 3; return b; }()},
        {"empty", Bytes()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMikeyMessage::parse(c.bytes.data(), int(c.bytes.size())), nullptr) << c.what;

    CMikeyPayloadSP sp(0, 0);
    const unsigned char one = 1, two[2] = {2, 2};
    sp.AddMikeyPolicyParam(1, 1, &one);
    sp.AddMikeyPolicyParam(2, 1, &one);
    // Type 1 comes a second time and replaces the first value. Each parameter takes a type byte, a
    // length byte and its value: 2 + 1 for type 2, 2 + 2 for the new type 1, after 5 bytes of
    // payload header.
    sp.AddMikeyPolicyParam(1, 2, two);
    EXPECT_EQ(sp.PolicyParamNum(), 2);
    EXPECT_EQ(sp.Length(), 5 + 3 + 4);
}

TEST(MikeyCrypto, PrfEqualsOpensslTls1PrfWithSha1)
{
    // One key piece (up to 32 bytes): the MIKEY PRF is P_SHA1 of TLS 1.x.
    for (size_t keyLength : {16u, 20u, 32u}) {
        Bytes key(keyLength), label(25);
        for (size_t i = 0; i < key.size(); ++i)
            key[i] = uint8_t(i * 7 + 1);
        for (size_t i = 0; i < label.size(); ++i)
            label[i] = uint8_t(0xA0 + i);
        // 45 bytes take three SHA-1 blocks of 20 with the last cut to 5, so both the chaining and
        // the cut are tested.
        unsigned char out[45];
        prf(key.data(), unsigned(key.size()), label.data(), unsigned(label.size()), out, sizeof(out));
        std::string openssl = MediaTools::RunOutput("openssl kdf -keylen 45 -kdfopt digest:SHA1 -kdfopt hexsecret:" +
                                                    Hex(key.data(), key.size()) + " -kdfopt hexseed:" +
                                                    Hex(label.data(), label.size()) + " TLS1-PRF");
        // openssl prints upper-case pairs with colons between them; only the digits are kept, in
        // lower case, to match Hex.
        std::string hex;
        for (char c : openssl)
            if (std::isxdigit(static_cast<unsigned char>(c)))
                hex += char(std::tolower(static_cast<unsigned char>(c)));
        ASSERT_FALSE(hex.empty()) << "openssl kdf is missing";
        EXPECT_EQ(Hex(out, sizeof(out)), hex) << keyLength;
    }
    // A 64-byte key: its first 32 bytes, then an empty last piece.
    Bytes key(64, 0x5A), label(9, 1);
    // One SHA-1 block is 20 bytes, so the buffers given to p need that room although only 16 bytes
    // are compared.
    unsigned char out[16], first[20], empty[20];
    prf(key.data(), 64, label.data(), 9, out, 16);
    p(key.data(), 32, label.data(), 9, 1, first);
    p(nullptr, 0, label.data(), 9, 1, empty);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[i], first[i] ^ empty[i]);
}

TEST(MikeyCrypto, AesCounterModeMatchesRfc3711AndOpenssl)
{
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfd0000");
    // Three AES blocks, so the counter in the last two bytes of the IV has to step from 0 to 2.
    unsigned char stream[48];
    CAES(key.data(), 16).get_ctr_cipher_stream(stream, sizeof(stream), iv.data());
    EXPECT_EQ(Hex(stream, 48), "e03ead0935c95e80e166b16dd92b4eb4d23513162b02d0f72a43a2fe4a5f97ab"
                               "41e95b3bb0a2e8dd477901e4fca894c0");
    // A length that is no multiple of 16, against openssl's AES-128-CTR.
    unsigned char zeros[37] = {0}, ours[37];
    // Zeros encrypt to the bare key stream. 37 is 2 * 16 + 5, so the last block is used only in
    // part.
    CAES(key.data(), 16).ctr_encrypt(zeros, sizeof(zeros), ours, iv.data());
    const std::string hex = MediaTools::RunOutput(
        "head -c 37 /dev/zero | openssl enc -aes-128-ctr -K 2b7e151628aed2a6abf7158809cf4f3c "
        "-iv f0f1f2f3f4f5f6f7f8f9fafbfcfd0000 | xxd -p | tr -d '\\n'");
    EXPECT_EQ(Hex(ours, sizeof(ours)), hex);
    unsigned char back[37];
    // Counter mode XORs the same stream both times, so a second pass with the same key and IV
    // restores the input.
    CAES(key.data(), 16).ctr_encrypt(ours, sizeof(ours), back, iv.data());
    EXPECT_EQ(Hex(back, 37), Hex(zeros, 37));
}

TEST(MikeyWire, WiresharkReadsOurMessagesWithoutMalformedMarks)
{
    Side initiator, responder;
    const std::string offer = Offer(initiator, {0x1111, 0x2222});
    ASSERT_TRUE(responder.mikey.responderAuthenticate(offer.c_str(), int(offer.size())));
    const std::string response = Response(responder);
    const std::string dir = SessionTest::Dir();
    int index = 0;
    for (const std::string& text : {offer, response}) {
        const Bytes raw = Base64Decode(text);
        std::string dump = "000000";
        for (uint8_t byte : raw)
            dump += " " + Hex(&byte, 1);
        dump += "\n";
        const std::string base = dir + "/mikey" + std::to_string(index++);
        MediaTools::WriteFile(base + ".txt", dump.data(), dump.size());
        // text2pcap wraps the bytes in a UDP packet. Its port must equal the one in tshark's -d
        // rule below, which hands that port to the MIKEY dissector.
        ASSERT_EQ(std::system(("text2pcap -q -u 2269,2269 " + MediaTools::Quote(base + ".txt") + " " +
                               MediaTools::Quote(base + ".pcap") + " >/dev/null 2>&1")
                                  .c_str()),
                  0)
            << "text2pcap is missing";
        const std::string out = MediaTools::RunOutput("tshark -n -r " + MediaTools::Quote(base + ".pcap") +
                                                      " -d udp.port==2269,mikey -V 2>&1");
        // Proves that the dissector ran. Without it the two checks below would also pass on an
        // error text.
        EXPECT_NE(out.find("Multimedia Internet KEYing"), std::string::npos) << out;
        EXPECT_EQ(out.find("Malformed"), std::string::npos) << out;
        EXPECT_EQ(out.find("Expert Info (Error"), std::string::npos) << out;
        // index was raised while the file name was built, so 1 means the offer.
        if (index == 1) {
            EXPECT_NE(out.find("Key Data Transport"), std::string::npos) << out;
            EXPECT_NE(out.find("Security Policy"), std::string::npos) << out;
        }
    }
}

TEST(Mikey, AuthenticOfferWithoutKeyIsNoAgreement)
{
    // A correctly signed offer whose key data is empty leaves no TGK to
    // derive from: the responder must not report an agreement.
    CKeyAgreementPSK ka(reinterpret_cast<const unsigned char*>(kKey), 16);
    // ka uses kKey, as the Side below does, so the MAC is right and the empty TGK is what remains
    // to be refused. Key and stream must be set before CreateMikeyMessage puts them into the
    // message.
    ka.SetTgk(nullptr, 0);
    ka.AddSrtpStream(0x1111, 0, ka.SetDefaultPolicy(MIKEY_PROTO_SRTP), 0);
    std::unique_ptr<CMikeyMessage> message(ka.CreateMikeyMessage());
    const Bytes raw(message->rawMessageData(), message->rawMessageData() + message->rawMessageLength());
    const std::string text = Base64Encode(raw);
    Side responder;
    EXPECT_FALSE(responder.mikey.responderAuthenticate(text.c_str(), int(text.size())));
    EXPECT_EQ(responder.tek(0x1111), "");
}
