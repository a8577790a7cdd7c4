// A test with the stand-in AV library bound and one login of it through the
// process's bridge; the stand-in must have seen every record in its size.
#pragma once

#include "ApiTestSupport.h"
#include "BridgeBound.h"

class BridgeLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NET_DEVICEINFO_Ex info{};
        int error = 0;
        login = g_AVDuzADEMgr.Login("10.2.2.2", 37777, 37800, "admin", "pw", &info, &error);
        ASSERT_NE(login, 0);
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.Logout(login);
        EXPECT_EQ(control.badSizes, 0);
    }
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound{&control};
    LLONG login = 0;
};
