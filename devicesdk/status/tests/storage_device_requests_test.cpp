// The storage-device requests on their own: texts checked with jq, the
// storage record reader over the device's shapes, the SMART temperature, the
// name and device lists, and the record copy at a caller's smaller size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/StorageDeviceRequests.h"

using devsdktest::jqRequestIs;

namespace {


std::unique_ptr<tagQX_STORAGE_DEVICE> read(const std::string& text)
{
    auto device = std::make_unique<tagQX_STORAGE_DEVICE>();
    EXPECT_TRUE(ReadStorageDevice(devsdktest::parsedJson(text), *device)) << text;
    return device;
}

const tagReqPublicParam kStorageDeviceParam{77, 5 * 256 + 43, 9};

} // namespace

TEST(StorageDevice, RecordReaderOverTheDevicesShapes)
{
    std::string partitions;
    for (int i = 0; i < 40; ++i)
        partitions += std::string(i ? "," : "") + R"({"Name":"p)" + std::to_string(i) + R"(","Total":100,"Remain":)" +
                      std::to_string(i + 1) + R"(,"Status":"LvAvailable","FileSystem":"ext4"})";
    std::string members;
    for (int i = 0; i < 40; ++i) members += std::string(i ? "," : "") + "\"/dev/sd" + std::to_string(i) + "\"";
    const auto device = read(R"({"Name":"/dev/md0","Media":"DISK","BUS":"SCSI","Volume":"RaidVolume",
        "State":"GlobalSpare","PhysicNo":3,"LogicNo":4,"Capacity":8001563222016,"SerialNo":"S1","Firmware":"F2",
        "Partitions":[)" + partitions + R"(],"Raid":{"Level":5,"State":["Active","Degraded","Recovering","Other"],
        "Members":[)" + members + R"(],"MemberInfos":[{"ID":7,"Spare":1}],"RecoverPercent":12.5},
        "ISCSI":{"Name":"iqn.target"},"Tank":{"Level":1,"TankNo":2,"Slot":3}})");
    EXPECT_STREQ("/dev/md0", device->szName);
    EXPECT_EQ(11, device->byState);
    EXPECT_EQ(4, device->byBUS);
    EXPECT_EQ(1, device->byVolume);
    EXPECT_EQ(8001563222016LL, device->nTotalSpace) << "a capacity above 4 GiB keeps 64 bits";
    EXPECT_EQ(32, device->nPartitionNum);
    EXPECT_EQ(32 * 33 / 2, device->nFreeSpace) << "only the partitions read count";
    EXPECT_STREQ("p31", device->stuPartitions[31].szName);
    EXPECT_EQ(1, device->stuPartitions[0].nStatus);
    EXPECT_EQ(0x31u, device->stuRaid.nState);
    EXPECT_EQ(32, device->stuRaid.nMemberNum);
    EXPECT_STREQ("/dev/sd31", device->stuRaid.szMembers[31]);
    EXPECT_EQ(7u, device->stuRaid.stuMemberInfos[0].nID);
    EXPECT_EQ(0u, device->stuRaid.stuMemberInfos[1].dwSize) << "entries not read stay zero";
    EXPECT_FLOAT_EQ(12.5f, device->stuRaid.fRecoverPercent);
    EXPECT_STREQ("iqn.target", device->stuISCSI.szName);
    EXPECT_EQ(1, device->bTank);
    EXPECT_EQ(sizeof(tagQX_STORAGE_TANK), device->stuTank.dwSize);
    EXPECT_EQ(3, device->stuTank.nSlot);

    struct Case {
        const char* text;
        int state;
        uint32_t raidState;
        int members;
    };
    for (const Case& c : {Case{R"({"State":"Sleeping","Raid":{"State":["Checking","NotStarted"],"Members":[]}})", 0,
                               0x300, 0},
                          Case{R"({"State":"RaidSub","Media":"disk"})", 13, 0, 0},
                          Case{R"({"State":7,"Partitions":{"Name":"p"},"Raid":{"Members":"x"}})", 0, 0, 0}}) {
        const auto d = read(c.text);
        EXPECT_EQ(c.state, d->byState) << c.text;
        EXPECT_EQ(c.raidState, d->stuRaid.nState) << c.text;
        EXPECT_EQ(c.members, d->stuRaid.nMemberNum) << c.text;
        EXPECT_EQ(0, d->bTank) << c.text;
        EXPECT_EQ(0u, d->stuTank.dwSize) << c.text;
        EXPECT_EQ(0, d->byMedia) << c.text;
        EXPECT_EQ(0, d->nPartitionNum) << c.text;
    }
    tagQX_STORAGE_DEVICE untouched{};
    untouched.nLogicNo = 5;
    EXPECT_FALSE(ReadStorageDevice(DuzADE::Json::Value(), untouched));
    EXPECT_EQ(5, untouched.nLogicNo);
}

