// The kept channels of the exported subscriptions, each with pushes right
// behind its attach's answer: the device pushes on the subscription while
// the attaching call still reads the answer's outcome. The outcome is the
// answer's alone: a good answer attaches whatever the pushes behind it
// carry in their header's error byte, a refused one fails however many
// good pushes follow it, and nothing the pushes write reaches what the call
// reads (the thread sanitizer watches every row).
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"

namespace {

using devsdktest::ScriptedDevice;

const int kWaitMs = 5000;
const int kBehind = 8;
const int kRounds = 10;
const char kRefused[] = R"({"result":false,"error":{"code":268894209}})";

// One kept channel: what the device must answer before the attach, the
// attach's method, its good answer and a push on it, and the calls.
struct KeptChannel {
    const char* name;
    std::function<void(ScriptedDevice&, devsdktest::FakeDevice&)> script;
    const char* method;
    const char* answer;
    const char* push;
    std::function<LLONG(LLONG login, ScriptedDevice& script)> attach; // 0 when refused
    std::function<BOOL(LLONG handle)> detach;
    int rounds = kRounds;
};

void noCameraState(LLONG, LLONG, const tagNET_CAMERA_STATE_NOTIFY*, int, LLONG) {}
void noPtzStatus(LLONG, LLONG, void*, int, LDWORD) {}
void noViewRange(LLONG, LLONG, tagQX_OUT_PTZ_VIEW_RANGE_STATUS*, int, LDWORD) {}
void noBusState(LLONG, int, char*, uint32_t, LLONG) {}
void noCANData(LLONG, LLONG, tagNET_CB_CANDATA*, LLONG) {}
void noRecordChange(LLONG, LLONG, tagNET_RECORDUPDATER_INFO*, int, LLONG) {}
void noRecordInfo(LLONG, LLONG, tagNET_CB_RECORD_INFO*, int, LLONG) {}
void noAnalogReading(LLONG, LLONG, tagNET_ANALOGALARM_SENSE_INFO*, int, LLONG) {}
void noDownloadPosition(long, uint32_t, uint32_t, int, int, long, long) {}

void instances(ScriptedDevice& script, std::initializer_list<const char*> methods)
{
    for (const char* method : methods) script.answerJson(method, R"({"result":71})");
}

std::vector<KeptChannel> keptChannels()
{
    static int channels[] = {0, 4};
    return {
        {"camera state", [](ScriptedDevice& s, devsdktest::FakeDevice&) { instances(s, {"LogicDeviceManager.factory.instance"}); },
         "LogicDeviceManager.attachCameraState", R"({"result":true,"params":{"SID":3}})",
         R"({"method":"client.notifyCameraState","params":{"state":{"channel":4,"connectionState":"Connected"}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_CAMERASTATE in{sizeof in, channels, 2, &noCameraState, 0};
             tagNET_OUT_CAMERASTATE out{sizeof out, 0};
             return CLIENT_AttachCameraState(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachCameraState},
        {"PTZ status", [](ScriptedDevice& s, devsdktest::FakeDevice&) { instances(s, {"ptz.factory.instance"}); }, "ptz.attachStatusProc",
         R"({"result":true})", R"({"method":"client.notifyPtzStream","params":{"status":{"ZoomValue":6}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_PTZ_STATUS_PROC in{sizeof in, 2, &noPtzStatus, 0};
             tagNET_OUT_PTZ_STATUS_PROC out{sizeof out};
             return CLIENT_AttachPTZStatusProc(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachPTZStatusProc},
        {"PTZ view range", [](ScriptedDevice& s, devsdktest::FakeDevice&) { instances(s, {"ptz.factory.instance"}); },
         "ptz.attachViewRangeStatus", R"({"result":true})",
         R"({"method":"client.notifyViewRangeStatus","params":{"status":{"AzimuthH":0.5}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_VIEW_RANGE_STATE in{sizeof in, 2, &noViewRange, 0};
             tagNET_OUT_VIEW_RANGE_STATE out{sizeof out};
             return CLIENT_AttachViewRangeState(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachViewRangeState},
        {"bus state", [](ScriptedDevice& s, devsdktest::FakeDevice&) { instances(s, {"bus.factory.instance"}); }, "bus.attach",
         R"({"result":true,"params":{"SID":3}})", R"({"method":"client.notifyBusState","params":{"event":"Start"}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_BUS_ATTACH in{sizeof in, &noBusState, 0};
             tagNET_OUT_BUS_ATTACH out{sizeof out};
             return CLIENT_AttachBusState(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachBusState},
        {"CAN frames",
         [](ScriptedDevice& s, devsdktest::FakeDevice&) {
             s.offer({"CAN.attach"});
             instances(s, {"CAN.factory.instance"});
         },
         "CAN.attach", R"({"result":true})",
         R"({"method":"client.notifyCANData","params":{"data":{"content":[0,255,18]}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_ATTACH_CAN in{sizeof in, 1, &noCANData, 0};
             tagNET_OUT_ATTACH_CAN out{sizeof out};
             return CLIENT_AttachCAN(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachCAN},
        {"record updater",
         [](ScriptedDevice& s, devsdktest::FakeDevice&) {
             s.offer({"RecordUpdater.attach"});
             instances(s, {"RecordUpdater.factory.instance"});
         },
         "RecordUpdater.attach", R"({"result":true,"params":{"SID":3}})",
         R"({"method":"client.notifyRecordChange","params":{"changeRec":{"insert":[12]}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_RECORDUPDATER_DATA in{sizeof in, EM_RECORD_ACCESS_CONTROL_CARD, &noRecordChange, 0};
             tagNET_OUT_RECORDUPDATER_DATA out{sizeof out};
             return CLIENT_AttachRecordUpdater(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachRecordUpdater},
        {"record information", [](ScriptedDevice&, devsdktest::FakeDevice&) {}, "storage.attachRecordInfo", R"({"result":true})",
         R"({"method":"client.notifyRecordInfo","params":{"info":[{"Channel":1,"Type":1}]}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_ATTACH_RECORD_INFO in{sizeof in, 10, 5, &noRecordInfo, 0};
             tagNET_OUT_ATTACH_RECORD_INFO out{sizeof out};
             return CLIENT_AttachRecordInfo(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachRecordInfo},
        {"analog alarm",
         [](ScriptedDevice& s, devsdktest::FakeDevice&) {
             s.offer({"AnalogAlarm.attach"});
             instances(s, {"AnalogAlarm.factory.instance"});
         },
         "AnalogAlarm.attach", R"({"result":true})",
         R"({"method":"client.notifyAnalogAlarm","params":{"channel":3,"content":[{"value":0.5}]}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_ANALOGALARM_DATA in{sizeof in, 3, &noAnalogReading, 0};
             tagNET_OUT_ANALOGALARM_DATA out{sizeof out};
             return CLIENT_AttachAnalogAlarmData(login, &in, &out, kWaitMs);
         },
         &CLIENT_DetachAnalogAlarmData},
        {"event restore", [](ScriptedDevice& s, devsdktest::FakeDevice&) { s.answerJson("EventRestore.detach", R"({"result":true})"); },
         "EventRestore.attach", R"({"result":true,"params":{"SID":12}})",
         R"({"method":"client.notifyEventRestore","params":{"event":{"Code":"VBSMInfo","Data":{"EventID":3,"ACK":5}}}})",
         [](LLONG login, ScriptedDevice&) {
             tagNET_IN_ATTACH_EVENT_RESTORE in{};
             in.dwSize = sizeof in;
             strcpy(in.szUUID, "client-uuid-1");
             return CLIENT_AttachEventRestore(login, &in, kWaitMs);
         },
         &CLIENT_DetachEventRestore},
        {"multi-file download",
         [](ScriptedDevice& s, devsdktest::FakeDevice& fake) {
             // The download's own link goes to the device's port.
             s.acceptSubLinks();
             s.answerText("Network.ControlConnection.Passive",
                          "ConnectionID:7\r\nIP:127.0.0.1\r\nPort:" + std::to_string(fake.port()) + "\r\n");
             s.offer({"mediaFileReader.start"});
             s.answerJson("mediaFileReader.factory.create", R"({"result":71})");
             s.answerJson("mediaFileReader.start", R"({"result":true})");
         },
         "mediaFileReader.attach", R"({"result":true})",
         R"({"method":"client.notifyFileReader","params":{"info":{"ProcessType":2,"Position":10}}})",
         [](LLONG login, ScriptedDevice&) -> LLONG {
             tagNET_DOWNLOADFILE_INFO file{};
             file.dwSize = sizeof file;
             snprintf(file.szRemoteFile, sizeof file.szRemoteFile, "/mnt/sd/a.ts");
             snprintf(file.szLocalFile, sizeof file.szLocalFile, "%skept_%d.ts", ::testing::TempDir().c_str(),
                      static_cast<int>(getpid()));
             tagNET_IN_DOWNLOAD_MULTI_FILE in{};
             in.dwSize = sizeof in;
             in.nFileCount = 1;
             in.pFileInfos = &file;
             in.cbDownLoadPos = &noDownloadPosition;
             in.emDownloadType = EM_MULTI_FILE_DOWNLOAD_BY_FILE;
             tagNET_OUT_DOWNLOAD_MULTI_FILE out{sizeof out, 0};
             const BOOL started = CLIENT_DownLoadMultiFile(login, &in, &out, kWaitMs);
             unlink(file.szLocalFile);
             return started ? out.lDownLoadHandle : 0;
         },
         &CLIENT_StopLoadMultiFile},
        // The listen task's event object: its instance channel stays open
        // while the task reads the answer, and a device that answers twice
        // sends the second answer behind the first.
        {"listen's event object",
         [](ScriptedDevice& s, devsdktest::FakeDevice&) {
             s.answerJson("eventManager.attach", R"({"result":true})");
             s.silence("PositionManager.factory.instance");
         },
         "eventManager.factory.instance", R"({"result":100})", R"({"result":7})",
         [](LLONG login, ScriptedDevice& s) -> LLONG {
             const size_t attaches = s.sentOf("eventManager.attach").size();
             const size_t positions = s.sentOf("PositionManager.factory.instance").size();
             if (!CLIENT_StartListenEx(login)) return 0;
             // The task attaches with the object the answer named, or goes on
             // to the position stream without.
             EXPECT_TRUE(devsdktest::waitFor([&] {
                 return s.sentOf("PositionManager.factory.instance").size() > positions;
             }));
             const auto sent = s.sentOf("eventManager.attach");
             const bool attached = sent.size() > attaches && sent.back().first["object"].asUInt() == 100;
             if (!attached) CLIENT_StopListen(login);
             return attached ? login : 0;
         },
         // The task runs on the manager's heartbeat: a round takes a tick or two.
         &CLIENT_StopListen, 3},
    };
}

// How the answer and the pushes behind it come.
struct Behind {
    const char* name;
    bool refused;        // the answer refuses the attach
    unsigned char flag;  // the pushes' header error byte
};

} // namespace

class KeptChannelAnswers : public ::testing::TestWithParam<size_t> {};

TEST_P(KeptChannelAnswers, AnAttachsOutcomeIsItsAnswersWhateverThePushesBehindIt)
{
    const KeptChannel kept = keptChannels()[GetParam()];
    const Behind behinds[] = {{"good answer, pushes behind", false, 0},
                              {"good answer, pushes with an error byte behind", false, 1},
                              {"refused answer, good pushes behind", true, 0}};
    for (const Behind& behind : behinds) {
        SCOPED_TRACE(behind.name);
        apitest::Session sdk;
        devsdktest::FakeDevice fake;
        const LLONG login = sdk.Login(fake);
        ASSERT_NE(0, login);
        ScriptedDevice script(fake);
        kept.script(script, fake);
        // A device refuses with the answer header's error byte set.
        if (behind.refused) script.answerErrorFlag(kept.method, 1);
        devsdktest::PushesBehindAnswers pushes(script, kept.method, behind.refused ? kRefused : kept.answer, kept.push,
                                               kBehind, behind.flag);
        script.start();
        for (int round = 0; round < kept.rounds; ++round) {
            const LLONG handle = kept.attach(login, script);
            if (behind.refused) {
                EXPECT_EQ(0, handle) << "round " << round << ": a refused attach came back attached";
                if (handle) kept.detach(handle);
            } else {
                EXPECT_NE(0, handle) << "round " << round << ": " << apitest::hex(CLIENT_GetLastError());
                if (handle) {
                    EXPECT_TRUE(kept.detach(handle)) << "round " << round;
                }
            }
        }
        EXPECT_TRUE(CLIENT_Logout(login));
    }
}

INSTANTIATE_TEST_SUITE_P(EachKeptChannel, KeptChannelAnswers, ::testing::Range<size_t>(0, keptChannels().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char* c = keptChannels()[info.param].name; *c; ++c)
                                 if (isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });
