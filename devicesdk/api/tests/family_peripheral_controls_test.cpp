// The control dispatch's peripheral rows on the scripted device: a power
// sequencer, a projector screen and an infrared remote on objects made and
// destroyed around one command, the speaker's audio and the alarm bell over
// the matrix module's exchange, and the playback channel text. Every text
// that goes out is checked by jq.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "PeripheralControlBinding.h"
#include "ScriptedDevice.h"
#include "devicesdk/DeviceControlSdk.h"
#include "events/AlarmServiceRequests.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "status/SequencePowerRequests.h"
#include "status/SpeakRequests.h"

using devsdktest::jqRequestIs;

// Named apart: the api tests are built in batches of several files.
namespace peripheraltest {

// Passed as the wait time by ServiceDevice and by the test that logs in without it.
const int kControlWaitMs = 3000;


// A device offering `service`'s methods, its instance answering `object`.
struct ServiceDevice {
    // The script is declared last and so released first, before the fake device it was built on
    // and the SDK session.
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    // Stays 0 if the login fails. A constructor can't use the fatal ASSERT macros, so each test
    // checks this member itself.
    LLONG login = 0;
    std::unique_ptr<devsdktest::ScriptedDevice> script;

    // Logs in and scripts the default answers but does not start the script; a test first adds or
    // replaces answers and then calls start().
    ServiceDevice(const std::string& service, const std::vector<std::string>& methods, int object)
    {
        login = sdk.Login(fake);
        script = std::make_unique<devsdktest::ScriptedDevice>(fake);
        std::vector<std::string> offered = {service + ".factory.instance", service + ".destroy"};
        offered.insert(offered.end(), methods.begin(), methods.end());
        script->offer(offered);
        script->answerJson(service + ".factory.instance", "{\"result\":" + std::to_string(object) + "}");
        script->answerJson(service + ".destroy", R"({"result":true})");
        // A plain success for each listed method. A later answerJson for the same method takes its
        // place, which the tests rely on for failures and special replies.
        for (const std::string& method : methods) script->answerJson(method, R"({"result":true})");
    }
    // Logs out in the destructor, so it also happens when a fatal check leaves the test early. The
    // body runs before any member is destroyed, so the session and device still exist.
    ~ServiceDevice() { CLIENT_Logout(login); }
    // Turned into a real bool so that tests can compare the outcome directly with an expected one.
    bool control(int type, void* param) { return CLIENT_ControlDevice(login, type, param, kControlWaitMs) != 0; }
};

} // namespace peripheraltest

using peripheraltest::ServiceDevice;
using peripheraltest::kControlWaitMs;

// Opens one outlet and then all of them with the same record, then runs through the refusals. The
// device name goes into the instance request, while the command itself carries at most the
// channel.
TEST(FamilyPeripheralControls, SequencePowerProjectorAndInfraredOnTheirObjects)
{
    ServiceDevice device("SequencePower", {"SequencePower.open", "SequencePower.openAll"}, 61);
    ASSERT_NE(0, device.login);
    device.script->start();
    tagNET_CTRL_SEQPOWER_PARAM power{sizeof power, "SP-1", 3};
    ASSERT_TRUE(device.control(242, &power)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("SequencePower.factory.instance"),
                            R"({"method":"SequencePower.factory.instance","params":{"DeviceID":"SP-1"}})"));
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("SequencePower.open"),
                            R"({"method":"SequencePower.open","object":61,"params":{"channel":3}})"));
    ASSERT_TRUE(device.control(244, &power)) << apitest::hex(CLIENT_GetLastError());
    // The record still holds channel 3, but the command for all outlets sends null params.
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("SequencePower.openAll"),
                            R"({"method":"SequencePower.openAll","object":61,"params":null})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.script->sentOf("SequencePower.destroy").size() == 2; }));

    // Refusals: nothing goes out for them.
    const size_t sent = device.script->jsonRequests().size();
    // An empty name and a missing size are kept in separate records, so each refusal has a single
    // cause.
    tagNET_CTRL_SEQPOWER_PARAM unnamed{sizeof unnamed, "", 3};
    tagNET_CTRL_SEQPOWER_PARAM unsized{0, "SP-1", 3};
    // A missing size gives 0x80000007 for this family, not the 0x800001a7 of newer-style records
    // elsewhere in these tests. Type 245 gets a good record, so its different code comes from the
    // method not being listed.
    struct Refusal {
        int type;
        void* param;
        unsigned int code;
    } const refusals[] = {
        {242, &unnamed, 0x80000007u}, {242, &unsized, 0x80000007u}, {242, nullptr, 0x80000007u},
        // The device lists no "SequencePower.closeAll".
        {245, &power, 0x8000004fu},
        {246, nullptr, 0x80000007u},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_FALSE(device.control(refusal.type, refusal.param)) << refusal.type;
        // Read straight after the call it belongs to, before another control can replace the last
        // error.
        EXPECT_EQ(refusal.code, CLIENT_GetLastError()) << refusal.type;
    }
    EXPECT_EQ(sent, device.script->jsonRequests().size());
}

