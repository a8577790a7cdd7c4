// The master-slave tracker's one request class: the texts of its methods
// by jq, the point pairs read back within their bound, and the copies
// between the caller's blocks and full-size ones of another stride.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/MasterSlaveRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

// A full-size input block for `method`, filled by `fill`, sent by a request.
// The request frees the block's structure when it goes, as the module
// relies on, so the block outlives it and is not released here.
template <class In, class Fill>
std::string textOf(const char* method, Fill fill)
{
    __REQ_IN_MSParam block{};
    strcpy(block.szMethod, method);
    CReqMasterSlave::AllocteBuffer(&block);
    if (block.pData) fill(*static_cast<In*>(block.pData));
    std::string text;
    {
        CReqMasterSlave request;
        request.SetReqCommonParam(9, 31, 4 * 256 + 20);
        request.SetReqInParam(&block);
        text = requestText(request);
    }
    EXPECT_EQ(nullptr, block.pData);
    return text;
}

template <class T>
void none(T&) {}

} // namespace

TEST(MasterSlave, MethodTexts)
{
    EXPECT_TRUE(jqRequestIs(textOf<__NET_IN_MS_MANUALTRACK>("masterSlaveTracker.manualSelectObjectTrack",
                                                            [](__NET_IN_MS_MANUALTRACK& in) { in.nObjectID = 7; }),
                            R"({"method":"masterSlaveTracker.manualSelectObjectTrack","object":31,)"
                            R"("params":{"object":{"ObjectID":7,"BoundingBox":[0,0,0,0]}}})"));
    for (const char* method : {"masterSlaveTracker.start", "masterSlaveTracker.stop", "masterSlaveTracker.calibrate",
                               "masterSlaveTracker.getCalibratePoints", "masterSlaveTracker.markSceneMaxZoom"}) {
        const std::string text = textOf<__NET_IN_MS_START>(method, none<__NET_IN_MS_START>);
        EXPECT_TRUE(jqRequestIs(text, std::string(R"({"object":31,"params":null,"method":")") + method + "\"}"))
            << text;
    }
    EXPECT_TRUE(jqRequestIs(textOf<__NET_IN_MS_POINTTRACK>("masterSlaveTracker.selectPointTrack",
                                                           [](__NET_IN_MS_POINTTRACK& in) { in.stuPoint = {5, -6}; }),
                            R"({"method":"masterSlaveTracker.selectPointTrack","object":31,"params":{"point":[5,-6]}})"));
    EXPECT_TRUE(jqRequestIs(textOf<__NET_IN_MS_ADDCALIBPOINT>("masterSlaveTracker.addCalibratePoint",
                                                              [](__NET_IN_MS_ADDCALIBPOINT& in) {
                                                                  EXPECT_EQ(12u, in.stuPointPair.dwSize);
                                                                  in.bSlavePointEn = 3;
                                                                  in.stuPointPair.stuMasterPoint = {1, 2};
                                                                  in.stuPointPair.stuSlavePoint = {3, 4};
                                                              }),
                            R"({"method":"masterSlaveTracker.addCalibratePoint","object":31,"params":)"
                            R"({"slavePointEnable":true,"masterPoint":[1,2],"slavePoint":[3,4]}})"));
    EXPECT_TRUE(jqRequestIs(textOf<__NET_IN_MS_REMOVECALIBPOINT>(
                                "masterSlaveTracker.removeCalibratePoint",
                                [](__NET_IN_MS_REMOVECALIBPOINT& in) { in.stuMasterPoint = {8, 9}; }),
                            R"({"method":"masterSlaveTracker.removeCalibratePoint","object":31,)"
                            R"("params":{"masterPoint":[8,9]}})"));
    // Another method goes out with null parameters; its block holds nothing.
    EXPECT_TRUE(jqRequestIs(textOf<__NET_IN_MS_START>("masterSlaveTracker.other", none<__NET_IN_MS_START>),
                            R"({"method":"masterSlaveTracker.other","object":31,"params":null})"));

    CReqMasterSlave bare;
    EXPECT_EQ("", requestText(bare)) << "no input block, no text";
    __REQ_IN_MSParam empty{"masterSlaveTracker.start", nullptr};
    CReqMasterSlave noData;
    noData.SetReqInParam(&empty);
    EXPECT_EQ("", requestText(noData)) << "one of the nine without its structure";
    EXPECT_EQ(0, bare.SetReqCmdParam(nullptr));
}

