// Requests of a burner's own object and of the burner manager: the texts
// they send (compared by jq), their reply and push tables, the chunk reader
// over real files, and the device-state questions on the stand-in device.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "RecordTestSupport.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/BurnSessionRequests.h"
#include "storage/BurnerDeviceRequests.h"
#include "storage/BurnerManagerRequests.h"
#include "storage/BurnerStateRequests.h"

namespace {

using recordtest::kUnusable;
using recordtest::textOf;
// Session 5, request id 9 * 256 + 43 = 2347, and object 21; the expected texts below repeat these
// numbers.
const tagReqPublicParam kParam{5, (9 << 8) | 43, 21};

// Hands a reply straight to the request's parser, with no device or link involved, and returns the
// parser's result: 0 when the reply is accepted, otherwise an error code.
int feed(IPDU& request, const std::string& reply)
{
    return request.Deserialize(reply.c_str(), static_cast<int>(reply.size()));
}

// Collects one line of text per callback. It has no lock because the tests feed pushes by hand and
// expect the callback to have run when feed returns.
struct Pushes {
    std::vector<std::string> seen;
};

void onBurnState(long login, long attach, tagNET_CB_BURNSTATE* state, int size, long user)
{
    // A null pointer is written as "(null)", which keeps a field the push left out apart from an
    // empty string.
    auto text = [](const char* p) { return p ? std::string(p) : std::string("(null)"); };
    // The number after the handles is 1 when the size passed to the callback equals the size of
    // the record.
    reinterpret_cast<Pushes*>(user)->seen.push_back(
        std::to_string(login) + "/" + std::to_string(attach) + " " + std::to_string(size == sizeof *state) + " " +
        text(state->szType) + " " + text(state->szFileName) + " " + text(state->szDeviceName) + " " +
        std::to_string(state->dwTotalSpace) + " " + std::to_string(state->dwRemainSpace) + " " +
        std::to_string(state->nRemainTime));
}

void onCheck(long, long, tagNET_CB_BURN_CHECK_STATE* state, int, long user)
{
    // The user value carries the address of the test's Pushes, as in onBurnState.
    reinterpret_cast<Pushes*>(user)->seen.push_back((state->szType ? std::string(state->szType) : "(null)") + " " +
                                                    std::to_string(state->nResult) + " " +
                                                    std::to_string(state->bProcessing));
}

std::string fileOfSize(size_t bytes)
{
    // mkstemp writes the final name over the X's, so the path must be a writable array. The file
    // stays on disk until the caller removes it.
    char path[] = "/tmp/burner-chunk-XXXXXX";
    const int fd = mkstemp(path);
    std::string data(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(i * 7 + 3);
    if (fd >= 0) {
        if (write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) data.clear();
        close(fd);
    }
    return path;
}

} // namespace

TEST(BurnerRequests, TextsOfTheBurnerObject)
{
    CReqDevBurnerinstance unnamed;
    // A null name is still sent, as a JSON null, rather than dropped from params.
    unnamed.SetRequestInfo({5, (9 << 8) | 43, 0}, nullptr);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(unnamed),
                                        R"({"method":"DevBurner.factory.instance","params":{"name":null}})"))
        << textOf(unnamed);
    CReqDevBurnerinstance named;
    named.SetRequestInfo(kParam, "/dev/sr0");
    // The factory call is what obtains an object id, so its text has no "object" even though
    // kParam carries 21.
    EXPECT_TRUE(devsdktest::jqHolds(textOf(named), R"(.params.name == "/dev/sr0" and (has("object") | not))"));
    CReqDevBurnerIsEjected ejected;
    ejected.SetRequestInfo(kParam, nullptr);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(ejected), R"({"method":"DevBurner.isEjected","object":21,"params":null})"));
    // This class takes its method name from the constructor, so one class can serve several
    // commands that have no params.
    CReqDevBurnerControlDoor eject("BurnerManager.safeEject");
    eject.SetRequestInfo(kParam);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(eject),
                                        R"({"method":"BurnerManager.safeEject","object":21,"params":null})"));
    CReqDevBurnerAttach attach;
    tagNET_IN_ATTACH_STATE in{};
    in.dwSize = sizeof in;
    // The 1 and 2 do not appear in the text. They are the login and attach handles that a later
    // push hands to the callback, as the "11/22" in BurnStatePushes shows.
    attach.SetRequestInfo(kParam, in, 1, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(attach), R"({"method":"DevBurner.attach","object":21,"params":null})"));
    EXPECT_TRUE(devsdktest::jqHolds(textOf(attach), ".id == 2347 and .session == 5"));
}

