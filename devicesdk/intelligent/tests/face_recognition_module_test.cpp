// The face recognition module over the scripted device: the server object
// each operation makes and releases, the pictures travelling as binary
// parts, the search pages, the two subscriptions and their ends, and the
// error answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "devicesdk/SdkCodes.h"
#include "intelligent/FaceRecognition.h"
#include "intelligent/ReqFaceRecognition.h"
#include "rpc/MatrixFunMdl.h"

namespace {

const char kInstance[] = "faceRecognitionServer.factory.instance";

std::atomic<unsigned int> g_faceServerObject{31};

unsigned int faceObject(CManager&, long, const char* factory, int channel, int)
{
    return std::string(factory) == kInstance && channel == -1 ? g_faceServerObject.load() : 0;
}

struct FacePushes {
    std::mutex mutex;
    std::condition_variable changed;
    int states = 0;
    int persons = 0;
    int progress = 0;
    std::string picture;
    bool waitUntil(const std::function<bool(FacePushes&)>& done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return done(*this); });
    }
};
FacePushes* g_facePushes = nullptr;

void onFaceFindState(long, long, tagNET_FACE_FIND_STATE* states, long, long long)
{
    std::lock_guard<std::mutex> lock(g_facePushes->mutex);
    ++g_facePushes->states;
    g_facePushes->progress = states[0].nProgress;
    g_facePushes->changed.notify_all();
}

int onCollectedPerson(long, long, tagNET_PERSON_COLLECT_INFO*, char* data, uint32_t length, long long, void*)
{
    std::lock_guard<std::mutex> lock(g_facePushes->mutex);
    ++g_facePushes->persons;
    g_facePushes->picture.assign(data, length);
    g_facePushes->changed.notify_all();
    return 0;
}

struct FaceModule : ::testing::Test {
    FaceModule() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        device.manager.ModuleHooks().GetInstance = &faceObject;
        g_faceServerObject = 31;
        g_facePushes = &pushes;
        for (const char* method : {"faceRecognitionServer.destroy", "faceRecognitionServer.append",
                                   "faceRecognitionServer.stopFind", "faceRecognitionServer.setGroup",
                                   "faceRecognitionServer.detachFindState", "PersonInfoCollect.detach",
                                   "faceRecognitionServer.deleteGroup"})
            scripted.answerJson(method, R"({"result": true})");
        scripted.answerJson("faceRecognitionServer.attachFindState", R"({"result": true})");
        scripted.answerJson("PersonInfoCollect.attach", R"({"result": true, "params": {"SID": 12}})");
        scripted.answerJson("faceRecognitionServer.startFind", R"({"result": true, "params": {"token": 5, "totalCount": 40}})");
    }
    ~FaceModule() override
    {
        module.Uninit();
        g_facePushes = nullptr;
    }
    void start(std::vector<std::string> methods = {})
    {
        for (const char* method : {"faceRecognitionServer.append", "faceRecognitionServer.detectFace",
                                   "faceRecognitionServer.startFind", "faceRecognitionServer.doFind",
                                   "faceRecognitionServer.stopFind", "faceRecognitionServer.setGroup",
                                   "faceRecognitionServer.attachFindState", "faceRecognitionServer.deleteGroup",
                                   "faceRecognitionServer.getPersonTypes"})
            methods.push_back(method);
        scripted.offer(methods);
        scripted.start();
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }
    long startFind()
    {
        auto in = std::make_unique<__NET_IN_STARTFIND_FACERECONGNITION>();
        in->dwSize = sizeof *in;
        __NET_OUT_STARTFIND_FACERECONGNITION out{};
        out.dwSize = sizeof out;
        const int result = module.StartFindFaceRecognition(login(), in.get(), &out, 5000);
        EXPECT_EQ(5u, out.nToken);
        return result >= 0 ? static_cast<long>(out.lFindHandle) : 0;
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    FacePushes pushes;
    CFaceRecognition module{&device.manager};
};

} // namespace

