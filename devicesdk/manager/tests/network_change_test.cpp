// The network-settings change of a found device against the stand-in device
// across a veth pair: the JSON form on the search group and the 0xC1 form
// as a broadcast, with the challenge answers recomputed by md5sum and base64.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "LanFixture.h"
#include "OpensslTool.h"
#include "SearchReplies.h"

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ::toupper);
    return text;
}

// The digest the coreutils tool gives for a text, upper-cased.
std::string md5sumOf(const std::string& text)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    const std::string out = devsdktest::runCommand("md5sum " + file, ok);
    unlink(file.c_str());
    EXPECT_TRUE(ok) << "md5sum is missing";
    return upper(out.substr(0, 32));
}

std::string base64Of(const std::string& text)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    std::string out = devsdktest::runCommand("base64 -w0 " + file, ok);
    unlink(file.c_str());
    EXPECT_TRUE(ok) << "base64 is missing";
    return out;
}

DEVICE_NET_INFO_EX foundDevice(bool json)
{
    DEVICE_NET_INFO_EX record{};
    record.nIpVersion = 4;
    strcpy(record.szIPAddress, "10.1.2.3");
    strcpy(record.szSubnetMask, "255.255.0.0");
    strcpy(record.szDefaultGateway, "10.1.0.1");
    record.nPort = 37778;
    strcpy(record.szMac, "00:12:34:56:78:9a");
    strcpy(record.szDeviceClass, "IPC");
    if (json) strcpy(record.byReplyBody, "Multicast");
    strcpy(record.szUserName, "admin");
    strcpy(record.szPwd, "Pa55word");
    return record;
}

// The stand-in device's answers: one list of params per JSON request in
// turn, and one (result, extension) per 0xC1 request in turn.
struct ChangeDevice {
    std::mutex mutex;
    std::vector<DuzADE::Json::Value> json;
    std::vector<std::string> fixed;
    std::vector<std::string> jsonAnswers;
    std::vector<std::pair<int, std::string>> fixedAnswers;

    std::vector<std::string> onGroup(const std::string& datagram)
    {
        std::string body;
        DuzADE::Json::Value request;
        if (!devsearch::ReadQxipBody(reinterpret_cast<const unsigned char*>(datagram.data()), datagram.size(), body) ||
            !DuzADE::Json::ReadText(body.data(), body.size(), request) || !request["method"].isString() ||
            request["method"].asString() != "QXDiscover.setConfig")
            return {};
        std::lock_guard<std::mutex> lock(mutex);
        json.push_back(request);
        if (json.size() > jsonAnswers.size()) return {};
        return {devsearch::MakeQxipDatagram(R"({"mac":"00:12:34:56:78:9A","method":"client.notifyCfgChange","params":)" +
                                            jsonAnswers[json.size() - 1] + "}")};
    }
    std::vector<std::string> onBroadcast(const std::string& datagram)
    {
        if (datagram.size() < 32 || static_cast<unsigned char>(datagram[0]) != 0xC1 ||
            (datagram[17] != 1 && datagram[17] != 2))
            return {};
        std::lock_guard<std::mutex> lock(mutex);
        fixed.push_back(datagram);
        if (fixed.size() > fixedAnswers.size()) return {};
        const auto& answer = fixedAnswers[fixed.size() - 1];
        std::string out(32, '\0');
        out[0] = static_cast<char>(0xC1);
        out[8] = static_cast<char>(answer.first);
        out[20] = static_cast<char>(answer.second.size());
        return {out + answer.second};
    }
    // The responder thread reads the answers and fills the logs: the test
    // scripts and reads them under the lock.
    void expectJson(std::vector<std::string> answers)
    {
        std::lock_guard<std::mutex> lock(mutex);
        json.clear();
        jsonAnswers = std::move(answers);
    }
    void expectFixed(std::vector<std::pair<int, std::string>> answers)
    {
        std::lock_guard<std::mutex> lock(mutex);
        fixed.clear();
        fixedAnswers = std::move(answers);
    }
    void forget()
    {
        std::lock_guard<std::mutex> lock(mutex);
        json.clear();
        fixed.clear();
    }
    std::vector<DuzADE::Json::Value> jsonSent()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return json;
    }
    std::vector<std::string> fixedSent()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return fixed;
    }
    size_t count(bool ofJson)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return ofJson ? json.size() : fixed.size();
    }
};

class NetworkChange : public LanFixture {
protected:
    void SetUp() override
    {
        LanFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        responder->setGroupHandler([this](const std::string& d) { return device.onGroup(d); });
        responder->setBroadcastHandler([this](const std::string& d) { return device.onBroadcast(d); });
    }
    int modify(DEVICE_NET_INFO_EX& record, unsigned int waitMs)
    {
        int result = 1;
        const std::string local = ns.addressA();
        onA([&] { result = devInit->ModifyDevice(&record, waitMs, local.c_str(), nullptr); });
        return result;
    }
    ChangeDevice device;
};

} // namespace