// The burner-object road names the file after its last backslash, the
// burn-session road sends the whole path.
TEST(BurnerRequests, UploadStartNamesTheFile)
{
    // Without any backslash the burner name is empty, not the whole path, and a path ending in a
    // backslash gives an empty name too.
    const struct {
        const char* path;
        const char* burnerName;
    } rows[] = {
        {"C:\\records\\case 7\\clip.mp4", "clip.mp4"},
        {"clip.mp4", ""},
        {"C:\\records\\", ""},
        {"\\\\server\\share\\a.txt", "a.txt"},
    };
    for (const auto& row : rows) {
        tagNET_IN_FILEBURNED_START in{};
        in.dwSize = sizeof in;
        in.szMode = "append";
        in.szFileName = row.path;
        CReqDevBurner start;
        // 4096 is the file length to announce; it comes back as "filelength" in the expected
        // request.
        start.SetRequestInfo(kParam, 4096, &in, nullptr);
        DuzADE::Json::Value want;
        want["method"] = "DevBurner.fileUploadStart";
        want["object"] = 21;
        want["params"]["mode"] = "append";
        want["params"]["filename"] = row.burnerName;
        want["params"]["filelength"] = 4096;
        EXPECT_TRUE(devsdktest::jqRequestIs(textOf(start), DuzADE::Json::WriteText(want))) << textOf(start);

        // The same record is used again without a mode, because the two roads differ here: the
        // session road falls back to "append", while the burner object refuses to build a request,
        // as checked after the loop.
        in.szMode = nullptr;
        CReqBurnSessionFileUploadStart session;
        session.SetRequestInfo(kParam, in, 4096);
        DuzADE::Json::Value sent;
        const std::string text = textOf(session);
        // The text is parsed before comparing because backslashes are escaped in the raw JSON.
        ASSERT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), sent));
        EXPECT_EQ(row.path, sent["params"]["filename"].asString()) << "the whole path";
        EXPECT_TRUE(devsdktest::jqHolds(textOf(session), R"(.params.mode == "append")")) << "a null mode appends";
    }
    // Only the size is set, so szMode is null. The refusal shows as an empty text, which leaves
    // nothing to send.
    tagNET_IN_FILEBURNED_START modeless{};
    modeless.dwSize = sizeof modeless;
    CReqDevBurner start;
    start.SetRequestInfo(kParam, 1, &modeless, nullptr);
    EXPECT_EQ("", textOf(start)) << "the burner object needs a mode";
    // A null input record is refused in the same way as a missing mode.
    start.SetRequestInfo(kParam, 1, nullptr, nullptr);
    EXPECT_EQ("", textOf(start));
}

