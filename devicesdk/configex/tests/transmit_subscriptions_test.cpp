// The transmit subscriptions over the stand-in device: the caller's own
// text goes out (as transmit information with "id" and "session" replaced,
// or directly with binary data after it), the first reply lands in the
// caller's buffer, later messages reach the callback, and the end is the
// caller's text again.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>
#include <cstdint>

#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqHolds;
using devsdktest::pythonJson;
using devsdktest::waitFor;

namespace {

using sdktest::kBadReply;

struct Messages {
    std::mutex lock;
    std::vector<std::string> texts;
    std::vector<uint32_t> jsonLengths, binLengths;
    std::vector<long> handles, logins;
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return texts.size();
    }
    static void onInfo(long handle, tagNET_CB_ATTACH_TRANSMIT_INFO* info, long user)
    {
        auto* self = reinterpret_cast<Messages*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->texts.emplace_back(reinterpret_cast<char*>(info->pBuffer), info->dwBufferSize);
        self->jsonLengths.push_back(info->dwJsonLen);
        self->binLengths.push_back(info->dwBinLen);
        self->handles.push_back(handle);
    }
    static void onDirect(long login, long handle, const char* data, uint32_t size, long user)
    {
        auto* self = reinterpret_cast<Messages*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->texts.emplace_back(data, size);
        self->handles.push_back(handle);
        self->logins.push_back(login);
    }
};

struct Transmits : cfgextest::ScriptedConfigEx {
    ~Transmits() override { config.Uninit(); }
    // `text` up to `stated` bytes (all of it when 0).
    long attach(const std::string& text, unsigned char* buffer, uint32_t size, tagNET_OUT_ATTACH_TRANSMIT_INFO& out,
                int wait = 5000, size_t stated = 0)
    {
        request = text;
        tagNET_IN_ATTACH_TRANSMIT_INFO in{sizeof in, &Messages::onInfo, reinterpret_cast<int64_t>(&messages),
                                          &request[0], static_cast<uint32_t>(stated ? stated : request.size())};
        out = tagNET_OUT_ATTACH_TRANSMIT_INFO{sizeof out, buffer, size, 0, 0};
        return config.AttachTransmitInfo(login(), &in, &out, wait);
    }
    int lastError() { return static_cast<int>(logged.manager.GetLastError()); }
    std::string request;
    Messages messages;
};

} // namespace

