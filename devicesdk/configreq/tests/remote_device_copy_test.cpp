#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "configreq/ReqCascadeSearch.h"
#include "rpc/ClearPointList.h"

namespace {

QXRemoteDevice deviceWithInputs(int count)
{
    QXRemoteDevice device;
    strcpy(device.szUser, "a-twenty-char-user-x");
    strcpy(device.szPwd, "pw");
    strcpy(device.szIp, "10.0.0.1");
    device.nPort = 37777;
    device.pVideoInputs = new QXVideoInput[count]();
    device.nVideoInputCount = count;
    for (int i = 0; i < count; ++i) {
        device.pVideoInputs[i].bEnable = 1;
        snprintf(device.pVideoInputs[i].szName, sizeof device.pVideoInputs[i].szName, "in%d", i);
        strcpy(device.pVideoInputs[i].szOptionalMainUrls[7], "rtsp://last");
    }
    return device;
}

tagQX_REMOTE_DEVICE callerRecord(tagQX_VIDEO_INPUTS* inputs, int capacity)
{
    tagQX_REMOTE_DEVICE record{};
    record.dwSize = sizeof record;
    record.pstuVideoInputs = inputs;
    record.nMaxVideoInputs = capacity;
    return record;
}

} // namespace

TEST(RemoteDeviceCopy, ToCallerCutsUserNamesAndCapsInputs)
{
    const QXRemoteDevice device = deviceWithInputs(4);
    std::vector<tagQX_VIDEO_INPUTS> inputs(3, tagQX_VIDEO_INPUTS{});
    for (auto& input : inputs) input.dwSize = sizeof input;
    tagQX_REMOTE_DEVICE record = callerRecord(inputs.data(), 2);
    CReqCascadeSearch::CopyRemoteDevice(device, record);
    EXPECT_STREQ(record.szUser, "a-twent");
    EXPECT_STREQ(record.szUserEx, "a-twenty-char-user-x");
    EXPECT_STREQ(record.szIP, "10.0.0.1");
    EXPECT_EQ(record.nPort, 37777);
    ASSERT_EQ(record.nRetVideoInputs, 2);
    EXPECT_STREQ(inputs[1].szChnName, "in1");
    EXPECT_STREQ(inputs[1].szOptionalMainUrls[7], "rtsp://last");
    EXPECT_EQ(inputs[2].szChnName[0], '\0'); // past the capacity, untouched

    tagQX_REMOTE_DEVICE noArray = callerRecord(nullptr, 2);
    noArray.nRetVideoInputs = 9;
    CReqCascadeSearch::CopyRemoteDevice(device, noArray);
    EXPECT_EQ(noArray.nRetVideoInputs, 0);
}

TEST(RemoteDeviceCopy, ToCallerWalksTheCallersStride)
{
    // An older caller's element ends before the optional URLs.
    const uint32_t oldSize = offsetof(tagQX_VIDEO_INPUTS, nOptionalMainUrlCount);
    std::vector<char> block(oldSize * 2 + 8, 'z');
    auto* first = reinterpret_cast<tagQX_VIDEO_INPUTS*>(block.data());
    first->dwSize = oldSize;
    memcpy(block.data() + oldSize, &oldSize, sizeof oldSize);
    tagQX_REMOTE_DEVICE record = callerRecord(first, 2);
    const QXRemoteDevice device = deviceWithInputs(2);
    CReqCascadeSearch::CopyRemoteDevice(device, record);
    ASSERT_EQ(record.nRetVideoInputs, 2);
    EXPECT_STREQ(block.data() + oldSize + offsetof(tagQX_VIDEO_INPUTS, szChnName), "in1");
    EXPECT_EQ(block[oldSize * 2], 'z'); // nothing written past the second element
}

TEST(RemoteDeviceCopy, FromCallerPrefersLongNamesAndCopiesInputs)
{
    struct Case {
        const char* user;
        const char* userEx;
        const char* sent;
    };
    for (const Case& c : {Case{"short", "", "short"}, Case{"short", "the-long-name", "the-long-name"}}) {
        tagQX_REMOTE_DEVICE record = callerRecord(nullptr, 0);
        strcpy(record.szUser, c.user);
        strcpy(record.szUserEx, c.userEx);
        strcpy(record.szPwd, "p");
        QXRemoteDevice device;
        CReqCascadeSearch::CopyRemoteDevice(record, device);
        EXPECT_STREQ(device.szUser, c.sent);
        EXPECT_STREQ(device.szPwd, "p");
        EXPECT_EQ(device.pVideoInputs, nullptr);
        EXPECT_EQ(device.nVideoInputCount, 0);
    }

    // No count returned: the capacity is the count sent.
    std::vector<tagQX_VIDEO_INPUTS> inputs(2, tagQX_VIDEO_INPUTS{});
    for (auto& input : inputs) input.dwSize = sizeof input;
    strcpy(inputs[1].szChnName, "second");
    tagQX_REMOTE_DEVICE record = callerRecord(inputs.data(), 2);
    QXRemoteDevice device = deviceWithInputs(5); // replaced whole
    CReqCascadeSearch::CopyRemoteDevice(record, device);
    ASSERT_EQ(device.nVideoInputCount, 2);
    ASSERT_NE(device.pVideoInputs, nullptr);
    EXPECT_STREQ(device.pVideoInputs[1].szName, "second");
    EXPECT_EQ(device.pVideoInputs[1].nServiceType, 0);
    EXPECT_EQ(device.szIp[0], '\0');
}

TEST(ClearPointList, DeletesRecordsAndSkipsNullEntries)
{
    std::list<std::vector<int>*> records{new std::vector<int>(3), nullptr, new std::vector<int>(1)};
    ClearPointList(records);
    EXPECT_TRUE(records.empty());
}