TEST(BurnerRequests, ReplyTables)
{
    CReqDevBurnerinstance instance;
    // The result of the factory call is the new object's id, so 0 means that no object was made. A
    // reply that also carries an error code returns a different value, 0x80000007 in the next
    // check.
    EXPECT_EQ(0x80000015, static_cast<unsigned int>(feed(instance, R"({"result": 0})")));
    EXPECT_EQ(0x80000007, static_cast<unsigned int>(feed(instance, R"({"result": 0, "error": {"code": 285409281}})")));
    EXPECT_EQ(0, feed(instance, R"({"result": 7})"));
    EXPECT_EQ(7u, instance.GetObjectId());
    EXPECT_EQ(0, feed(instance, R"({"params": null})")) << "no result keeps the object id";
    EXPECT_EQ(kUnusable, feed(instance, "not json"));

    // The flag starts as true so that a reply which should leave it alone can be told from one
    // that clears it.
    tagNET_DEVSTATE_BURNERDOOR door{sizeof door, "b", true};
    CReqDevBurnerIsEjected ejected;
    ejected.SetRequestInfo(kParam, &door);
    EXPECT_EQ(0, feed(ejected, R"({"result": true})"));
    EXPECT_TRUE(door.bEjected) << "no params leaves the record";
    EXPECT_EQ(0, feed(ejected, R"({"result": true, "params": {"isEjected": false}})"));
    EXPECT_FALSE(door.bEjected);
    // The reply says true but is refused, so the flag must stay false from the reply before.
    EXPECT_EQ(kUnusable, feed(ejected, R"({"result": false, "params": {"isEjected": true}})"));
    EXPECT_FALSE(door.bEjected);
    EXPECT_EQ(kUnusable, feed(ejected, R"({"id": 3})")) << "a missing result keeps the last flag";
    // The request remembers the last result between replies, so the order of these feeds matters.
    // After a false result a reply without one is unusable; after this 1, which counts as true,
    // the same reply returns 0.
    EXPECT_EQ(0, feed(ejected, R"({"result": 1})"));
    EXPECT_EQ(0, feed(ejected, R"({"id": 3})"));

    const std::string longState(200, 's');
    // A refused reply still fills the record, while a reply without "result" returns 0 and leaves
    // the old values. With a result present, a null or wrongly typed member is cleared: the number
    // 5 as state gives an empty string and the string "40" as percent gives 0. The 200-character
    // state is cut to 127 characters plus the terminator.
    const struct {
        std::string reply;
        int result;
        std::string state;
        int percent;
    } checks[] = {
        {R"({"result": false, "params": {"state": "Checking", "Percent": 40}})", kUnusable, "Checking", 40},
        {R"({"params": {"state": "Checking", "Percent": 40}})", 0, "before", 9},
        {R"({"result": true, "params": {"state": ")" + longState + R"(", "Percent": null}})", 0,
         std::string(127, 's'), 0},
        {R"({"result": true, "params": {"state": 5, "Percent": "40"}})", 0, "", 0},
    };
    for (const auto& c : checks) {
        tagNET_DEVSTATE_DATA_CHECK check{};
        check.dwSize = sizeof check;
        check.szBurnerName = "burner";
        // The record is filled in beforehand with "before" and 9, so an untouched field can be
        // told from one set to empty or 0.
        strcpy(check.szState, "before");
        check.nPercent = 9;
        CReqDevBurnerGetDataCheck request;
        request.SetRequestInfo(kParam, &check);
        EXPECT_EQ(c.result, feed(request, c.reply)) << c.reply;
        EXPECT_EQ(c.state, check.szState) << c.reply;
        EXPECT_EQ(c.percent, check.nPercent) << c.reply;
        EXPECT_STREQ("burner", check.szBurnerName);
    }

    // State names are matched with their case: "busy" gives 2 but "Busy" gives 0, the value for an
    // unknown name. The last row shows that the state is read even when the reply as a whole is
    // unusable for lack of a result.
    const struct {
        const char* reply;
        int result, state;
    } uploads[] = {
        {R"({"result": true, "params": {"state": "busy"}})", 0, 2},
        {R"({"result": true, "params": {"state": "Busy"}})", 0, 0},
        {R"({"result": true, "params": {"state": "error"}})", 0, 3},
        {R"({"params": {"state": "start"}})", kUnusable, 1},
    };
    for (const auto& u : uploads) {
        CReqDevBurnerUpload upload;
        EXPECT_EQ(u.result, feed(upload, u.reply)) << u.reply;
        EXPECT_EQ(u.state, upload.GetUploadState()) << u.reply;
    }
    tagNET_OUT_FILEBURNED_START out{sizeof out, "old"};
    tagNET_IN_FILEBURNED_START in{};
    CReqDevBurner start;
    start.SetRequestInfo(kParam, 1, &in, &out);
    // The state is cut to 15 characters plus the terminator, and the "old" text is overwritten.
    EXPECT_EQ(0, feed(start, R"({"result": true, "params": {"state": "ready-for-a-long-upload"}})"));
    EXPECT_STREQ("ready-for-a-lon", out.szState);
}

