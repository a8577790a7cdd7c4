// The radiometry and UAV-flight subscriptions over the stand-in device
// (replies written by python3's json, notices sent with push): attach,
// delivery, detach, the radiometry length check, time-outs, and the end of
// every subscription when its device goes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>
#include <cstdint>

#include "JqRequest.h"
#include "Platform/log_interface.h"
#include "ScriptedConfigEx.h"
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/SdkCodes.h"

using devsdktest::jqHolds;
using devsdktest::pythonJson;
using devsdktest::waitFor;

namespace {


// Collects what the radiometry callback delivers. The subscription's user value is this object's
// address, and the lock is needed because pictures may arrive on another thread while the test is
// polling count().
struct Pictures {
    std::mutex lock;
    std::vector<std::string> data;
    std::vector<tagNET_RADIOMETRY_METADATA> meta;
    std::vector<long> handles, users;
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return data.size();
    }
    static void onPicture(long handle, tagNET_RADIOMETRY_DATA* picture, int size, long user)
    {
        auto* self = reinterpret_cast<Pictures*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        // The size handed to the callback is that of the structure; the image's own length is in
        // dwBufSize.
        EXPECT_EQ(static_cast<int>(sizeof *picture), size);
        // Built from pointer and length, so zero bytes inside the image do not end the copy.
        self->data.emplace_back(reinterpret_cast<char*>(picture->pbDataBuf), picture->dwBufSize);
        self->meta.push_back(picture->stMetaData);
        self->handles.push_back(handle);
        self->users.push_back(user);
    }
};

// Scripts accepting replies for both attach calls but leaves start() to the tests, so that a test
// can put in another answer first, as the refusal test does.
struct Subscriptions : cfgextest::ScriptedConfigEx {
    Subscriptions()
    {
        device.offer({"RadiometryManager.attachProc", "RadiometryManager.detachProc", "NetStorage.destroy"});
        device.answerJson("RadiometryManager.attachProc", pythonJson("{'result': True}"));
        device.answerJson("Fly.attach", pythonJson("{'result': True}"));
    }
    // The body of the destructor runs before pictures and the base part are destroyed, so Uninit
    // still finds the device and the callback's target in place.
    ~Subscriptions() override { config.Uninit(); }
    // Gives the handle, or 0 for a failure of whatever kind; the reason then has to be read from
    // the manager's last error.
    long radiometry(int channel, fRadiometryAttachCB callback, int wait = 5000)
    {
        tagNET_IN_RADIOMETRY_ATTACH in{sizeof in, channel, callback, reinterpret_cast<int64_t>(&pictures)};
        tagNET_OUT_RADIOMETRY_ATTACH out{sizeof out};
        return config.RadiometryAttach(login(), &in, &out, wait);
    }
    // Attaches without a callback, which is enough for tests that look at the requests and the
    // list of subscriptions. The 7 is the user value.
    long uav(int wait = 5000)
    {
        tagNET_IN_ATTACH_UAV_FLY in{sizeof in, nullptr, 7};
        tagNET_OUT_ATTACH_UAV_FLY out{sizeof out};
        return config.AttachUavFly(login(), &in, &out, wait);
    }
    // "proc" of the last request of `method` is its "session" XOR its "id".
    bool procIsSessionXorId(const std::string& method)
    {
        const auto sent = device.sentOf(method);
        // Without any request back() would have nothing to refer to, so this counts as a failed
        // check.
        if (sent.empty()) return false;
        const auto& root = sent.back().first;
        // The brackets are needed because == binds tighter than ^. With a session of 5 and an id
        // of 43, proc has to be 46.
        return root["params"]["proc"].asInt() == (root["session"].asInt() ^ root["id"].asInt());
    }
    // Only the announced length varies. The binary part is passed to push separately, so a test
    // can make the two disagree. Channel, height and width differ from one another, so a mix-up
    // between them would show.
    static std::string notice(int length)
    {
        return pythonJson("{'method': 'client.notifyRadiometry', 'params': {'dataInfo': {'Length': " +
                          std::to_string(length) +
                          ", 'Channel': 3, 'Height': 4, 'Width': 5, 'Time': '2026-12-19 10:20:30', "
                          "'sensorType': 'Tau', 'Unzip': {'ParamR': 1, 'ParamB': 2000, 'ParamF': 3, 'ParamO': 4}}}}");
    }
    Pictures pictures;
};

