// The network-storage, SCADA alarm and video-statistics subscriptions and
// the write-information query over the stand-in device (replies written by
// python3's json, notices sent with push): the requests checked by jq, the
// pushes delivered, the refusals, and every detach told to the device.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "DetachProbe.h"
#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/NetStorageHooks.h"
#include "configex/SubscriptionTypes.h"
#include "devicesdk/SdkCodes.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "rpc/ScadaAlarmRequests.h"
#include "rpc/VideoStatSummary.h"
#include "storage/NetStorageRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using devsdktest::pythonJson;
using devsdktest::waitFor;

namespace {

using sdktest::kBadReply;

// The storage family's requests, registered as the SDK does at start-up.
NetStorageRequests storageFamily()
{
    // The three hooks are lambdas without captures; whatever they need arrives as arguments, so
    // the set can be returned by value, installed, emptied and installed again within one test.
    NetStorageRequests requests;
    requests.Instance = [](CManager& manager, long login, const char* name, unsigned int& object, int waitMs) {
        // The request starts from default public parameters because no remote object exists yet.
        // The name ends up as params.name, which the attach test compares with "Disk1".
        CReqNetStorageInstance request;
        request.SetRequestInfo(tagReqPublicParam{}, name);
        // The holder is local and ends with this lambda, but the number it obtained must stay
        // usable: the tests see the attach sent on object 21 and a single destroy after the
        // detach.
        CRpcObject holder(login, &manager, &request, nullptr, waitMs, true);
        // The lambda returns 0 even when no object was made, so the caller has to look at the
        // number itself. A reply of 'result': 0 leaves object at 0, which the refusal test sees as
        // CLIENT_ERR_NO_REMOTE_OBJECT.
        object = holder.GetObjectId();
        return 0;
    };
    requests.GetWriteInfo = [](CManager& manager, long login, unsigned int object,
                               tagNET_OUT_STORAGE_GET_WRITE_INFO& out, int waitMs) {
        CReqNetStorageGetWriteInfo request;
        // Binding the request to the object is what puts "object":21 beside the method name; the
        // request has no arguments of its own and goes out with params null.
        request.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
        // A login handle is the device's address held in a long, so the cast gives back the device
        // pointer.
        const int result =
            manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitMs, nullptr, 0, nullptr, 0);
        // The output is copied only on a non-negative result. On failure out keeps its former
        // content and the negative code goes back to the caller.
        if (result >= 0) out = request.Output();
        return result;
    };
    requests.ParseWriteInfoNotice = [](const char* data, int length, tagNET_STORAGE_WRITE_INFO& notice) {
        CReqNetStorageNotifyWriteInfo parser;
        // A negative result from Deserialize means the text is no usable notice; notice is then
        // left untouched and false tells the caller there is nothing to deliver.
        if (parser.Deserialize(data, length) < 0) return false;
        notice = parser.Info();
        return true;
    };
    return requests;
}

// Collects what a subscription's callback receives so that the test thread can examine it later.
// The collector's address travels as the user value, so it has to outlive the subscription.
template <class Record>
struct Delivered {
    std::mutex lock;
    // records, handles and sizes grow together: index i in each describes the same callback. The
    // lock covers all three.
    std::vector<Record> records;
    std::vector<long> handles;
    std::vector<int> sizes;
    // Polled by waitFor while callbacks may still be arriving on another thread, hence the lock
    // even for a plain size.
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return records.size();
    }
    // Static, so that it can be given as a plain function pointer; the instance is recovered from
    // user. This relies on long being wide enough for an address.
    static void on(long handle, Record* record, int size, long user)
    {
        auto* self = reinterpret_cast<Delivered*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        // The record is copied because the pointer is only relied on during the callback. All
        // three entries are added under one lock, so a reader that sees the count rise also finds
        // the matching handle and size.
        self->records.push_back(*record);
        self->handles.push_back(handle);
        self->sizes.push_back(size);
    }
};