TEST(BurnerRequests, BurnStatePushes)
{
    Pushes pushes;
    tagNET_IN_ATTACH_STATE in{};
    in.dwSize = sizeof in;
    in.cbAttachState = &onBurnState;
    in.dwUser = reinterpret_cast<long>(&pushes);
    CReqDevBurnerAttach attach;
    attach.SetRequestInfo(kParam, in, 11, 22);
    EXPECT_EQ(0, feed(attach, R"({"result": true})"));
    // The respond type tells the two kinds of message apart: 1 after an answer to the attach
    // request, 2 after a push.
    EXPECT_EQ(1, attach.GetRespondTpye());
    EXPECT_EQ(kUnusable, feed(attach, R"({"result": false})"));
    // No "info" here: the names stay null, the spaces are 0 and the remaining time is -1, which
    // marks it as not given.
    EXPECT_EQ(0, feed(attach, R"({"method": "client.notifyBurnState", "params": {"type": "Burning"}})"));
    EXPECT_EQ(2, attach.GetRespondTpye());
    // The remaining time is present but null, which gives 0 and not the -1 of a missing one. The
    // total of 4000000000 is beyond a signed 32-bit integer, so it must be carried as unsigned.
    EXPECT_EQ(0, feed(attach, R"({"method": "client.notifyBurnState", "params": {"info": {"filename": "a.dav",
        "name": "/dev/sr0", "totalSpace": 4000000000, "remainSpace": 12, "remaintime": null}}})"));
    // A push with another method name, or with none, is refused and must not reach the callback;
    // that is why only two lines are expected.
    EXPECT_EQ(kUnusable, feed(attach, R"({"method": "client.notifyOther", "params": {"type": "x"}})"));
    EXPECT_EQ(kUnusable, feed(attach, R"({"params": {"type": "x"}})"));
    EXPECT_EQ((std::vector<std::string>{"11/22 1 Burning (null) (null) 0 0 -1",
                                        "11/22 1 (null) a.dav /dev/sr0 4000000000 12 0"}),
              pushes.seen);
}

