// The matrix requests on the stand-in device: the switch with its mode name,
// saved states, cards (type bits, status, definition), logical cameras into
// the caller's array with their remote devices, camera users by position,
// and the secure envelope the logical-camera requests take when offered.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DisplayFixture.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "display/LogicDeviceSend.h"
#include "display/ReqMatrix.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

namespace {

// Exercises the matrix requests from both ends: the JSON they send is compared with what a
// scripted device received, and the JSON they read is checked in the caller's records. Most tests
// register answers, start the script, send a request and then copy its parsed result out; a few
// parse or serialize without a device. The helpers build a reply with a chosen number of cameras
// and a caller's record with its size fields filled in. The last test decrypts the sealed message
// to prove that the original request is inside it.
std::string cameraReply(int cameras)
{
    std::string list;
    for (int i = 0; i < cameras; ++i)
        list += std::string(i ? "," : "") + "{\"Channel\":" + std::to_string(i) + ",\"Name\":\"cam" + std::to_string(i) +
                "\",\"Type\":\"Cascade\",\"VideoStream\":\"extra1\",\"DeviceInfo\":{\"Address\":\"10.0.0." +
                std::to_string(i) + "\",\"UserName\":\"a-fourteen-chr\",\"VideoInputs\":[{\"Name\":\"v0\"},{\"Name\":\"v1\"}]}}";
    return "{\"result\":true,\"params\":{\"camera\":[" + list + "]}}";
}

// Both the record and its nested remote device need their own dwSize, because the size field tells
// the library how much of a record it may use. The inputs array is only pointed to, so it must
// outlive the returned record.
tagQX_MATRIX_CAMERA_INFO callerCamera(tagQX_VIDEO_INPUTS* inputs, int capacity)
{
    tagQX_MATRIX_CAMERA_INFO camera;
    memset(&camera, 0, sizeof camera);
    camera.dwSize = sizeof camera;
    camera.stuRemoteDevice.dwSize = sizeof camera.stuRemoteDevice;
    camera.stuRemoteDevice.pstuVideoInputs = inputs;
    camera.stuRemoteDevice.nMaxVideoInputs = capacity;
    return camera;
}

} // namespace

TEST(Matrix, SwitchAndSavedStatesOnTheStandIn)
{
    OnStandIn d;
    d.script.answerJson("matrix.switch", R"({"result":true})");
    d.script.answerJson("matrix.saveSwitch", R"({"result":true})");
    d.script.start();

    int outputs[] = {1, 2};
    int inputs[] = {5};
    // The mode value 4 is sent as the name Split4, and both channel arrays travel with their
    // counts.
    tagNET_IN_MATRIX_SWITCH in{sizeof in, static_cast<tagQX_SPLIT_MODE>(4), outputs, 2, inputs, 1};
    CReqMatrixSwitch matrixSwitch;
    // The request is given this record once, yet the later edits to it show up in the next
    // messages, so it reads the record when it is serialized. The record and its arrays must
    // therefore live as long as the request is in use.
    matrixSwitch.SetRequestInfo({}, &in);
    EXPECT_EQ(0, d.send(matrixSwitch));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"matrix.switch","params":{"action":{"mode":"Split4","out":[1,2],"in":[5]}}})"))
        << d.last();

    // A count of 0 leaves its member null; a missing array sends nothing.
    in.nInputChannelCount = 0;
    EXPECT_EQ(0, d.send(matrixSwitch));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"matrix.switch","params":{"action":{"mode":"Split4","out":[1,2],"in":null}}})"))
        << d.last();
    // The count is still 0 here, so the null pointer alone is enough to make the request fail.
    in.pnInputChannels = nullptr;
    EXPECT_EQ(-1, d.send(matrixSwitch));

    CReqMatrixSave save;
    save.SetRequestInfo({}, "evening");
    EXPECT_EQ(0, d.send(save));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"matrix.saveSwitch","params":{"name":"evening"}})")) << d.last();
    CReqMatrixRestore restore;
    // A null name is refused, unlike the text name given to the save request above.
    restore.SetRequestInfo({}, nullptr);
    EXPECT_EQ(-1, d.send(restore));
}

