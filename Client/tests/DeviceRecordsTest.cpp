// The page's device-management commands through the real login component
// to the stand-in recorder: the login component's tunnel is scripted (it
// maps the serial number to the stand-in's port), the device SDK logs in
// when the plug-in first asks for the device. Record files and the
// recording days of a month, channel names by "ChannelTitle", and a push
// subscription whose records the device receives without the password.
#include "DevicePageFixture.h"

#include "ChannelNameDevice.h"
#include "FakeDevice.h"
#include "FakeDeviceRecords.h"
#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "ScriptedProxyClient.h"

#include <QDateTime>

#include <json/json.h>

#include <future>

namespace {

const char kRecorderSerial[] = "REC0001";
const int kDayStart = 1797465600;  // 2026-12-17 00:00:00 UTC

// Formats Unix seconds as the text time the recordings are given in, for example kDayStart + 30 as
// "2026-12-17 00:00:30".
std::string utc(int seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

// The function information a recorder answers: continued binary queries.
std::string recorderFunctions() {
    std::string block(2048, '\0');
    block[0] = 1;
    return block;
}

// Drives the commands through three parties: the page asks, the scripted proxy client stands in
// for the tunnel, and the fake device answers over its own port. The page's calls return an empty
// text at once, so the tests read the outcome from the notification that follows.
class DeviceRecordsTest : public clienttest::DevicePageTest {
protected:
    void SetUp() override {
        // Device times are local times; these are UTC.
        setenv("TZ", "UTC", 1);
        // Makes the C library reread TZ; the expected times hold only when local time is UTC.
        tzset();
        using namespace Velkor::KQCommon;
        // Installed before openFrame, so that connections made for the window use the scripted
        // client. The factory captures this fixture while the manager is a singleton that outlives
        // it, which is why TearDown clears it.
        manager->setDeviceConnectFactory([this](const std::string&, unsigned short, const std::string&,
                                                const std::string&, int) {
            std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(new cloudtest::ScriptedProxyClient(script, mutex));
            return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
        });
        // Logins only when the plug-in asks for a device.
        clock.hold();
        {
            // The scripted clients are handed the same script and mutex, so entries are written
            // under the lock.
            std::lock_guard<std::mutex> lock(mutex);
            script.portOf[kRecorderSerial] = static_cast<unsigned short>(device.port());
            script.answer[static_cast<unsigned short>(device.port())] = 1;
        }
        site.SetUp("records");
        // A fatal assertion inside site.SetUp leaves only that function, so it has to be checked
        // for here.
        if (HasFatalFailure())
            return;
        openFrame("p2p.test", 8800);
        EXPECT_EQ(ask("AddDevices", "[{\"Sn\":\"" + std::string(kRecorderSerial) +
                                        "\",\"Type\":0,\"User\":\"owner\",\"Pwd\":\"Dev1ce-Pwd\",\"Port\":37777}]"),
                  "");
    }
    void TearDown() override {
        // The held sweep first: the component's end waits for it.
        clock.release();
        // This override replaces the base TearDown, so it must drop the window itself, while the
        // script, mutex and clock that connections use still exist.
        frame.reset();
        manager->unInit();
        manager->setDeviceConnectFactory(nullptr);
    }
    // The device SDK's login to the stand-in, served while the page's first
    // device command runs; `then` takes over the link once logged in.
    template <typename Then>
    std::future<void> serveLogin(Then then) {
        // Runs on a thread of its own because the test thread is busy running the event loop in
        // message(). The returned future waits for the task when destroyed, so whatever `then`
        // captures by reference must be declared before it.
        return std::async(std::launch::async, [this, then] {
            const std::string accepted =
                devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
            EXPECT_FALSE(device.serveLogin(accepted, 60000).empty()) << "no login reached the device";
            then();
        });
    }

    Velkor::KQCommon::CLoginManager* manager = Velkor::KQCommon::CLoginManager::getInstance();
    cloudtest::ScriptedProxyClient::Script script;
    std::mutex mutex;
    cloudtest::FakeClock clock;
    devsdktest::FakeDevice device;
};

// Malformed text fails the test without ending it. That includes the empty text message() gives
// when no notification came in time.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) << text;
    return value;
}

TEST_F(DeviceRecordsTest, RecordFilesAndRecordingDaysOfTheMonth) {
    std::vector<devsdktest::FakeRecording> recordings;
    // Three back-to-back clips of 30 seconds: 00:00:00 to 00:00:29, 00:00:30 to 00:00:59 and
    // 00:01:00 to 00:01:29.
    for (int i = 0; i < 3; ++i) {
        devsdktest::FakeRecording r;
        r.start = utc(kDayStart + 30 * i);
        r.end = utc(kDayStart + 30 * i + 29);
        r.bytes = 2048;
        recordings.push_back(r);
    }
    std::unique_ptr<devsdktest::FakeRecorder> recorder;
    auto served = serveLogin([&] {
        recorder.reset(new devsdktest::FakeRecorder(device, recordings));
        recorder->answerSystemInfo(26, recorderFunctions());
    });
    // Asks for the whole day, since kDayStart + 86399 is 23:59:59.
    EXPECT_EQ(ask("QueryQXRecordFile", "{\"deviceSN\":\"" + std::string(kRecorderSerial) +
                                           "\",\"channelID\":0,\"recordFileType\":0,\"startTime\":" +
                                           std::to_string(kDayStart) + ",\"endTime\":" +
                                           std::to_string(kDayStart + 86399) + ",\"waitTime\":100000}"),
              "");
    const Json::Value files = parsed(message("NofityQueryRecorFile"));
    // The recorder is created on the serving thread; after this wait the test thread can use it.
    served.wait();
    ASSERT_EQ(files.size(), 3u) << messages();
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        EXPECT_EQ(files[i]["starttime"].asInt(), kDayStart + 30 * int(i));
        EXPECT_EQ(files[i]["endtime"].asInt(), kDayStart + 30 * int(i) + 29);
        EXPECT_EQ(files[i]["ch"].asInt(), 0);
    }

