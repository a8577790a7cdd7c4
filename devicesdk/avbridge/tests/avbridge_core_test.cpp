#include <gtest/gtest.h>

#include "FakeAVBinding.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

namespace {

const unsigned int kNotSupported = 0x80000017;

COnlineDeviceInfo* device(long login, int channels = 0)
{
    auto* info = new COnlineDeviceInfo(login);
    info->m_nChannelCount = channels;
    return info;
}

TEST(AVBridgeCore, WithoutTheLibraryNothingIsTheBridges)
{
    CAVDuzADEMgr bridge;
    EXPECT_FALSE(bridge.IsLoaded());
    for (long handle : {0L, 1L, 0x1234L, -1L}) {
        EXPECT_FALSE(bridge.IsDeviceValid(handle));
        for (int kind = 0; kind <= 8; ++kind) EXPECT_FALSE(bridge.IsServiceValid(handle, kind));
    }
    g_Manager.SetLastError(0);
    EXPECT_EQ(bridge.Startup(0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), kNotSupported);
    g_Manager.SetLastError(0);
    EXPECT_EQ(bridge.Cleanup(), 0);
    EXPECT_EQ(bridge.AdjustFluency(1, 2), 0);
    EXPECT_EQ(g_Manager.GetLastError(), kNotSupported);
}

TEST(AVBridgeCore, RegistryKeepsFirstRecordsAndRefusesZeroHandles)
{
    CAVDuzADEMgr bridge;
    COnlineDeviceInfo* first = device(0x20, 4);
    bridge.AddDeviceInfo(0x20, first);
    bridge.AddDeviceInfo(0x20, device(0x20, 8)); // refused, and freed with it
    EXPECT_EQ(bridge.GetDeviceInfo(0x20), first);
    bridge.AddDeviceInfo(0, device(0)); // refused and freed
    EXPECT_FALSE(bridge.IsDeviceValid(0));

    COnlineDeviceInfo::CRealPlayInfo zero{};
    bridge.AddRealPlayInfo(0x20, &zero);
    EXPECT_FALSE(bridge.IsServiceValid(0, COnlineDeviceInfo::HT_REALPLAY));
    bridge.RemoveDeviceInfo(0x20);
    EXPECT_FALSE(bridge.IsDeviceValid(0x20));
    bridge.RemoveDeviceInfo(0x20);
}

TEST(AVBridgeCore, ServiceHandlesAreFoundByKindFromTheSmallestLogin)
{
    CAVDuzADEMgr bridge;
    bridge.AddDeviceInfo(0x30, device(0x30));
    bridge.AddDeviceInfo(-0x10, device(-0x10)); // signed order: walked first
    const COnlineDeviceInfo::CPlayBackInfo playback{0x77};
    bridge.AddPlayBackInfo(0x30, &playback);
    EXPECT_TRUE(bridge.IsServiceValid(0x77, COnlineDeviceInfo::HT_PLAYBACK));
    EXPECT_TRUE(bridge.IsServiceValid(0x77, COnlineDeviceInfo::HT_DOWNLOAD));
    EXPECT_FALSE(bridge.IsServiceValid(0x77, COnlineDeviceInfo::HT_REALPLAY));
    EXPECT_FALSE(bridge.IsServiceValid(0x77, 8));

    // Kinds 5 and 7 join the routing tests like the others.
    const COnlineDeviceInfo::CRecordSetFinderInfo finder{0x55, 3};
    const COnlineDeviceInfo::CLowRateWPANInfo wpan{0x56};
    bridge.AddRecordSetFinderInfo(0x30, &finder);
    bridge.AddLowRateWPANInfo(0x30, &wpan);
    bridge.AddLogInfo(0x999, nullptr);
    EXPECT_TRUE(bridge.IsServiceValid(0x55, COnlineDeviceInfo::HT_RECORDSET_FINDER));
    EXPECT_TRUE(bridge.IsServiceValid(0x56, COnlineDeviceInfo::HT_LOWRATEWPAN));
    EXPECT_FALSE(bridge.IsServiceValid(0x55, COnlineDeviceInfo::HT_LOWRATEWPAN));

    // The same real-play handle on two devices answers from the first.
    const COnlineDeviceInfo::CRealPlayInfo onLater{0x40, nullptr, 1};
    const COnlineDeviceInfo::CRealPlayInfo onFirst{0x40, nullptr, 2};
    bridge.AddRealPlayInfo(0x30, &onLater);
    bridge.AddRealPlayInfo(-0x10, &onFirst);
    COnlineDeviceInfo::CRealPlayInfo* found = nullptr;
    ASSERT_TRUE(bridge.GetRealPlayInfo(0x40, found));
    EXPECT_EQ(found->dwUser, 2);
    bridge.RemoveRealPlayInfo(0x40);
    ASSERT_TRUE(bridge.GetRealPlayInfo(0x40, found));
    EXPECT_EQ(found->dwUser, 1);

    COnlineDeviceInfo::CRealPlayInfo* untouched = found;
    EXPECT_FALSE(bridge.GetRealPlayInfo(0x41, untouched));
    EXPECT_EQ(untouched, found);
    EXPECT_TRUE(bridge.SetRealDataCallBack(0x40, 1, nullptr, 9));
    EXPECT_EQ(found->dwUserEx, 9);
    EXPECT_FALSE(bridge.SetRealDataCallBack(0x41, 0, nullptr, 9));

    // Logging out a device drops its services.
    bridge.RemoveDeviceInfo(0x30);
    EXPECT_FALSE(bridge.IsServiceValid(0x77, COnlineDeviceInfo::HT_PLAYBACK));
}

TEST(AVBridgeCore, SubscriptionAndDiskInfoFollowTheDevice)
{
    CAVDuzADEMgr bridge;
    bridge.AddDeviceInfo(0x20, device(0x20));
    bridge.SetSubscribeID(0x20, 0x99);
    bridge.SetSubscribeID(0x21, 0x98);
    EXPECT_EQ(bridge.GetSubscribeID(0x20), 0x99);
    EXPECT_EQ(bridge.GetSubscribeID(0x21), 0);
    bridge.RemoveSubscribeID(0x20);
    EXPECT_EQ(bridge.GetSubscribeID(0x20), 0);

    AV_DUZADE::tagAV_StorageDeviceList disks{};
    disks.nCount = 3;
    bridge.SetDiskInfo(0x20, &disks);
    EXPECT_EQ(bridge.GetDeviceInfo(0x20)->m_stuDiskInfo.nCount, 3);
    bridge.SetDiskInfo(0x20, nullptr);
    EXPECT_EQ(bridge.GetDeviceInfo(0x20)->m_stuDiskInfo.nCount, 0);
}

class AVBridgeBound : public ::testing::Test {
protected:
    FakeAVControl control;
    FakeAVBinding binding{&control};
    CAVDuzADEMgr bridge;
};

TEST_F(AVBridgeBound, StartupHandsTheValueOnAndTheLibrarysErrorBack)
{
    ASSERT_TRUE(bridge.IsLoaded());
    EXPECT_EQ(bridge.Startup(7), 1);
    EXPECT_EQ(control.startupParam, 7);

    control.startupResult = 0;
    control.lastError = 0x8000abcd;
    g_Manager.SetLastError(0);
    EXPECT_EQ(bridge.Startup(0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x8000abcdu);
}

TEST_F(AVBridgeBound, CleanupClearsTheRegistryOnceNoUserHoldsTheSdk)
{
    bridge.AddDeviceInfo(0x20, device(0x20));
    ASSERT_EQ(g_Manager.GetLiftCount(), 0);
    EXPECT_EQ(bridge.Cleanup(), 0);
    EXPECT_EQ(control.cleanupCalls, 1);
    EXPECT_FALSE(bridge.IsDeviceValid(0x20));
}

TEST_F(AVBridgeBound, CleanupKeepsDevicesWhileAnotherUserHoldsTheSdk)
{
    bridge.AddDeviceInfo(0x20, device(0x20));
    ASSERT_GE(g_Manager.Init(nullptr, 0, 1), 0);
    EXPECT_EQ(bridge.Cleanup(), 1);
    EXPECT_EQ(control.cleanupCalls, 1);
    EXPECT_TRUE(bridge.IsDeviceValid(0x20));
    g_Manager.Uninit();
}

TEST_F(AVBridgeBound, FluencyLevelTravelsInASizedRecord)
{
    EXPECT_EQ(bridge.AdjustFluency(0x10, 4), 1);
    EXPECT_EQ(control.fluencyLevel, 4);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeBound, RebindingReleasesTheHeldModule)
{
    ASSERT_TRUE(bridge.Init());
    EXPECT_TRUE(bridge.IsLoaded());
    EXPECT_NE(bridge.m_AVDuzADEAPI.AV_Startup, nullptr);
    EXPECT_NE(bridge.m_AVDuzADEAPI.AV_AudioBroadcastDelDev, nullptr);
    EXPECT_EQ(bridge.m_AVDuzADEAPI.AV_SetNetworkParam, nullptr);
}

} // namespace
