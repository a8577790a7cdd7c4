// Request threads without a REST client, a login component or a statistics
// server: every step fails cleanly and reports once.
#include <gtest/gtest.h>

#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "RequestOwner.h"

namespace {

TEST(RestThreadOffline, EveryStepFailsAndReportsOnce) {
    setMobileLogLevel(5, "");
    KQSDK_RestManager::shareInstance()->unintRestApi();
    OwnerGuard owner;
    struct Case {
        int type;
        KQSDK_PlayerParams* record;
    } cases[] = {
        {0, new KQSDK_RTSPPlayerParams},     {1, new KQSDK_DirectPlayerParams},  {2, new KQSDK_RTSPPBPlayerParams},
        {3, new KQSDK_RTSPPBPlayerParams},   {4, new KQSDK_DirectPBPlayerParams}, {5, new KQSDK_CloudPlayerParams},
        {6, new KQSDK_DownloaderParams},     {7, new KQSDK_RTSPTalkerParams},    {8, new KQSDK_DeviceTalkerParams},
        {9, new KQSDK_ServerConfigParams},   {4, new KQSDK_DirectPlayerParams},  {2, new KQSDK_RTSPPlayerParams},
        {6, new KQSDK_CloudPlayerParams},    {9, new KQSDK_PlayerParams},        {12, new KQSDK_PlayerParams},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(owner->start(c.record, c.type));
        const RequestOwner::Report report = owner->next();
        ASSERT_TRUE(report.record) << c.type;
        EXPECT_FALSE(report.success) << c.type;
        EXPECT_EQ(report.record.get(), c.record);
        // Without a statistics server the transfer server is asked (and fails).
        auto* rtsp = dynamic_cast<KQSDK_RTSPPlayerParams*>(c.record);
        if (rtsp != nullptr && (c.type == 0 || dynamic_cast<KQSDK_RTSPPBPlayerParams*>(c.record) != nullptr)) {
            EXPECT_EQ(rtsp->streamMode, Velkor::KQCommon::MODE_MTS) << c.type;
        }
    }
    EXPECT_EQ(owner->reportCount(), sizeof cases / sizeof cases[0]);
}

}  // namespace