// Drives two services on one device. The helper scripts the projector's create and destroy; the
// infrared ones are passed as ordinary methods.
TEST(FamilyPeripheralControls, ProjectorAndInfraredRequests)
{
    ServiceDevice device("projector", {"projector.fall", "Infrared.factory.instance", "Infrared.keyCommand",
                                       "Infrared.destroy"},
                         62);
    ASSERT_NE(0, device.login);
    // The helper has already scripted this method with a plain true, which is no object number, so
    // it is replaced here by 63. A number other than 62 shows that the two services don't mix
    // their objects.
    device.script->answerJson("Infrared.factory.instance", R"({"result":63})");
    device.script->start();
    tagNET_CTRL_PROJECTOR_PARAM screen{sizeof screen, "PJ-7"};
    ASSERT_TRUE(device.control(247, &screen)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("projector.fall"), R"({"method":"projector.fall","object":62,"params":null})"));
    // The key id is above 2147483647, the largest signed 32-bit value. Passed through a signed int
    // it would go out as -294967296, so the exact text checked below guards the unsigned path.
    tagNET_CTRL_INFRARED_KEY_PARAM key{sizeof key, 2, 4000000000u};
    ASSERT_TRUE(device.control(249, &key)) << apitest::hex(CLIENT_GetLastError());
    // The channel belongs to the instance request and the key id to the command.
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("Infrared.factory.instance"),
                            R"({"method":"Infrared.factory.instance","params":{"channel":2}})"));
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("Infrared.keyCommand"),
                            R"({"method":"Infrared.keyCommand","object":63,"params":{"id":4000000000}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.script->sentOf("Infrared.destroy").size() == 1; }));
    // An instance answering 0 makes no object: no command goes out.
    device.script->answerJson("projector.factory.instance", R"({"result":0})");
    EXPECT_FALSE(device.control(247, &screen));
    EXPECT_EQ(0x80000181u, CLIENT_GetLastError());
    // Still 1 from the first call, so the second stopped after its failed create.
    EXPECT_EQ(1u, device.script->sentOf("projector.fall").size());
}