    // February has 31 flags; every third day recorded.
    std::string flags(96, '\0');
    // The flags are the byte values 1 and 0, not digits. Indexes 0, 3, 6 up to 30 are set, and the
    // bytes past 30 stay zero.
    for (int day = 0; day < 31; ++day)
        flags[size_t(day)] = char(day % 3 == 0);
    recorder->setMonthFlags(flags);
    // The time asked for is 2027-02-14 12:00:00 UTC, in the middle of the month; the last check
    // expects the device to be queried from the month's first midnight.
    EXPECT_EQ(ask("QueryQXRecordStatus", "{\"deviceSN\":\"" + std::string(kRecorderSerial) +
                                             "\",\"channelID\":0,\"recordFileType\":0,\"Time\":1802606400,"
                                             "\"waitTime\":5000}"),
              "");
    const Json::Value days = parsed(message("NotifyRecordStatus"));
    EXPECT_TRUE(days["Result"].asBool()) << messages();
    EXPECT_EQ(days["strSN"].asString(), kRecorderSerial);
    // Must stop the test on a wrong size: a missing entry would read as 0 and pass for an
    // unrecorded day.
    ASSERT_EQ(days["Status"].size(), 31u) << messages();
    for (Json::ArrayIndex day = 0; day < 31; ++day)
        EXPECT_EQ(days["Status"][day].asInt(), day % 3 == 0 ? 1 : 0) << day;
    EXPECT_EQ(recorder->queryStarts().back(), "2027-02-01 00:00:00");
}

TEST_F(DeviceRecordsTest, ChannelNamesAndASubscriptionWithoutThePassword) {
    std::unique_ptr<devsdktest::ConfigResponder> responder;
    auto served = serveLogin([&] { responder = plugintest::ChannelNameDevice(device, true); });
    EXPECT_EQ(ask("QueryDeviceChannelInfo", kRecorderSerial), "");
    const Json::Value channels = parsed(message("NotifyQueryDeviceChannelInfo"));
    served.wait();
    EXPECT_EQ(channels["Sn"].asString(), kRecorderSerial) << messages();
    EXPECT_TRUE(channels["Result"].asBool());
    std::vector<std::string> names;
    for (const Json::Value& name : channels["ChannelName"])
        names.push_back(name.asString());
    // All eight channels are listed, with an empty text for each one without a title.
    EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Yard", "", "", "", "", "", ""}));

    EXPECT_EQ(ask("SetSubscribe", "{\"strDeviceName\":\"Gate\",\"strAccount\":\"user@example.org\",\"strDomain\":"
                                  "\"push.example.org\",\"deviceSN\":\"" + std::string(kRecorderSerial) +
                                      "\",\"iChannelCount\":3,\"bOpen\":true}"),
              "");
    // Compared as exact text, so key order and spacing count too.
    EXPECT_EQ(message("NotifySetSubscribe"), "{\"bOpen\":true,\"bResult\":true,\"strSn\":\"REC0001\"}") << messages();
    int writes = 0;
    for (const devsdktest::ConfigRequest& r : responder->seen())
        if (r.text.find("configManager.setConfig") != std::string::npos) {
            ++writes;
            EXPECT_NE(r.text.find("owner"), std::string::npos) << r.text;
            EXPECT_EQ(r.text.find("Dev1ce-Pwd"), std::string::npos) << r.text;
        }
    // Keeps the loop's checks from passing merely because no write was seen.
    EXPECT_EQ(writes, 2);
}

}  // namespace
