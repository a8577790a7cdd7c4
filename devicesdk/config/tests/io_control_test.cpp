// Alarm inputs, outputs and trigger modes read and set against the stand-in
// device's ports, the attribute record, and the device work state.
#include <cstring>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "ScriptedDeviceAlarms.h"
#include "config/IOControlTypes.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::AlarmPortsScript;
using devsdktest::ScriptedDevice;

namespace {

using sdktest::kWait;

struct PortsDevice {
    PortsDevice(ConfigFixture& f, int inputs, int outputs) : device(f.fake), ports(device, inputs, outputs)
    {
        ports.setAttributeCounts(inputs, outputs);
        // The counts the connection reports itself (the login's are guesses by device type).
        int counts[5] = {inputs, outputs, 0, 0, 0};
        if (f.device) f.device->set_info(f.device, 70, counts);
    }
    ScriptedDevice device;
    AlarmPortsScript ports;
};

std::vector<ALARM_CONTROL> readStates(ConfigFixture& f, int type, int capacity, int& count, int& result)
{
    std::vector<ALARM_CONTROL> states(static_cast<size_t>(capacity), ALARM_CONTROL{0xEEEE, 0xEEEE});
    result = f.config.QueryIOControlState(f.device, type, states.data(), capacity * 4, &count, kWait);
    return states;
}

// Waits until the device has seen `count` writes (they are not acknowledged).
bool writesArrive(const AlarmPortsScript& ports, size_t count)
{
    return devsdktest::waitFor([&] { return ports.writes().size() >= count; });
}

} // namespace

TEST(AlarmPorts, ReadsReportStatesCountsAndRefusals)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 4, 3);
    d.ports.setOutputStates({1, 0, 1});
    d.device.start();

    int count = -1, result = -1;
    auto states = readStates(f, QX_ALARMOUTPUT, 4, count, result);
    EXPECT_EQ(0, result);
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, states[0].state);
    EXPECT_EQ(0, states[1].state);
    EXPECT_EQ(2, states[2].index);
    EXPECT_EQ(1, states[2].state);
    EXPECT_EQ(0, states[3].state) << "positions past the device's count read as off";

    readStates(f, QX_ALARMOUTPUT, 2, count, result);
    EXPECT_EQ(static_cast<int>(0x80000015), result) << "three outputs do not fit two entries";

    // Without an array the read answers the trigger-mode flag.
    d.ports.setTriggerFlag(true);
    EXPECT_EQ(1, f.config.QueryIOControlState(f.device, QX_ALARMINPUT, nullptr, 0, &count, kWait));
    EXPECT_EQ(4, count);

    struct Status {
        unsigned char status;
        unsigned result;
    } refusals[] = {{2, 0x80000019}, {1, 0x80000015}};
    for (const Status& s : refusals) {
        d.ports.setStatus(s.status);
        readStates(f, QX_ALARMINPUT, 4, count, result);
        EXPECT_EQ(static_cast<int>(s.result), result) << static_cast<int>(s.status);
    }
    d.ports.setStatus(0);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryIOControlState(f.device, 4, nullptr, 0, &count, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007),
              f.config.QueryIOControlState(f.device, QX_ALARMINPUT, states.data(), 16, nullptr, kWait));
}

TEST(AlarmPorts, TriggerModesFollowTheCapability)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 2, 3);
    d.ports.setModeCodes({0, 1, 2});
    d.device.start();

    int32_t answer = -1;
    int returned = 0;
    EXPECT_EQ(1, f.config.GetDevFunctionInfo(f.device, 305, reinterpret_cast<char*>(&answer), 4, &returned, kWait));
    EXPECT_EQ(0, answer);
    EXPECT_EQ(4, returned);
    TRIGGER_MODE_CONTROL modes[4] = {};
    int count = 0;
    EXPECT_EQ(static_cast<int>(0x8000004F),
              f.config.QueryIOControlState(f.device, QX_ALARM_TRIGGER_MODE, modes, sizeof modes, &count, kWait));
    EXPECT_EQ(static_cast<int>(0x8000004F), f.config.IOControl(f.device, QX_ALARM_TRIGGER_MODE, modes, 32, kWait));

    d.ports.setTriggerFlag(true);
    EXPECT_EQ(1, f.config.GetDevFunctionInfo(f.device, 305, reinterpret_cast<char*>(&answer), 4, &returned, kWait));
    EXPECT_EQ(1, answer);
    ASSERT_EQ(0, f.config.QueryIOControlState(f.device, QX_ALARM_TRIGGER_MODE, modes, sizeof modes, &count, kWait));
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, modes[0].mode); // device codes 0, 1, 2 are modes 1, 2, 0
    EXPECT_EQ(2, modes[1].mode);
    EXPECT_EQ(0, modes[2].mode);

    // Setting output 1 to mode 1 sends the current modes with that one replaced;
    // an output past 15 is not in the record and changes nothing.
    TRIGGER_MODE_CONTROL change[2] = {};
    change[0].index = 1;
    change[0].mode = 1;
    change[1].index = 40;
    change[1].mode = 2;
    EXPECT_EQ(0, f.config.IOControl(f.device, QX_ALARM_TRIGGER_MODE, change, sizeof change, kWait));
    ASSERT_TRUE(writesArrive(d.ports, 1));
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 2}), d.ports.modeCodes());
    ASSERT_EQ(0, f.config.QueryIOControlState(f.device, QX_ALARM_TRIGGER_MODE, modes, sizeof modes, &count, kWait));
    EXPECT_EQ(1, modes[0].mode);
    EXPECT_EQ(1, modes[1].mode);
    EXPECT_EQ(0, modes[2].mode);

    // The capability's own read failing is its answer.
    ConfigFixture silent;
    ASSERT_NE(nullptr, silent.device);
    EXPECT_EQ(1, silent.config.GetDevFunctionInfo(silent.device, 305, reinterpret_cast<char*>(&answer), 4, &returned,
                                                  200));
    EXPECT_EQ(static_cast<int>(0x80000002), answer);
}