std::string fileText(const std::string& path)
{
    // A file that cannot be opened gives an empty string, which the caller then notices because
    // the text it looks for is not found.
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace

TEST_F(Subscriptions, RadiometryAttachesDeliversChecksTheLengthAndDetaches)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    // The process id keeps the logs of test runs going on at the same time apart.
    const std::string log = "/tmp/radiometry-" + std::to_string(getpid()) + ".log";
    tagLogSetInfo logInfo{};
    snprintf(logInfo.path, sizeof logInfo.path, "%s", log.c_str());
    logInfo.maxSizeKB = 1024;
    logInfo.fileCount = 1;
    // Opened before the attach so that the line about the short picture, written while notices are
    // handled, lands in this file.
    Log_OpenFn(&logInfo);

    const long handle = radiometry(3, &Pictures::onPicture);
    ASSERT_NE(0, handle);
    // The names are listed in alphabetical order because jq's keys sorts them; the check also
    // rules out any further parameter. The id's low byte has to be 43.
    EXPECT_TRUE(jqHolds(sentText("RadiometryManager.attachProc"),
                        R"(.method == "RadiometryManager.attachProc" and .params.channel == 3 and )"
                        R"((.params | keys) == ["channel", "proc"] and .id % 256 == 43)"))
        << sentText("RadiometryManager.attachProc");
    EXPECT_TRUE(procIsSessionXorId("RadiometryManager.attachProc"));

    // The explicit length of 3 keeps the zero byte, at which a plain literal would end. With the
    // 997 letters this makes the announced 1000 bytes.
    const std::string pixels = std::string("\x01\x00\xff", 3) + std::string(997, 'p');
    // One byte short of the announced length: dropped with the log line.
    ASSERT_TRUE(device.push("RadiometryManager.attachProc", notice(1000), pixels.substr(0, 999)));
    // Text that is not JSON has to be dropped as well. Both bad notices are pushed ahead of the
    // good one, so a delivered short picture would put 999 bytes at index 0 and fail the
    // comparison below.
    ASSERT_TRUE(device.push("RadiometryManager.attachProc", "{not json", pixels));
    ASSERT_TRUE(device.push("RadiometryManager.attachProc", notice(1000), pixels));
    ASSERT_TRUE(waitFor([&] { return pictures.count() == 1; }));
    {
        // Held for this block alone, since the callback takes the same lock and would stall if the
        // test kept it through the detach.
        std::lock_guard<std::mutex> guard(pictures.lock);
        EXPECT_EQ(pixels, pictures.data[0]);
        EXPECT_EQ(handle, pictures.handles[0]);
        EXPECT_EQ(reinterpret_cast<long>(&pictures), pictures.users[0]);
        const tagNET_RADIOMETRY_METADATA& m = pictures.meta[0];
        EXPECT_EQ(1000, m.nLength);
        EXPECT_EQ(3, m.nChannel);
        EXPECT_EQ(4, m.nHeight);
        EXPECT_EQ(5, m.nWidth);
        EXPECT_EQ(2026u, m.stTime.dwYear);
        EXPECT_EQ(30u, m.stTime.dwSecond);
        EXPECT_STREQ("Tau", m.szSensorType);
        EXPECT_EQ(2000, m.nUnzipParamB);
        EXPECT_EQ(4, m.nUnzipParamO);
    }
    // The log is closed before its file is read, and the file is removed before the checks on its
    // text, so a failure there does not leave it behind.
    Log_CloseFn();
    const std::string logged_ = fileText(log);
    std::remove(log.c_str());
    // extlen is the message without its closing zero: JSON part and binary part.
    const size_t line = logged_.find("[DevConfigEx:");
    ASSERT_NE(std::string::npos, line) << logged_;
    int ext = 0, json = 0, announced = 0;
    // The result of sscanf is the number of values it read, so 3 means that the line has the
    // expected wording and all its numbers.
    ASSERT_EQ(3, sscanf(logged_.c_str() + logged_.find("data length mismatch", line),
                        "data length mismatch: extlen = %d, jsonlen = %d, stMetaData.nLength = %d", &ext, &json,
                        &announced));
    // extlen covers both parts, so taking the JSON length away leaves the 999 bytes that were
    // pushed, against the 1000 announced.
    EXPECT_EQ(999, ext - json);
    EXPECT_EQ(1000, announced);

    // The first detach uses the handle up. Using it again is refused in the same way as 0, which
    // no attach gives for a success.
    EXPECT_EQ(0, config.RadiometryDetach(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.RadiometryDetach(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.RadiometryDetach(0));
    // The request may reach the double after the detach has returned, hence the wait. One request
    // is expected, as the two refused calls have no subscription to detach.
    ASSERT_TRUE(waitFor([&] { return device.sentOf("RadiometryManager.detachProc").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("RadiometryManager.detachProc"),
                        R"(.method == "RadiometryManager.detachProc" and .params.channel == 3)"));
    EXPECT_TRUE(procIsSessionXorId("RadiometryManager.detachProc"));
}

TEST_F(Subscriptions, RefusalsLateRepliesAndSilentCallbacks)
{
    ASSERT_NE(nullptr, logged.device);
    // Takes the place of the fixture's accepting answer for this method, so it is set before the
    // device starts.
    device.answerJson("RadiometryManager.attachProc", pythonJson("{'result': False, 'error': {'code': 1}}"));
    device.start();
    // An error reply is not accepted.
    EXPECT_EQ(0, radiometry(1, nullptr));
    EXPECT_EQ(0x80000015u, logged.manager.GetLastError());

    // Zeroed, so its size member is 0. This call and the two null inputs after it all give 0; the
    // error code is read once, after the last of them.
    tagNET_IN_RADIOMETRY_ATTACH empty{};
    EXPECT_EQ(0, config.RadiometryAttach(login(), &empty, nullptr, 5000));
    EXPECT_EQ(0, config.RadiometryAttach(login(), nullptr, nullptr, 5000));
    EXPECT_EQ(0, config.AttachUavFly(login(), nullptr, nullptr, 5000));
    EXPECT_EQ(0x80000007u, logged.manager.GetLastError());
    // A refused attach must not leave a record, since detaching and removing a device both work
    // from these lists.
    EXPECT_TRUE(config.m_radiometry.items.empty());
    EXPECT_TRUE(config.m_uavFly.items.empty());

    // A null callback attaches; flight notices are then ignored.
    const long flight = uav();
    ASSERT_NE(0, flight);
    EXPECT_TRUE(jqHolds(sentText("Fly.attach"), R"(.method == "Fly.attach" and (.params | keys) == ["proc"])"));
    EXPECT_TRUE(procIsSessionXorId("Fly.attach"));
    // The notice has no info and there is no callback to call; the detach after it must still find
    // the subscription in order.
    ASSERT_TRUE(device.push("Fly.attach", pythonJson("{'method': 'client.notifyUavFly', 'params': {}}")));
    EXPECT_EQ(0, config.DetachUavFly(flight));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachUavFly(flight));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("Fly.detach").size() == 1; }));
    // This detach forms proc from its own session and id, unlike the configuration detach, which
    // repeats the number of its attach.
    EXPECT_TRUE(procIsSessionXorId("Fly.detach"));

    // No first reply in time: no record stays behind. A wait of 0 takes a
    // reply already there, so the device keeps this one.
    device.silence("Fly.attach");
    EXPECT_EQ(0, uav(0));
    // A missing reply gives a different code from a reply of false, 0x80000002 against 0x80000015,
    // so a caller can tell the two apart.
    EXPECT_EQ(0x80000002u, logged.manager.GetLastError());
    EXPECT_TRUE(config.m_uavFly.items.empty());
}

