// The device-health requests: their envelopes, the memory sizes, fans,
// sensors, power supplies and batteries read from replies, and the status
// copies at a caller's sizes.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/DeviceStatusRequests.h"

using devsdktest::jqRequestIs;

TEST(DeviceStatus, EnvelopesAndReplies)
{
    CReqGetCPUUsage usage;
    usage.SetRequestInfo({3, 9, 0}, 2);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(usage), R"({"method":"magicBox.getCPUUsage","object":0,"params":{"index":2}})"));
    EXPECT_EQ(0, devsdktest::replyTo(usage, R"({"result":true,"params":{"usage":37}})"));
    EXPECT_EQ(37, usage.GetUsage());
    CReqGetCPUCount count;
    count.SetRequestInfo({3, 9, 0});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(count), R"({"method":"magicBox.getCPUCount","object":0,"params":null})"));
    EXPECT_NE(0, devsdktest::replyTo(count, R"({"params":{"count":4}})")) << "a missing result is the device's error";
    EXPECT_EQ(0, count.GetCount());
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(count, "no"));

    struct Memory {
        double total;
        int mb;
    };
    for (const Memory& m : {Memory{1073741824.0, 1024}, Memory{1572863.0, 1}, Memory{8e12, 7629394}}) {
        CReqGetMemoryInfo memory;
        ASSERT_EQ(0, devsdktest::replyTo(memory, R"({"result":true,"params":{"total":)" + std::to_string(m.total) +
                                       R"(,"free":2097152}})"));
        EXPECT_EQ(m.mb, memory.GetMemory().nTotal) << m.total;
        EXPECT_EQ(2, memory.GetMemory().nFree);
    }

    CReqGetFanSpeed fans;
    EXPECT_EQ(0, devsdktest::replyTo(fans, R"({"result":true,"params":{"speed":{"CPU":3000,"Case":1200}}})"));
    ASSERT_EQ(2u, fans.GetFans().size());
    EXPECT_STREQ("CPU", fans.GetFans().front().szName);
    EXPECT_EQ(1200, fans.GetFans().back().nSpeed);
    EXPECT_EQ(0, devsdktest::replyTo(fans, R"({"result":true,"params":{"speed":[3000]}})"));
    EXPECT_TRUE(fans.GetFans().empty()) << "an array adds no fans";

    CReqGetTemperature sensors;
    EXPECT_EQ(0, devsdktest::replyTo(sensors, R"({"result":true,"params":{"temperature":{"Board":41.5}}})"));
    EXPECT_FLOAT_EQ(41.5f, sensors.GetSensors().front().fTemperature);

    CReqGetPowerState power;
    EXPECT_EQ(0, devsdktest::replyTo(power, R"({"result":true,"params":{"state":{"Power":[{"Switch":"OnFault"},{"Switch":"off"},
        {"Switch":"On"}],"Battery":[{"Percent":80,"Charging":true},{"Percent":20}]}}})"));
    ASSERT_EQ(3u, power.GetPowers().size());
    EXPECT_EQ(2, power.GetPowers().front().emState);
    EXPECT_EQ(0, (*++power.GetPowers().begin()).emState);
    ASSERT_EQ(2u, power.GetBatteries().size());
    EXPECT_EQ(20u, power.GetBatteries().front().dwSize);
    EXPECT_EQ(1, power.GetBatteries().front().bCharging);
    EXPECT_EQ(0, power.GetBatteries().back().bCharging);
    EXPECT_NE(0, devsdktest::replyTo(power, R"({"result":false})"));
    EXPECT_TRUE(power.GetPowers().empty());

    CReqGetSystemInfo info;
    EXPECT_EQ(0, devsdktest::replyTo(info, R"({"result":true,"params":{}})"));
    EXPECT_EQ(1, info.GetHasRTC());
    EXPECT_EQ(0, devsdktest::replyTo(info, R"({"result":true,"params":{"info":{"hasRTC":false}}})"));
    EXPECT_EQ(0, info.GetHasRTC());
}

TEST(DeviceStatus, StatusCopiesAtTheCallersSizes)
{
    tagQX_CPU_STATUS cpu{};
    cpu.dwSize = sizeof cpu;
    cpu.bEnable = 1;
    cpu.nCount = 2;
    for (auto& c : cpu.stuCPUs) c = {sizeof c, 55};
    tagQX_CPU_STATUS caller{};
    caller.dwSize = sizeof caller;
    for (auto& c : caller.stuCPUs) c.dwSize = sizeof c;
    ASSERT_TRUE(InterfaceParamConvert(&cpu, &caller));
    EXPECT_EQ(55, caller.stuCPUs[15].nUsage);
    tagQX_CPU_STATUS noElementSize{};
    noElementSize.dwSize = sizeof noElementSize;
    ASSERT_TRUE(InterfaceParamConvert(&cpu, &noElementSize));
    EXPECT_EQ(2, noElementSize.nCount);
    EXPECT_EQ(0, noElementSize.stuCPUs[0].nUsage) << "a first element of size 0 stops the array";

    auto power = std::make_unique<tagQX_POWER_STATUS>();
    power->dwSize = sizeof *power;
    power->nCount = 1;
    for (auto& p : power->stuPowers) p = {sizeof p, 1, 0};
    power->nBatteryNum = 4;
    auto powerCaller = std::make_unique<tagQX_POWER_STATUS>();
    powerCaller->dwSize = sizeof *powerCaller;
    for (auto& p : powerCaller->stuPowers) p.dwSize = sizeof p;
    ASSERT_TRUE(InterfaceParamConvert(power.get(), powerCaller.get()));
    EXPECT_EQ(1, powerCaller->stuPowers[3].emState);
    EXPECT_EQ(0, powerCaller->nBatteryNum) << "the batteries are not copied";

    tagQX_MEMORY_STATUS memory{sizeof(tagQX_MEMORY_STATUS), 1, {sizeof(tagQX_MEMORY_INFO), 512, 256}};
    tagQX_MEMORY_STATUS memoryCaller{sizeof(tagQX_MEMORY_STATUS), 0, {0, 0, 0}};
    ASSERT_TRUE(InterfaceParamConvert(&memory, &memoryCaller));
    EXPECT_EQ(1, memoryCaller.bEnable);
    EXPECT_EQ(0, memoryCaller.stuMemory.nTotal) << "a nested size of 0 copies nothing into it";
    memoryCaller.stuMemory.dwSize = sizeof memoryCaller.stuMemory;
    ASSERT_TRUE(InterfaceParamConvert(&memory, &memoryCaller));
    EXPECT_EQ(512, memoryCaller.stuMemory.nTotal);

    tagQX_CPU_STATUS* cpuPart = &caller;
    tagQX_SYSTEM_STATUS system{sizeof(tagQX_SYSTEM_STATUS), cpuPart, nullptr, nullptr, nullptr, nullptr};
    tagQX_SYSTEM_STATUS shortCaller{static_cast<uint32_t>(offsetof(tagQX_SYSTEM_STATUS, pstuMemory)), nullptr,
                                    nullptr, nullptr, nullptr, nullptr};
    ASSERT_TRUE(InterfaceParamConvert(&system, &shortCaller));
    EXPECT_EQ(cpuPart, shortCaller.pstuCPU);
}
