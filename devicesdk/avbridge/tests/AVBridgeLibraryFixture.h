// The process's bridge bound to the stand-in library for one test, with a
// login of its own.
#pragma once

#include <gtest/gtest.h>

#include "FakeAVBinding.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

// The process's bridge, bound to the stand-in for one test: the library's
// callbacks find their records through it. The SDK is started around it,
// as the bridge always runs in a started SDK (before start-up a handle
// nothing holds is the SDK not started, not an invalid handle).
class AVBridgeLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, g_Manager.Init(nullptr, 0, 1));
        ASSERT_TRUE(g_AVDuzADEMgr.Init());
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.Uninit();
        g_Manager.Uninit();
        SetAVModuleLoader({});
        g_AVDuzADEMgr.Init();
        g_Manager.SetDVRMessCallBack(nullptr, 0);
    }
    long login(NET_DEVICEINFO_Ex* info = nullptr, int* error = nullptr)
    {
        NET_DEVICEINFO_Ex local{};
        int localError = 0;
        return g_AVDuzADEMgr.Login("10.1.1.1", 37777, 37800, "admin", "pw", info ? info : &local,
                                   error ? error : &localError);
    }
    FakeAVControl control;
    FakeAVBinding binding{&control};
};
