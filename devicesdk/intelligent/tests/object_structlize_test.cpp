// Structured-object analysis over the scripted device: the request texts
// read back by jq, a picture made by ffmpeg sent and received byte for byte
// (cmp), searches, their stop and their end with the device, and the
// progress subscription's pushes on the receive thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "RequestText.h"
#include "ScriptedDevice.h"
#include "intelligent/ObjectStructlizeManager.h"
#include "intelligent/ReqObjectStructlize.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using devsdktest::requestText;
using sdktest::kWait;

// A small JPEG made by ffmpeg, read back whole.
std::string ffmpegPicture()
{
    const std::string path = devsdktest::writeTempFile("");
    bool ok = false;
    devsdktest::runCommand("ffmpeg -loglevel error -y -f lavfi -i testsrc=size=64x48 -frames:v 1 -f mjpeg " + path,
                           ok);
    EXPECT_TRUE(ok);
    std::string bytes = devsdktest::readFile(path);
    std::remove(path.c_str());
    return bytes;
}

// What `cmp` says of two byte strings: true when they are equal.
bool cmpEqual(const std::string& a, const std::string& b)
{
    const std::string left = devsdktest::writeTempFile(a), right = devsdktest::writeTempFile(b);
    bool ok = false;
    devsdktest::runCommand("cmp -s " + left + " " + right, ok);
    std::remove(left.c_str());
    std::remove(right.c_str());
    return ok;
}

std::string objects(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"ObjectType":"Vehicle","Category":"Car","Point":[)" +
                std::to_string(i) + R"(,2],"Width":30,"Height":40})";
    return "[" + list + "]";
}

struct ObjectFindStates {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    int count = 0;
    int token = 0, progress = 0;
    long long login = 0, attach = 0, user = 0;
    std::thread::id thread;
};
ObjectFindStates* g_objectFindStates = nullptr;

void onObjectFindState(long long login, long long attach, tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* states, int count,
                       long long user)
{
    std::lock_guard<std::mutex> lock(g_objectFindStates->mutex);
    ++g_objectFindStates->calls;
    g_objectFindStates->count = count;
    g_objectFindStates->token = states[count - 1].nToken;
    g_objectFindStates->progress = states[count - 1].nProgress;
    g_objectFindStates->login = login;
    g_objectFindStates->attach = attach;
    g_objectFindStates->user = user;
    g_objectFindStates->thread = std::this_thread::get_id();
    g_objectFindStates->changed.notify_all();
}

struct ObjectStructlize : ::testing::Test {
    ObjectStructlize() : scripted(device.fake) { g_objectFindStates = &states; }
    ~ObjectStructlize() override
    {
        module.Uninit();
        g_objectFindStates = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    long long startFind()
    {
        auto in = std::make_unique<tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE>();
        memset(in.get(), 0, sizeof *in);
        in->dwSize = sizeof *in;
        tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE out{sizeof out, 0, 0, 0};
        EXPECT_EQ(0, module.StartFindObjectStructlize(login(), in.get(), &out, kWait));
        EXPECT_EQ(77u, out.nToken);
        EXPECT_EQ(3, out.nTotalCount);
        return out.lFindHandle;
    }
    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    ObjectFindStates states;
    CObjectStructlizeManager module{&device.manager};
};

} // namespace

