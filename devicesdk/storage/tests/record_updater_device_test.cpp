// The record updater over the stand-in device: an updater object opened and
// closed around an insert, a get and a remove, with the SDK log open. The
// inserted number comes back, the get fills the caller's record, and no
// card number, password or QR code reaches the log.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "storage/AccessControlRecords.h"
#include "storage/DoorRecords.h"
#include "storage/ReqRecordUpdater.h"
#include "devicesdk/SdkTestCodes.h"

using sdktest::kWait;

TEST(RecordUpdaterDevice, SecretsTravelButAreNeverLogged)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    afk_device_s* login = mgrtest::loginOverFake(g_Manager, fake);
    const long handle = reinterpret_cast<long>(login);
    recordtest::SdkLogFile log;
    device.answerJson("RecordUpdater.factory.instance", R"({"result":88})");
    device.answerJson("RecordUpdater.insert", R"({"result":true,"params":{"recno":501}})");
    device.answerJson("RecordUpdater.get",
                      R"({"result":true,"params":{"record":{"QRCode":"QR-SECRET-2","LeftTimes":3000000000}}})");
    device.answerJson("RecordUpdater.remove", R"({"result":false,"error":{"code":285409281}})");
    device.answerJson("RecordUpdater.destroy", R"({"result":true})");
    device.start();

    CReqRecordUpdaterInstance instance(EM_RECORD_ACCESS_CONTROL_CARD);
    instance.SetRequestInfo(GetReqPublicParam(handle, 0, kJsonRpcChannelKind));
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &instance, kWait, nullptr, 0, nullptr, 0));
    const unsigned int object = instance.GetRequestInfo().nObjectId;

    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> card(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    card->dwSize = sizeof *card;
    strcpy(card->szCardNo, "CARD-SECRET-1");
    strcpy(card->szPsw, "PWD-SECRET-1");
    tagNET_CTRL_RECORDSET_INSERT_PARAM param;
    memset(&param, 0, sizeof param);
    param.dwSize = sizeof param;
    param.stuCtrlRecordSetInfo = {sizeof param.stuCtrlRecordSetInfo, EM_RECORD_ACCESS_CONTROL_CARD, card.get(),
                                  static_cast<int>(sizeof *card)};
    param.stuCtrlRecordSetResult.dwSize = sizeof param.stuCtrlRecordSetResult;
    CReqRcordUpdaterInsert insert;
    insert.SetRequestInfo(GetReqPublicParam(handle, object, kJsonRpcChannelKind), param);
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &insert, kWait, nullptr, 0, nullptr, 0));
    EXPECT_EQ(501, insert.GetParam().stuCtrlRecordSetResult.nRecNo);

    tagNET_RECORD_ACCESSQRCODE_INFO qr;
    memset(&qr, 0, sizeof qr);
    qr.dwSize = sizeof qr;
    qr.nRecNo = 502;
    CReqRcordUpdaterGet get;
    get.SetRequestInfo(GetReqPublicParam(handle, object, kJsonRpcChannelKind),
                       {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_QR_CODE, &qr, sizeof qr});
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &get, kWait, nullptr, 0, nullptr, 0));
    EXPECT_STREQ("QR-SECRET-2", qr.szQRCode);
    EXPECT_EQ(3000000000u, qr.nLeftTimes);

    int32_t number = 502;
    CReqRecordUpdaterRemove remove;
    remove.SetRequestInfo(GetReqPublicParam(handle, object, kJsonRpcChannelKind),
                          {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_QR_CODE, &number, sizeof number});
    EXPECT_EQ(static_cast<int>(0x80000007), g_Manager.JsonRpcCall(login, &remove, kWait, nullptr, 0, nullptr, 0));
    CReqRecordUpdaterDestroy destroy;
    destroy.SetRequestInfo(GetReqPublicParam(handle, object, kJsonRpcChannelKind));
    EXPECT_EQ(0, g_Manager.JsonRpcCall(login, &destroy, kWait, nullptr, 0, nullptr, 0));

    const auto inserted = device.sentOf("RecordUpdater.insert");
    ASSERT_EQ(1u, inserted.size());
    EXPECT_EQ("CARD-SECRET-1", inserted[0].first["params"]["record"]["CardNo"].asString());
    EXPECT_EQ(88u, inserted[0].first["object"].asUInt());
    const auto asked = device.sentOf("RecordUpdater.get");
    ASSERT_EQ(1u, asked.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(asked[0].first),
                                        R"({"method":"RecordUpdater.get","object":88,"params":{"recno":502}})"));

    const std::string logged = log.closed();
    g_Manager.Uninit();
    for (const char* secret : {"CARD-SECRET", "PWD-SECRET", "QR-SECRET"})
        EXPECT_EQ(std::string::npos, logged.find(secret)) << secret;
}