TEST(StorageDevice, RequestTexts)
{
    CReqStorageDevInstance instance;
    instance.SetRequestInfo({77, 1 * 256 + 43, 0}, "/dev/sda");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(instance), R"({"method":"devStorage.factory.instance","params":{"name":"/dev/sda"}})"));
    instance.SetRequestInfo(kStorageDeviceParam, nullptr);
    EXPECT_EQ("", devsdktest::requestText(instance)) << "no name, no text";

    CReqStorageDevFormatPatition format;
    format.SetRequestInfo(kStorageDeviceParam, {sizeof(tagQX_FORMAT_PATITION), "/dev/sda", "p1", nullptr});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(format), R"({"method":"devStorage.formatPatition","object":9,"params":{"part":"p1"}})"));

    _CTRL_SPARE_DISK_INFO spare{};
    strcpy(spare.szAction, "ENABLE");
    strcpy(spare.szScope, "Local");
    strcpy(spare.szName, "sdc");
    CReqStorageDevSetHotSpare hotSpare;
    hotSpare.SetRequestInfo(kStorageDeviceParam, spare);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(hotSpare), R"({"method":"devStorage.setAsHotSpare","object":9,
        "params":{"enable":true,"global":false,"name":"sdc"}})"));

    CReqStorageDevEject eject;
    eject.SetRequestInfo(kStorageDeviceParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(eject), R"({"method":"devStorage.eject","object":9,"params":null})"));

    CReqStorageDevCollect collect;
    collect.SetRequestInfo(kStorageDeviceParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(collect), R"({"method":"devStorage.factory.getCollect","object":0,"params":null})"));
    CReqStorageDevGetDeviceInfo info;
    info.SetRequestInfo(kStorageDeviceParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(info), R"({"method":"devStorage.getDeviceInfo","object":9,"params":null})"));

    for (int type : {0, 6}) {
        CReqStorageDevMgrGetDevNames names;
        names.SetRequestInfo(kStorageDeviceParam, type);
        EXPECT_TRUE(jqRequestIs(devsdktest::requestText(names), std::string(R"({"method":"StorageDeviceManager.getDeviceList","object":9,
            "params":{"volume":")") + (type ? "GlobalSpareVolume" : "") + "\"}}")) << type;
    }
    CReqStorageDevMgrGetDevInfos infos;
    infos.SetRequestInfo(kStorageDeviceParam, 7);
    EXPECT_EQ("", devsdktest::requestText(infos)) << "no type above 6";
}