TEST(Matrix, CardsReadWithTheirTables)
{
    OnStandIn d;
    d.script.answerJson("matrix.getCards", R"({"result":true,"params":{"cards":3}})");
    d.script.answerJson("matrix.getCardInfo", R"({"result":true,"params":{"info":{
        "Type":["Input","Decode","Bogus",7],"Status":"Upgrading","Definition":"High","Interface":"a-very-long-interface",
        "VideoInputChannels":4,"VideoInputChannelsRange":[1,4],"AlarmOutputChannelsRange":[9],"Version":"1.2",
        "BuildTime":"2024-05-06 07:08:09","Mac":"00:11"}}})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    CReqMatrixGetCardCount count;
    count.SetRequestInfo(9, 0x1234, 0);
    // The same request object is first serialized without a device to check its text, then sent
    // through the matrix module.
    EXPECT_TRUE(jqRequestIs(disptest::textOf(count), R"({"method":"matrix.getCards","object":0,"params":null})"));
    ASSERT_EQ(0, matrix.BlockCommunicate(d.device, &count, 0x12, 5000, 4096, nullptr, 0, 1));
    EXPECT_EQ(3, count.GetCardCount());

    CReqMatrixGetCardInfo info;
    info.SetRequestInfo(9, 0x1234, 2);
    EXPECT_TRUE(jqRequestIs(disptest::textOf(info), R"({"method":"matrix.getCardInfo","object":0,"params":{"card":2}})"));
    ASSERT_EQ(0, matrix.BlockCommunicate(d.device, &info, 0x12, 5000, 4096, nullptr, 0, 1));
    const tagQX_MATRIX_CARD& card = info.GetCardInfo();
    EXPECT_EQ(1, card.bEnable);
    // The two known names, Input and Decode, give the two bits 0x1 and 0x8. The unknown name and
    // the number 7 in the same list add nothing and do not make the parse fail.
    EXPECT_EQ(0x9u, card.dwCardType);
    EXPECT_EQ(4, card.nStauts);
    EXPECT_EQ(1, card.nDefinition);
    // The field keeps 15 characters and the closing zero, so the longer name from the device is
    // cut to fit.
    EXPECT_STREQ("a-very-long-int", card.szInterface);
    EXPECT_STREQ("", card.szAddress) << "no Address member";
    EXPECT_EQ(4, card.stuVideoInputRange.nLast);
    // A range with a single number fills only its first end; the last end stays 0.
    EXPECT_EQ(9, card.stuAlarmOutputRange.nFirst);
    EXPECT_EQ(0, card.stuAlarmOutputRange.nLast);
    EXPECT_EQ(2024u, card.stuBuildTime.dwYear);
    // Status names are matched with their letter case: Upgrading gave 4 above, while the
    // lower-case form is unknown and gives -1.
    EXPECT_EQ(-1, CReqMatrixGetCardInfo::GetCardStatus("upgrading"));
    std::string failed;
    // Runs the JSON requests the device received through jq, which must accept them; the message
    // in failed says what it rejected.
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests(), &failed)) << failed;

    CReqMatrixGetCardInfo negative;
    // A negative card index yields no text at all, so there is nothing to send.
    negative.SetRequestInfo(9, 1, -1);
    EXPECT_EQ("", disptest::textOf(negative));
    EXPECT_EQ(static_cast<int>(0x80000015), negative.Deserialize("not json", 8));
    // The reply is read although its length is given as 0. Success without an info member is not
    // an error, so a caller has to look at bEnable to learn whether the card exists.
    EXPECT_EQ(0, negative.Deserialize(R"({"result":true,"params":{}})", 0));
    EXPECT_EQ(0, negative.GetCardInfo().bEnable) << "no info: the card is absent";
}