TEST(AlarmPorts, WritesRoundTripThroughTheDevice)
{
    struct Case {
        int outputs;
        size_t requests;
    } cases[] = {{16, 3}, {32, 1}};
    for (const Case& c : cases) {
        ConfigFixture f;
        ASSERT_NE(nullptr, f.device);
        PortsDevice d(f, 4, c.outputs);
        d.device.start();
        const ALARM_CONTROL set[3] = {{0, 1}, {1, 0}, {2, 7}};
        EXPECT_EQ(0, f.config.IOControl(f.device, QX_ALARMOUTPUT, set, sizeof set, kWait)) << c.outputs;
        ASSERT_TRUE(writesArrive(d.ports, c.requests));
        const auto writes = d.ports.writes();
        EXPECT_EQ(c.requests, writes.size());
        if (c.requests == 1) {
            EXPECT_EQ(0x1B, static_cast<unsigned char>(writes[0][0]));
            EXPECT_EQ("0:1&&1:0&&2:7", writes[0].substr(32));
        }
        const auto outputs = d.ports.outputs();
        EXPECT_EQ(1, outputs[0]);
        EXPECT_EQ(0, outputs[1]);
        EXPECT_EQ(1, outputs[2]);
        if (c.outputs > 20) continue; // reads report at most 20 ports
        int count = 0, result = -1;
        auto states = readStates(f, QX_ALARMOUTPUT, c.outputs, count, result);
        ASSERT_EQ(0, result);
        EXPECT_EQ(1, states[0].state);
        EXPECT_EQ(0, states[1].state);
        EXPECT_EQ(1, states[2].state);

        const ALARM_CONTROL input[2] = {{3, 1}, {1, 1}};
        EXPECT_EQ(0, f.config.IOControl(f.device, QX_ALARMINPUT, input, sizeof input, kWait));
        ASSERT_TRUE(writesArrive(d.ports, c.requests + 2));
        EXPECT_EQ((std::vector<unsigned char>{0, 1, 0, 1}), d.ports.inputs());
        states = readStates(f, QX_ALARMINPUT, 4, count, result);
        EXPECT_EQ(1, states[3].state);
    }
}

TEST(AlarmPorts, WritesRefusedBeforeAnythingIsSent)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 2, 200);
    d.device.start();
    const ALARM_CONTROL three[3] = {{0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.IOControl(f.device, QX_ALARMINPUT, three, sizeof three, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.IOControl(f.device, 6, three, sizeof three, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.IOControl(f.device, QX_ALARMOUTPUT, three, 0, kWait));
    // 128 entries with five-digit numbers make a text past 1024 bytes.
    std::vector<ALARM_CONTROL> many(128, ALARM_CONTROL{65535, 65535});
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.IOControl(f.device, QX_ALARMOUTPUT, many.data(), 512, kWait));
    EXPECT_TRUE(d.ports.writes().empty());

    const DECODER_ALARM_CONTROL decoder[1] = {{2, 3, 0x101}};
    EXPECT_EQ(0, f.config.IOControl(f.device, QX_DECODER_ALARMOUT, decoder, 12, kWait)) << "one whole entry";
    ASSERT_TRUE(writesArrive(d.ports, 1));
    const std::string sent = d.ports.writes()[0];
    EXPECT_EQ(3, sent[8]); // decoder number + 1
    EXPECT_EQ(1, sent[12 + 3]);
}

TEST(DeviceAttribute, ReadOnceThenKept)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 6, 9);
    d.device.start();
    for (int i = 0; i < 2; ++i) {
        tagafk_dev_attribute_s attribute{};
        EXPECT_EQ(0, f.config.QueryAttribute(f.device, attribute, kWait));
        EXPECT_EQ(1, attribute.bValid);
        EXPECT_EQ(6, attribute.nAlarmInCount);
        EXPECT_EQ(9, attribute.nAlarmOutCount);
    }
    EXPECT_EQ(1, d.ports.attributeReads());
    tagafk_dev_attribute_s attribute{};
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryAttribute(nullptr, attribute, kWait));
}

