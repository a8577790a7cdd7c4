// The record-manager state requests, the network-storage write information
// and its pushes, and the two delivery serializers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordTestSupport.h"
#include "storage/DeliverySerializers.h"
#include "storage/NetStorageRequests.h"
#include "storage/RecordStateRequests.h"

using devsdktest::jqRequestIs;
using recordtest::reply;
using recordtest::textOf;

namespace {
const tagReqPublicParam kStorageStateParam{3, 5 * 256 + 43, 0};
}

TEST(RecordStateRequests, PerStreamStatesAndTheByteForm)
{
    CReqRecordState request;
    ASSERT_EQ(0, reply(request, R"({"result":true,"params":{"state":[
        {"Main":{"State":1}}, {"main":{"State":1},"Extra2":{"State":4}}, null, {"Extra3":{"State":2}},
        {"Extra1":{"State":0}}]}})"));
    const auto& records = request.Records();
    ASSERT_EQ(5u, records.size());
    EXPECT_EQ(1, records[0].nMainStream);
    EXPECT_EQ(0, records[1].nMainStream); // another case is ignored
    EXPECT_EQ(4, records[1].nExtraStream2);
    EXPECT_EQ(sizeof(tagNET_RECORD_STATE_DETAIL), records[2].dwSize);
    EXPECT_EQ(2, records[3].nExtraStream3);
    char bytes[8];
    int n = -1;
    ASSERT_TRUE(request.GetRecordState(bytes, 4, n));
    EXPECT_EQ(4, n);
    EXPECT_EQ(0, memcmp(bytes, "\1\1\0\1", 4));
    ASSERT_TRUE(request.GetRecordState(bytes, 8, n));
    EXPECT_EQ(5, n);
    EXPECT_FALSE(request.GetRecordState(nullptr, 8, n));
    // A failed reply keeps the earlier records.
    EXPECT_NE(0, reply(request, R"({"result":false,"error":{"code":268959743}})"));
    EXPECT_EQ(5u, request.Records().size());

    CReqRecordGetWholeState whole;
    whole.SetRequestInfo(kStorageStateParam);
    EXPECT_TRUE(jqRequestIs(textOf(whole), R"({"method":"recordManager.getWholeState","params":null})"));
    reply(whole, R"({"result":false,"params":{"state":3}})");
    EXPECT_EQ(3, whole.GetWholeState());

    CReqGetRecordState single;
    single.SetRequestInfo(kStorageStateParam, {8, 5}, {8, 7});
    EXPECT_TRUE(jqRequestIs(textOf(single), R"({"method":"recordManager.getState","params":{"channel":5}})"));
    EXPECT_EQ(0, reply(single, R"({"result":true,"params":{}})"));
    EXPECT_EQ(7, single.Output().bState);
    EXPECT_EQ(0, reply(single, R"({"result":true,"params":{"state":false}})"));
    EXPECT_EQ(0, single.Output().bState);
}

