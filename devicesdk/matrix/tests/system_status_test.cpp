// A decoder's system status, part by part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "status/DeviceStatusRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kWait;

namespace {

std::string twenty(const char* prefix)
{
    std::string members;
    for (int i = 0; i < 20; ++i)
        members += std::string(i ? "," : "") + "\"" + prefix + (i < 10 ? "0" : "") + std::to_string(i) + "\":" +
                   std::to_string(100 + i);
    return members;
}

} // namespace

TEST(MatrixSystemStatus, PartsAreClampedAndFailuresBecomeTheLastError)
{
    Device d;
    d.script.answerJson("magicBox.getCPUCount", R"({"result":true,"params":{"count":20}})");
    d.script.answerJson("magicBox.getCPUUsage", R"({"result":true,"params":{"usage":37}})");
    d.script.answerJson("faceBoard.getFanSpeed", R"({"result":true,"params":{"speed":{)" + twenty("fan") + "}}}");
    d.script.answerJson("magicBox.getMemoryInfo", R"({"result":false,"error":{"code":268959743}})");
    d.script.answerJson("faceBoard.getTemperature", R"({"result":true,"params":{"temperature":{"board":41.5}}})");
    d.script.start();

    auto cpu = std::make_unique<tagQX_CPU_STATUS>();
    cpu->dwSize = sizeof *cpu;
    auto fans = std::make_unique<tagQX_FAN_STATUS>();
    fans->dwSize = sizeof *fans;
    tagQX_SYSTEM_STATUS status{sizeof status, cpu.get(), nullptr, fans.get(), nullptr, nullptr};
    EXPECT_EQ(1, d.matrix.QuerySystemStatus(d.login(), &status, kWait));
    EXPECT_EQ(16, cpu->nCount);
    EXPECT_EQ(37, cpu->stuCPUs[15].nUsage);
    EXPECT_EQ(16u, d.count("magicBox.getCPUUsage"));
    EXPECT_EQ(15, d.script.sentOf("magicBox.getCPUUsage").back().first["params"]["index"].asInt());
    EXPECT_EQ(16, fans->nCount);
    EXPECT_EQ(1, fans->bEnable);

    // Memory alone fails: 0 and the device's code; with the temperature, 1.
    tagQX_MEMORY_STATUS memory{};
    memory.dwSize = sizeof memory;
    auto sensors = std::make_unique<tagQX_TEMPERATURE_STATUS>();
    sensors->dwSize = sizeof *sensors;
    tagQX_SYSTEM_STATUS memoryOnly{sizeof memoryOnly, nullptr, &memory, nullptr, nullptr, nullptr};
    d.manager.SetLastError(0);
    EXPECT_EQ(0, d.matrix.QuerySystemStatus(d.login(), &memoryOnly, kWait));
    EXPECT_NE(0u, d.manager.GetLastError());
    EXPECT_EQ(0, memory.bEnable);
    tagQX_SYSTEM_STATUS both{sizeof both, nullptr, &memory, nullptr, nullptr, sensors.get()};
    EXPECT_EQ(1, d.matrix.QuerySystemStatus(d.login(), &both, kWait));
    EXPECT_EQ(1, sensors->nCount);
    EXPECT_FLOAT_EQ(41.5f, sensors->stuTemps[0].fTemperature);

    tagQX_SYSTEM_STATUS nothing{sizeof nothing, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(0, d.matrix.QuerySystemStatus(d.login(), &nothing, kWait));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0, d.matrix.QuerySystemStatus(0, &status, kWait));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());
}
