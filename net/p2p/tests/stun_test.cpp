#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "NATTraver/Socket.h"
#include "coturn_server.h"
#include "NATTraver/StunMsg.h"

using namespace Velkor::NATTraver;

namespace {

std::vector<uint8_t> hex(const char* text) {
    std::vector<uint8_t> bytes;
    unsigned value;
    for (const char* p = text; *p != '\0';) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        std::sscanf(p, "%2x", &value);
        bytes.push_back(static_cast<uint8_t>(value));
        p += 2;
    }
    return bytes;
}

// RFC 5769 sample messages and their short-term credential.
const char* const kPassword = "VOkJxbRl1RmTxUk/WvJxBt";
const char* const kRequest =
    "000100582112a442b7e7a701bc34d686fa87dfae802200105354554e207465737420636c69656e74002400046e0001ff"
    "80290008932ff9b151263b36000600096576746a3a68367659202020000800149aeaa70cbfd8cb56781ef2b5b2d3f249"
    "c1b571a280280004e57a3bcf";
const char* const kResponseV4 =
    "0101003c2112a442b7e7a701bc34d686fa87dfae8022000b7465737420766563746f7220002000080001a147e112a643"
    "000800142b91f599fd9e90c38c7489f92af9ba53f06be7d780280004c07d4c96";
const char* const kResponseV6 =
    "010100482112a442b7e7a701bc34d686fa87dfae8022000b7465737420766563746f7220002000140002a1470113a9fa"
    "a5d3f179bc25f4b5bed2b9d900080014a382954e4be67bf11784c97c8292c275bfe3ed4180280004c8fb0b4c";

sockaddr_in v4(const char* ip, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

std::string text(const sockaddr_storage& a, unsigned short* port) {
    char out[64] = {0};
    if (a.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&a)->sin6_addr, out, sizeof out);
        *port = ntohs(reinterpret_cast<const sockaddr_in6*>(&a)->sin6_port);
    } else {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&a)->sin_addr, out, sizeof out);
        *port = ntohs(reinterpret_cast<const sockaddr_in*>(&a)->sin_port);
    }
    return out;
}

std::vector<uint8_t> bytesOf(CStunMSG& message) {
    std::vector<uint8_t> out(message.getLen());
    EXPECT_EQ(message.copyTo(out.data(), static_cast<unsigned>(out.size())), out.size());
    return out;
}

const uint8_t* key() { return reinterpret_cast<const uint8_t*>(kPassword); }

}  // namespace

TEST(StunMsg, Rfc5769VectorsParseWithAddressesAndIntegrity) {
    const auto request = hex(kRequest);
    CStunMSG parsed;
    ASSERT_EQ(parsed.parseMessage(request.data(), static_cast<unsigned>(request.size())), 0);
    EXPECT_EQ(parsed.getMessageType(), STUN_BINDING);
    ASSERT_NE(parsed.getMessage().username, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(parsed.getMessage().username->value), 9), "evtj:h6vY");
    EXPECT_NE(parsed.getMessage().software, nullptr);
    EXPECT_NE(parsed.getMessage().ice_controlled, nullptr);
    EXPECT_NE(parsed.getMessage().fingerprint, nullptr);
    EXPECT_TRUE(parsed.checkIntegrity(key(), std::strlen(kPassword)));
    EXPECT_FALSE(parsed.checkIntegrity(reinterpret_cast<const uint8_t*>("wrong"), 5));

    struct Case {
        const char* bytes;
        const char* ip;
    } responses[] = {{kResponseV4, "192.0.2.1"}, {kResponseV6, "2001:db8:1234:5678:11:2233:4455:6677"}};
    for (const Case& c : responses) {
        const auto bytes = hex(c.bytes);
        CStunMSG response;
        ASSERT_EQ(response.parseMessage(bytes.data(), static_cast<unsigned>(bytes.size())), 0);
        EXPECT_FALSE(response.isErrorResp());
        sockaddr_storage mapped;
        ASSERT_TRUE(response.getMappedAddress(mapped));
        unsigned short port = 0;
        EXPECT_EQ(text(mapped, &port), c.ip);
        EXPECT_EQ(port, 32853);
        EXPECT_TRUE(response.checkIntegrity(key(), std::strlen(kPassword))) << c.ip;
    }
}