TEST(StorageDevice, RepliesAndLists)
{
    CReqStorageDevInstance instance;
    EXPECT_EQ(0, devsdktest::replyTo(instance, R"({"id":1,"result":31})"));
    EXPECT_EQ(31u, instance.GetRequestInfo().nObjectId);
    CReqStorageDevInstance refused;
    EXPECT_NE(0, devsdktest::replyTo(refused, R"({"id":1,"result":0})"));

    CReqGetHarddiskTemperature smart;
    EXPECT_EQ(0, devsdktest::replyTo(smart, R"x({"result":true,"params":{"values":[{"ID":9,"Current":1},{"ID":12},
        {"ID":194,"Name":"Temperature_Celsius","Current":36,"Worst":20,"Threshold":0,"Raw":"36 (Min/Max 20/45)",
         "Predict":1,"Sync":2}]}})x"));
    EXPECT_EQ(194, smart.GetTemperature()->nID);
    EXPECT_EQ(36, smart.GetTemperature()->nCurrent);
    EXPECT_STREQ("36 (Min/Max 20/45)", smart.GetTemperature()->szRaw);
    EXPECT_EQ(2, smart.GetTemperature()->nSync);
    CReqGetHarddiskTemperature none;
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(none, R"({"result":true,"params":{"values":[{"ID":9}]}})"));
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(none, R"({"result":true,"params":{}})"));
    EXPECT_EQ(0, devsdktest::replyTo(none, R"({"result":true,"params":{"values":[]}})"));

    CReqStorageDevCollect collect;
    EXPECT_EQ(0, devsdktest::replyTo(collect, R"({"result":true,"params":{"list":["/dev/sda",")" + std::string(200, 'n') + R"("]}})"));
    ASSERT_EQ(2u, collect.GetNames().size());
    EXPECT_EQ(127u, strlen(collect.GetNames().back().szName));
    EXPECT_EQ(0, devsdktest::replyTo(collect, R"({"result":true,"params":{}})"));
    EXPECT_TRUE(collect.GetNames().empty()) << "each reply starts a new list";
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(collect, "not json"));

    CReqStorageDevMgrGetDevNames names;
    std::string list;
    for (int i = 0; i < 130; ++i) list += std::string(i ? "," : "") + "\"d" + std::to_string(i) + "\"";
    EXPECT_EQ(0, devsdktest::replyTo(names, R"({"result":true,"params":{"list":[)" + list + "]}}"));
    EXPECT_EQ(128, names.GetNames().nDevNamesNum);
    EXPECT_STREQ("d127", names.GetNames().szDevNames[127]);
    EXPECT_NE(0, devsdktest::replyTo(names, R"({"result":true,"params":{"list":null}})"));

    CReqStorageDevMgrGetDevInfos infos;
    ASSERT_NE(nullptr, infos.GetInfos());
    EXPECT_EQ(sizeof(tagQX_STORAGE_PARTITION), infos.GetInfos()->stuDevInfos[127].stuPartitions[31].dwSize);
    EXPECT_EQ(0, devsdktest::replyTo(infos, R"({"result":true,"params":{"device":[{"Name":"a"},{"Name":"b"}]}})"));
    EXPECT_EQ(2, infos.GetInfos()->nDevInfosNum);
    EXPECT_NE(0, devsdktest::replyTo(infos, R"({"result":true,"params":{"device":[{"Name":"c"},null,{"Name":"d"}]}})"));
    EXPECT_EQ(2, infos.GetInfos()->nDevInfosNum) << "a null entry stops before the count is set";

    CReqStorageDevGetDeviceInfo info;
    EXPECT_EQ(0, devsdktest::replyTo(info, R"({"result":true,"params":{"device":{"Name":"/dev/sdb","Capacity":5000000000}}})"));
    EXPECT_EQ(5000000000LL, info.GetDevice().nTotalSpace);
}

TEST(StorageDevice, CopyStopsWhereTheCallersSizeEnds)
{
    const auto device = read(R"({"Name":"/dev/sda","LogicNo":6,"Partitions":[{"Name":"p0","Remain":3}],
        "Raid":{"Level":1},"Tank":{"Slot":4}})");
    struct Case {
        uint32_t size;
        bool partitions;
        bool tank;
    };
    for (const Case& c : {Case{sizeof(tagQX_STORAGE_DEVICE), true, true},
                          Case{static_cast<uint32_t>(offsetof(tagQX_STORAGE_DEVICE, stuPartitions)), false, false},
                          Case{static_cast<uint32_t>(offsetof(tagQX_STORAGE_DEVICE, bTank)), true, false}}) {
        auto caller = std::make_unique<tagQX_STORAGE_DEVICE>();
        SizeStorageDevice(*caller);
        caller->dwSize = c.size;
        ASSERT_TRUE(InterfaceParamConvert(device.get(), caller.get()));
        EXPECT_EQ(6, caller->nLogicNo) << c.size;
        EXPECT_STREQ(c.partitions ? "p0" : "", caller->stuPartitions[0].szName) << c.size;
        EXPECT_EQ(c.partitions ? 1 : 0, caller->stuRaid.nLevel) << c.size;
        EXPECT_EQ(c.tank ? 4 : 0, caller->stuTank.nSlot) << c.size;
    }
    EXPECT_FALSE(InterfaceParamConvert(device.get(), static_cast<tagQX_STORAGE_DEVICE*>(nullptr)));
}