// Scripts a device that accepts the subscriptions, so each test changes only the reply or method
// list it is about. The tests call device.start() themselves, which leaves room to alter the
// script first.
struct PushedSubscriptions : cfgextest::ScriptedConfigEx {
    PushedSubscriptions()
    {
        // The hooks are set through a free function and are not part of this object, so they would
        // outlast the test if the destructor did not replace them with an empty set.
        SetNetStorageRequests(storageFamily());
        // The storage and SCADA calls are refused with CLIENT_ERR_NOT_OFFERED when their method is
        // absent from the offered list. The detach and videoStatServer methods are not named here,
        // yet the tests still see them sent.
        device.offer({"NetStorage.factory.instance", "NetStorage.attachWriteInfo", "NetStorage.getWriteInfo",
                      "NetStorage.destroy", "SCADA.alarmAttach"});
        // The object numbers 21 and 33 and the SID 77 are all different, so a request carrying the
        // wrong one fails its comparison.
        device.answerJson("NetStorage.factory.instance", pythonJson("{'result': 21}"));
        device.answerJson("NetStorage.attachWriteInfo", pythonJson("{'result': True}"));
        device.answerJson("NetStorage.destroy", pythonJson("{'result': True}"));
        device.answerJson("SCADA.alarmAttach", pythonJson("{'result': True}"));
        device.answerJson("videoStatServer.factory.instance", pythonJson("{'result': 33}"));
        device.answerJson("videoStatServer.attach", pythonJson("{'result': True, 'params': {'SID': 77}}"));
    }
    ~PushedSubscriptions() override
    {
        // Subscriptions must end before the destructor body does: written and alarms are members
        // of this class and are destroyed before the base that holds config. A push arriving in
        // between would otherwise write into a destroyed collector.
        config.Uninit();
        SetNetStorageRequests(NetStorageRequests{});
    }
    // Attaches with written as the collector and returns the handle, or 0 when refused. The name
    // is passed on unchecked so that the refusal test can use it with "" and nullptr.
    long storage(const char* name, int wait = 5000)
    {
        tagNET_IN_STORAGE_ATTACH_WRITE_INFO in{sizeof in, name, &Delivered<tagNET_STORAGE_WRITE_INFO>::on,
                                               reinterpret_cast<int64_t>(&written)};
        tagNET_OUT_STORAGE_ATTACH_WRITE_INFO out{sizeof out};
        return config.NetStorageAttachWriteInfo(login(), &in, &out, wait);
    }
    // The attach calls return only a handle, so the reason for a 0 has to be read from the
    // manager. The cast to int allows comparison with the negative CLIENT_ERR codes.
    int lastError() { return static_cast<int>(logged.manager.GetLastError()); }
    Delivered<tagNET_STORAGE_WRITE_INFO> written;
    Delivered<tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST> alarms;
};

// The summary's user value is 32 bits wide: too narrow for an address, so
// its pushes land here and the value is only compared.
Delivered<tagNET_VIDEOSTAT_SUMMARY> g_summaries;
// Guarded by g_summaries.lock, having no mutex of its own. Index i belongs to the same callback as
// g_summaries.records[i].
std::vector<long> g_summaryUsers;
// Stores the user value as received, then passes the collector's address in its place so that the
// shared on() can do the rest.
void onSummary(long handle, tagNET_VIDEOSTAT_SUMMARY* summary, int size, long user)
{
    {
        // The inner block releases the lock before on() takes the same non-recursive mutex;
        // holding it across the call would deadlock. The user value goes in first, so once count()
        // reaches 1 its entry is already there.
        std::lock_guard<std::mutex> guard(g_summaries.lock);
        g_summaryUsers.push_back(user);
    }
    Delivered<tagNET_VIDEOSTAT_SUMMARY>::on(handle, summary, size, reinterpret_cast<long>(&g_summaries));
}

} // namespace

