// A decoder's iSCSI targets and storage device names, never past the
// caller's room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatrixFixture.h"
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

    tagQX_STORAGE_DEVICE_NAME names[2] = {};
    int count = 0;
    EXPECT_EQ(0, d.matrix.GetStorageDeviceNames(d.login(), names, 2, &count, kWait));
    EXPECT_EQ(2, count);
    EXPECT_STREQ("/dev/b", names[1].szName);
    EXPECT_EQ(kBadParam, d.matrix.GetStorageDeviceNames(d.login(), names, 0, &count, kWait));
    EXPECT_EQ(kBadParam, d.matrix.GetStorageDevice(d.login(), "", nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