namespace {

// The user value in this test is a plain number, so the callback has no object to write to and
// keeps flights here instead. Nothing empties the list; another test that uses keepFlight has to
// clear it first, or its count starts with the entry already there.
std::mutex g_flightsLock;
std::vector<std::pair<tagNET_UAV_FLY_INFO, long>> g_flights;

void keepFlight(long, tagNET_UAV_FLY_INFO* info, int length, long user)
{
    std::lock_guard<std::mutex> hold(g_flightsLock);
    // A null or wrongly sized notice is not kept, so the test's wait fails instead of its checks
    // reading bad data.
    if (info && length == static_cast<int>(sizeof *info)) g_flights.emplace_back(*info, user);
}

} // namespace

// A flight notice reaches the callback with the values of its "info".
TEST_F(Subscriptions, FlightNoticesReachTheCallback)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    tagNET_IN_ATTACH_UAV_FLY in{sizeof in, &keepFlight, 9};
    tagNET_OUT_ATTACH_UAV_FLY out{sizeof out};
    const long flight = config.AttachUavFly(login(), &in, &out, 5000);
    ASSERT_NE(0, flight);
    // The fractions are exact in binary, so they pass through float unchanged, and the negative
    // vertical speed shows that the sign survives.
    ASSERT_TRUE(device.push("Fly.attach", pythonJson("{'method': 'client.notifyUavFly', 'params': {'info': "
                                                     "{'Altitude': 120.5, 'Distance': 300, 'HorizontalSpeed': 7.25, "
                                                     "'VerticalSpeed': -1.5, 'RCLinkQuality': 87}}}")));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> hold(g_flightsLock);
        return g_flights.size() == 1;
    }));
    std::lock_guard<std::mutex> hold(g_flightsLock);
    EXPECT_FLOAT_EQ(120.5f, g_flights[0].first.fAltitude);
    EXPECT_FLOAT_EQ(300.0f, g_flights[0].first.fDistance);
    EXPECT_FLOAT_EQ(7.25f, g_flights[0].first.fHorizontalSpeed);
    EXPECT_FLOAT_EQ(-1.5f, g_flights[0].first.fVerticalSpeed);
    EXPECT_EQ(87u, g_flights[0].first.nLinkQuality);
    EXPECT_EQ(9, g_flights[0].second);
    EXPECT_EQ(0, config.DetachUavFly(flight));
}