TEST(ObjectStructlizeRequests, SearchConditionAndSubscriptionTexts)
{
    auto in = std::make_unique<tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->nChannelNum = 1;
    in->nChannelID[0] = 3;
    in->stuPersonCondition.emSex = 2;
    in->stuPersonCondition.emEmotion = 11;
    in->stuPersonCondition.stuUpperBodyColor = {16, 32, 48, 255};
    in->stuVehicleCondition.bySunShieldMode = 1;
    in->stuVehicleCondition.nSunShieldRange[0] = 4;
    in->stuVehicleCondition.nSunShieldRange[1] = 9;
    in->stuVehicleCondition.bTagSearch = 1;
    in->stuImageInfo.emImageType = 2;
    CReqObjectStructlizeAttachStartDBFind start;
    start.SetRequestInfo({9, 0x12B, 0}, *in);
    const std::string text = requestText(start);
    EXPECT_TRUE(devsdktest::jqHolds(
        text, R"(.params.Channel == [3] and (.params | has("StartTime") | not) and .params.condition.ObjectType == "")"
              R"( and (.params.condition | has("Category") | not) and (.params.condition | has("ObjectFeatureRects") | not))"
              R"( and .params.condition.Summary.person.Sex == "Female" and .params.condition.Summary.person.Emotion == ["==", ""])"
              R"( and .params.condition.Summary.person.UpperBodyColor == ["==", "#102030"])"
              R"( and .params.condition.Summary.vehicle.PlateCategory == ["==", ""])"
              R"( and .params.condition.Summary.vehicle.SunShield == ["<>", 4, 9])"
              R"( and .params.condition.Summary.vehicle.Tag == ["<>", 0, 0] and (.params.condition.Summary.vehicle | has("Drop") | not))"
              R"( and .params.condition.Summary.vehicle.VehicleDirection == "")"
              R"( and .params.condition.ObjectImage == {"ImageType":"Small","Offset":0,"Length":0,"Width":0,"Height":0})"))
        << text;

    tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE attach{sizeof attach, 10, {1, 2, 3, 4, 5, 6, 7, 8}, nullptr, 0};
    CReqObjectStructlizeAttachFindState subscribe;
    subscribe.SetRequestInfo({9, 0x144, 0}, attach, 1, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(
        requestText(subscribe),
        R"({"method":"ObjectStructlize.attachFindState","params":{"proc":9,"tokens":[1,2,3,4,5,6,7,8]}})"));
    attach.nTokenNum = 0;
    subscribe.SetRequestInfo({9, 0x144, 0}, attach, 1, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(subscribe),
                                        R"({"method":"ObjectStructlize.attachFindState","params":{"proc":9,"tokens":null}})"));
    // A push before any callback was given is refused and calls nothing.
    const std::string push = R"({"method":"client.notifyStructlizeFindState","params":{"state":[{"Token":1}]}})";
    EXPECT_NE(0, subscribe.Deserialize(push.c_str(), static_cast<int>(push.size())));
}

TEST(ObjectStructlizeRequests, ReplyTablesAndCaps)
{
    CReqObjectStructlizeDetectPic detect;
    const std::string reply =
        R"({"result":true,"params":{"objectinfo":[{"Summary":{"vehicle":{"PlateCategory":"OTHER",)"
        R"("VehicleDirection":"Unknow","MasterBelt":7,"SlaveBelt":2,"Tag":[[1,2,3,4],[1,2,3,4],[1,2,3,4],[1,2,3,4],)"
        R"([1,2,3,4],[1,2,3,4],[1,2,3,4],[1,2,3,4],[5,6,7,8]],"PlateColor":[1,2,3],"VehicleColor":[9,8,7,6]},)"
        R"("person":{"Sex":"Female","Emotion":"Laugh","Hat":257}}}]}})";
    ASSERT_EQ(0, detect.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    const tagNET_OBJECT_DETECTED_INFO& object = detect.GetResult().stuObjects[0];
    EXPECT_EQ(0, object.stuVehicleInfo.emPlateType);
    EXPECT_EQ(0, object.stuVehicleInfo.emDirection);
    EXPECT_EQ(0, object.stuVehicleInfo.emMasterBelt);
    EXPECT_EQ(2, object.stuVehicleInfo.emSlaveBelt);
    EXPECT_EQ(8, object.stuVehicleInfo.nTagNum);
    EXPECT_EQ(0, object.stuVehicleInfo.stuPlateColor.nRed) << "three numbers are no colour";
    EXPECT_EQ(6, object.stuVehicleInfo.stuVehicleColor.nAlpha);
    EXPECT_EQ(2, object.stuPersonInfo.emSex);
    EXPECT_EQ(9, object.stuPersonInfo.emEmotion);
    EXPECT_EQ(1, object.stuPersonInfo.byHat);
    for (const char* refused : {R"({"result":false,"params":{}})", R"({"result":true})", R"([1])"}) {
        CReqObjectStructlizeDetectPic again;
        EXPECT_NE(0, again.Deserialize(refused, static_cast<int>(strlen(refused)))) << refused;
    }
}

TEST_F(ObjectStructlize, DetectionSendsThePictureAndKeepsSixteenObjects)
{
    scripted.answerJson("ObjectStructlize.detectPic", R"({"result":true,"params":{"objectinfo":)" + objects(20) + "}}");
    scripted.start();
    std::string picture = ffmpegPicture();
    ASSERT_GT(picture.size(), 100u);
    tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC in{sizeof in, 64, 48, &picture[0], static_cast<uint32_t>(picture.size())};
    auto out = std::make_unique<tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC>();
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, module.DetectObjectStructlize(login(), &in, out.get(), kWait));
    EXPECT_EQ(16, out->nObjectNum);
    EXPECT_EQ(15, out->stuObjects[15].stuPoint.nx);
    EXPECT_STREQ("Vehicle", out->stuObjects[15].szObjectType);
    EXPECT_EQ(40u, out->stuObjects[0].nHeight);
    const auto sent = scripted.sentOf("ObjectStructlize.detectPic");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first),
                                        R"({"method":"ObjectStructlize.detectPic","params":{"imageinfo":{"Width":64,"Height":48}}})"));
    EXPECT_TRUE(cmpEqual(picture, sent[0].second));

    in.nBufferLen = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), module.DetectObjectStructlize(login(), &in, out.get(), kWait));
    in.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), module.DetectObjectStructlize(login(), &in, out.get(), kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), module.DetectObjectStructlize(login(), nullptr, out.get(), kWait));
    EXPECT_EQ(1u, scripted.sentOf("ObjectStructlize.detectPic").size()) << "refusals send nothing";
}