TEST(BurnerRequests, ReadDataStopsAtTheFileLength)
{
    // 32768 + 50 = 32818 bytes: one full chunk and a tail of 50.
    const std::string path = fileOfSize(32768 + 50);
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file);
    // The expected bytes are read through a second stream, so the position of the FILE under test
    // is left alone.
    std::ifstream whole(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    CReqDevBurnerUpload upload;
    // The offset goes in and out: ReadData starts reading there and moves it on by the bytes read.
    // When it returns null the offset stays as it was.
    int64_t offset = 0;
    // An announced length of 32768: one full chunk, then the end, although
    // the file holds more.
    unsigned char* chunk = upload.ReadData(file, 32768, offset);
    ASSERT_NE(nullptr, chunk);
    EXPECT_EQ(32768u, upload.GetChunkLength());
    EXPECT_EQ(32768, offset);
    EXPECT_EQ(bytes.substr(0, 32768), std::string(reinterpret_cast<char*>(chunk), 32768));
    EXPECT_TRUE(devsdktest::jqHolds(textOf(upload), ".params.length == 32768 and .method == \"DevBurner.fileUpload\""));
    // The offset has reached the announced length, so there is nothing left to read, whatever the
    // file still holds.
    EXPECT_EQ(nullptr, upload.ReadData(file, 32768, offset));
    EXPECT_EQ(32768, offset);
    // The whole file: the tail chunk, the same again when resent.
    EXPECT_NE(nullptr, upload.ReadData(file, 32818, offset));
    // 32818 - 32768 = 50 bytes are left, so the chunk is short.
    EXPECT_EQ(50u, upload.GetChunkLength());
    // A resend asks again with the old offset. The FILE now stands after the tail, so the reader
    // has to go by the offset it is given and not by the current position.
    int64_t again = 32768;
    chunk = upload.ReadData(file, 32818, again);
    ASSERT_NE(nullptr, chunk);
    EXPECT_EQ(bytes.substr(32768), std::string(reinterpret_cast<char*>(chunk), 50));
    int64_t beyond = 100;
    EXPECT_EQ(nullptr, upload.ReadData(file, 50, beyond)) << "an offset beyond the file";
    EXPECT_EQ(100, beyond);
    // A null file is answered with null rather than read.
    EXPECT_EQ(nullptr, upload.ReadData(nullptr, 50, offset));
    fclose(file);
    std::remove(path.c_str());

    // The session road's chunk lengths outside 1..32768 are not serialised.
    for (unsigned int length : {0u, 32769u}) {
        // 0 and 32769 lie just outside the accepted range; an empty text means that no request is
        // built for them.
        CReqBurnSessionFileUpload request;
        request.SetRequestInfo(kParam, length);
        EXPECT_EQ("", textOf(request)) << length;
    }
}