TEST(WorkState, StatesRecordsAndDisks)
{
    auto disks = [](uint32_t count, int entries, size_t head) {
        std::string answer(head + 48 * static_cast<size_t>(entries), '\0');
        memcpy(&answer[0], &count, 4);
        for (int k = 0; k < entries; ++k) {
            const uint32_t volume = 1000u * (k + 1), free = 10u * (k + 1);
            memcpy(&answer[head + 48 * k + 32], &volume, 4);
            memcpy(&answer[head + 48 * k + 36], &free, 4);
            answer[head + 48 * k + 4] = static_cast<char>(k + 1);
        }
        return answer;
    };
    const std::string state = std::string("\x05\x03\x02", 3) + "abc" + "xy" + "\x09";
    struct Case {
        std::string disks;
        unsigned result;
    } cases[] = {{disks(2, 2, 144), 0}, {disks(2, 2, 288), 0}, {disks(3, 2, 144), 0x80000015},
                 {disks(33, 33, 144), 0x80000015}, {std::string(100, '\0'), 0x80000015}};
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 0, 0);
    d.device.start();
    for (const Case& c : cases) {
        d.ports.setWorkState(state, std::string("\x01\x00\x01" "\x00\x02\x00", 6), 3, std::string("\x01\x00\x01\x01", 4), c.disks);
        NET_DEV_WORKSTATE work;
        memset(&work, 0x5A, sizeof work);
        const int result = f.config.GetDEVWorkState(f.device, &work, kWait);
        EXPECT_EQ(static_cast<int>(c.result), result) << c.disks.size();
        if (result != 0) {
            EXPECT_EQ(0u, work.dwDeviceStatic) << "a failed read leaves the record cleared";
            EXPECT_EQ(0, work.byAlarmInStatic[0]);
            continue;
        }
        EXPECT_EQ(5u, work.dwDeviceStatic);
        EXPECT_EQ("abc", std::string(reinterpret_cast<char*>(work.byAlarmInStatic), 3));
        EXPECT_EQ(0, work.byAlarmInStatic[3]);
        EXPECT_EQ("xy", std::string(reinterpret_cast<char*>(work.byAlarmOutStatic), 2));
        EXPECT_EQ(9u, work.dwLocalDisplay);
        EXPECT_EQ(1, work.stChanStatic[0].byRecordStatic);
        EXPECT_EQ(1, work.stChanStatic[3].byRecordStatic);
        EXPECT_EQ(1, work.stChanStatic[2].bySignalStatic);
        EXPECT_EQ(2, work.stChanStatic[1].byHardwareStatic);
        EXPECT_EQ(2000u, work.stHardDiskStatic[1].dwVolume);
        EXPECT_EQ(20u, work.stHardDiskStatic[1].dwFreeSpace);
        EXPECT_EQ(2, work.stHardDiskStatic[1].dwStatus);
        EXPECT_EQ(0u, work.stHardDiskStatic[2].dwVolume);
    }
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDEVWorkState(f.device, nullptr, kWait));
}

TEST(WorkState, ListsLongerThanTheRecordOrTheBodyAreCut)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    PortsDevice d(f, 0, 0);
    d.device.start();
    std::string disk(144, '\0');
    // Lists claiming 200 and 255 bytes in a body of 300: the first is cut to
    // 128, the second reads what the body still holds; 20 channels, 16 kept.
    std::string state = std::string("\x01\xC8\xFF", 3) + std::string(297, 'L');
    d.ports.setWorkState(state, std::string(40, '\x01'), 20, std::string(1, '\0'), disk);
    NET_DEV_WORKSTATE work{};
    EXPECT_EQ(0, f.config.GetDEVWorkState(f.device, &work, kWait));
    EXPECT_EQ('L', work.byAlarmInStatic[127]);
    EXPECT_EQ('L', work.byAlarmOutStatic[63]);
    EXPECT_EQ(0u, work.dwLocalDisplay) << "its byte lies past the body";
    EXPECT_EQ(1, work.stChanStatic[15].bySignalStatic);
}