TEST(Matrix, CardListCopyNeedsRoomForEveryCard)
{
    auto from = std::make_unique<tagQX_MATRIX_CARD_LIST>();
    auto to = std::make_unique<tagQX_MATRIX_CARD_LIST>();
    memset(from.get(), 0, sizeof *from);
    memset(to.get(), 0, sizeof *to);
    from->dwSize = to->dwSize = sizeof *from;
    from->nCount = 2;
    for (auto& card : from->stuCards) card.dwSize = sizeof card;
    for (auto& card : to->stuCards) card.dwSize = sizeof card;
    // Card 127 lies far beyond the count of 2, yet it is expected in the copy: the conversion goes
    // through the array and not just the first nCount cards.
    from->stuCards[127].nPort = 80;
    CReqMatrixGetCardInfo::InterfaceParamConvert(from.get(), to.get());
    EXPECT_EQ(2, to->nCount);
    EXPECT_EQ(80, to->stuCards[127].nPort);

    // The field is cleared again so that the value left by the first conversion cannot pass for
    // the result of the second.
    to->stuCards[127].nPort = 0;
    to->dwSize = sizeof *to - 1; // one byte short of the last card
    CReqMatrixGetCardInfo::InterfaceParamConvert(from.get(), to.get());
    EXPECT_EQ(0, to->stuCards[127].nPort);
}

TEST(Matrix, CamerasIntoTheCallersArray)
{
    OnStandIn d;
    d.script.answerJson("LogicDeviceManager.getCameraAll", cameraReply(5));
    d.script.start();
    CReqMatrixGetCameraAll request;
    ASSERT_EQ(0, SendLogicDeviceRequest(d.manager, d.login(), request, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"LogicDeviceManager.getCameraAll","params":null})")) << d.last();
    ASSERT_EQ(5u, request.Cameras().size());

    // Four input records are shared out among the cameras: one each for the first two, two for the
    // third and none for the fourth.
    std::vector<tagQX_VIDEO_INPUTS> inputs(4, tagQX_VIDEO_INPUTS{});
    for (auto& input : inputs) input.dwSize = sizeof input;
    std::vector<tagQX_MATRIX_CAMERA_INFO> cameras = {callerCamera(&inputs[0], 1), callerCamera(&inputs[1], 1),
                                                     callerCamera(&inputs[2], 2), callerCamera(nullptr, 0)};
    // The array holds four cameras but only three are offered, which leaves the last one to reveal
    // a write past the limit.
    tagQX_OUT_MATRIX_GET_CAMERAS out{sizeof out, cameras.data(), 3, 0};
    request.GetCameras(out);
    // The count is the five cameras the device listed, not the three copied. A caller that loops
    // over its array must stop at its own capacity.
    EXPECT_EQ(5, out.nRetCameraCount);
    EXPECT_STREQ("cam2", cameras[2].szName);
    EXPECT_STREQ("", cameras[3].szName) << "past the capacity";
    EXPECT_EQ(5, cameras[0].emChannelType);
    EXPECT_EQ(2, cameras[0].emStreamType) << "stream names ignore letter case";
    EXPECT_EQ(1, cameras[1].bRemoteDevice);
    EXPECT_STREQ("10.0.0.1", cameras[1].stuRemoteDevice.szIP);
    // The short user field keeps seven characters and a closing zero, while the extended field
    // holds the whole name of 14 characters. Code that needs the full name has to read the
    // extended one.
    EXPECT_STREQ("a-fourt", cameras[1].stuRemoteDevice.szUser);
    EXPECT_STREQ("a-fourteen-chr", cameras[1].stuRemoteDevice.szUserEx);
    EXPECT_EQ(1, cameras[1].stuRemoteDevice.nRetVideoInputs) << "the caller's capacity";
    EXPECT_EQ(2, cameras[2].stuRemoteDevice.nRetVideoInputs);
    // The third camera owns inputs 2 and 3, so the second input of its device lands in inputs[3].
    EXPECT_STREQ("v1", inputs[3].szChnName);
}