// Follows one subscription through its life: create the object, attach on it, receive a notice,
// detach, destroy the object.
TEST_F(PushedSubscriptions, NetworkStorageAttachesOnItsObjectDeliversAndDetaches)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    const long handle = storage("Disk1");
    ASSERT_NE(0, handle) << std::hex << lastError();
    EXPECT_TRUE(jqRequestIs(sentText("NetStorage.factory.instance"),
                            R"({"method":"NetStorage.factory.instance","params":{"name":"Disk1"}})"))
        << sentText("NetStorage.factory.instance");
    // The attach must run on the object just created, and its parameters hold proc alone, equal to
    // the session number.
    EXPECT_TRUE(jqHolds(sentText("NetStorage.attachWriteInfo"),
                        ".object == 21 and .params.proc == .session and (.params | keys) == [\"proc\"]"))
        << sentText("NetStorage.attachWriteInfo");

    // A notice with another method goes first. Had it been delivered, it would be records[0] and
    // the state and block checks below would fail.
    ASSERT_TRUE(device.push("NetStorage.attachWriteInfo",
                            pythonJson("{'method': 'client.notifySomethingElse', 'params': {'status': 'Success'}}")));
    ASSERT_TRUE(device.push(
        "NetStorage.attachWriteInfo",
        pythonJson("{'method': 'client.notifyWriteInfo', 'params': {'status': 'DiskFault', 'info': ["
                   "{'ID': 5, 'StreamID': 2, 'BeginTimestamp': 100, 'EndTimestamp': 200, 'DiskUUID': 'u-1'},"
                   "{'ID': 6, 'LockCount': 3}]}}")));
    // Delivery happens on another thread, so the test waits for the count before reading. The lock
    // is taken only afterwards, because count() needs it too.
    ASSERT_TRUE(waitFor([&] { return written.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(written.lock);
        const tagNET_STORAGE_WRITE_INFO& info = written.records[0];
        EXPECT_EQ(handle, written.handles[0]);
        EXPECT_EQ(static_cast<int>(sizeof info), written.sizes[0]);
        // The text 'DiskFault' is translated to the enumeration value 4.
        EXPECT_EQ(4, info.emWriteState);
        ASSERT_EQ(2, info.nBlockCount);
        EXPECT_EQ(5u, info.stuBlocks[0].nID);
        EXPECT_EQ(200u, info.stuBlocks[0].nEndTimestamp);
        EXPECT_STREQ("u-1", info.stuBlocks[0].szDiskUUID);
        // The second block gives only ID and LockCount, which shows that a block need not carry
        // every key to be counted.
        EXPECT_EQ(3u, info.stuBlocks[1].nLockCount);
    }

    EXPECT_EQ(0, config.NetStorageDetachWriteInfo(handle));
    // The first detach removed the handle, so repeating it is refused and causes no second
    // destroy.
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.NetStorageDetachWriteInfo(handle));
    // One destroy in total also shows that none was sent when the object was created.
    ASSERT_TRUE(waitFor([&] { return device.sentOf("NetStorage.destroy").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("NetStorage.detachWriteInfo"), ".object == 21 and .params.proc == .session"));
    EXPECT_TRUE(jqHolds(sentText("NetStorage.destroy"), ".object == 21"));
    EXPECT_EQ(1u, written.count());
}

TEST_F(PushedSubscriptions, NetworkStorageRefusals)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    // An empty name and a null one are refused alike, with 0 as the handle and the reason in the
    // last error.
    EXPECT_EQ(0, storage(""));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    EXPECT_EQ(0, storage(nullptr));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    // No callback is given here, and the output pointer is null as well.
    tagNET_IN_STORAGE_ATTACH_WRITE_INFO silent{sizeof silent, "Disk1", nullptr, 0};
    EXPECT_EQ(0, config.NetStorageAttachWriteInfo(login(), &silent, nullptr, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    // None of the three refusals reached the device: the arguments are checked before an object is
    // created.
    EXPECT_TRUE(device.sentOf("NetStorage.factory.instance").empty());

    // The storage family not registered yet.
    SetNetStorageRequests(NetStorageRequests{});
    // With an empty hook set there is nothing to build the requests with, so the call ends before
    // sending anything.
    EXPECT_EQ(0, storage("Disk1"));
    EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, lastError());
    EXPECT_TRUE(device.sentOf("NetStorage.factory.instance").empty());
    // The remaining cases need the hooks again, since they get as far as the device.
    SetNetStorageRequests(storageFamily());

    // A refused attach destroys the object it made.
    device.answerJson("NetStorage.attachWriteInfo",
                      pythonJson("{'result': False, 'error': {'code': 268894209, 'message': ''}}"));
    // The object exists by the time the device refuses the attach, so the module has to release it
    // on this path; the caller got no handle to do it with.
    EXPECT_EQ(0, storage("Disk1"));
    EXPECT_EQ(kBadReply, lastError());
    ASSERT_TRUE(waitFor([&] { return device.sentOf("NetStorage.destroy").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("NetStorage.destroy"), ".object == 21"));
    // The failed subscription must not stay in the module's list, where a later push or shut-down
    // would still find it.
    EXPECT_TRUE(config.m_netStorageWriteInfo.items.empty());

    // A reply whose object number is 0 counts as no object, so the attach is not tried.
    device.answerJson("NetStorage.factory.instance", pythonJson("{'result': 0}"));
    EXPECT_EQ(0, storage("Disk1"));
    EXPECT_EQ(CLIENT_ERR_NO_REMOTE_OBJECT, lastError());
}

TEST_F(PushedSubscriptions, WriteInformationQueryFillsAsFarAsTheCallerReachesAndDestroysItsObject)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("NetStorage.getWriteInfo",
                      pythonJson("{'result': True, 'params': {'info': [{'ID': 7}, {'ID': 8}, {'ID': 9}]}}"));
    device.start();
    tagNET_IN_STORAGE_GET_WRITE_INFO in{sizeof in, "Disk2"};
    // An older caller: room for the count and one block.
    const uint32_t older = 8 + sizeof(tagNET_STORAGE_BLOCK);
    // The buffer has the full size although the caller claims less, so a write beyond the claimed
    // end stays in owned memory and shows as a changed 0xAB byte.
    std::vector<unsigned char> raw(sizeof(tagNET_OUT_STORAGE_GET_WRITE_INFO), 0xAB);
    auto* out = reinterpret_cast<tagNET_OUT_STORAGE_GET_WRITE_INFO*>(raw.data());
    out->dwSize = older;
    EXPECT_EQ(0, config.NetStorageGetWriteInfo(login(), &in, out, 5000));
    // The count reports the three blocks the device sent although only the first fits. A caller
    // with a short structure must limit its loop by its own size, not by this count.
    EXPECT_EQ(3, out->nBlockCount);
    EXPECT_EQ(7u, out->stuBlocks[0].nID);
    // This is the first byte past the claimed size, where the second block would begin.
    EXPECT_EQ(0xAB, raw[older]);
    EXPECT_TRUE(jqRequestIs(sentText("NetStorage.getWriteInfo"), R"({"method":"NetStorage.getWriteInfo","object":21,"params":null})"))
        << sentText("NetStorage.getWriteInfo");
    ASSERT_TRUE(waitFor([&] { return device.sentOf("NetStorage.destroy").size() == 1; }));

    // The device refuses: its error, and the object is still destroyed.
    device.answerJson("NetStorage.getWriteInfo", pythonJson("{'result': False, 'error': {'code': 268894209}}"));
    // Any negative result is accepted. The next check expects a second destroy because the count
    // runs on from the successful query.
    EXPECT_GT(0, config.NetStorageGetWriteInfo(login(), &in, out, 5000));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("NetStorage.destroy").size() == 2; }));

    tagNET_IN_STORAGE_GET_WRITE_INFO unnamed{sizeof unnamed, ""};
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.NetStorageGetWriteInfo(login(), &unnamed, out, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, config.NetStorageGetWriteInfo(login(), &in, nullptr, 5000));
}

