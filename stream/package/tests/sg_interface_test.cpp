// The plain writer interface: handle types, argument checks and the callback contract.

#include "PackageTestUtil.h"

#include "Infra/PrintLog.h"

#include <gtest/gtest.h>

using namespace PackageTest;

TEST(SGInterface, TypesWithoutPackerGiveNull)
{
    for (unsigned type : {7u, 10u, 19u, 100u})
        EXPECT_EQ(SG_CreateHandle(type, nullptr), nullptr) << type;
    void* kav = SG_CreateHandle(3, nullptr);
    EXPECT_NE(kav, nullptr);
    EXPECT_EQ(SG_DestroyHandle(kav), 0);
}

TEST(SGInterface, NullHandleAndNullArguments)
{
    SGFrameInfo frame;
    SGOutputData out;
    SGRtpPackageParam rtp;
    unsigned size = 64;
    EXPECT_EQ(SG_DestroyHandle(nullptr), 1);
    EXPECT_EQ(SG_CreateHeader(nullptr, nullptr), 1);
    EXPECT_EQ(SG_InputFrame(nullptr, &frame), 1);
    EXPECT_EQ(SG_CreateTailer(nullptr, nullptr), 1);
    EXPECT_EQ(SG_GetBackup(nullptr, &out), 1);
    EXPECT_EQ(SG_SetParam(nullptr, 0, &rtp, 64), 1);
    EXPECT_EQ(SG_GetParam(nullptr, 0, &rtp, &size), 1);

    void* handle = SG_CreateHandle(3, nullptr);
    EXPECT_EQ(SG_InputFrame(handle, nullptr), 3);
    EXPECT_EQ(SG_SetParam(handle, 0, nullptr, 64), 3);
    EXPECT_EQ(SG_GetParam(handle, 0, &rtp, nullptr), 3);
    SG_DestroyHandle(handle);
}

namespace {
int g_mismatchLines = 0;
bool CountMismatch(const char* text)
{
    if (std::strstr(text, "<StreamPackageAPI> not match!"))
        ++g_mismatchLines;
    return true;
}
} // namespace

TEST(SGInterface, FrameRecordOfWrongSizeIsRefusedAndLogged)
{
    const Velkor::Infra::PrintHookProc hook(&CountMismatch);
    g_mismatchLines = 0;
    Velkor::Infra::attachPrint(hook);
    Collector sink;
    SGCreateParam param = sink.Param();
    void* handle = SG_CreateHandle(3, &param);
    Bytes payload(10, 1);
    SGFrameInfo frame = Video(0, payload);
    for (uint32_t size : {263u, 265u}) {
        frame.dwSize = size;
        EXPECT_EQ(SG_InputFrame(handle, &frame), 3);
    }
    EXPECT_EQ(SG_InputFrame(handle, nullptr), 3); // refused without a line
    Velkor::Infra::detachPrint(hook);
    EXPECT_EQ(g_mismatchLines, 2);
    EXPECT_TRUE(sink.chunks.empty());
    SG_DestroyHandle(handle);
}

TEST(SGInterface, AllNullCallbacksBehaveLikeNoRecord)
{
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    void* handle = SG_CreateHandle(3, &param);
    Bytes payload(100, 7);
    SGFrameInfo frame = Video(0, payload);
    EXPECT_EQ(SG_CreateHeader(handle, nullptr), 0);
    EXPECT_EQ(SG_InputFrame(handle, &frame), 0); // goes to the do-nothing callback
    EXPECT_EQ(SG_CreateTailer(handle, nullptr), 0);
    SG_DestroyHandle(handle);
}

TEST(SGInterface, ParametersOfNonRtpHandlesAreIgnored)
{
    void* handle = SG_CreateHandle(3, nullptr);
    SGRtpPackageParam rtp;
    std::memset(&rtp, 0, sizeof(rtp));
    EXPECT_EQ(SG_SetParam(handle, 0, &rtp, 64), 0);
    unsigned size = 64;
    EXPECT_EQ(SG_GetParam(handle, 0, &rtp, &size), 0);
    EXPECT_EQ(size, 0u);

    SGOutputData backup;
    std::memset(&backup, 0xFF, sizeof(backup));
    EXPECT_EQ(SG_GetBackup(handle, &backup), 0); // QXAV has no header: empty backup
    const unsigned char* data = backup.pData; // a packed field: compared by value
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(backup.nDataLen, 0u);
    SG_DestroyHandle(handle);
}