TEST_F(Subscriptions, RemovingTheDeviceEndsEveryKind)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    // These two are put into their lists directly, without an exchange with the device. The
    // numbers 21 and 22 reappear as the object of their detach requests, which tells them apart.
    config.m_netStorageWriteInfo.items.push_back(new CNetStorageAttachWriteInfo(logged.device, 21));
    config.m_scadaAlarms.items.push_back(new CSCADAAlarmInfo(logged.device, 22));
    const long picture = radiometry(2, &Pictures::onPicture);
    const long flight = uav();
    ASSERT_NE(0, picture);
    ASSERT_NE(0, flight);
    // This address belongs to no login and points to no device, so the call may compare it but not
    // look behind it. The subscriptions of the real device have to stay.
    afk_device_s* stranger = reinterpret_cast<afk_device_s*>(&pictures);
    EXPECT_EQ(0, config.CloseChannelOfDevice(stranger));
    EXPECT_EQ(1u, config.m_radiometry.items.size());

    EXPECT_EQ(0, config.CloseChannelOfDevice(logged.device));
    EXPECT_TRUE(config.m_radiometry.items.empty());
    EXPECT_TRUE(config.m_uavFly.items.empty());
    ASSERT_TRUE(waitFor([&] {
        return device.sentOf("RadiometryManager.detachProc").size() == 1 && device.sentOf("Fly.detach").size() == 1;
    }));
    EXPECT_TRUE(jqHolds(sentText("RadiometryManager.detachProc"), ".params.channel == 2"));
    // The storage record takes two requests for object 21, detachWriteInfo and destroy. In it and
    // in the alarm detach, proc is the plain session, without the XOR used by the radiometry and
    // flight kinds.
    ASSERT_TRUE(waitFor([&] { return device.sentOf("NetStorage.destroy").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("NetStorage.detachWriteInfo"), ".object == 21 and .params.proc == .session"));
    EXPECT_TRUE(jqHolds(sentText("NetStorage.destroy"), ".object == 21 and .params == null"));
    EXPECT_TRUE(jqHolds(sentText("SCADA.alarmDetach"), ".object == 22 and .params.proc == .session"));
    EXPECT_TRUE(config.m_netStorageWriteInfo.items.empty());
    EXPECT_TRUE(config.m_scadaAlarms.items.empty());
    // The handles went with the device, so a late detach by the caller is refused like any unknown
    // handle.
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.RadiometryDetach(picture));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachUavFly(flight));
}