TEST(MasterSlave, CalibratePointsReply)
{
    std::string pairs;
    for (int i = 0; i < 300; ++i)
        pairs += std::string(i ? "," : "") + R"({"masterPoint":[)" + std::to_string(i) + R"(,70000],"slavePoint":[-1,)" +
                 std::to_string(i) + "]}";
    CReqMasterSlave reply;
    reply.SetReqCmdParam("masterSlaveTracker.getCalibratePoints");
    ASSERT_EQ(1, replyTo(reply, R"({"result":true,"params":{"pointGroups":[)" + pairs + "]}}"));
    EXPECT_TRUE(reply.GetResult());
    const auto* points = static_cast<const __NET_OUT_MS_GETCALIBPOINTS*>(reply.GetOutParam().pData);
    ASSERT_NE(nullptr, points);
    EXPECT_EQ(256, points->nPointNum);
    EXPECT_EQ(255, points->stuPointPairs[255].stuMasterPoint.nx);
    EXPECT_EQ(static_cast<int16_t>(70000), points->stuPointPairs[0].stuMasterPoint.ny) << "kept to 16 bits";
    EXPECT_EQ(255, points->stuPointPairs[255].stuSlavePoint.ny);

    // Parsed again: the earlier output is released and the new one empty.
    ASSERT_EQ(1, replyTo(reply, R"({"result":false,"params":{"pointGroups":[]}})"));
    EXPECT_FALSE(reply.GetResult());
    points = static_cast<const __NET_OUT_MS_GETCALIBPOINTS*>(reply.GetOutParam().pData);
    ASSERT_NE(nullptr, points);
    EXPECT_EQ(0, points->nPointNum);
    EXPECT_EQ(0, replyTo(reply, "not json"));

    CReqMasterSlave added;
    added.SetReqCmdParam("masterSlaveTracker.addCalibratePoint");
    ASSERT_EQ(1, replyTo(added, R"({"result":true,"params":{"slavePoint":[11,12]}})"));
    const auto* slave = static_cast<const __NET_OUT_MS_ADDCALIBPOINT*>(added.GetOutParam().pData);
    ASSERT_NE(nullptr, slave);
    EXPECT_EQ(11, slave->stuSlavePoint.nx);
    EXPECT_EQ(12, slave->stuSlavePoint.ny);
    CReqMasterSlave started;
    started.SetReqCmdParam("masterSlaveTracker.start");
    ASSERT_EQ(1, replyTo(started, R"({"result":true,"params":{"slavePoint":[11,12]}})"));
    EXPECT_EQ(nullptr, started.GetOutParam().pData) << "only two methods carry data back";
}

TEST(MasterSlave, CopiesBetweenCallerAndFullSizeBlocks)
{
    // An older caller's pairs hold the master point only (8 bytes apiece).
    const uint32_t stride = 8, whole = 8 + stride * kCalibratePairsMax;
    std::vector<char> caller(whole + 16, '\x5A');
    memcpy(caller.data(), &whole, 4);
    for (int i = 0; i < kCalibratePairsMax; ++i) memcpy(&caller[8 + i * stride], &stride, 4);
    __REQ_OUT_MSParam callerBlock{"masterSlaveTracker.getCalibratePoints", caller.data()};

    CReqMasterSlave reply;
    reply.SetReqCmdParam("masterSlaveTracker.getCalibratePoints");
    ASSERT_EQ(1, replyTo(reply, R"({"result":true,"params":{"pointGroups":[{"masterPoint":[1,2],"slavePoint":[3,4]},)"
                                R"({"masterPoint":[5,6],"slavePoint":[7,8]}]}})"));
    CReqMasterSlave::ConvertMasterSlaveOutParam(&reply.GetOutParam(), &callerBlock);
    int count = 0;
    memcpy(&count, &caller[4], 4);
    EXPECT_EQ(2, count);
    QX_POINT second{};
    memcpy(&second, &caller[8 + stride + 4], 4);
    EXPECT_EQ(5, second.nx);
    EXPECT_EQ(6, second.ny);
    EXPECT_EQ('\x5A', caller[whole]) << "nothing past the caller's record";

    // A caller whose record cannot hold all its pairs gets the count only.
    std::vector<char> shortCaller(whole - 1, '\x5A');
    const uint32_t shortWhole = whole - 1;
    memcpy(shortCaller.data(), &shortWhole, 4);
    memcpy(&shortCaller[8], &stride, 4);
    __REQ_OUT_MSParam shortBlock{"masterSlaveTracker.getCalibratePoints", shortCaller.data()};
    CReqMasterSlave::ConvertMasterSlaveOutParam(&reply.GetOutParam(), &shortBlock);
    memcpy(&count, &shortCaller[4], 4);
    EXPECT_EQ(2, count);
    EXPECT_EQ('\x5A', shortCaller[8 + 4]);

    // Into the full-size input: an older add-point caller without the pair.
    __NET_IN_MS_ADDCALIBPOINT older{8, 1, {12, {1, 1}, {2, 2}}};
    __REQ_IN_MSParam from{"masterSlaveTracker.addCalibratePoint", &older};
    __REQ_IN_MSParam full{"masterSlaveTracker.addCalibratePoint", nullptr};
    CReqMasterSlave::AllocteBuffer(&full);
    ASSERT_NE(nullptr, full.pData);
    CReqMasterSlave::ConvertMasterSlaveInParam(&from, &full);
    const auto* in = static_cast<const __NET_IN_MS_ADDCALIBPOINT*>(full.pData);
    EXPECT_EQ(sizeof(__NET_IN_MS_ADDCALIBPOINT), in->dwSize);
    EXPECT_EQ(1, in->bSlavePointEn);
    EXPECT_EQ(0, in->stuPointPair.stuMasterPoint.nx) << "the pair lies beyond the caller's size";
    CReqMasterSlave::ReleaseBuffer(&full);
    EXPECT_EQ(nullptr, full.pData);
    __REQ_IN_MSParam unknown{"other", &older};
    CReqMasterSlave::ReleaseBuffer(&unknown);
    EXPECT_EQ(&older, unknown.pData) << "another method's block is left alone";
}