TEST(StunMsg, BuildsTheSampleResponse) {
    const auto vector = hex(kResponseV4);
    CStunMSG built;
    ASSERT_EQ(built.createBindingResponse(vector.data() + 8), 0);
    ASSERT_EQ(built.addSoftware("test vector", 11), 0);
    const sockaddr_in mapped = v4("192.0.2.1", 32853);
    ASSERT_EQ(built.createXorAddress(STUN_ATTR_XOR_MAPPED_ADDRESS, reinterpret_cast<const sockaddr*>(&mapped)), 0);
    ASSERT_EQ(built.addIntegrity(key(), std::strlen(kPassword)), 0);
    const auto ours = bytesOf(built);
    // The sample pads SOFTWARE with a space where we pad with zero; past
    // that, header, XOR-MAPPED-ADDRESS and the attribute layout agree.
    ASSERT_EQ(ours.size(), vector.size() - 8) << "everything but FINGERPRINT";
    std::vector<uint8_t> expected(vector.begin(), vector.begin() + static_cast<long>(ours.size()));
    expected[2] = 0;
    expected[3] = static_cast<uint8_t>(ours.size() - 20);
    expected[20 + 4 + 11] = 0;
    for (size_t i = 0; i < ours.size() - 20; ++i)  // all but the HMAC value, which covers the padding
        EXPECT_EQ(ours[i], expected[i]) << "byte " << i;
    CStunMSG back;
    ASSERT_EQ(back.parseMessage(ours.data(), static_cast<unsigned>(ours.size())), 0);
    EXPECT_TRUE(back.checkIntegrity(key(), std::strlen(kPassword)));
    // The XOR'd bytes RFC 5389 gives for 192.0.2.1:32853.
    const uint8_t* xored = back.getMessage().xor_mapped_addr->value;
    EXPECT_EQ(std::vector<uint8_t>(xored + 2, xored + 8), (std::vector<uint8_t>{0xA1, 0x47, 0xE1, 0x12, 0xA6, 0x43}));
}

TEST(StunMsg, BuilderLimitsAndLengths) {
    CStunMSG m;
    EXPECT_EQ(m.addIntegrity(nullptr, 0), -1) << "no header yet";
    ASSERT_EQ(m.createBindingRequest(), 0);
    EXPECT_EQ(m.getLen(), 20u);
    ASSERT_EQ(m.addSoftware("abcde", 5), 0);
    EXPECT_EQ(m.getLen(), 32u) << "5 bytes padded to 8 plus the attribute header";
    const auto bytes = bytesOf(m);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 20, bytes.end()),
              (std::vector<uint8_t>{0x80, 0x22, 0, 5, 'a', 'b', 'c', 'd', 'e', 0, 0, 0}));

    const std::string long512(512, 'u'), long763(763, 't');
    EXPECT_EQ(m.addUsername(long512.c_str(), 512), 0);
    EXPECT_EQ(m.addUsername((long512 + "u").c_str(), 513), -1);
    for (auto add : {&CStunMSG::addNonce, &CStunMSG::addRealm, &CStunMSG::addSoftware}) {
        EXPECT_EQ((m.*add)(long763.c_str(), 763), 0);
        EXPECT_EQ((m.*add)((long763 + "t").c_str(), 764), -1);
    }
    EXPECT_EQ(m.addError(299, "x", 1), -1);
    EXPECT_EQ(m.addError(700, "x", 1), -1);
    CStunMSG error;
    ASSERT_EQ(error.createMsg(0x0111), 0);
    ASSERT_EQ(error.addError(486, "Busy", 4), 0);
    const auto e = bytesOf(error);
    ASSERT_EQ(e.size(), 32u);
    EXPECT_EQ(e[22], 0);
    EXPECT_EQ(e[23], 8) << "length counts the fixed bytes and the padded reason";
    EXPECT_EQ(e[26], 4);
    EXPECT_EQ(e[27], 86);
    CStunMSG readBack;
    ASSERT_EQ(readBack.parseMessage(e.data(), static_cast<unsigned>(e.size())), 0);
    EXPECT_TRUE(readBack.isErrorResp());
    EXPECT_EQ(readBack.getMessageType(), 1) << "class bits cleared";
    EXPECT_EQ(readBack.getErrorCode(), 486);

    sockaddr_in6 mappedV4{};
    mappedV4.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "::ffff:10.1.2.3", &mappedV4.sin6_addr);
    EXPECT_EQ(m.addMappedAddress(reinterpret_cast<sockaddr*>(&mappedV4)), -1);
    EXPECT_EQ(m.addXorPeerAddress(reinterpret_cast<sockaddr*>(&mappedV4)), 0) << "written as IPv4";
    EXPECT_EQ(m.getMessage().peer_addr[0]->value[1], 1);
}