// Shows that "result":true is not enough for playing: the Status text in the reply decides, and it
// is compared without regard to case.
TEST(FamilyPeripheralControls, SpeakerStatusesInAnyCase)
{
    ServiceDevice device("speak", {"speak.startPlay", "speak.stopPlay", "speak.stopPlayEx"}, 71);
    ASSERT_NE(0, device.login);
    device.script->start();
    tagNET_CTRL_START_PLAYAUDIO play{sizeof play, {}};
    strcpy(play.szAudioPath, "/mnt/audio/welcome.wav");
    // A reply without a Status counts as success, like "ok". Both spellings of busy give
    // 0x800001ff, and a word that is not recognised gives 0xffffffff.
    struct Case {
        const char* reply;
        unsigned int code; // 0 for success
    } const cases[] = {
        {R"({"result":true})", 0},
        {R"({"result":true,"params":{"Status":"ok"}})", 0},
        {R"({"result":true,"params":{"Status":"busy"}})", 0x800001ffu},
        {R"({"result":true,"params":{"Status":"BUSY"}})", 0x800001ffu},
        {R"({"result":true,"params":{"Status":"Broken"}})", 0xffffffffu},
    };
    for (const Case& c : cases) {
        // The answer is replaced on each round while the script keeps running, so one login serves
        // the five replies.
        device.script->answerJson("speak.startPlay", c.reply);
        // Compares the outcome with the expectation in both directions; the error code is then
        // read for the failing cases alone.
        EXPECT_EQ(c.code == 0, device.control(250, &play)) << c.reply;
        if (c.code) {
            EXPECT_EQ(c.code, CLIENT_GetLastError()) << c.reply;
        }
    }
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("speak.startPlay"),
                            R"({"method":"speak.startPlay","object":71,"params":{"path":"/mnt/audio/welcome.wav"}})"));
    // The two stop commands take no record, so null is valid here, whereas most controls in these
    // tests refuse it.
    ASSERT_TRUE(device.control(251, nullptr)) << apitest::hex(CLIENT_GetLastError());
    ASSERT_TRUE(device.control(411, nullptr)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("speak.stopPlay"), R"({"method":"speak.stopPlay","object":71,"params":null})"));
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("speak.stopPlayEx"),
                            R"({"method":"speak.stopPlayEx","object":71,"params":null})"));
    // Every instance met its destroy.
    EXPECT_EQ(device.script->sentOf("speak.factory.instance").size(), device.script->sentOf("speak.destroy").size());
}