TEST_F(PushedSubscriptions, MethodsTheDeviceDoesNotListAreNotSent)
{
    ASSERT_NE(nullptr, logged.device);
    // Replaces the list from the constructor, leaving out the attach, query and SCADA methods.
    // Creating and destroying objects stay offered, so a refusal must come from the missing method
    // itself.
    device.offer({"NetStorage.factory.instance", "NetStorage.destroy"});
    device.start();
    EXPECT_EQ(0, storage("Disk1"));
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, lastError());
    tagNET_IN_STORAGE_GET_WRITE_INFO in{sizeof in, "Disk1"};
    tagNET_OUT_STORAGE_GET_WRITE_INFO out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, config.NetStorageGetWriteInfo(login(), &in, &out, 5000));
    tagNET_IN_SCADA_ALARM_ATTACH_INFO scada{sizeof scada, &Delivered<tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST>::on, 0};
    EXPECT_EQ(0, config.SCADAAlarmAttachInfo(login(), &scada, nullptr, 5000));
    EXPECT_EQ(CLIENT_ERR_NOT_OFFERED, lastError());
    // Nothing but method-list queries may have gone out. In particular no object was created for
    // an attach that could not follow.
    for (const std::string& sent : device.methods()) EXPECT_NE(std::string::npos, sent.find(".listMethod")) << sent;
}