namespace {

// The counterpart of Pictures for configuration changes; here the user value is a real pointer, so
// no number has to be cast back. The reported size is kept to be compared with the text.
struct Changes {
    std::mutex lock;
    std::vector<std::string> names, texts;
    std::vector<int> sizes;
    static void onChange(long, const char* name, const char* text, int size, void* user)
    {
        auto* self = static_cast<Changes*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->names.emplace_back(name);
        self->texts.emplace_back(text);
        self->sizes.push_back(size);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return texts.size();
    }
};

} // namespace

TEST_F(Subscriptions, ConfigurationChangesArriveWithResultTrueAndDetachWithTheirProc)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer({"configManager.attach"});
    device.answerJson("configManager.attach", pythonJson("{'result': True}"));
    device.start();
    Changes changes;
    // The subscription holds the address of the local changes, so it has to be detached before the
    // test returns.
    tagNET_IN_ATTACH_CONFIGCHANNGE in{sizeof in, "Encode", &Changes::onChange, &changes};
    tagNET_OUT_ATTACH_CONFIGCHANNGE out{sizeof out};
    EXPECT_EQ(0, config.AttachConfigChange(login(), nullptr, &out, 5000));
    // Complete but for the callback: this kind insists on one, whereas a flight subscription
    // attaches without.
    tagNET_IN_ATTACH_CONFIGCHANNGE noCallback{sizeof in, "Encode", nullptr, nullptr};
    EXPECT_EQ(0, config.AttachConfigChange(login(), &noCallback, &out, 5000));
    EXPECT_EQ(0x80000007u, logged.manager.GetLastError());

    const long handle = config.AttachConfigChange(login(), &in, &out, 5000);
    ASSERT_NE(0, handle);
    EXPECT_TRUE(jqHolds(sentText("configManager.attach"), R"(.params.name == "Encode")"));
    EXPECT_TRUE(procIsSessionXorId("configManager.attach"));
    // Remembered because the detach has to name the subscription by this same number.
    const int proc = device.sentOf("configManager.attach").back().first["params"]["proc"].asInt();

    // Another method is not a change notice; the notice gets "result": true.
    ASSERT_TRUE(device.push("configManager.attach", pythonJson("{'method': 'client.notifyOther', 'params': {}}")));
    ASSERT_TRUE(device.push("configManager.attach",
                            pythonJson("{'method': 'client.notifyConfigChange', 'params': {'name': 'Encode'}}")));
    ASSERT_TRUE(waitFor([&] { return changes.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(changes.lock);
        EXPECT_EQ("Encode", changes.names[0]);
        // jq compares objects whatever the order of their members, so the layout of the delivered
        // text does not matter.
        EXPECT_TRUE(jqHolds(changes.texts[0], R"(. == {"method":"client.notifyConfigChange",)"
                                              R"("params":{"name":"Encode"},"result":true})"))
            << changes.texts[0];
        // The size is the length of the text without its closing zero.
        EXPECT_EQ(static_cast<int>(changes.texts[0].size()), changes.sizes[0]);
    }
    EXPECT_EQ(0, config.DetachConfigChange(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachConfigChange(handle));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("configManager.detach").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("configManager.detach"),
                        ".params == {\"name\":\"Encode\",\"proc\":" + std::to_string(proc) + "}"))
        << sentText("configManager.detach");
}