// Checks the limits of two list records: a count larger than the list, an empty list, and size
// faults at both the outer and the inner level.
TEST(FamilyPeripheralControls, PlaylistOfTwentySendsSixteenAndBadSizesAreRefused)
{
    ServiceDevice device("speak", {"speak.startPlayEx", "speak.updateFiles"}, 72);
    ASSERT_NE(0, device.login);
    device.script->start();
    auto list = std::make_unique<tagNET_CTRL_START_PLAYAUDIOEX>();
    memset(list.get(), 0, sizeof *list);
    list->dwSize = sizeof *list;
    // Asks for more entries than are sent: twenty here, sixteen in the request.
    list->nCount = 20;
    // Fills as many entries as the array really has, so the loop can't run past its end whatever
    // the count says.
    for (auto& entry : list->stuInfo) {
        entry.dwSize = sizeof entry;
        entry.emType = NET_PLAYAUDIO_TYPE_PLATENUMBER;
        strcpy(entry.szDetail, "A12345");
    }
    ASSERT_TRUE(device.control(410, list.get())) << apitest::hex(CLIENT_GetLastError());
    // Index 15 is the last of the sixteen; checking it shows that the tail of the list is filled
    // and not just counted.
    EXPECT_TRUE(devsdktest::jqHolds(device.script->lastSent("speak.startPlayEx"),
                                    R"(.object == 72 and (.params.info | length) == 16 and)"
                                    R"( .params.info[15] == {"Type":"PlateNumber","Detail":"A12345"})"));
    list->nCount = 0;
    ASSERT_TRUE(device.control(410, list.get())) << apitest::hex(CLIENT_GetLastError());
    // An empty list is no error. The "//" operator supplies an empty array if info is missing or
    // null, so any of these forms passes.
    EXPECT_TRUE(devsdktest::jqHolds(device.script->lastSent("speak.startPlayEx"), "(.params.info // []) | length == 0"));

    auto files = std::make_unique<tagNET_CTRL_UPDATE_FILES>();
    memset(files.get(), 0, sizeof *files);
    files->dwSize = sizeof *files;
    files->nFileCount = 1;
    // Sets the entry's own size along with its data. The action goes out as "Del" and the final 1
    // as a JSON true.
    files->stuFiles[0] = {sizeof files->stuFiles[0], "/mnt/a.wav", NET_EM_SPEAK_FILE_ACTION_DEL, 1};
    ASSERT_TRUE(device.control(424, files.get())) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("speak.updateFiles"),
                            R"({"method":"speak.updateFiles","object":72,)"
                            R"("params":{"info":[{"Path":"/mnt/a.wav","Action":"Del","SaveFlag":true}]}})"));

    // A size of 0 on the record or on a listed entry: 0x800001a7, nothing sent.
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.script->sentOf("speak.destroy").size() == 3; }));
    // Taken after the three successful commands have had their destroys, so no late request can
    // change the count.
    const size_t sent = device.script->jsonRequests().size();
    list->nCount = 3;
    // The third entry is inside the count of 3 and the outer size is still valid, so the refusal
    // shows that listed entries are checked one by one.
    list->stuInfo[2].dwSize = 0;
    EXPECT_FALSE(device.control(410, list.get()));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    files->dwSize = 0;
    EXPECT_FALSE(device.control(424, files.get()));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    // A null record has a different code from one with a size of 0.
    EXPECT_FALSE(device.control(410, nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(sent, device.script->jsonRequests().size());
}

// Starts the bell normally, then shows two ways the stop can fail: a bad channel, refused with a
// parameter error, and an instance the device declines to create.
TEST(FamilyPeripheralControls, AlarmBellAndAFailedInstance)
{
    ServiceDevice device("alarm", {"alarm.startAlarmBell", "alarm.stopAlarmBell"}, 81);
    ASSERT_NE(0, device.login);
    device.script->start();
    tagNET_CTRL_ALARMBELL bell{sizeof bell, 2};
    ASSERT_TRUE(device.control(252, &bell)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("alarm.startAlarmBell"),
                            R"({"method":"alarm.startAlarmBell","object":81,"params":{"channel":2}})"));
    // Makes sure the start command's destroy has arrived, so the count of 1 at the end has a fixed
    // base.
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.script->sentOf("alarm.destroy").size() == 1; }));
    // A negative channel is refused although the size is right.
    tagNET_CTRL_ALARMBELL below{sizeof below, -1};
    EXPECT_FALSE(device.control(253, &below));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    // A refused instance: no bell request and no destroy follow.
    device.script->answerJson("alarm.factory.instance", R"({"result":false,"error":{"code":268632064}})");
    EXPECT_FALSE(device.control(253, &bell));
    EXPECT_TRUE(device.script->sentOf("alarm.stopAlarmBell").empty());
    // The one destroy is the start command's. Without a created object there is nothing to
    // destroy.
    EXPECT_EQ(1u, device.script->sentOf("alarm.destroy").size());
}

// Calls the text builder directly, with no device or login. It joins the channels with "&" and is
// tested at its two limits, the number of channels and the length of the text.
TEST(FamilyPeripheralControls, PlaybackChannelText)
{
    tagNET_CTRL_MULTIPLAYBACK_CHANNALES in{};
    in.dwSize = sizeof in;
    in.nChannels[0] = 0;
    in.nChannels[1] = 2;
    in.nChannels[2] = 5;
    in.nChannelNum = 3;
    // Channels are counted from 0 in the record and from 1 in the text, so 0, 2 and 5 become 1, 3
    // and 6.
    EXPECT_EQ("1&3&6", MultiPlaybackChannelText(in));
    in.nChannelNum = 0;
    EXPECT_EQ("", MultiPlaybackChannelText(in));
    // 100 channels read as 64; numbers of up to 10 digits end at the last whole one that fits 127 characters.
    for (int& channel : in.nChannels) channel = 1000000000;
    // The count exceeds the array, so the builder has to limit it rather than trust it.
    in.nChannelNum = 100;
    // Each number becomes 1000000001, ten digits, and each after the first adds an "&". Eleven of
    // them take 120 characters; a twelfth would make 131.
    const std::string text = MultiPlaybackChannelText(in);
    EXPECT_LE(text.size(), 127u);
    // A number cut short would end in 0, since the final digit alone is the closing 1.
    EXPECT_EQ('1', text.back());
    // With one more "&" the text would be a whole number of 11-character groups: 121 is 11 times
    // 11.
    EXPECT_EQ(0u, (text.size() + 1) % 11);
    // Channels 0 to 63 would need 182 characters: the text stops after 45.
    for (int i = 0; i < 64; ++i) in.nChannels[i] = i;
    std::string whole = "1";
    // Numbers 1 to 45 take 81 digits and 44 separators, 125 characters in all. Adding "&46" would
    // make 128, one more than fits.
    for (int i = 2; i <= 45; ++i) whole += "&" + std::to_string(i);
    EXPECT_EQ(whole, MultiPlaybackChannelText(in));
}