TEST_F(PushedSubscriptions, ScadaAlarmsArriveAsTheirListAndDetachWithTheSession)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    tagNET_IN_SCADA_ALARM_ATTACH_INFO in{sizeof in, &Delivered<tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST>::on,
                                         reinterpret_cast<int64_t>(&alarms)};
    tagNET_OUT_SCADA_ALARM_ATTACH_INFO out{sizeof out};
    // Unlike network storage, SCADA has no factory step: the attach goes out without an object
    // number and there is nothing to destroy afterwards.
    const long handle = config.SCADAAlarmAttachInfo(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << lastError();
    EXPECT_TRUE(jqHolds(sentText("SCADA.alarmAttach"), ".params == {\"proc\": .session} and has(\"object\") == false"))
        << sentText("SCADA.alarmAttach");

    // 200 characters are longer than the ID field, so the check below can show where the text is
    // cut.
    const std::string longId(200, 'i');
    ASSERT_TRUE(device.push(
        "SCADA.alarmAttach",
        pythonJson("{'method': 'client.notifyAlarmInfo', 'params': {'info': [{'DeviceId': 'dev-0123456789abcdef', "
                   "'ID': '" + longId + "', 'AlarmFlag': True, 'AlarmTime': '2026-12-19 10:20:30', "
                   "'AlarmLevel': 3, 'SerialNo': 9, 'AlarmDesc': 'hot'}, None]}}")));
    ASSERT_TRUE(waitFor([&] { return alarms.count() == 1; }));
    {
        std::lock_guard<std::mutex> guard(alarms.lock);
        const auto& list = alarms.records[0];
        EXPECT_EQ(handle, alarms.handles[0]);
        EXPECT_EQ(static_cast<int>(sizeof list), alarms.sizes[0]);
        // The null entry in the list is counted as well. It becomes an element with its dwSize set
        // and an empty ID, so positions in the array match those in the message.
        ASSERT_EQ(2, list.nAlarmNum);
        // The 20-character DeviceId is cut to 15 plus the terminator; the 200-character ID is cut
        // to 127 in the same way. Over-long text is shortened, not rejected.
        EXPECT_STREQ("dev-0123456789a", list.stuAlarms[0].szDeviceID);
        EXPECT_EQ(std::string(127, 'i'), list.stuAlarms[0].szID);
        EXPECT_EQ(1, list.stuAlarms[0].bAlarmFlag);
        // The time arrives as one text, '2026-12-19 10:20:30', and is split into numeric members;
        // year and second check both ends of it.
        EXPECT_EQ(2026u, list.stuAlarms[0].stuAlarmTime.dwYear);
        EXPECT_EQ(30u, list.stuAlarms[0].stuAlarmTime.dwSecond);
        EXPECT_EQ(3, list.stuAlarms[0].nAlarmLevel);
        EXPECT_EQ(9, list.stuAlarms[0].nSerialNo);
        EXPECT_STREQ("hot", list.stuAlarms[0].szAlarmDesc);
        EXPECT_EQ(sizeof(tagNET_SCADA_NOTIFY_POINT_ALARM_INFO), list.stuAlarms[1].dwSize);
        EXPECT_EQ('\0', list.stuAlarms[1].szID[0]);
    }
    // Another method, and an "info" that is no list: nothing delivered.
    ASSERT_TRUE(device.push("SCADA.alarmAttach", pythonJson("{'method': 'client.notifyPointInfo', 'params': {}}")));
    ASSERT_TRUE(
        device.push("SCADA.alarmAttach", pythonJson("{'method': 'client.notifyAlarmInfo', 'params': {'info': 5}}")));

    EXPECT_EQ(0, config.SCADAAlarmDetachInfo(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.SCADAAlarmDetachInfo(handle));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("SCADA.alarmDetach").size() == 1; }));
    EXPECT_TRUE(jqHolds(sentText("SCADA.alarmDetach"), ".params == {\"proc\": .session} and has(\"object\") == false"));
    // Read after the detach returned, when no further callback can run, so the two unusable pushes
    // above had their chance and added nothing.
    EXPECT_EQ(1u, alarms.count());

    tagNET_IN_SCADA_ALARM_ATTACH_INFO silent{sizeof silent, nullptr, 0};
    EXPECT_EQ(0, config.SCADAAlarmAttachInfo(login(), &silent, &out, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
}

TEST_F(PushedSubscriptions, VideoStatisticsSummaryKeepsItsSidForTheDetach)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    // The user value has its top bit set in 32 bits. Widened as unsigned it stays 4294967280;
    // widened as signed it would turn into -16 and fail the comparison with 0xFFFFFFF0L.
    tagNET_IN_ATTACH_VIDEOSTAT_SUM in{sizeof in, 2, &onSummary, 0xFFFFFFF0u};
    tagNET_OUT_ATTACH_VIDEOSTAT_SUM out{sizeof out};
    const long handle = config.AttachVideoStatSummary(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << lastError();
    EXPECT_TRUE(jqRequestIs(sentText("videoStatServer.factory.instance"),
                            R"({"method":"videoStatServer.factory.instance","params":{"channel":2}})"))
        << sentText("videoStatServer.factory.instance");
    const auto attached = device.sentOf("videoStatServer.attach");
    ASSERT_EQ(1u, attached.size());
    const auto& root = attached[0].first;
    // Kept for the end of the test, because the detach must repeat the very number used by the
    // attach.
    const int proc = root["params"]["proc"].asInt();
    // Here proc is not the plain session number but session XOR request id: session 0x10 with id 3
    // would give 0x13. Since each request has its own id, it cannot be worked out again from the
    // detach request.
    EXPECT_EQ(proc, root["session"].asInt() ^ root["id"].asInt());
    EXPECT_EQ(33u, root["object"].asUInt());

    {
        ASSERT_TRUE(device.push(
            "videoStatServer.attach",
            pythonJson("{'method': 'client.notifyVideoStatSummary', 'params': {'summary': {'Channel': 2, "
                       "'RuleName': '" + std::string(40, 'r') + "', 'UTC': 1514862245.25, "
                       "'EnteredSubtotal': {'Total': 10, 'Hour': 1, 'Today': 4, 'TotalInTimeSection': 2}, "
                       "'ExitedSubtotal': {'Total': 8}}}}")));
        ASSERT_TRUE(waitFor([&] { return g_summaries.count() == 1; }));
        // Taken only after the wait, since count() locks the same mutex, and released at the end
        // of this block, before the detach below, so a callback still running cannot be blocked by
        // the test.
        std::lock_guard<std::mutex> guard(g_summaries.lock);
        const tagNET_VIDEOSTAT_SUMMARY& summary = g_summaries.records[0];
        EXPECT_EQ(handle, g_summaries.handles[0]);
        EXPECT_EQ(0xFFFFFFF0L, g_summaryUsers[0]);
        EXPECT_EQ(2, summary.nChannel);
        // The 40-character rule name is cut to 31 plus the terminator.
        EXPECT_EQ(std::string(31, 'r'), summary.szRuleName);
        // 2018-01-02 03:04:05.250 UTC
        EXPECT_EQ(2018u, summary.stuTime.dwYear);
        EXPECT_EQ(2u, summary.stuTime.dwDay);
        EXPECT_EQ(5u, summary.stuTime.dwSecond);
        // The fraction of the UTC value supplies the milliseconds: 0.25 s becomes 250.
        EXPECT_EQ(250u, summary.stuTime.dwMillisecond);
        EXPECT_EQ(10, summary.stuEnteredSubtotal.nTotal);
        EXPECT_EQ(2, summary.stuEnteredSubtotal.nTotalInTimeSection);
        EXPECT_EQ(8, summary.stuExitedSubtotal.nTotal);
    }

    EXPECT_EQ(0, config.DetachVideoStatSummary(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachVideoStatSummary(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.DetachVideoStatSummary(0));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("videoStatServer.detach").size() == 1; }));
    // The detach needs three values remembered from the attach: object 33, the SID 77 the device
    // assigned and the original proc.
    EXPECT_TRUE(jqHolds(sentText("videoStatServer.detach"),
                        ".object == 33 and .params == {\"SID\": 77, \"proc\": " + std::to_string(proc) + "}"))
        << sentText("videoStatServer.detach");
    // This family ends with the detach; unlike network storage, no destroy follows.
    EXPECT_TRUE(device.sentOf("videoStatServer.destroy").empty());

    tagNET_IN_ATTACH_VIDEOSTAT_SUM silent{sizeof silent, 2, nullptr, 0};
    EXPECT_EQ(0, config.AttachVideoStatSummary(login(), &silent, &out, 5000));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, lastError());
    // A false result yields no object number, so the attach fails before its own request: the
    // count of attach requests stays at 1.
    device.answerJson("videoStatServer.factory.instance", pythonJson("{'result': False}"));
    EXPECT_EQ(0, config.AttachVideoStatSummary(login(), &in, &out, 5000));
    EXPECT_EQ(CLIENT_ERR_NO_REMOTE_OBJECT, lastError());
    EXPECT_EQ(1u, device.sentOf("videoStatServer.attach").size());
}