TEST_F(ObjectStructlize, SearchPagesCarryPicturesIntoTheCallersBuffer)
{
    const std::string picture = ffmpegPicture();
    scripted.answerJson("ObjectStructlize.startDBFind", R"({"result":true,"params":{"token":77,"totalCount":3}})");
    scripted.answerJson("ObjectStructlize.doDBFind",
                        R"({"result":true,"params":{"results":{"found":3,"objectinfo":[{"Channel":2,"Image":[)"
                        R"({"ObjectOffset":0,"ObjectLength":)" + std::to_string(picture.size()) +
                            R"(,"Time":"2026-12-19 10:20:30","ObjectFilePath":"/a.jpg"}]}]}}})",
                        picture);
    scripted.answerJson("ObjectStructlize.stopDBFind", R"({"result":true})");
    scripted.start();
    const long long handle = startFind();
    ASSERT_NE(0, handle);

    std::string room(4096, '\0');
    tagNET_IN_DOFIND_OBJECTSTRUCTLIZE in{sizeof in, handle, 0, 10, 2};
    auto out = std::make_unique<tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    out->pBuffer = &room[0];
    out->nBufferLen = static_cast<uint32_t>(room.size());
    ASSERT_EQ(0, module.DoFindObjectStructlize(&in, out.get(), kWait));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("ObjectStructlize.doDBFind"),
                                    R"(.params.condition == {"beginNumber":0,"count":10,"token":77,"NeedData":2})"));
    EXPECT_EQ(3, out->nFound);
    EXPECT_EQ(1, out->nObjectNum);
    EXPECT_EQ(2u, out->stuObjects[0].nChannel);
    EXPECT_EQ(30u, out->stuObjects[0].stuImage[0].stuTime.dwSecond);
    EXPECT_STREQ("/a.jpg", out->stuObjects[0].stuImage[0].szObjectFilePath);
    EXPECT_EQ(picture.size(), out->nRetBufferLen);
    EXPECT_TRUE(cmpEqual(picture, room.substr(0, out->nRetBufferLen)));

    // A buffer too small for the pictures gets none, and says so.
    std::string small(16, '\0');
    out->pBuffer = &small[0];
    out->nBufferLen = 16;
    ASSERT_EQ(0, module.DoFindObjectStructlize(&in, out.get(), kWait));
    EXPECT_EQ(0u, out->nRetBufferLen);
    EXPECT_EQ(std::string(16, '\0'), small);

    EXPECT_EQ(0, module.StopFindObjectStructlize(static_cast<long>(handle)));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("ObjectStructlize.stopDBFind"), ".params == {\"token\":77}"));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindObjectStructlize(static_cast<long>(handle)));
    EXPECT_EQ(1u, scripted.sentOf("ObjectStructlize.stopDBFind").size()) << "the second stop sends nothing";
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DoFindObjectStructlize(&in, out.get(), kWait));

    // The device's removal ends its searches without a stop.
    in.lFindHandle = startFind();
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DoFindObjectStructlize(&in, out.get(), kWait));
    EXPECT_EQ(1u, scripted.sentOf("ObjectStructlize.stopDBFind").size());
}