// The source's dwSize says how much of the record its caller knows. A member is copied when it
// lies wholly within that size, so a record that ends in the middle of a member loses that member
// entirely.
TEST(FamilyPeripheralControls, PlaybackListCopiedMemberByMember)
{
    tagNET_CTRL_MULTIPLAYBACK_CHANNALES older{};
    older.lPlayBackHandle = 77;
    older.nChannels[0] = 5;
    older.nChannelNum = 1;
    // Eight bytes of the array are within the size, enough for the first channel, yet the array is
    // not copied in part.
    older.dwSize = offsetof(tagNET_CTRL_MULTIPLAYBACK_CHANNALES, nChannels) + 8; // inside the channels
    tagNET_CTRL_MULTIPLAYBACK_CHANNALES current{};
    current.dwSize = sizeof current;
    InterfaceParamConvert(&older, &current);
    EXPECT_EQ(77, current.lPlayBackHandle);
    // Stays 0 although the source holds 5 there. The count isn't taken over either, so the target
    // can't claim channels it did not receive.
    EXPECT_EQ(0, current.nChannels[0]);
    EXPECT_EQ(0, current.nChannelNum);
    // The same source with its full size now passes on the remaining members.
    older.dwSize = sizeof older;
    InterfaceParamConvert(&older, &current);
    EXPECT_EQ(5, current.nChannels[0]);
    EXPECT_EQ(1, current.nChannelNum);
}

// The record is well formed but its handle belongs to no playback, so the call gets past the
// parameter check and fails later.
TEST(FamilyPeripheralControls, PlaybackChangeOfAnUnknownHandleGivesThePlaybackError)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    tagNET_CTRL_MULTIPLAYBACK_CHANNALES in{};
    in.dwSize = sizeof in;
    in.lPlayBackHandle = 12345;
    in.nChannelNum = 1;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 241, &in, kControlWaitMs));
    // Checks merely that some error is set; the exact code is left open, unlike the size fault
    // below.
    EXPECT_NE(0u, CLIENT_GetLastError());
    // Without a size the record is refused as a parameter error, whatever the handle.
    in.dwSize = 0;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 241, &in, kControlWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// The device doesn't list the open method, which would normally end the call with 0x8000004f. For
// opening a door the device class is asked first, and the method is tried anyway on a VTO or when
// the class can't be learned.
TEST(FamilyPeripheralControls, DoorStationsWithoutTheOpenMethodAskTheDeviceClass)
{
    struct Case {
        const char* classReply; // "magicBox.getDeviceClass"
        bool opened;
    } const cases[] = {
        {R"({"result":true,"params":{"type":"VTO"}})", true},
        // The question itself failing still tries the open.
        {R"({"result":false,"error":{"code":268632064}})", true},
        {R"({"result":true,"params":{"type":"VTH"}})", false},
    };
    for (const Case& c : cases) {
        // A new device and login per case, so one case's requests can't be taken for another's.
        ServiceDevice device("magicBox", {"magicBox.getDeviceClass"}, 91);
        ASSERT_NE(0, device.login);
        device.script->answerJson("magicBox.getDeviceClass", c.classReply);
        // Answered but not offered: the open can succeed if it is sent, while the list of methods
        // still lacks it.
        device.script->answerJson("accessControl.openDoor", R"({"result":true})");
        device.script->start();
        tagNET_CTRL_ACCESS_OPEN open{sizeof open, 1, nullptr, "U-17"};
        EXPECT_EQ(c.opened, device.control(254, &open)) << c.classReply;
        if (c.opened) {
            // This direct form has no "object"; the door index and the user travel in the params.
            EXPECT_TRUE(jqRequestIs(device.script->lastSent("accessControl.openDoor"),
                                    R"({"method":"accessControl.openDoor",)"
                                    R"("params":{"DoorIndex":1,"UserID":"U-17"}})"))
                << c.classReply;
        } else {
            // The same code as for a method missing from the device's list.
            EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());
            EXPECT_TRUE(device.script->sentOf("accessControl.openDoor").empty());
        }
        // Holds for both outcomes: the fallback sends its request without creating an instance.
        EXPECT_TRUE(device.script->sentOf("accessControl.factory.instance").empty()) << c.classReply;
    }
}