TEST(StunMsg, ParserBoundsIntegrityCutOffAndPeerOverflow) {
    std::vector<uint8_t> bad = {0x01, 0x01, 0x00, 0x06, 0x21, 0x12, 0xA4, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0};
    CStunMSG m;
    EXPECT_EQ(m.parseMessage(bad.data(), static_cast<unsigned>(bad.size())), -1) << "length not a multiple of 4";
    bad[3] = 12;
    EXPECT_EQ(m.parseMessage(bad.data(), static_cast<unsigned>(bad.size())), -1) << "length beyond the bytes";
    EXPECT_EQ(m.parseMessage(bad.data(), 19), -1);
    bad[3] = 0;
    EXPECT_EQ(m.parseMessage(bad.data(), 20), 0);
    EXPECT_EQ(m.getMessage().software, nullptr);

    CStunMSG built;
    ASSERT_EQ(built.createBindingRequest(), 0);
    const sockaddr_in peer = v4("10.0.0.1", 5000);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(built.addXorPeerAddress(reinterpret_cast<const sockaddr*>(&peer)), 0);
    ASSERT_EQ(built.addIntegrity(nullptr, 0), 0);
    ASSERT_EQ(built.addSoftware("late", 4), 0);
    auto bytes = bytesOf(built);
    // Append a FINGERPRINT after the SOFTWARE that follows the integrity.
    const uint8_t fingerprint[] = {0x80, 0x28, 0, 4, 1, 2, 3, 4};
    bytes.insert(bytes.end(), fingerprint, fingerprint + 8);
    const unsigned length = static_cast<unsigned>(bytes.size() - 20);
    bytes[2] = static_cast<uint8_t>(length >> 8);
    bytes[3] = static_cast<uint8_t>(length);
    CStunMSG parsed;
    ASSERT_EQ(parsed.parseMessage(bytes.data(), static_cast<unsigned>(bytes.size())), 0);
    EXPECT_EQ(parsed.getMessage().xor_peer_addr_overflow, 1);
    EXPECT_NE(parsed.getMessage().peer_addr[4], nullptr);
    EXPECT_NE(parsed.getMessage().message_integrity, nullptr);
    EXPECT_EQ(parsed.getMessage().software, nullptr) << "attributes after the integrity end the parse";
    TurnPeer turnPeer;
    ASSERT_TRUE(parsed.getTurnPeer(turnPeer));
    EXPECT_STREQ(turnPeer.address, "10.0.0.1");
    EXPECT_EQ(turnPeer.port, 5000);

    // An attribute whose length runs past the message is not recorded.
    std::vector<uint8_t> overrun = {0x01, 0x01, 0x00, 0x08, 0x21, 0x12, 0xA4, 0x42, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                    12, 0x00, 0x0D, 0x01, 0x00, 0, 0, 0, 0};
    ASSERT_EQ(parsed.parseMessage(overrun.data(), static_cast<unsigned>(overrun.size())), 0);
    EXPECT_EQ(parsed.getMessage().lifetime, nullptr);
    EXPECT_FALSE(parsed.release()) << "a parsed message owns nothing";
}