TEST_F(ObjectStructlize, ProgressPushesReachTheCallbackUntilTheDetach)
{
    scripted.silence("ObjectStructlize.attachFindState");
    scripted.start();
    tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE in{sizeof in, 1, {77}, &onObjectFindState, 0x55};
    tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE out{sizeof out};
    // A wait of 0 returns the handle without waiting for the answer.
    const long handle = module.AttachObjectStructlizeFindState(login(), &in, &out, 0);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    devsdktest::waitFor([&] { return !scripted.sentOf("ObjectStructlize.attachFindState").empty(); });
    const auto sent = scripted.sentOf("ObjectStructlize.attachFindState");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(68u, sent[0].first["id"].asUInt() % 256);

    ASSERT_TRUE(scripted.push("ObjectStructlize.attachFindState",
                              R"({"method":"client.notifyStructlizeFindState","params":{"state":[])"
                              R"(}})"));
    ASSERT_TRUE(scripted.push("ObjectStructlize.attachFindState",
                              R"({"method":"client.notifyStructlizeFindState","params":{"state":[)"
                              R"({"Token":77,"Progress":40,"CurrentCount":2},{"Token":77,"Progress":90}]}})"));
    {
        std::unique_lock<std::mutex> lock(states.mutex);
        ASSERT_TRUE(states.changed.wait_for(lock, std::chrono::seconds(20), [&] { return states.calls > 0; }));
        EXPECT_EQ(1, states.calls) << "an empty state list calls nothing";
        EXPECT_EQ(2, states.count);
        EXPECT_EQ(90, states.progress);
        EXPECT_EQ(login(), states.login);
        EXPECT_EQ(handle, states.attach);
        EXPECT_EQ(0x55, states.user);
        EXPECT_NE(std::this_thread::get_id(), states.thread);
    }

    EXPECT_EQ(0, module.DetachObjectStructlizeFindState(handle + 8));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(1, module.DetachObjectStructlizeFindState(handle));
    devsdktest::waitFor([&] { return !scripted.sentOf("ObjectStructlize.detachFindState").empty(); });
    const auto detach = scripted.sentOf("ObjectStructlize.detachFindState");
    ASSERT_EQ(1u, detach.size());
    EXPECT_EQ(9u, detach[0].first["params"]["proc"].asUInt());
    EXPECT_EQ(0, module.DetachObjectStructlizeFindState(handle));
}

TEST_F(ObjectStructlize, ARefusedSubscriptionLeavesNothingBehind)
{
    scripted.answerJson("ObjectStructlize.attachFindState", R"({"result":false,"error":{"code":268894209}})");
    scripted.start();
    tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE in{sizeof in, 0, {}, &onObjectFindState, 0};
    tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE out{sizeof out};
    EXPECT_EQ(0, module.AttachObjectStructlizeFindState(login(), &in, &out, kWait));
    EXPECT_NE(0u, device.manager.GetLastError());
    in.dwSize = 0;
    EXPECT_EQ(0, module.AttachObjectStructlizeFindState(login(), &in, &out, kWait));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(1u, scripted.sentOf("ObjectStructlize.attachFindState").size());
}
