// Configurations read from the stand-in device, converted to structures and
// back, and written again: the table the device is sent equals the one it
// gave (compared by jq with sorted keys).
#include <cstring>
#include <string>
#include <vector>

#include "codec/ConfigCodec.h"
#include "codec/DeviceStatusConfig.h"
#include "codec/RecordConfig.h"
#include "codec/VideoInOptions.h"

#include "ApiTestSupport.h"
#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "VideoInOptionsTable.h"

namespace {

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;

struct Replayed {
    const char* name;
    std::string table;
    size_t size;
};

const Replayed kReplayed[] = {
    {"VideoInOptions", videoinoptions::optionsTable(), sizeof(tagCFG_VIDEO_IN_OPTIONS)},
    {"NetCollection", R"([{"IP":"10.20.30.40","Port":37777},{"IP":"collector.local","Port":5000}])",
     2 * sizeof(tagCFG_NETCOLLECTION_INFO)},
    {"Record",
     R"({"PreRecord":6,"Redundancy":true,"Stream":0,"HolidayEnable":false,"TimeSection":[)"
     R"(["1 00:00:00-24:00:00","2 08:00:00-12:00:00","4 12:00:00-18:00:00","16 00:00:00-00:00:00",)"
     R"("64 00:00:00-00:00:00","0 00:00:00-00:00:00"],["0 00:00:00-00:00:00","0 00:00:00-00:00:00",)"
     R"("0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["3 06:30:00-07:45:10","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["1 00:00:00-23:59:59","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"]]})",
     sizeof(tagCFG_RECORD_INFO)},
    {"Judicature",
     R"({"DiskPassword":"disc-pw","Password":"case-pw","PasswordLen":7,"Period":15,"StartTime":null,)"
     R"("AttachFileEn":false,"DataCheck":{"OsdEnable":true},"Case":{"CaseNo":{"Text":"C-1","OsdEnable":true},)"
     R"("Title":{"Text":"T","OsdEnable":false},"OfficialMan":{"Text":"O","OsdEnable":true},)"
     R"("Position":{"Text":"P","OsdEnable":false},"RelatedMan":{"Text":"R","OsdEnable":false},)"
     R"("DiskNo":{"Text":"D","OsdEnable":true}},"ExChannels":[{"DiskPassword":"disc-pw","Password":"case-pw",)"
     R"("PasswordLen":7,"Period":15,"StartTime":null,"AttachFileEn":false,"DataCheck":{"OsdEnable":true},)"
     R"("Case":{"CaseNo":{"Text":"C-1","OsdEnable":true},"Title":{"Text":"T","OsdEnable":false},)"
     R"("OfficialMan":{"Text":"O","OsdEnable":true},"Position":{"Text":"P","OsdEnable":false},)"
     R"("RelatedMan":{"Text":"R","OsdEnable":false},"DiskNo":{"Text":"D","OsdEnable":true}}}]})",
     sizeof(tagCFG_JUDICATURE_INFO)},
};

DuzADE::Json::Value parseText(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root;
}

std::vector<std::string> answer(const ConfigRequest& r)
{
    if (r.command != 0xF6) return {};
    const DuzADE::Json::Value root = parseText(r.text);
    const std::string method = root["method"].asString();
    const std::string name = root["params"]["name"].isString() ? root["params"]["name"].asString() : "";
    if (method == "configManager.getConfig") {
        for (const Replayed& c : kReplayed)
            if (name == c.name)
                return {jsonReplyPacket(r, R"({"id":1,"result":true,"params":{"table":)" + c.table + "}}")};
        return {jsonReplyPacket(r, R"({"result":false})", 1)};
    }
    if (method == "configManager.factory.instance") return {jsonReplyPacket(r, R"({"result":21})")};
    if (method == "configManager.setConfig") return {jsonReplyPacket(r, R"({"result":true})")};
    return {};
}

// jq's sorted form of a text, or of its params.table.
std::string sorted(const std::string& text, const char* filter)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    const std::string out = devsdktest::runCommand(std::string("jq -S -c '") + filter + "' " + file, ok);
    std::remove(file.c_str());
    return ok ? out : "<jq failed>";
}

} // namespace

TEST(FamilyCodecReplay, ReadConvertedAndWrittenBackUnchanged)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ConfigResponder device(fake, devsdktest::standardDevice({}, answer));

    size_t sets = 0;
    for (const Replayed& c : kReplayed) {
        std::vector<char> reply(64 * 1024);
        int error = -1;
        ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>(c.name), 0, reply.data(),
                                           static_cast<unsigned int>(reply.size()), &error, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        std::vector<unsigned char> record(c.size);
        unsigned int parsed = 0;
        ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>(c.name), reply.data(), record.data(),
                                     static_cast<unsigned int>(c.size), &parsed))
            << c.name;
        EXPECT_EQ(c.size, parsed) << c.name;
        std::vector<char> packed(64 * 1024);
        ASSERT_TRUE(CLIENT_PacketData(const_cast<char*>(c.name), record.data(), static_cast<unsigned int>(c.size),
                                      packed.data(), static_cast<unsigned int>(packed.size())))
            << c.name;
        int restart = 0;
        ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>(c.name), 0, packed.data(),
                                           static_cast<unsigned int>(strlen(packed.data())), &error, &restart, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        const std::vector<std::string> written = device.requestsFor("configManager.setConfig");
        ASSERT_EQ(++sets, written.size()) << c.name;
        const std::string want = sorted(c.table, ".");
        EXPECT_EQ(want.find("<jq failed>"), std::string::npos) << c.name;
        EXPECT_EQ(want, sorted(written.back(), ".params.table")) << c.name;
        EXPECT_EQ(c.name, parseText(written.back())["params"]["name"].asString());
    }
    EXPECT_TRUE(CLIENT_Logout(login));
    // The case passwords travel to the device but never into the log.
    const std::string log = sdk.Log();
    for (const char* secret : {"disc-pw", "case-pw"}) EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}
