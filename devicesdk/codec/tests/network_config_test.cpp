// Network configurations: hand-written tables pack back byte for byte, the
// interface table, the registration servers, the versioned RTSP and
// multicast records and their caller arrays.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/NetworkConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// The members both interfaces share, without the braces, so that "Bonding" can be put in front for
// the one that has it.
const std::string kInterface =
    "\"DefaultGateway\" : \"10.0.0.1\", \"DhcpEnable\" : false, \"DnsAutoGet\" : true, \"DnsServers\" : [ \"8.8.8.8\", "
    "\"1.1.1.1\" ], \"Enable\" : true, \"EnableDhcpReservedIP\" : false, \"IPAddress\" : \"10.0.0.5\", \"MTU\" : 1500, "
    "\"NetMode\" : \"full100M\", \"PhysicalAddress\" : \"aa:bb:cc:00:11:22\", \"SubnetMask\" : \"255.0.0.0\", \"Type\" "
    ": \"Standard\"";
// Interfaces are not in a list: each is a member named after itself, next to the three general
// settings. "eth0" has no "Bonding", and the packer must not add one.
const std::string kNetwork = "{ \"DefaultInterface\" : \"eth0\", \"Domain\" : \"lan\", \"Hostname\" : \"cam-7\", \"eth0\" "
                             ": { " + kInterface + " }, \"wlan0\" : { \"Bonding\" : true, " + kInterface + " } }\n";
// "RegisterServer" holds the first registration and "RegisterServerEx" the rest, though the record
// keeps them in one array. A registration without servers is written without "Servers".
const std::string kDvrip =
    "{ \"MCASTAddress\" : \"239.0.0.1\", \"MCASTEnable\" : true, \"MCASTPort\" : 5000, \"MaxConnections\" : 10, "
    "\"RegisterServer\" : { \"DeviceID\" : \"d0\", \"Enable\" : true, \"Servers\" : [ { \"Address\" : \"reg.example\", "
    "\"Port\" : 7000 } ] }, \"RegisterServerEx\" : [ { \"DeviceID\" : \"d1\", \"Enable\" : false } ], \"SSLPort\" : 443, "
    "\"StreamPolicy\" : \"AutoAdapt\", \"TCPPort\" : 37777, \"UDPPort\" : 37778 }\n";
const std::string kRtsp = "{ \"Enable\" : true, \"Port\" : 554, \"RTP\" : { \"EndPort\" : 40000, \"StartPort\" : 20000 }, "
                          "\"RtspOverHttp\" : { \"Enable\" : false, \"Port\" : 8080 } }\n";

// The three records are handled as raw bytes, so a single loop can serve them all.
TEST(NetworkConfig, FixedTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;
        size_t size;
    };
    const Case cases[] = {
        {"Network", kNetwork, sizeof(tagCFG_NETWORK_INFO)},
        {"DVRIP", kDvrip, sizeof(tagCFG_DVRIP_INFO)},
        {"RTSP", kRtsp, sizeof(tagCFG_RTSP_INFO_OUT)},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> record(c.size, 0);
        const int size = static_cast<int>(c.size);
        memcpy(record.data(), &size, sizeof size); // the RTSP record's size field
        unsigned retLen = 0;
        ASSERT_TRUE(parse(c.name, reply(c.table), record.data(), static_cast<unsigned>(c.size), &retLen)) << c.name;
        EXPECT_EQ(retLen, c.size) << c.name;
        // For "RTSP" the bytes filled as the output record are packed as the input record, so the
        // two must agree in their layout.
        const std::string packed = pack(c.name, record.data(), static_cast<unsigned>(c.size));
        EXPECT_EQ(packed, c.table) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(packed)) << c.name;
        // A buffer as long as the text fails, for lack of room for the terminating zero.
        EXPECT_EQ(pack(c.name, record.data(), static_cast<unsigned>(c.size), static_cast<unsigned>(packed.size())),
                  "<failed>")
            << c.name;
    }
}