// Here the door methods are listed, so the commands run on a created object. The first part sends
// them to a sub-device named in the record, the second addresses the device itself.
TEST(FamilyPeripheralControls, DoorsOnTheirObjectsAndAddressedToASubDevice)
{
    ServiceDevice device("accessControl", {"accessControl.openDoor", "accessControl.closeDoor",
                                           "accessControl.captureFingerprint"},
                         93);
    ASSERT_NE(0, device.login);
    // The list of sub-devices that may be addressed. The two open records below differ in whether
    // their name is in it.
    device.script->answerJson("system.supportTarget", R"({"result":true,"params":{"list":["Sub-2"]}})");
    device.script->start();
    tagNET_CTRL_ACCESS_OPEN open{sizeof open, 0, "Sub-2", "U-1"};
    ASSERT_TRUE(device.control(254, &open)) << apitest::hex(CLIENT_GetLastError());
    // The name has to be on the create, the command and the destroy alike; if one lacked it, that
    // step would reach the main device. The destroy may arrive late, hence the wait.
    for (const char* method : {"accessControl.factory.instance", "accessControl.openDoor", "accessControl.destroy"}) {
        ASSERT_TRUE(devsdktest::waitFor([&] { return !device.script->sentOf(method).empty(); })) << method;
        EXPECT_EQ("Sub-2", device.script->sentOf(method).back().first["target"].asString()) << method;
    }
    tagNET_CTRL_ACCESS_OPEN elsewhere{sizeof elsewhere, 0, "Sub-9", "U-1"};
    // "Sub-9" is not in the device's list, and the refusal has a code of its own.
    EXPECT_FALSE(device.control(254, &elsewhere));
    EXPECT_EQ(0x800001aau, CLIENT_GetLastError());

    // For closing, the door number 4 goes into the instance request as Channel, and the close
    // command has null params.
    tagNET_CTRL_ACCESS_CLOSE close{sizeof close, 4};
    ASSERT_TRUE(device.control(260, &close)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("accessControl.closeDoor"),
                            R"({"method":"accessControl.closeDoor","object":93,"params":null})"));
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("accessControl.factory.instance"),
                            R"({"method":"accessControl.factory.instance","params":{"Channel":4}})"));

    tagNET_CTRL_CAPTURE_FINGER_PRINT capture{sizeof capture, 0, "R-5"};
    ASSERT_TRUE(device.control(416, &capture)) << apitest::hex(CLIENT_GetLastError());
    // The reader's name is nested one level deeper than the parameters of the door commands,
    // inside "info".
    EXPECT_TRUE(jqRequestIs(device.script->lastSent("accessControl.captureFingerprint"),
                            R"({"method":"accessControl.captureFingerprint","object":93,)"
                            R"("params":{"info":{"ReaderID":"R-5"}}})"));
    // The same fault, two codes: a fingerprint record without size is 0x800001a7.
    capture.dwSize = 0;
    EXPECT_FALSE(device.control(416, &capture));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    close.dwSize = 0;
    EXPECT_FALSE(device.control(260, &close));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}