TEST(Matrix, CameraEntriesAndTheirWriteBack)
{
    CReqMatrixGetCameraAll request;
    const std::string reply = R"({"result":true,"params":{"camera":[null,
        {"Channel":3,"Type":"cascade","VideoStream":2,"DeviceInfo":null,"UniqueChannel":8},
        {"Type":"Local","ControlID":"ctl"}]}})";
    ASSERT_EQ(0, request.Deserialize(reply.c_str(), 0));
    // The null entry in the list is skipped, so three entries give two cameras.
    ASSERT_EQ(2u, request.Cameras().size());
    const QXCameraInfo& first = request.Cameras().front();
    EXPECT_EQ(3, first.nChannel);
    EXPECT_EQ(0, first.nChannelType) << "names are compared exactly";
    EXPECT_EQ(0, first.nStreamType) << "a number is no stream name";
    EXPECT_EQ(0, first.bRemoteDevice);
    EXPECT_EQ(1, request.Cameras().back().nChannelType);
    EXPECT_EQ(0, CReqMatrixGetCameraAll::ConvertChannelType(""));

    OnStandIn d;
    d.script.answerJson("LogicDeviceManager.setCamera", R"({"result":true})");
    d.script.start();
    std::vector<tagQX_VIDEO_INPUTS> inputs(1, tagQX_VIDEO_INPUTS{});
    inputs[0].dwSize = sizeof inputs[0];
    strcpy(inputs[0].szMainStreamUrl, "rtsp://main");
    std::vector<tagQX_MATRIX_CAMERA_INFO> cameras = {callerCamera(nullptr, 0), callerCamera(inputs.data(), 1)};
    strcpy(cameras[0].szName, "plain");
    cameras[0].nUniqueChannel = 8;
    cameras[1].bRemoteDevice = 1;
    strcpy(cameras[1].szControlID, "ctl");
    strcpy(cameras[1].stuRemoteDevice.szUser, "short");
    // In this direction nRetVideoInputs is an input: it says how many entries of the array are to
    // be written.
    cameras[1].stuRemoteDevice.nRetVideoInputs = 1;
    tagQX_IN_MATRIX_SET_CAMERAS in{sizeof in, cameras.data(), 2};
    CReqMatrixSetCamera set;
    // The device would answer this method with success, so the failure comes from the request
    // still having no cameras.
    EXPECT_EQ(-1, SendLogicDeviceRequest(d.manager, d.login(), set, 5000)) << "no cameras: nothing sent";
    set.SetCameras(in);
    ASSERT_EQ(0, SendLogicDeviceRequest(d.manager, d.login(), set, 5000));
    // The first camera has bRemoteDevice at 0, so its DeviceInfo member is left out altogether.
    // Comparing the whole object also shows that no other member is sent for it.
    EXPECT_TRUE(devsdktest::jqHolds(d.last(),
        R"(.method == "LogicDeviceManager.setCamera" and (.params.cameras[0] | has("DeviceInfo") | not)
           and .params.cameras[0] == {"ControlID":"","Name":"plain","DeviceID":"","Channel":0,"UniqueChannel":8}
           and .params.cameras[1].DeviceInfo.UserName == "short"
           and .params.cameras[1].DeviceInfo.VideoInputs[0].MainStreamUrl == "rtsp://main")"))
        << d.last();
}