// Which members count as interfaces, what a missing setting reads as, and how the count is bounded
// on both ways.
TEST(NetworkConfig, InterfaceTable)
{
    auto info = std::make_unique<tagCFG_NETWORK_INFO>();
    // "eth2" is an empty object and is not taken as an interface, so "wlan0" becomes the second
    // record. The two "NetMode" spellings differ only in the case of the first letter.
    const std::string table = R"({"Hostname":"h","eth0":{"IPAddress":"10.1.1.1","NetMode":"full100M"},"eth2":{},)"
                              R"("wlan0":{"Bonding":true,"NetMode":"Full100M","DnsServers":["a","b","c"]}})";
    ASSERT_TRUE(parse("Network", reply(table), info.get(), sizeof *info));
    EXPECT_EQ(info->nInterfaceNum, 2);
    EXPECT_STREQ(info->stuInterfaces[0].szName, "eth0");
    EXPECT_EQ(info->stuInterfaces[0].emNetMode, EM_CFG_NETMODE_FULL100M);
    // -1 means the reply had no "Bonding". This third state lets the packer leave the member out
    // again, where 0 would not tell it apart from false.
    EXPECT_EQ(info->stuInterfaces[0].nBonding, -1);
    EXPECT_STREQ(info->stuInterfaces[1].szName, "wlan0");
    EXPECT_EQ(info->stuInterfaces[1].nBonding, 1);
    // "Full100M" with a capital letter is not a known name and gives 0.
    EXPECT_EQ(info->stuInterfaces[1].emNetMode, 0);
    EXPECT_STREQ(info->stuInterfaces[1].szDnsServers[1], "b");

    // "adapt" packs back empty; an empty first DNS server writes none.
    info->nInterfaceNum = 1;
    info->stuInterfaces[0].emNetMode = EM_CFG_NETMODE_ADAPT;
    // Only the second server is set. The first, which "eth0" never received, is still empty and
    // decides for both.
    strcpy(info->stuInterfaces[0].szDnsServers[1], "9.9.9.9");
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("Network", info.get(), sizeof *info));
    EXPECT_EQ(packed["eth0"]["NetMode"].asString(), "");
    EXPECT_TRUE(packed["eth0"]["DnsServers"].isNull());
    // Forty interfaces: the first 32 taken, nothing past the records.
    std::string many = "{";
    // Numbering starts at 100 so that all names have three digits and name order equals number
    // order. With plain numbers "if10" would come before "if2". Each MTU repeats the index, so
    // record 31 must show 31.
    for (int i = 0; i < 40; ++i) many += (i ? ",\"if" : "\"if") + std::to_string(100 + i) + "\":{\"MTU\":" + std::to_string(i) + "}";
    ASSERT_TRUE(parse("Network", reply(many + "}"), info.get(), sizeof *info));
    EXPECT_EQ(info->nInterfaceNum, 32);
    EXPECT_EQ(info->stuInterfaces[31].nMTU, 31);
    info->nInterfaceNum = 1000;
    // The count of 1000 is cut to 32 interfaces, and "DefaultInterface", "Domain" and "Hostname"
    // make it 35 members.
    EXPECT_EQ(codectest::jsonOf(pack("Network", info.get(), sizeof *info)).size(), 35u);

    // With "result" false the call fails, and the "h" from the table does not reach the record.
    EXPECT_FALSE(parse("Network", reply(table, "false"), info.get(), sizeof *info));
    EXPECT_EQ(info->szHostName[0], 0);
    // The entry point refuses a null input; the packer itself writes "null".
    char text[6];
    // Six bytes are just enough: "null", the line break and the terminating zero.
    ASSERT_TRUE(Net_Network_Packet(nullptr, 0, text, sizeof text));
    EXPECT_STREQ(text, "null\n");
    EXPECT_EQ(pack("DVRIP", info.get(), 8, 6), "<failed>");
}