TEST_F(NetworkChange, JsonFormAnswersTheChallengeWithNestedDigests)
{
    device.expectJson({R"({"result":true,"realm":"Login to 1A2B","random":"889911","encryption":"Default"})",
                          R"({"result":true})"});
    DEVICE_NET_INFO_EX record = foundDevice(true);
    EXPECT_EQ(0, modify(record, 5000));
    ASSERT_EQ(2u, device.count(true));
    const std::vector<DuzADE::Json::Value> sent = device.jsonSent();
    const DuzADE::Json::Value& first = sent[0];
    EXPECT_EQ("00:12:34:56:78:9a", first["mac"].asString());
    EXPECT_EQ("10.1.2.3", first["params"]["deviceConfig"]["IPv4Address"]["IPAddress"].asString());
    EXPECT_EQ(37778, first["params"]["deviceConfig"]["Port"].asInt());
    EXPECT_EQ("", first["params"]["password"].asString());
    const DuzADE::Json::Value& second = sent[1];
    EXPECT_EQ("Default", second["params"]["authorityType"].asString());
    const std::string inner = md5sumOf("admin:Login to 1A2B:Pa55word");
    EXPECT_EQ(md5sumOf("admin:889911:" + inner), second["params"]["password"].asString());

    // A change during a search uses the search's sockets and leaves them to it.
    device.forget();
    long search = 0;
    const std::string local = ns.addressA();
    onA([&] { search = devInit->StartSearchDevice([](const DEVICE_NET_INFO_EX*, void*) {}, nullptr, local.c_str()); });
    ASSERT_NE(0, search);
    EXPECT_EQ(0, modify(record, 5000));
    EXPECT_EQ(2u, device.count(true));
    EXPECT_EQ(0, devInit->StopSearchDevice(search));
    EXPECT_EQ(0, devInit->ReleaseMultiBroadcastSocketRef()); // the stop closed the pair: no count left

    // A refusal maps through the error table; a second challenge does not end the wait.
    device.expectJson({R"({"result":true,"random":"1","encryption":"Default"})",
                          R"({"result":false,"code":285409281})"});
    EXPECT_EQ(static_cast<int>(0x80000007), modify(record, 5000));
    device.expectJson({R"({"result":true,"random":"1"})", R"({"result":true,"random":"2"})"});
    EXPECT_EQ(static_cast<int>(0x80000002), modify(record, 500));
}

TEST_F(NetworkChange, ClearFormsOnlyWhenAllowed)
{
    DEVICE_NET_INFO_EX record = foundDevice(true);
    for (const char* form : {"Basic", "OldDigest"}) {
        for (bool allowed : {false, true}) {
            device.expectJson({std::string(R"({"result":true,"random":"5","encryption":")") + form + "\"}",
                                  R"({"result":true})"});
            devInit->SetClearPasswordForms(allowed);
            EXPECT_EQ(0, modify(record, 5000));
            ASSERT_EQ(2u, device.count(true));
            const std::vector<DuzADE::Json::Value> sent = device.jsonSent();
            const DuzADE::Json::Value& params = sent[1]["params"];
            EXPECT_EQ(form, params["authorityType"].asString());
            EXPECT_EQ(allowed, params.isMember("password")) << form;
            if (allowed) {
                EXPECT_EQ(std::string(form) == "Basic" ? base64Of("admin:Pa55word") : "Pa55word",
                          params["password"].asString());
            }
        }
    }
}

TEST_F(NetworkChange, FixedLayoutFormCarriesTheBodyAndTheDigest)
{
    device.expectFixed({{5, "realm:R1\r\nrandom:77\r\nencryption:Default\r\n"}, {0, ""}});
    DEVICE_NET_INFO_EX record = foundDevice(false);
    EXPECT_EQ(0, modify(record, 5000));
    ASSERT_EQ(2u, device.count(false));
    const std::vector<std::string> sent = device.fixedSent();
    const std::string& first = sent[0];
    const std::string key = "00:12:34:56:78:9aIPC";
    EXPECT_EQ(key.size(), static_cast<unsigned char>(first[2]));
    EXPECT_EQ(88, first[4]);
    EXPECT_EQ(1, first[17]);
    EXPECT_EQ((std::string{10, 1, 2, 3}), first.substr(32 + 24, 4));
    EXPECT_EQ((std::string{10, 1, 0, 1}), first.substr(32 + 32, 4));
    EXPECT_EQ(37778, static_cast<unsigned char>(first[32 + 66]) | static_cast<unsigned char>(first[32 + 67]) << 8);
    EXPECT_EQ(key, first.substr(120, key.size()));
    EXPECT_EQ(std::string("userName:admin\r\n", 17), first.substr(120 + key.size()));
    const std::string& second = sent[1];
    EXPECT_EQ(2, second[17]);
    const std::string digest = md5sumOf("admin:77:" + md5sumOf("admin:R1:Pa55word"));
    EXPECT_EQ(std::string("userName:admin\r\npassword:" + digest + "\r\nauthorityType:Default\r\n") + '\0',
              second.substr(120 + key.size()));

    // A plain success ends after one exchange; a device changed by code sends nothing.
    device.expectFixed({{0, ""}});
    EXPECT_EQ(0, modify(record, 5000));
    EXPECT_EQ(1u, device.count(false));
    record.byInitHigh = 1;
    device.forget();
    EXPECT_EQ(0, modify(record, 300));
    EXPECT_EQ(0u, device.count(false));
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->ModifyDevice(nullptr, 10, nullptr, nullptr));
}