TEST(NetStorageRequests, WriteInfoAndPushes)
{
    CReqNetStorageInstance instance;
    instance.SetRequestInfo(kStorageStateParam, nullptr);
    EXPECT_EQ("", textOf(instance));
    instance.SetRequestInfo(kStorageStateParam, "nas1");
    EXPECT_TRUE(jqRequestIs(textOf(instance), R"({"method":"NetStorage.factory.instance","params":{"name":"nas1"}})"));
    CReqNetStorageAttachWriteInfo attach;
    attach.SetRequestInfo({3000, 9 * 256 + 41, 17});
    EXPECT_TRUE(jqRequestIs(textOf(attach), R"({"method":"NetStorage.attachWriteInfo","object":17,"params":{"proc":3000}})"));

    struct Case {
        const char* status;
        int state;
    } states[] = {{"Success", 1}, {"MountDiskError", 6}, {"StreamNotExsit", 5}, {"StreamNotExist", 0}, {"", 0}};
    for (const Case& c : states) {
        CReqNetStorageNotifyWriteInfo push;
        ASSERT_EQ(0, reply(push, std::string(R"({"method":"client.notifyWriteInfo","params":{"status":")") + c.status +
                                     R"(","info":[]}})"))
            << c.status;
        EXPECT_EQ(c.state, push.Info().emWriteState) << c.status;
    }
    std::string blocks = "[";
    for (int i = 0; i < 70; ++i)
        blocks += (i ? "," : "") + (i == 1 ? std::string("null")
                                           : R"({"ID":)" + std::to_string(i) + R"(,"LockCount":4000000000,"DiskUUID":")" +
                                                 std::string(80, 'u') + "\"}");
    blocks += "]";
    CReqNetStorageNotifyWriteInfo push;
    ASSERT_EQ(0, reply(push, R"({"method":"client.notifyWriteInfo","params":{"status":"DiskFault","info":)" + blocks + "}}"));
    EXPECT_EQ(64, push.Info().nBlockCount);
    EXPECT_EQ(63u, push.Info().stuBlocks[63].nID);
    EXPECT_EQ(0u, push.Info().stuBlocks[1].nLockCount);
    EXPECT_EQ(sizeof(tagNET_STORAGE_BLOCK), push.Info().stuBlocks[1].dwSize);
    EXPECT_EQ(4000000000u, push.Info().stuBlocks[2].nLockCount);
    EXPECT_EQ(63u, strlen(push.Info().stuBlocks[2].szDiskUUID));
    // No "info", or another method: not parsed.
    EXPECT_NE(0, reply(push, R"({"method":"client.notifyWriteInfo","params":{"status":"Success"}})"));
    EXPECT_NE(0, reply(push, R"({"method":"client.notifyWriteInfoX","params":{"info":[]}})"));

    CReqNetStorageGetWriteInfo read;
    EXPECT_NE(0, reply(read, R"({"result":false,"params":{"info":[{"ID":1}]}})"));
    ASSERT_EQ(0, reply(read, R"({"result":true,"params":{"info":[{"ID":1,"StreamID":2}]}})"));
    EXPECT_EQ(1, read.Output().nBlockCount);
    EXPECT_EQ(2u, read.Output().stuBlocks[0].nStreamID);
}

TEST(DeliverySerializers, FileListAndPictureFilter)
{
    static tagNET_CTRL_DELIVERY_FILE delivery;
    memset(&delivery, 0, sizeof delivery);
    delivery.dwSize = sizeof delivery;
    delivery.nPort = 2;
    delivery.stuStartTime = {2017, 3, 4, 5, 6, 7};
    delivery.stuEndTime = {2017, 3, 4, 6, 0, 0};
    DuzADE::Json::Value params;
    serialize(delivery, params);
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(params),
                            R"({"Port":2,"StartTime":"2017-03-04 05:06:07","EndTime":"2017-03-04 06:00:00","Mode":"","FileList":[]})"));
    delivery.emPlayMode = 2;
    delivery.nFileCount = 200;
    for (tagNET_DELIVERY_FILE_INFO& file : delivery.stuFileInfo) {
        file.emFileType = 3;
        file.nImageSustain = 9;
        memset(file.szFileURL, 'u', sizeof file.szFileURL); // full, no terminator
    }
    delivery.stuFileInfo[0].emFileType = 2;
    DuzADE::Json::Value many;
    serialize(delivery, many);
    const std::string text = DuzADE::Json::WriteText(many);
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.Mode == "Repeat" and (.FileList | length) == 128 and
        .FileList[0] == {"FileType":"Image","URL":")" + std::string(128, 'u') + R"(","Sustain":9} and
        .FileList[127].FileType == "")"));
    delivery.nFileCount = -1;
    DuzADE::Json::Value negative;
    serialize(delivery, negative);
    EXPECT_EQ(128u, negative["FileList"].size());

    tagNET_IN_MANUAL_UPLOAD_PICTURE upload{sizeof upload, 2, "10.0.0.9", {2017, 3, 4, 5, 6, 7}, {2017, 3, 4, 5, 6, 8}};
    DuzADE::Json::Value filter;
    serialize(upload, filter);
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(filter), R"({"filter":{"TargetType":"","ClientIP":"10.0.0.9",
        "StartTime":"2017-03-04 05:06:07","EndTime":"2017-03-04 05:06:08"}})"));
    upload.emTargetType = 1;
    DuzADE::Json::Value ftp;
    serialize(upload, ftp);
    EXPECT_EQ("FTPServer", ftp["filter"]["TargetType"].asString());
}