// Both registration members feed one array of ten, and each registration has its own bound on
// servers.
TEST(NetworkConfig, RegistrationServersAndPolicy)
{
    auto info = std::make_unique<tagCFG_DVRIP_INFO>();
    // Twelve registrations with eleven servers each, so both limits of ten are exceeded.
    const std::string twelve = codectest::arrayOf(R"({"DeviceID":"x","Servers":)" +
                                                      codectest::arrayOf(R"({"Port":1})", 11) + "}",
                                                  12);
    ASSERT_TRUE(parse("DVRIP", reply(R"({"RegisterServer":{"DeviceID":"first"},"RegisterServerEx":)" + twelve + "}"),
                      info.get(), sizeof *info));
    // "RegisterServer" takes record 0 and leaves nine places for the twelve others, 1 + 9 = 10.
    EXPECT_EQ(info->nRegistersNum, 10);
    EXPECT_STREQ(info->stuRegisters[0].szDeviceID, "first");
    EXPECT_STREQ(info->stuRegisters[9].szDeviceID, "x");
    EXPECT_EQ(info->stuRegisters[9].nServersNum, 10);
    // The same record is used again. Without "RegisterServer" the list starts at record 0, so it
    // neither leaves a gap nor continues behind the ten from before.
    ASSERT_TRUE(parse("DVRIP", reply(R"({"StreamPolicy":"autoadapt","RegisterServerEx":)" + twelve + "}"), info.get(),
                      sizeof *info));
    EXPECT_EQ(info->nRegistersNum, 10);
    EXPECT_STREQ(info->stuRegisters[0].szDeviceID, "x");
    // The policy name is accepted in lower case, unlike the network mode above, which wants the
    // exact spelling.
    EXPECT_EQ(info->emStreamPolicy, STREAM_POLICY_AUTOADAPT);
    // A policy of 0 has no name and is written as null. The member itself stays.
    info->emStreamPolicy = 0;
    info->nRegistersNum = 0;
    EXPECT_NE(pack("DVRIP", info.get(), sizeof *info).find("\"StreamPolicy\" : null"), std::string::npos);
}

// The record starts with its own size, which the parser keeps and the packer uses to decide what
// it may read.
TEST(NetworkConfig, RtspSizeVersions)
{
    tagCFG_RTSP_INFO_OUT out;
    // A non-zero fill, so that a field found as 0 must have been cleared by the parser.
    memset(&out, 0x7f, sizeof out);
    out.dwSize = 12;
    unsigned retLen = 0;
    // A reply without a table is a success. The other fields are cleared while the announced size
    // of 12 stays.
    ASSERT_TRUE(parse("RTSP", "{\"result\":true}", &out, sizeof out, &retLen));
    EXPECT_EQ(out.dwSize, 12);
    EXPECT_EQ(out.nHttpPort, 0);
    memset(&out, 0x7f, sizeof out);
    EXPECT_FALSE(parse("RTSP", "not json", &out, sizeof out));
    // The text is not JSON and the call fails, but the fields are cleared all the same. Settings
    // held before a failed call are lost.
    EXPECT_EQ(out.bEnable + out.nPort + out.nHttpPort, 0);
    // An older caller's record ends after the port.
    tagCFG_RTSP_INFO_IN in{static_cast<int>(offsetof(tagCFG_RTSP_INFO_IN, nRtpStartPort)), 1, 554, 9, 9, 1, 9};
    // The values set behind the port are outside the announced size, so they are written as 0 and
    // false. The members still appear.
    EXPECT_EQ(pack("RTSP", &in, sizeof in),
              "{ \"Enable\" : true, \"Port\" : 554, \"RTP\" : { \"EndPort\" : 0, \"StartPort\" : 0 }, \"RtspOverHttp\" : "
              "{ \"Enable\" : false, \"Port\" : 0 } }\n");
}

// A caller's multicast record with every group's size set, entries too.
std::unique_ptr<tagCFG_MULTICASTS_INFO_OUT> multicastOut()
{
    auto out = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    memset(out.get(), 0, sizeof *out);
    // Every group and every entry carries its own size field, and the parser checks them
    // separately. A group left at 0 is skipped, as the test below shows.
    for (tagCFG_MULTICASTS_INFO* g : {&out->stuTSMulticast, &out->stuRTPMulticast, &out->stuVAVUMulticast,
                                      &out->stuRTPAudioMulticast}) {
        g->nStructSize = sizeof *g;
        for (auto& e : g->stuMultiInfo) e.nStructSize = sizeof e;
    }
    return out;
}