namespace {

// A SCADA subscriber whose callback reports to its probe.
struct Detaching : devsdktest::DetachProbe {
    // Set by attach() and used by the callback to reach the module; the handle needs no member
    // because each callback receives it.
    CDevConfigEx* config = nullptr;
    static void on(long handle, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST*, int, long user)
    {
        auto* d = reinterpret_cast<Detaching*>(user);
        // The detach is handed over as a callable, so the probe can run it inside the callback and
        // record its result, or only count the call.
        d->called([&] { return d->config->SCADAAlarmDetachInfo(handle); });
    }
    long attach(CDevConfigEx& module, long login)
    {
        // Stored before the request goes out: a push may run the callback before
        // SCADAAlarmAttachInfo has returned.
        config = &module;
        tagNET_IN_SCADA_ALARM_ATTACH_INFO in{sizeof in, &Detaching::on, reinterpret_cast<int64_t>(this)};
        tagNET_OUT_SCADA_ALARM_ATTACH_INFO out{sizeof out};
        return module.SCADAAlarmAttachInfo(login, &in, &out, 5000);
    }
};

// Written as a Python literal with single quotes; pythonJson turns it into the JSON text that is
// pushed.
const char* const kScadaAlarm = "{'method': 'client.notifyAlarmInfo', 'params': {'info': [{'ID': 'a'}]}}";

} // namespace