TEST_F(FaceModule, AddedPersonsPicturesArriveAsTheBinaryPart)
{
    start();
    std::string pictures(3000, '\0');
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i] = static_cast<char>(i * 7);
    auto in = std::make_unique<__NET_IN_OPERATE_FACERECONGNITIONDB>();
    in->dwSize = sizeof *in;
    in->emOperateType = 1;
    strcpy(in->stPersonInfo.szPersonNameEx, "Ann");
    in->stPersonInfo.wFacePicNum = 1;
    in->stPersonInfo.szFacePicInfo[0].dwFileLenth = 3000;
    in->pBuffer = &pictures[0];
    in->nBufferLen = static_cast<uint32_t>(pictures.size());
    __NET_OUT_OPERATE_FACERECONGNITIONDB out{sizeof out};
    ASSERT_EQ(0, module.OperateFaceRecognitionDB(login(), in.get(), &out, 5000));
    const auto sent = scripted.sentOf("faceRecognitionServer.append");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(31u, sent[0].first["object"].asUInt());
    EXPECT_EQ(43u, sent[0].first["id"].asUInt() % 256);
    EXPECT_EQ("Ann", sent[0].first["params"]["person"]["Name"].asString());
    const std::string file = devsdktest::writeTempFile(pictures), got = devsdktest::writeTempFile(sent[0].second);
    bool same = false;
    devsdktest::runCommand("cmp -s " + file + " " + got + " && echo ok", same);
    EXPECT_TRUE(same) << "the pictures reach the device byte for byte";
    std::remove(file.c_str());
    std::remove(got.c_str());
    EXPECT_TRUE(scripted.sentOf("faceRecognitionServer.destroy").empty()) << "the database edit leaves its object";
}

TEST_F(FaceModule, ErrorAnswersBeforeAndAfterTheDevice)
{
    start();
    auto in = std::make_unique<__NET_IN_OPERATE_FACERECONGNITIONDB>();
    in->dwSize = sizeof *in;
    __NET_OUT_OPERATE_FACERECONGNITIONDB out{sizeof out};
    struct Case {
        int type;
        int uidCount;
        bool uids;
        unsigned int expected;
    };
    tagNET_UID_CHAR uid{"u1"};
    for (const Case& c : {Case{4, 0, true, CLIENT_ERR_INVALID_PARAM}, Case{4, 1, false, CLIENT_ERR_INVALID_PARAM},
                          Case{4, -1, true, CLIENT_ERR_NO_MEMORY}, Case{9, 0, false, CLIENT_ERR_INVALID_PARAM},
                          Case{0, 0, false, CLIENT_ERR_INVALID_PARAM}}) {
        in->emOperateType = c.type;
        in->nUIDNum = c.uidCount;
        in->stuUIDs = c.uids ? &uid : nullptr;
        EXPECT_EQ(static_cast<int>(c.expected), module.OperateFaceRecognitionDB(login(), in.get(), &out, 5000)) << "type " << c.type;
    }
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.OperateFaceRecognitionDB(login(), in.get(), nullptr, 5000));
    out.dwSize = 0;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.OperateFaceRecognitionDB(login(), in.get(), &out, 5000));

    tagNET_IN_OPERATE_FACERECONGNITION_GROUP group{sizeof group, 7, nullptr};
    tagNET_OUT_OPERATE_FACERECONGNITION_GROUP groupOut{};
    groupOut.dwSize = sizeof groupOut;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.OperateFaceRecognitionGroup(login(), &group, &groupOut, 5000))
        << "an operation outside the table is a bad parameter, never -1";
    EXPECT_EQ(1u, sentCount("faceRecognitionServer.destroy", 1)) << "an unknown group operation releases its object";

    tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE type{sizeof type, 5, nullptr};
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE typeOut{};
    typeOut.dwSize = sizeof typeOut;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.OperateFaceRecognitionPersonType(login(), &type, &typeOut, 5000));
    tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO add{sizeof add, "VIP2"};
    type.pOperateInfo = &add;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.OperateFaceRecognitionPersonType(login(), &type, &typeOut, 5000));
    // A record whose size stops inside its operation record's pointer is
    // refused before the pointer is read.
    using TypeIn = tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE;
    devsdktest::SizedCallerRecord<TypeIn> cut(type, offsetof(TypeIn, pOperateInfo) + sizeof(void*) - 1);
    EXPECT_EQ(static_cast<int>(0x800001a7), module.OperateFaceRecognitionPersonType(login(), cut.get(), &typeOut, 5000));
    type.emOperateType = 1;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_NOT_OFFERED), module.OperateFaceRecognitionPersonType(login(), &type, &typeOut, 5000))
        << "the device does not list addPersonType";
    typeOut.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), module.OperateFaceRecognitionPersonType(login(), &type, &typeOut, 5000));

    g_faceServerObject = 0;
    group.emOperateType = 3;
    EXPECT_EQ(static_cast<int>(0x80000181), module.OperateFaceRecognitionGroup(login(), &group, &groupOut, 5000));
}