TEST(Matrix, CameraUsersByPosition)
{
    OnStandIn d;
    d.script.answerJson("LogicDeviceManager.getCameraUsers",
                        R"({"result":true,"params":{"Users":[null,{"Name":"op","Password":"pw"},{"Name":"x"},{"Name":"y"}]}})");
    d.script.start();
    CReqMatrixGetCameraUsers request;
    request.SetParam(10, 2);
    ASSERT_EQ(0, SendLogicDeviceRequest(d.manager, d.login(), request, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"LogicDeviceManager.getCameraUsers","params":{"ChannelOffset":10,"Count":2}})"))
        << d.last();
    // The output record has no capacity field of its own. The limit on the copy is the count of 2
    // passed to SetParam, so the array needs at least that many entries.
    std::vector<tagMATRIX_CAMERA_USERS_INFO> users(3);
    users[2].nChannel = -5;
    tagNET_OUT_MATRIX_GET_CAMERA_USERS out{sizeof out, users.data(), 0};
    request.GetUsers(out);
    // Three users were parsed, and that number is returned although only two are copied.
    EXPECT_EQ(3, out.nRetCount);
    // The null entry is dropped but keeps its place in the numbering: the first real user is at
    // position 1, and 10 + 1 gives 11.
    EXPECT_EQ(11, users[0].nChannel) << "the offset plus the position";
    EXPECT_STREQ("pw", users[0].szPassword);
    EXPECT_EQ(12, users[1].nChannel);
    EXPECT_EQ(-5, users[2].nChannel) << "no more than the count asked for";

    // A lone object in place of the array is taken as one user. No offset was set, so its channel
    // is 0 + 0.
    CReqMatrixGetCameraUsers single;
    ASSERT_EQ(0, single.Deserialize(R"({"result":true,"params":{"Users":{"Name":"one"}}})", 0));
    ASSERT_EQ(1u, single.Users().size());
    EXPECT_EQ(0, single.Users().front().nChannel);
}

TEST(Matrix, LogicDeviceRequestsTravelSealedWhenOffered)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    OnStandIn d;
    d.script.offer({"system.multiSec"});
    const devsdktest::DeviceKey& key = devsdktest::deviceKey();
    // The key answer gives the modulus and exponent of the test's own RSA key in one string, so
    // the test holds the private half and can open what the client seals.
    d.script.answerJson("Security.getEncryptInfo", "{\"result\":true,\"params\":{\"asymmetric\":\"RSA\",\"pub\":\"N:" +
                                                       key.modulus + ",E:" + key.exponent + "\",\"cipher\":[]}}");
    d.script.start();
    CReqMatrixGetCameraAll request;
    // No answer is scripted for the sealed method, so the call has to fail; the test is about the
    // message that was sent.
    EXPECT_NE(0, SendLogicDeviceRequest(d.manager, d.login(), request, 5000)) << "the stand-in does not answer it";
    const auto sealed = d.script.sentOf("system.multiSec");
    ASSERT_EQ(1u, sealed.size());
    EXPECT_TRUE(d.script.sentOf("LogicDeviceManager.getCameraAll").empty()) << "never in the clear";
    // The envelope has two parts that must be opened in order. The salt is the session key,
    // encrypted with RSA and written in hex; once recovered, it decrypts the content with AES.
    const DuzADE::Json::Value& params = sealed[0].first["params"];
    const std::string sessionKey =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(params["salt"].asString()), "pkcs1");
    const std::string plain = devsdktest::opensslAesDecrypt(params["content"].asString(), sessionKey, false);
    EXPECT_NE(std::string::npos, plain.find("\"LogicDeviceManager.getCameraAll\"")) << plain;

    // A device without the key answer: the key query's code, nothing sealed.
    OnStandIn e;
    e.script.offer({"system.multiSec"});
    e.script.start();
    CReqMatrixGetCameraUsers users;
    // Sealing is offered but no key can be had, so the call returns a negative code without
    // sending an envelope.
    EXPECT_LT(SendLogicDeviceRequest(e.manager, e.login(), users, 5000), 0);
    EXPECT_TRUE(e.script.sentOf("system.multiSec").empty());
}