TEST(StunMsg, TransactionIdsDiffer) {
    CStunMSG a, b;
    ASSERT_EQ(a.createBindingRequest(), 0);
    ASSERT_EQ(b.createBindingRequest(), 0);
    uint8_t ida[12], idb[12];
    ASSERT_EQ(a.getMessageId(ida), 0);
    ASSERT_EQ(b.getMessageId(idb), 0);
    EXPECT_NE(std::memcmp(ida, idb, 12), 0);
    CStunMSG none;
    EXPECT_EQ(none.getMessageId(ida), -1);
    iovec* pieces = nullptr;
    int count = 0;
    EXPECT_EQ(none.toIOVec(pieces, count), -1);
}

// Wireshark's STUN dissector reads what we build without a malformed mark.
TEST(StunMsg, TsharkReadsOurMessages) {
    CStunMSG m;
    ASSERT_EQ(m.createBindingRequest(), 0);
    ASSERT_EQ(m.addUsername("user:peer", 9), 0);
    ASSERT_EQ(m.addSoftware("strovin", 7), 0);
    const uint8_t tie[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(m.addICEControling(tie, 8), 0);
    const sockaddr_in peer = v4("192.0.2.7", 4000);
    ASSERT_EQ(m.addXorPeerAddress(reinterpret_cast<const sockaddr*>(&peer)), 0);
    ASSERT_EQ(m.addLifetime(600), 0);
    ASSERT_EQ(m.addIntegrity(key(), 8), 0);
    const auto bytes = bytesOf(m);

    char dir[] = "/tmp/stun_tsharkXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string dump = std::string(dir) + "/msg.txt", pcap = std::string(dir) + "/msg.pcap";
    {
        std::ofstream out(dump);
        out << "0000";
        for (uint8_t b : bytes) {
            char pair[4];
            std::snprintf(pair, sizeof pair, " %02x", b);
            out << pair;
        }
        out << "\n";
    }
    ASSERT_EQ(std::system(("text2pcap -q -u 40000,3478 " + dump + " " + pcap).c_str()), 0) << "text2pcap is installed";
    FILE* pipe = popen(("tshark -r " + pcap + " -V 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        output += line;
    ASSERT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("Session Traversal Utilities for NAT"), std::string::npos) << output;
    EXPECT_NE(output.find("XOR-PEER-ADDRESS: 192.0.2.7:4000"), std::string::npos) << output;
    EXPECT_EQ(output.find("Malformed"), std::string::npos) << output;
    std::system(("rm -rf " + std::string(dir)).c_str());
}

// A real STUN server (coturn) on loopback answers our binding request with
// the address our socket sends from.
TEST(StunMsg, CoturnAnswersOurBindingRequest) {
    CoturnServer server;
    ASSERT_TRUE(server.started());
    const unsigned short serverPort = server.port();

    Socket client(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(client.bind(local), 0);
    CStunMSG request;
    ASSERT_EQ(request.createBindingRequest(), 0);
    uint8_t id[12];
    ASSERT_EQ(request.getMessageId(id), 0);
    const auto bytes = bytesOf(request);
    uint8_t answer[2048];
    int n = 0;
    Address from;
    for (int attempt = 0; attempt < 100 && n <= 0; ++attempt) {  // the server may still be starting
        ASSERT_EQ(client.sendTo(bytes.data(), static_cast<unsigned>(bytes.size()), Address("127.0.0.1", serverPort)),
                  static_cast<int>(bytes.size()));
        n = client.recvFrom(answer, sizeof answer, from, 100);
    }
    ASSERT_GT(n, 0) << "turnserver never answered";

    CStunMSG response;
    ASSERT_EQ(response.parseMessage(answer, static_cast<unsigned>(n)), 0);
    uint8_t answerId[12];
    ASSERT_EQ(response.getMessageId(answerId), 0);
    EXPECT_EQ(std::memcmp(id, answerId, 12), 0) << "the answer carries our transaction id";
    EXPECT_EQ(response.getMessageType(), STUN_BINDING);
    EXPECT_FALSE(response.isErrorResp());
    sockaddr_storage mapped;
    ASSERT_TRUE(response.getMappedAddress(mapped));
    unsigned short port = 0;
    EXPECT_EQ(text(mapped, &port), "127.0.0.1");
    EXPECT_EQ(port, local.getPort());
}