TEST_F(FaceModule, SearchPagesOfTwentyAndTheirEnd)
{
    std::string candidates;
    for (int i = 0; i < 25; ++i)
        candidates += std::string(i ? "," : "") + R"({"Similarity": )" + std::to_string(60 + i) +
                      R"(, "Person": {"Name": "p", "Comment": "seen"}})";
    scripted.answerJson("faceRecognitionServer.doFind",
                        R"({"result": true, "params": {"results": {"found": 25, "candidates": [)" + candidates + "]}}}",
                        "SCENE");
    start();
    const long handle = startFind();
    ASSERT_NE(0, handle);
    EXPECT_EQ(1u, module.FindCount());

    __NET_IN_DOFIND_FACERECONGNITION in{sizeof in, handle, 0, 25};
    auto out = std::make_unique<__NET_OUT_FINDNEXT_FACERECONGNITION>();
    out->dwSize = sizeof *out;
    char scene[16] = {};
    out->pBuffer = scene;
    out->nBufferLen = sizeof scene;
    ASSERT_EQ(0, module.DoFindFaceRecognition(&in, out.get(), 5000));
    EXPECT_EQ(20, out->nCadidateNum) << "25 candidates give 20";
    EXPECT_EQ(79, out->stCadidateInfo[19].bySimilarity);
    EXPECT_STREQ("seen", out->stCadidateInfo[0].stPersonInfo.pszComment);
    EXPECT_STREQ("SCENE", scene);
    const auto page = scripted.sentOf("faceRecognitionServer.doFind");
    ASSERT_EQ(1u, page.size());
    EXPECT_EQ(5, page[0].first["params"]["condition"]["token"].asInt());
    EXPECT_EQ(31u, page[0].first["object"].asUInt());
    // The texts stay the search's until its next page or its stop.

    // A buffer too small for the binary part: success, nothing copied.
    char tiny[2] = {'x', 'x'};
    out->pBuffer = tiny;
    out->nBufferLen = sizeof tiny;
    ASSERT_EQ(0, module.DoFindFaceRecognition(&in, out.get(), 5000));
    EXPECT_EQ('x', tiny[0]);

    EXPECT_EQ(0, module.StopFindFaceRecognition(handle));
    EXPECT_EQ(5u, scripted.sentOf("faceRecognitionServer.stopFind")[0].first["params"]["token"].asUInt());
    EXPECT_EQ(1u, sentCount("faceRecognitionServer.destroy", 1));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindFaceRecognition(handle)) << "a second stop";
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DoFindFaceRecognition(&in, out.get(), 5000));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.StopFindFaceRecognition(0));
}

TEST_F(FaceModule, DetectedFacesAndTheirPictures)
{
    scripted.answerJson("faceRecognitionServer.detectFace",
                        R"({"result": true, "params": {"imageinfo": [{"Offset": 0, "Length": 4, "Width": 8, "Height": 9},)"
                        R"({"Offset": 4, "Length": 3}, {"Offset": 7, "Length": 1}]}})",
                        "FACEABCD");
    start();
    const std::string picture = "SCENE-JPEG";
    __NET_IN_DETECT_FACE in{sizeof in, {0, 10, 640, 480, {}, nullptr, 0, {}}, const_cast<char*>(picture.data()), 10};
    QX_PIC_INFO faces[2]{};
    char data[32] = {};
    __NET_OUT_DETECT_FACE out{sizeof out, faces, 2, 0, data, sizeof data};
    ASSERT_EQ(0, module.DetectFace(login(), &in, &out, 5000));
    EXPECT_EQ(3, out.nRetPicNum) << "the full count, two copied";
    EXPECT_EQ(8, faces[0].wWidth);
    EXPECT_EQ(4u, faces[1].dwOffSet);
    EXPECT_STREQ("FACEABCD", data);
    const auto sent = scripted.sentOf("faceRecognitionServer.detectFace");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(picture, sent[0].second);
    EXPECT_EQ(640u, sent[0].first["params"]["imageinfo"]["Width"].asUInt());
}