TEST(BurnerRequests, BurnerManagerListAndCheckPushes)
{
    std::string list;
    // Builds 40 devices with a null entry between the first and the second, 41 array elements in
    // all. Each remainSpace equals the device's number, which makes a shift in the list visible.
    for (int i = 0; i < 40; ++i)
        list += std::string(i ? ", " : "") + (i == 1 ? "null, " : "") + "{\"name\": \"burner-" + std::to_string(i) +
                "-with-a-name-longer-than-the-field\", \"type\": \"CDRW\", \"bus\": \"USB\", \"Tray\": \"Open\", "
                "\"Operate\": \"Idle\", \"totalSpace\": 4700000000, \"remainSpace\": " + std::to_string(i) + "}";
    CReqBurnerManagerGetDeviceList request;
    EXPECT_EQ(0, feed(request, "{\"result\": true, \"params\": {\"list\": [" + list + "]}}"));
    auto devices = std::make_unique<QX_BURNING_DEVINFO>();
    request.GetDeviceList(*devices);
    // The record keeps 32 devices; the ones after that are dropped without failing the reply.
    ASSERT_EQ(32, devices->nDevNum);
    EXPECT_EQ(1u, devices->stuDevices[1].dwRemainSpace) << "the null entry leaves no gap";
    // The name is cut to 31 characters plus the terminator.
    EXPECT_STREQ("burner-0-with-a-name-longer-tha", devices->stuDevices[0].szName);
    EXPECT_EQ(2, devices->stuDevices[0].emType);
    EXPECT_EQ(0, devices->stuDevices[0].emBus) << "USB is row 0 of the list's buses";
    EXPECT_EQ(2, devices->stuDevices[0].emTray);
    EXPECT_EQ(3, devices->stuDevices[0].emOperate);
    // Names are matched with their case, so "cdrw" is not "CDRW", and a number is not taken as a
    // tray state. An unlisted bus gives 0 as well, the same value as "USB", so a 0 in emBus does
    // not prove that the device said USB.
    EXPECT_EQ(0, feed(request, R"({"result": true, "params": {"list": [{"type": "cdrw", "bus": "SCSI", "Tray": 3}]}})"));
    request.GetDeviceList(*devices);
    EXPECT_EQ(1, devices->nDevNum);
    EXPECT_EQ((std::vector<int>{0, 0, 0}),
              (std::vector<int>{devices->stuDevices[0].emType, devices->stuDevices[0].emBus, devices->stuDevices[0].emTray}));
    // The request object keeps the list of the last accepted reply, and GetDeviceList copies from
    // that. After this refusal it still gives the single device fed before.
    EXPECT_EQ(kUnusable, feed(request, R"({"result": false, "params": {"list": []}})"));
    request.GetDeviceList(*devices);
    EXPECT_EQ(1, devices->nDevNum) << "a refused answer keeps the list";
    EXPECT_EQ(0, feed(request, R"({"result": true, "params": {"list": [{"bus": "1394"}, {"bus": 1394}]}})"));
    request.GetDeviceList(*devices);
    ASSERT_EQ(2, devices->nDevNum);
    EXPECT_EQ(1, devices->stuDevices[0].emBus);
    EXPECT_EQ(0, devices->stuDevices[1].emBus) << "the number 1394 names no bus";

    // The same "USB" in a burner-state push is row 2 of its own table.
    tagNET_BURN_DEV_STATE_INFO_LIST states{0, nullptr};
    DuzADE::Json::Value push;
    // 26 is the exact length of this text and has to change with it. The key is "Bus" here, with a
    // capital, while the device list uses "bus".
    ASSERT_TRUE(DuzADE::Json::ReadText(R"({"list": [{"Bus": "USB"}]})", 26, push));
    ASSERT_TRUE(deserialize(push, states));
    ASSERT_EQ(1, states.nCount);
    EXPECT_EQ(2, states.pstuInfo[0].emBus);
    // The array was allocated by deserialize, and the caller has to free it.
    delete[] states.pstuInfo;

    Pushes pushes;
    tagNET_IN_ATTACH_BURN_CHECK in{sizeof in, &onCheck, reinterpret_cast<long>(&pushes)};
    CReqBurnerManagerAttach attach;
    attach.SetRequestInfo(kParam, in, 1, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(attach), R"({"method":"BurnerManager.attach","object":21,"params":null})"));
    EXPECT_EQ(0, feed(attach, R"({"result": true})"));
    // Without a "result" in the info the callback gets 0, the first number of "Check 0 1".
    EXPECT_EQ(0, feed(attach, R"({"method": "client.notifyCheckState", "params": {"type": "Check", "info": {"processing": 1}}})"));
    // A processing value of 256 reaches the callback as 0 while 1 reaches it as 1, so the number
    // is not simply tested for being nonzero.
    EXPECT_EQ(0, feed(attach, R"({"method": "client.notifyCheckState", "params": {"info": {"result": 3, "processing": 256}}})"));
    // The burner object's own push name is refused here: each attach class accepts just its own
    // notification.
    EXPECT_EQ(kUnusable, feed(attach, R"({"method": "client.notifyBurnState", "params": {"type": "Check"}})"));
    EXPECT_EQ(kUnusable, feed(attach, R"({"result": false})"));
    EXPECT_EQ((std::vector<std::string>{"Check 0 1", "(null) 3 0"}), pushes.seen);
}