// Parsing fills arrays inside the output record, while packing reads arrays through pointers in a
// different input record.
TEST(NetworkConfig, MulticastGroupsThroughCallerArrays)
{
    const std::string entry = "{ \"Channel\" : 2, \"Enable\" : true, \"LocalAddr\" : \"10.0.0.5\", \"MulticastAddr\" : "
                              "\"239.1.1.1\", \"Port\" : 40000, \"StreamType\" : \"Extra1\" }";
    const std::string table = "{ \"RTP\" : [ " + entry + " ], \"TS\" : [ " + entry + ", " + entry + " ] }\n";
    auto out = multicastOut();
    unsigned retLen = 0;
    ASSERT_TRUE(parse("Multicast", reply(table), out.get(), sizeof *out, &retLen));
    EXPECT_EQ(retLen, sizeof *out);
    EXPECT_EQ(out->stuTSMulticast.nCount, 2);
    // "Extra1" is kept as the number 1 and has to be turned back into its name when packing.
    EXPECT_EQ(out->stuTSMulticast.stuMultiInfo[1].nStreamType, 1);
    tagCFG_MULTICASTS_INFO_IN in{};
    in.dwSize = sizeof in;
    // The input record only borrows the entries from the output record, so out must stay alive
    // until the last pack that uses them.
    in.pTSMulticast = out->stuTSMulticast.stuMultiInfo;
    in.nTSCount = out->stuTSMulticast.nCount;
    in.pRTPMulticast = out->stuRTPMulticast.stuMultiInfo;
    in.nRTPCount = out->stuRTPMulticast.nCount;
    in.pVAVUMulticast = out->stuVAVUMulticast.stuMultiInfo; // count 0: absent
    const std::string packed = pack("Multicast", &in, sizeof in);
    // "VAVU" has a pointer but no entries, and the audio group has neither. Both are left out, not
    // written as null.
    EXPECT_EQ(packed, table);
    EXPECT_EQ(pack("Multicast", &in, sizeof in, static_cast<unsigned>(packed.size())), "<failed>");

    // Only the groups the caller's size covers; counts past the capacity cut.
    in.dwSize = static_cast<int>(offsetof(tagCFG_MULTICASTS_INFO_IN, pRTPMulticast));
    // The size ends in front of pRTPMulticast, so only the "TS" pointer and count belong to the
    // record. The "RTP" pointer is still set but must not be followed.
    EXPECT_EQ(pack("Multicast", &in, sizeof in), "{ \"TS\" : [ " + entry + ", " + entry + " ] }\n");

    // 300 "TS" entries give 256; a group whose size is 0 is left untouched.
    auto big = multicastOut();
    big->stuRTPMulticast.nStructSize = 0;
    // The reply does contain an "RTP" entry, so an unchanged 77 shows that the group was skipped
    // because of its size and not for want of data.
    big->stuRTPMulticast.nCount = 77;
    ASSERT_TRUE(parse("Multicast", reply("{\"TS\":" + codectest::arrayOf(R"({"Port":1})", 300) + ",\"RTP\":[{}]}"),
                      big.get(), sizeof *big));
    EXPECT_EQ(big->stuTSMulticast.nCount, 256);
    EXPECT_EQ(big->stuRTPMulticast.nCount, 77);
    in = tagCFG_MULTICASTS_INFO_IN{};
    in.dwSize = sizeof in;
    in.pTSMulticast = big->stuTSMulticast.stuMultiInfo;
    // The count is far beyond the 256 entries that exist, so the packer must cut it before it
    // reads the array.
    in.nTSCount = 5000;
    EXPECT_EQ(codectest::jsonOf(pack("Multicast", &in, sizeof in, 1 << 20))["TS"].size(), 256u);
    // No "result" member: nothing read, every group emptied.
    EXPECT_TRUE(parse("Multicast", "{\"params\":{\"table\":{\"TS\":[{}]}}}", big.get(), sizeof *big));
    // The count was 256 and the text offers one "TS" entry. Getting 0 with a successful call shows
    // that the group was emptied and the entry ignored.
    EXPECT_EQ(big->stuTSMulticast.nCount, 0);
}

} // namespace