TEST_F(Transmits, TransmitInformationCarriesTheCallersTextAndEndsWithItsDetachText)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("eventManager.attach", pythonJson("{'result': True, 'params': {'SID': 4}}"));
    device.answerJson("eventManager.detach", pythonJson("{'result': True}"));
    device.start();
    unsigned char buffer[256];
    memset(buffer, 0xEE, sizeof buffer);
    tagNET_OUT_ATTACH_TRANSMIT_INFO out{};
    // The stated size ends the text: what follows is not sent.
    const std::string text = R"({"method":"eventManager.attach","params":{"codes":["All"]},"id":5,"session":1})";
    const long handle = attach(text + R"(,"params":{"codes":["Other"]}})", buffer, sizeof buffer, out, 5000, text.size());
    ASSERT_NE(0, handle) << std::hex << lastError();
    request.clear();
    const auto sent = device.sentOf("eventManager.attach");
    ASSERT_EQ(1u, sent.size());
    const std::string got = DuzADE::Json::WriteFastText(sent[0].first);
    EXPECT_TRUE(jqHolds(got, R"(.id % 256 == 62 and .id != 5 and .session != 1 and .params == {"codes":["All"]})"))
        << got;
    ASSERT_GT(out.dwOutJsonLen, 0u);
    ASSERT_LE(out.dwOutJsonLen, sizeof buffer);
    const std::string first(reinterpret_cast<char*>(buffer), strnlen(reinterpret_cast<char*>(buffer), out.dwOutJsonLen));
    EXPECT_TRUE(jqHolds(first, ".params.SID == 4")) << first;
    EXPECT_EQ(0u, out.dwOutBinLen);

    const std::string notice = pythonJson("{'method': 'client.notifyEventStream', 'params': {'n': 1}}");
    ASSERT_TRUE(device.push("eventManager.attach", notice, std::string("\x00\x01\x02", 3)));
    ASSERT_TRUE(waitFor([&] { return messages.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(messages.lock);
        EXPECT_EQ(handle, messages.handles[0]);
        EXPECT_EQ(3u, messages.binLengths[0]);
        const std::string& whole = messages.texts[0];
        // The JSON part, the binary part, the terminator.
        ASSERT_EQ(whole.size(), messages.jsonLengths[0] + 3u + 1u);
        EXPECT_TRUE(jqHolds(whole.substr(0, strnlen(whole.c_str(), messages.jsonLengths[0])), ".params.n == 1"));
        EXPECT_EQ(std::string("\x00\x01\x02", 3), whole.substr(messages.jsonLengths[0], 3));
    }

    std::string detachText = R"({"method":"eventManager.detach","params":{"SID":4}})";
    char reply[256] = {};
    tagNET_IN_DETACH_TRANSMIT_INFO in{sizeof in, &detachText[0], static_cast<uint32_t>(detachText.size())};
    tagNET_OUT_DETACH_TRANSMIT_INFO detached{sizeof detached, reply, sizeof reply, 0};
    EXPECT_LE(0, config.DetachTransmitInfo(handle, &in, &detached, 5000));
    ASSERT_EQ(1u, device.sentOf("eventManager.detach").size());
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteFastText(device.sentOf("eventManager.detach")[0].first),
                        ".params.SID == 4"));
    EXPECT_TRUE(jqHolds(std::string(reply), ".result == true")) << reply;
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachTransmitInfo(handle, &in, &detached, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.DetachTransmitInfo(handle, nullptr, &detached, 5000));
    EXPECT_TRUE(config.m_transmitInfo.items.empty());
}

