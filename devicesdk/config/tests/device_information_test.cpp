// Device information and capability states, and the hardware version they
// carry, against the stand-in device.
#include <cstring>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "rpc/HardwareVersion.h"

using cfgtest::ConfigFixture;
using cfgtest::LegacyBlockStore;

namespace {

const int kWait = 5000;

DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    DuzADE::Json::ReadText(text.data(), text.size(), value);
    return value;
}

} // namespace

TEST(HardwareVersion, WholeBlockFromTheMagicBoxWithoutAnInstance)
{
    ConfigFixture f;
    LegacyBlockStore store;
    const std::string longVersion(200, 'v');
    const struct {
        std::string params;
        std::string expected;
    } cases[] = {
        {R"({"version":"HW 2.1"})", "HW 2.1"},
        {R"({"version":")" + longVersion + R"("})", std::string(127, 'v')}, // cut, terminated
        {R"({"other":1})", ""},
    };
    for (const auto& c : cases) {
        store.answerJson("magicBox.getHardwareVersion", c.params);
        tagafx_dev_hardware_ver version;
        memset(&version, 'x', sizeof version);
        const int result = store.serve(f.fake, [&] { return f.config.QueryHardwareVer(f.device, &version, kWait); });
        ASSERT_EQ(0, result) << c.params;
        EXPECT_EQ(c.expected, std::string(version.szVersion)) << c.params;
        // The whole block is the reply's: no byte of the caller's is left.
        EXPECT_EQ(std::string(128 - c.expected.size(), '\0'),
                  std::string(version.szVersion + c.expected.size(), 128 - c.expected.size()));
    }
    const DuzADE::Json::Value sent = parsed(store.jsonRequests().back());
    EXPECT_EQ("magicBox.getHardwareVersion", sent["method"].asString());
    EXPECT_TRUE(sent.isMember("params") && sent["params"].isNull());
    EXPECT_FALSE(sent.isMember("object"));
    for (const std::string& request : store.jsonRequests()) EXPECT_EQ(std::string::npos, request.find("factory"));
}

TEST(HardwareVersion, RefusalsAndBadArguments)
{
    ConfigFixture f;
    LegacyBlockStore store;
    tagafx_dev_hardware_ver version{};
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.QueryHardwareVer(nullptr, &version, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryHardwareVer(f.device, nullptr, kWait));
    strcpy(version.szVersion, "kept");
    // A device that does not answer the method refuses it: the block stays.
    const int result = store.serve(f.fake, [&] { return f.config.QueryHardwareVer(f.device, &version, kWait); });
    EXPECT_LT(result, 0);
    EXPECT_STREQ("kept", version.szVersion);
}
