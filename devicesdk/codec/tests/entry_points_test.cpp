// Dispatch of the exported entry points by configuration name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CodecTables.h"
#include "CodecTestSupport.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/ConfigCodec.h"
#include "manager/Manager.h"

namespace {

const std::string kTitles = codectest::reply(R"([{"Name":"Gate","SerialNo":1},{"Name":"Yard","SerialNo":2}])");

std::vector<AV_CFG_ChannelName> nameRecords(size_t count)
{
    std::vector<AV_CFG_ChannelName> out(count);
    memset(out.data(), 0, count * sizeof(AV_CFG_ChannelName));
    for (auto& record : out) record.nStructSize = sizeof record;
    return out;
}

int parseTitles(const char* name, unsigned int* retLen = nullptr)
{
    auto out = nameRecords(2);
    std::string text = kTitles;
    return CLIENT_ParseData(name, &text[0], out.data(), sizeof(AV_CFG_ChannelName) * 2, retLen);
}

TEST(CodecEntryPoints, NamesMatchWithoutRegardToCaseButNotBlanks)
{
    EXPECT_EQ(parseTitles("ChannelTitle"), 1);
    EXPECT_EQ(parseTitles("channeltitle"), 1);
    EXPECT_EQ(parseTitles("CHANNELTITLE"), 1);
    EXPECT_EQ(parseTitles(" ChannelTitle"), 0);
    EXPECT_EQ(parseTitles("ChannelTitle "), 0);
    EXPECT_EQ(parseTitles("NoSuchConfig"), 0);
}

TEST(CodecEntryPoints, ArgumentChecks)
{
    auto out = nameRecords(2);
    std::string text = kTitles;
    // A null returned length alone is fine; the client's road passes none.
    EXPECT_EQ(CLIENT_ParseData("ChannelTitle", &text[0], out.data(), sizeof(AV_CFG_ChannelName) * 2, nullptr), 1);
    EXPECT_STREQ(out[1].szName, "Yard");
    EXPECT_EQ(CLIENT_ParseData(nullptr, &text[0], out.data(), 528, nullptr), 0);
    EXPECT_EQ(CLIENT_ParseData("ChannelTitle", nullptr, out.data(), 528, nullptr), 0);
    EXPECT_EQ(CLIENT_ParseData("ChannelTitle", &text[0], nullptr, 528, nullptr), 0);
    EXPECT_EQ(CLIENT_ParseData("ChannelTitle", &text[0], out.data(), 0, nullptr), 0);

    char packed[256];
    EXPECT_EQ(CLIENT_PacketData("ChannelTitle", out.data(), sizeof(AV_CFG_ChannelName), packed, 0), 0);
    EXPECT_EQ(CLIENT_PacketData("ChannelTitle", nullptr, sizeof(AV_CFG_ChannelName), packed, sizeof packed), 0);
    EXPECT_EQ(CLIENT_PacketData(nullptr, out.data(), sizeof(AV_CFG_ChannelName), packed, sizeof packed), 0);
    // An input too short for one record is refused before its packer, and
    // the output is left as it was.
    strcpy(packed, "kept");
    EXPECT_EQ(CLIENT_PacketData("ChannelTitle", out.data(), 0, packed, sizeof packed), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM);
    EXPECT_STREQ(packed, "kept");
}

TEST(CodecEntryPoints, ParseOnlyAndPackOnlyNames)
{
    size_t count = 0;
    const HandlerRow* handlers = codectables::handlers(count);
    size_t generics = 0;
    const GenericRow* generic = codectables::generics(generics);
    std::vector<const char*> parseOnly;
    for (size_t i = 0; i < count; ++i)
        if (handlers[i].presence == Presence::ParseOnly) parseOnly.push_back(handlers[i].name);
    for (size_t i = 0; i < generics; ++i)
        if (generic[i].presence == Presence::ParseOnly) parseOnly.push_back(generic[i].name);
    ASSERT_EQ(parseOnly.size(), 50u);

    std::vector<char> in(4096, 0);
    char out[512];
    for (const char* name : parseOnly) {
        memset(out, 'x', sizeof out);
        EXPECT_EQ(CLIENT_PacketData(name, in.data(), static_cast<unsigned>(in.size()), out, sizeof out), 0) << name;
        EXPECT_EQ(out[0], 'x') << name;
    }
    // The one pack-only name answers 0 from the parse side.
    std::string text = codectest::reply("{}");
    EXPECT_EQ(CLIENT_ParseData("VideoDiagnosisRealProject", &text[0], in.data(), 4096, nullptr), 0);
    const HandlerRow* packOnly = codectables::findHandler("videodiagnosisrealproject");
    ASSERT_NE(packOnly, nullptr);
    EXPECT_EQ(packOnly->presence, Presence::PackOnly);
}

TEST(CodecEntryPoints, TablesHoldEveryNameOnceWithoutRegardToCase)
{
    size_t handlers = 0;
    size_t generics = 0;
    const HandlerRow* h = codectables::handlers(handlers);
    const GenericRow* g = codectables::generics(generics);
    std::vector<std::string> names;
    for (size_t i = 0; i < handlers; ++i) names.push_back(h[i].name);
    for (size_t i = 0; i < generics; ++i) names.push_back(g[i].name);
    ASSERT_EQ(names.size(), 350u);
    for (auto& name : names)
        for (auto& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(CodecEntryPoints, UnknownNamesWriteNothing)
{
    std::vector<unsigned char> out(512, 0xab);
    std::string text = codectest::reply(R"({"Enable":true})");
    unsigned int retLen = 7;
    char packed[256];
    memset(packed, 'x', sizeof packed);
    for (const char* name : {"NoSuchConfig", "TSPoints", ""}) {
        EXPECT_EQ(CLIENT_ParseData(name, &text[0], out.data(), 512, &retLen), 0) << name;
        EXPECT_EQ(CLIENT_PacketData(name, out.data(), 512, packed, sizeof packed), 0) << name;
    }
    EXPECT_EQ(retLen, 7u);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0xab), 512);
    EXPECT_EQ(std::count(packed, packed + sizeof packed, 'x'), 256);
}

TEST(CodecEntryPoints, ForwardersCheckTheirArguments)
{
    char text[] = "{}";
    char command[] = "VideoInAnalyse";
    char out[64];
    auto callback = [](unsigned int, void*, unsigned int, unsigned char*, unsigned int, long) { return 1; };
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(text, 2, nullptr, 0), 0);
    EXPECT_EQ(CLIENT_ParseDataByCallback(text, 2, nullptr, 0), 0);
    EXPECT_EQ(CLIENT_ParseAnalyzerEventData(nullptr, 2, callback, 0), 0);
    EXPECT_EQ(CLIENT_ParseVideoInAnalyse(command, tagEM_SCENE_TYPE(1), text, 0, out, sizeof out), 0);
    EXPECT_EQ(CLIENT_ParseVideoInAnalyse(command, tagEM_SCENE_TYPE(1), text, 1, out, 0), 0);
}

} // namespace