TEST_F(Transmits, TransmitInformationRefusals)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("eventManager.attach", pythonJson("{'result': True, 'params': {'text': '" +
                                                        std::string(300, 'x') + "'}}"));
    device.start();
    unsigned char buffer[64];
    tagNET_OUT_ATTACH_TRANSMIT_INFO out{};
    // A first reply longer than the caller's buffer.
    EXPECT_EQ(0, attach(R"({"method":"eventManager.attach"})", buffer, sizeof buffer, out));
    EXPECT_EQ(kBadReply, lastError());
    // A wait of 0 takes a reply that is already there, so the device keeps this one.
    device.silence("eventManager.attach");
    EXPECT_EQ(0, attach(R"({"method":"eventManager.attach"})", buffer, sizeof buffer, out, 0));
    EXPECT_EQ(CLIENT_ERR_TIMEOUT, lastError());
    EXPECT_TRUE(config.m_transmitInfo.items.empty());

    for (const std::string& text : {std::string("not json"), std::string(R"({"params":{}})")}) {
        EXPECT_EQ(0, attach(text, buffer, sizeof buffer, out)) << text;
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError()) << text;
    }
    EXPECT_EQ(0, attach(R"({"method":"eventManager.attach"})", nullptr, sizeof buffer, out));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_EQ(0, attach(R"({"method":"eventManager.attach"})", buffer, 0, out));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_EQ(0, config.AttachTransmitInfo(login(), nullptr, &out, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_TRUE(waitFor([&] { return device.sentOf("eventManager.attach").size() == 2; }));
}

TEST_F(Transmits, DirectTransmissionSendsTextAndBinaryAndStopsWithTheCallersText)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("recordUpdater.attach", pythonJson("{'result': True, 'params': {'proc': 8}}"));
    device.answerJson("recordUpdater.detach", pythonJson("{'result': True}"));
    device.start();
    std::string text = R"({"method":"recordUpdater.attach","params":{"name":"Plate"},"id":9,"session":9})";
    unsigned char binary[] = {9, 8, 7, 6};
    char reply[256];
    memset(reply, 0, sizeof reply);
    tagNET_IN_TRANSMIT_DIRECTLY in{};
    in.dwSize = sizeof in;
    in.szInBuffer = &text[0];
    in.dwInBufferSize = static_cast<uint32_t>(text.size());
    in.pInBinBuffer = binary;
    in.dwInBinBufferSize = sizeof binary;
    tagNET_OUT_TRANSMIT_DIRECTLY out{sizeof out, reply, sizeof reply, 0};
    const long handle =
        config.StartTransmitInfoDirectly(login(), &in, &out, &Messages::onDirect, reinterpret_cast<int64_t>(&messages),
                                         5000);
    ASSERT_NE(0, handle) << std::hex << lastError();
    const auto sent = device.sentOf("recordUpdater.attach");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteFastText(sent[0].first), R"(.params.name == "Plate")"));
    EXPECT_EQ(std::string("\x09\x08\x07\x06", 4), sent[0].second);
    ASSERT_GT(out.dwOutLen, 0u);
    EXPECT_TRUE(jqHolds(std::string(reply, strnlen(reply, out.dwOutLen)), ".params.proc == 8")) << reply;

    const std::string notice = pythonJson("{'method': 'client.notifyRecordUpdate', 'params': {'n': 2}}");
    ASSERT_TRUE(device.push("recordUpdater.attach", notice));
    ASSERT_TRUE(waitFor([&] { return messages.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(messages.lock);
        EXPECT_EQ(login(), messages.logins[0]);
        EXPECT_EQ(handle, messages.handles[0]);
        EXPECT_TRUE(jqHolds(std::string(messages.texts[0].c_str()), ".params.n == 2")) << messages.texts[0];
    }

    std::string stop = R"({"method":"recordUpdater.detach","params":{"proc":8}})";
    in.szInBuffer = &stop[0];
    in.dwInBufferSize = static_cast<uint32_t>(stop.size());
    in.pInBinBuffer = nullptr;
    in.dwInBinBufferSize = 0;
    EXPECT_EQ(0, config.StopTransmitInfoDirectly(handle, &in, &out, 5000));
    ASSERT_EQ(1u, device.sentOf("recordUpdater.detach").size());
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.StopTransmitInfoDirectly(handle, &in, &out, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.StopTransmitInfoDirectly(0, &in, &out, 5000));

    // Starts given up at once while their replies arrive: each record goes
    // with its channel, and no late first reply writes into the finished
    // call's output (the sanitizer build would see it).
    in.szInBuffer = &text[0];
    in.dwInBufferSize = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 20; ++i) {
        char late[256];
        tagNET_OUT_TRANSMIT_DIRECTLY lateOut{sizeof lateOut, late, sizeof late, 0};
        const long given = config.StartTransmitInfoDirectly(login(), &in, &lateOut, &Messages::onDirect,
                                                            reinterpret_cast<int64_t>(&messages), 0);
        if (given) EXPECT_EQ(0, config.StopTransmitInfoDirectly(given, &in, &lateOut, 100));
        else EXPECT_EQ(static_cast<unsigned int>(CLIENT_ERR_TIMEOUT), lastError());
    }
    EXPECT_TRUE(config.m_directTransmissions.items.empty());

    // Refusals: nothing goes out.
    ASSERT_TRUE(waitFor([&] { return device.sentOf("recordUpdater.attach").size() >= 21; }));
    const size_t starts = device.sentOf("recordUpdater.attach").size();
    EXPECT_EQ(0, config.StartTransmitInfoDirectly(login(), &in, &out, nullptr, 0, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    tagNET_OUT_TRANSMIT_DIRECTLY empty{sizeof empty, reply, 0, 0};
    EXPECT_EQ(0, config.StartTransmitInfoDirectly(login(), &in, &empty, &Messages::onDirect, 0, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_EQ(starts, device.sentOf("recordUpdater.attach").size());
}
