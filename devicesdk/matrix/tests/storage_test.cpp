// A decoder's iSCSI targets and storage device names, never past the
// caller's room.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "config/DevConfig.h"
#include "rpc/StorageDeviceRecords.h"
#include "status/StorageServiceRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kWait;

TEST(MatrixStorage, TargetsAndNamesUpToTheCallersRoom)
{
    Device d;
    d.script.offer({"devStorage.factory.getCollect"});
    d.script.answerJson("storage.getiSCSITargetsAll", R"({"result":true,"params":{"targets":[
        {"Name":"t0","Address":"10.0.0.1","Port":3260},{"Name":"t1","Address":"10.0.0.2","Port":3261}]}})");
    d.script.answerJson("storage.getiSCSITargets", R"({"result":true,"params":{"targets":[{"Name":"only"}]}})");
    d.script.answerJson("devStorage.factory.getCollect", R"({"result":true,"params":{"list":["/dev/a","/dev/b","/dev/c"]}})");
    d.script.start();

    std::vector<tagQX_ISCSI_TARGET> targets(2);
    for (auto& target : targets) target.dwSize = sizeof target;
    tagQX_OUT_ISCSI_TARGETS out{sizeof out, targets.data(), 1, 0};
    EXPECT_EQ(0, d.matrix.GetISCSITargets(d.login(), nullptr, &out, kWait));
    EXPECT_EQ(1, out.nRetCount);
    EXPECT_STREQ("t0", targets[0].szName);
    EXPECT_EQ(3260, targets[0].nPort);
    EXPECT_STREQ("", targets[1].szName);

    tagQX_IN_ISCSI_TARGETS in{sizeof in, "10.0.0.9", 3260, "u", "p"};
    EXPECT_EQ(0, d.matrix.GetISCSITargets(d.login(), &in, &out, kWait));
    EXPECT_STREQ("only", targets[0].szName);
    EXPECT_EQ("10.0.0.9", d.script.sentOf("storage.getiSCSITargets")[0].first["params"]["Address"].asString());
    out.nMaxCount = 0;
    EXPECT_EQ(kBadParam, d.matrix.GetISCSITargets(d.login(), nullptr, &out, kWait));

    tagQX_STORAGE_DEVICE_NAME names[2] = {{sizeof names[0], {}}, {sizeof names[1], {}}};
    int count = 0;
    EXPECT_EQ(0, d.matrix.GetStorageDeviceNames(d.login(), names, 2, &count, kWait));
    EXPECT_EQ(2, count);
    EXPECT_STREQ("/dev/b", names[1].szName);
    EXPECT_EQ(kBadParam, d.matrix.GetStorageDeviceNames(d.login(), names, 0, &count, kWait));
    EXPECT_EQ(kBadParam, d.matrix.GetStorageDevice(d.login(), "", nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixStorage, OlderDevicesAnswerFromTheirDiskList)
{
    Device d;
    d.manager.ReplaceModule(ModuleSlot::DevConfig, std::make_unique<CDevConfig>(&d.manager));
    d.script.answerBinary(0x68, [](const std::string& r) {
        std::string packet = devsdktest::makePacket(
            0x69, "Name:disk-a\r\nType:3\r\nStatus:0\r\nMember:4,7\r\nCapacity:2\r\nRemainSpace:300\r\nTank:0\r\n"
                  "Name:disk-b\r\nType:1\r\nStatus:0\r\nMember:1\r\nCapacity:1\r\nRemainSpace:1\r\nTank:0\r\n",
            {{8, static_cast<unsigned char>(r[8])}, {12, static_cast<unsigned char>(r[12])},
             {13, static_cast<unsigned char>(r[13])}});
        return std::vector<std::string>{packet};
    });
    d.script.start();

    auto disk = std::make_unique<tagQX_STORAGE_DEVICE>();
    SizeStorageDevice(*disk);
    EXPECT_EQ(0, d.matrix.GetStorageDevice(d.login(), "disk-a", disk.get(), kWait));
    EXPECT_STREQ("disk-a", disk->szName);
    EXPECT_EQ(2, disk->stuRaid.nLevel) << "type 3";
    EXPECT_EQ(2, disk->stuRaid.nMemberNum);
    EXPECT_STREQ("7", disk->stuRaid.szMembers[1]);
    EXPECT_EQ(int64_t{2} << 30, disk->nTotalSpace);
    EXPECT_EQ(300 * 1024, disk->nFreeSpace);
    EXPECT_EQ(-1, d.matrix.GetStorageDevice(d.login(), "disk", disk.get(), kWait)) << "names match whole";

    tagQX_STORAGE_DEVICE_NAME names[1] = {{sizeof names[0], {}}};
    int count = 0;
    EXPECT_EQ(0, d.matrix.GetStorageDeviceNames(d.login(), names, 1, &count, kWait));
    EXPECT_EQ(1, count);
    EXPECT_STREQ("disk-a", names[0].szName);
}

// Names go into the caller's records at the size the caller declared: an
// older, shorter record gets its name cut to its room, and nothing lands
// past the block (a guard after it stays as it was; the exact-size block
// is what the sanitizer build watches).
TEST(MatrixStorage, NamesAtTheCallersRecordSize)
{
    Device d;
    d.script.offer({"devStorage.factory.getCollect"});
    d.script.answerJson("devStorage.factory.getCollect",
                        R"({"result":true,"params":{"list":["/dev/sda","/dev/sdb","/dev/sdc"]}})");
    d.script.start();

    const size_t kGuard = 64;
    const struct {
        uint32_t size;
        const char* second;
    } strides[] = {{5, ""}, {8, "/de"}, {12, "/dev/sd"}, {131, "/dev/sdb"}, {132, "/dev/sdb"}, {132 + 4096, "/dev/sdb"}};
    for (const auto& c : strides) {
        SCOPED_TRACE(c.size);
        std::vector<unsigned char> block(2 * c.size + kGuard, 0xab);
        std::unique_ptr<unsigned char[]> exact(new unsigned char[2 * c.size]);
        for (unsigned char* records : {block.data(), exact.get()}) {
            for (int i = 0; i < 2; ++i) memcpy(records + i * c.size, &c.size, sizeof c.size);
            int count = 0;
            auto* names = reinterpret_cast<tagQX_STORAGE_DEVICE_NAME*>(records);
            ASSERT_EQ(0, d.matrix.GetStorageDeviceNames(d.login(), names, 2, &count, kWait));
            EXPECT_EQ(2, count);
            EXPECT_STREQ(c.second, reinterpret_cast<const char*>(records + c.size + 4));
            uint32_t second = 0;
            memcpy(&second, records + c.size, sizeof second);
            EXPECT_EQ(c.size, second) << "the record's size stays the caller's";
        }
        for (size_t i = 2 * c.size; i < block.size(); ++i) ASSERT_EQ(0xab, block[i]) << "byte " << i;
    }

    // Records that hold no name byte are refused before anything is asked.
    const size_t asked = d.script.sentOf("devStorage.factory.getCollect").size();
    for (uint32_t size : {0u, 4u}) {
        tagQX_STORAGE_DEVICE_NAME names[1] = {{size, {}}};
        int count = -1;
        EXPECT_EQ(kBadParam, d.matrix.GetStorageDeviceNames(d.login(), names, 1, &count, kWait)) << size;
        EXPECT_EQ(-1, count);
    }
    int count = 0;
    EXPECT_EQ(kBadParam, d.matrix.GetStorageDeviceNames(d.login(), nullptr, 1, &count, kWait));
    EXPECT_EQ(asked, d.script.sentOf("devStorage.factory.getCollect").size());
}