// The detach made inside the subscription's own callback returns on the
// receiving thread; the holder outlives that callback (address sanitizer).
TEST_F(PushedSubscriptions, AScadaCallbackDetachingItsOwnSubscription)
{
    device.start();
    Detaching d;
    d.selfDetach = true;
    const long handle = d.attach(config, login());
    ASSERT_NE(0, handle) << std::hex << lastError();
    ASSERT_TRUE(device.push("SCADA.alarmAttach", pythonJson(kScadaAlarm)));
    ASSERT_TRUE(waitFor([&] { return device.sentOf("SCADA.alarmDetach").size() == 1; }));
    // A second wait is needed because the detach request is sent before the call's result is
    // recorded. The value 1 stands for no result yet.
    ASSERT_TRUE(waitFor([&] { return d.ownDetach.load() != 1; }));
    EXPECT_EQ(0, d.ownDetach.load());
    EXPECT_EQ(1, d.calls.load());
    // The detach from inside the callback has fully removed the handle, so a later one from the
    // test thread finds nothing.
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.SCADAAlarmDetachInfo(handle));
}

// Pushes keep coming while a detach, the device's removal or the shut-down
// ends the subscription: no callback runs once that call returned.
TEST_F(PushedSubscriptions, ScadaPushesRacingTheirEnd)
{
    device.start();
    const std::string alarm = pythonJson(kScadaAlarm);
    // Round 0 detaches, round 1 removes the device and round 2 shuts the module down. Shut-down
    // comes last because later rounds must still be able to attach; the fixture's destructor then
    // calls Uninit once more.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A new probe for each round, destroyed at its end. The subscription must be over by then,
        // as its user value is this object's address.
        Detaching d;
        const long handle = d.attach(config, login());
        ASSERT_NE(0, handle) << std::hex << lastError();
        // The first callable keeps pushing while the second ends the subscription, so that
        // callbacks overlap with the ending call.
        EXPECT_TRUE(d.endWhilePushing([&] { device.push("SCADA.alarmAttach", alarm); },
                                      [&] {
                                          if (round == 0)
                                              EXPECT_EQ(0, config.SCADAAlarmDetachInfo(handle));
                                          else if (round == 1)
                                              config.CloseChannelOfDevice(logged.device);
                                          else
                                              config.Uninit();
                                      }));
        EXPECT_EQ(0, d.late.load());
        // However the subscription ended, its handle is gone, even in the rounds where no detach
        // was made by handle.
        EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, config.SCADAAlarmDetachInfo(handle));
    }
}