TEST_F(FaceModule, FindStateSubscriptionEndsWithItsChannel)
{
    start();
    int tokens[] = {5};
    tagNET_IN_FACE_FIND_STATE in{sizeof in, 1, tokens, &onFaceFindState, 0};
    tagNET_OUT_FACE_FIND_STATE out{sizeof out};
    const long handle = module.AttachFaceFindState(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    const auto attach = scripted.sentOf("faceRecognitionServer.attachFindState");
    ASSERT_EQ(1u, attach.size());
    EXPECT_EQ(64u, attach[0].first["id"].asUInt() % 256);
    EXPECT_EQ(attach[0].first["session"], attach[0].first["params"]["proc"]);
    ASSERT_TRUE(scripted.push("faceRecognitionServer.attachFindState",
                              R"({"method": "client.notifyFaceFindState", "params": {"state": [{"Token": 5, "Progress": 60}]}})"));
    ASSERT_TRUE(pushes.waitUntil([](FacePushes& p) { return p.states == 1; }));
    EXPECT_EQ(60, pushes.progress);
    EXPECT_EQ(1, module.DetachFaceFindState(handle));
    EXPECT_EQ(1u, sentCount("faceRecognitionServer.detachFindState", 1)) << "the channel detaches itself";
    EXPECT_EQ(31u, scripted.sentOf("faceRecognitionServer.detachFindState")[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachFaceFindState(handle)) << "a second detach";
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachFaceFindState(0));
    EXPECT_TRUE(scripted.sentOf("faceRecognitionServer.destroy").empty());
}

TEST_F(FaceModule, PersonCollectionNeedsItsSid)
{
    scripted.answerJson("PersonInfoCollect.attach", R"({"result": true})");
    start();
    tagNET_IN_ATTACH_PERSONINFOCOLLECT in{sizeof in, 3000, &onCollectedPerson, 0};
    tagNET_OUT_ATTACH_PERSONINFOCOLLECT out{sizeof out};
    EXPECT_EQ(0, module.AttachPersonInfoCollect(login(), &in, &out));
    EXPECT_EQ(0x80000015u, device.manager.GetLastError());
    EXPECT_EQ(0u, module.PersonInfoCount()) << "an attach without SID leaves nothing";
    in.cbNotifyPersonInfo = nullptr;
    EXPECT_EQ(0, module.AttachPersonInfoCollect(login(), &in, &out));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

TEST_F(FaceModule, CollectedPersonsUntilTheDetach)
{
    start();
    tagNET_IN_ATTACH_PERSONINFOCOLLECT in{sizeof in, 3000, &onCollectedPerson, 0};
    tagNET_OUT_ATTACH_PERSONINFOCOLLECT out{sizeof out};
    const long handle = module.AttachPersonInfoCollect(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    ASSERT_TRUE(scripted.push("PersonInfoCollect.attach",
                              R"({"method": "client.notifyPersonInfo", "params": {"SID": 12, "info": {"PicLength": 100000, "Password": "secret"}}})",
                              "PIC"));
    ASSERT_TRUE(pushes.waitUntil([](FacePushes& p) { return p.persons == 1; }));
    EXPECT_EQ("PIC", pushes.picture) << "bounded by the bytes that came";

    tagNET_IN_DETACH_PERSONINFOCOLLECT detach{sizeof detach, handle};
    tagNET_OUT_DETACH_PERSONINFOCOLLECT detached{sizeof detached};
    EXPECT_EQ(1, module.DetachPersonInfoCollect(&detach, &detached));
    EXPECT_EQ(1u, sentCount("PersonInfoCollect.detach", 1));
    EXPECT_EQ(12u, scripted.sentOf("PersonInfoCollect.detach")[0].first["params"]["SID"].asUInt());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachPersonInfoCollect(&detach, &detached));
    detach.lPersonHandle = 0;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachPersonInfoCollect(&detach, &detached));
}

TEST_F(FaceModule, DeviceRemovalAndShutDownLeaveNothing)
{
    start();
    const long find = startFind();
    int tokens[] = {5};
    tagNET_IN_FACE_FIND_STATE state{sizeof state, 1, tokens, &onFaceFindState, 0};
    tagNET_OUT_FACE_FIND_STATE stateOut{sizeof stateOut};
    const long progress = module.AttachFaceFindState(login(), &state, &stateOut, 5000);
    tagNET_IN_ATTACH_PERSONINFOCOLLECT person{sizeof person, 3000, &onCollectedPerson, 0};
    tagNET_OUT_ATTACH_PERSONINFOCOLLECT personOut{sizeof personOut};
    const long collect = module.AttachPersonInfoCollect(login(), &person, &personOut);
    ASSERT_TRUE(find && progress && collect);
    EXPECT_EQ(0, module.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(0x1234)));
    EXPECT_EQ(1u, module.FindCount()) << "another device's removal leaves these";
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.FindCount() + module.FindStateCount() + module.PersonInfoCount());
    EXPECT_TRUE(scripted.sentOf("faceRecognitionServer.stopFind").empty()) << "a removed device is not told";
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindFaceRecognition(find));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.DetachFaceFindState(progress));
    // Nothing arrives after the close.
    scripted.push("PersonInfoCollect.attach", R"({"method": "client.notifyPersonInfo", "params": {"SID": 12}})");

    const long again = module.AttachFaceFindState(login(), &state, &stateOut, 5000);
    ASSERT_NE(0, again);
    EXPECT_EQ(0, module.Uninit());
    EXPECT_EQ(0u, module.FindStateCount());
    EXPECT_EQ(0, pushes.persons);
}