// The device-state questions on the stand-in device: a burner object made
// by name, asked, and destroyed.
TEST(BurnerRequests, StateQuestionsOnTheStandInDevice)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    ASSERT_NE(0, login);
    // The object id 31 given here must come back in the destroy requests checked below.
    device.answerJson("DevBurner.factory.instance", R"({"result": 31})");
    device.answerJson("DevBurner.isEjected", R"({"result": true, "params": {"isEjected": true}})");
    device.answerJson("DevBurner.getDataCheck", R"({"result": false, "params": {"state": "Checking", "Percent": 40}})");
    device.answerJson("DevBurner.destroy", R"({"result": true})");
    device.answerJson("BurnerManager.getDeviceList",
                      R"({"result": true, "params": {"list": [{"name": "dvd", "type": "DISK", "bus": "SATA"}]}})");
    device.start();
    // The flag starts as false, so the true checked below can only come from the device's answer.
    tagNET_DEVSTATE_BURNERDOOR door{sizeof door, "/dev/sr1", false};
    EXPECT_EQ(0, DevBurnerIsEjected(login, door, 5000));
    EXPECT_TRUE(door.bEjected);
    tagNET_DEVSTATE_DATA_CHECK check{};
    check.dwSize = sizeof check;
    check.szBurnerName = "/dev/sr1";
    EXPECT_EQ(kUnusable, DevBurnerDataCheck(login, check, 5000));
    EXPECT_STREQ("Checking", check.szState) << "a failed check still tells its state";
    EXPECT_EQ(40, check.nPercent);
    auto list = std::make_unique<QX_BURNING_DEVINFO>();
    // The 8 is the burner manager's object id, sent as it is. No factory call is made for it, so
    // just two instance requests are expected below.
    EXPECT_EQ(0, BurnerManagerDeviceList(login, 8, *list, 5000));
    EXPECT_EQ(1, list->nDevNum);
    EXPECT_EQ(1, list->stuDevices[0].emType);
    EXPECT_EQ(3, list->stuDevices[0].emBus);

    const auto made = device.sentOf("DevBurner.factory.instance");
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ("/dev/sr1", made[0].first["params"]["name"].asString());
    // A destroy may reach the device after the question has returned, so this polls for up to 5
    // seconds.
    for (int i = 0; i < 500 && device.sentOf("DevBurner.destroy").size() < 2; ++i) usleep(10000);
    const auto destroyed = device.sentOf("DevBurner.destroy");
    ASSERT_EQ(2u, destroyed.size()) << "each question destroys its object";
    EXPECT_EQ(31u, destroyed[0].first["object"].asUInt());
    EXPECT_EQ(8u, device.sentOf("BurnerManager.getDeviceList")[0].first["object"].asUInt());

    device.answerJson("DevBurner.factory.instance", R"({"result": 0})");
    // The question reports a factory answer of 0 with its own code, not with the 0x80000015 that
    // the request's parser returns for it. The cast is needed because the function returns a
    // signed int.
    EXPECT_EQ(static_cast<int>(0x80000181), DevBurnerIsEjected(login, door, 5000));
    // g_Manager is shared by the tests, so it is shut down here, while the fake device that the
    // login runs over still exists.
    g_Manager.Uninit();
}

// A burner record of an older caller: members as far as its size reaches,
// the name always terminated.
TEST(BurnerRequests, BurnerRecordCopy)
{
    tagNET_BURN_DEV_STATE ours{};
    ours.dwSize = sizeof ours;
    ours.nDeviceID = 3;
    // Fills the name to its last byte with no terminator, so the copy has to add one itself.
    memset(ours.szDevName, 'n', sizeof ours.szDevName);
    ours.dwTotalSpace = 9;
    tagNET_BURN_DEV_STATE older;
    // The filler byte makes any write beyond the stated size visible.
    memset(&older, 0x5A, sizeof older);
    // 4 bytes of size, 4 of id and 32 of name make 40; dwTotalSpace comes after them and must keep
    // its filler.
    older.dwSize = 40; // size, id and name
    ASSERT_TRUE(InterfaceParamConvert(&ours, &older));
    EXPECT_EQ(3, older.nDeviceID);
    EXPECT_EQ(std::string(31, 'n'), older.szDevName);
    EXPECT_EQ(0x5A5A5A5Au, older.dwTotalSpace) << "nothing past the caller's size";
    // A size of 0 means the caller never filled it in, and the copy is refused.
    older.dwSize = 0;
    EXPECT_FALSE(InterfaceParamConvert(&ours, &older));
}
