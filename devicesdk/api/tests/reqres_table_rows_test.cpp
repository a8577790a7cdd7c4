// The request tables' rows whose structures belong to the display, storage
// and status families: once the SDK starts, each sends its family's
// parameters to its own object and method.
#include <gtest/gtest.h>

#include <cstring>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "display/DecoderDisplay.h"
#include "display/TestOsdSerializers.h"
#include "rpc/ReqresInvoke.h"
#include "status/SnifferRequests.h"
#include "storage/DeliverySerializers.h"
#include "devicesdk/ClientSdk.h"

TEST(ReqResTableRows, FamilyRowsSendTheirParameters)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    for (const char* method : {"matrix.rebootNetTvDev", "snapManager.manualUploadPicture",
                               "StreamController.setMediaKind", "AudioMatrix.silence"})
        script.answerJson(method, R"({"result":true})");
    script.answerJson("DrivingTestOSD.deletePicture", R"({"result":true,"params":{"returnCode":[0]}})");
    script.start();
    const long device = static_cast<long>(login);

    tagNET_IN_REBOOT_NET_DECODING_DEV reboot{sizeof reboot, "dev-7", 30};
    tagNET_OUT_REBOOT_NET_DECODING_DEV rebooted{sizeof rebooted};
    EXPECT_EQ(1, reqres_invoke_with_emun<_CtrlType>(device, 0x1000e, &reboot, &rebooted, 3000));
    tagNET_IN_MANUAL_UPLOAD_PICTURE upload{};
    upload.dwSize = sizeof upload;
    upload.emTargetType = 1;
    tagNET_OUT_MANUAL_UPLOAD_PICTURE uploaded{sizeof uploaded};
    EXPECT_EQ(1, reqres_invoke_with_emun<_CtrlType>(device, 0x1000d, &upload, &uploaded, 3000));
    tagNET_CTRL_SET_MEDIAKIND kind{};
    kind.dwSize = sizeof kind;
    kind.nChannelNum = 1;
    kind.nChannels[0] = 4;
    tagNET_OUT_SET_MEDIAKIND kindOut{sizeof kindOut};
    EXPECT_EQ(1, reqres_invoke_with_emun<_CtrlType>(device, 0x10010, &kind, &kindOut, 3000));
    OsdFileName names[1] = {"/osd/a.png"};
    int codes[1] = {-1};
    tagNET_IN_TESTOSD_DELETE_PIC del{sizeof del, 1, names};
    tagNET_OUT_TESTOSD_DELETE_PIC deleted{sizeof deleted, 0, codes};
    EXPECT_EQ(1, reqres_invoke_with_emun<tagEM_TESTOSD_OPERATE_TYPE>(device, 6, &del, &deleted, 3000))
        << apitest::hex(CLIENT_GetLastError());
    tagNET_IN_AUDIO_MATRIX_SILENCE silence{sizeof silence, 1, 0, nullptr};
    tagNET_OUT_AUDIO_MATRIX_SILENCE silenced{sizeof silenced};
    EXPECT_EQ(1, reqres_invoke_with_emun<_CtrlType>(device, 0x1000c, &silence, &silenced, 3000));

    const auto sentReboot = script.sentOf("matrix.rebootNetTvDev");
    ASSERT_EQ(1u, sentReboot.size());
    EXPECT_EQ("dev-7", sentReboot[0].first["params"]["deviceID"].asString());
    EXPECT_EQ(30, sentReboot[0].first["params"]["delay"].asInt());
    EXPECT_EQ(1u, script.sentOf("snapManager.manualUploadPicture").size());
    EXPECT_EQ(1u, script.sentOf("StreamController.setMediaKind").size());
    const auto sentOsd = script.sentOf("DrivingTestOSD.deletePicture");
    ASSERT_EQ(1u, sentOsd.size());
    EXPECT_EQ("/osd/a.png", sentOsd[0].first["params"]["fullFileName"][0u].asString());
    EXPECT_EQ(1, deleted.nRetNum);
    EXPECT_EQ(0, codes[0]);
    const auto sentSilence = script.sentOf("AudioMatrix.silence");
    ASSERT_EQ(1u, sentSilence.size());
    EXPECT_TRUE(sentSilence[0].first["params"]["enable"].asBool());
    EXPECT_TRUE(CLIENT_Logout(login));
}
