// The module's registries and their ends: a device's removal takes its own
// records and no other's; shut-down ends the subscriptions on the device
// (jq checks the detach requests the stand-in device got).
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeChannel.h"
#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"

using cfgextest::FakeChannel;

namespace {

// One record of every registry that device removal handles, for one device.
struct DeviceRecords {
    explicit DeviceRecords(afk_device_s* d) : device(d), exportChannel(d), importChannel(d), transferChannel(d) {}

    void listIn(CDevConfigEx& config)
    {
        auto* exported = new st_ExportCfgFile_Info;
        exported->channel = &exportChannel;
        config.m_exports.items.push_back(exported);
        auto* imported = new st_ImportCfgFile_Info;
        imported->channel = &importChannel;
        CreateEventEx(imported->answered, 0, 0);
        config.m_imports.items.push_back(imported);
        config.m_binaryLogQueries.items.push_back(new st_QueryLogByBinary_Info{device});
        auto* transfer = new TransFileRecord;
        transfer->device = device;
        transfer->channel = &transferChannel;
        transfer->lock = new QXMutex;
        CreateEventEx(transfer->done, 1, 0);
        pthread_mutex_init(&transfer->refs.mutex, nullptr);
        InterlockedSetEx(&transfer->refs, 1);
        config.m_transfers.items.push_back(transfer);
        config.m_netStorageWriteInfo.items.push_back(new CNetStorageAttachWriteInfo(device, 11));
        config.m_scadaAlarms.items.push_back(new CSCADAAlarmInfo(device, 12));
        config.m_directTransmissions.items.push_back(new CTransmitInfoDirectly(device, 13));
        config.m_transmitInfo.items.push_back(new CAsyncTransmitInfo(device, 14));
        config.m_videoStatSummary.items.push_back(new CAttachVideoStatSum(device, 15));
        config.m_logSearches.items.push_back(new st_QueryLog_Info{device, 1, 2});
        auto* change = new CAttachConfigChange(device, 0);
        change->m_strName = "Encode";
        change->m_nProc = 5;
        config.m_configChanges.items.push_back(change);
    }

    afk_device_s* device;
    FakeChannel exportChannel, importChannel, transferChannel;
};

template <class Record>
std::vector<afk_device_s*> owners(const ConfigExRegistry<Record>& registry)
{
    std::vector<afk_device_s*> found;
    for (const Record* record : registry.items) found.push_back(record->GetDevice());
    return found;
}

template <class Record>
std::vector<afk_device_s*> plainOwners(const ConfigExRegistry<Record>& registry)
{
    std::vector<afk_device_s*> found;
    for (const Record* record : registry.items) found.push_back(record->device);
    return found;
}

} // namespace

TEST(ConfigExRegistries, RemovingOneDeviceKeepsEveryRecordOfTheOther)
{
    mgrtest::DeviceDouble first, second, stranger;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    ASSERT_EQ(0, config.Init());
    DeviceRecords a(&first), b(&second);
    a.listIn(config);
    b.listIn(config);
    EXPECT_EQ(0, config.CloseChannelOfDevice(&stranger)); // nobody's: nothing changes
    EXPECT_EQ(2u, config.m_configChanges.items.size());

    EXPECT_EQ(0, config.CloseChannelOfDevice(&first));
    const std::vector<afk_device_s*> onlySecond{&second};
    EXPECT_EQ(1u, config.m_exports.items.size());
    EXPECT_EQ(&b.exportChannel, config.m_exports.items.front()->channel);
    EXPECT_EQ(&b.importChannel, config.m_imports.items.front()->channel);
    EXPECT_EQ(1u, config.m_imports.items.size());
    EXPECT_EQ(onlySecond, plainOwners(config.m_binaryLogQueries));
    EXPECT_EQ(onlySecond, plainOwners(config.m_transfers));
    EXPECT_EQ(onlySecond, owners(config.m_netStorageWriteInfo));
    EXPECT_EQ(onlySecond, owners(config.m_scadaAlarms));
    EXPECT_EQ(onlySecond, owners(config.m_directTransmissions));
    EXPECT_EQ(onlySecond, owners(config.m_transmitInfo));
    EXPECT_EQ(onlySecond, owners(config.m_videoStatSummary));
    EXPECT_EQ(onlySecond, plainOwners(config.m_logSearches));
    EXPECT_EQ(onlySecond, owners(config.m_configChanges));
    EXPECT_EQ(1, a.exportChannel.closes.load());
    EXPECT_EQ(1, a.importChannel.closes.load());
    EXPECT_EQ(1, a.transferChannel.closes.load());
    EXPECT_EQ(0, b.exportChannel.closes.load());

    // Shut-down releases the rest; the video-statistics subscriptions end
    // through their own detach.
    EXPECT_EQ(0, config.Uninit());
    EXPECT_TRUE(config.m_exports.items.empty());
    EXPECT_TRUE(config.m_configChanges.items.empty());
    EXPECT_TRUE(config.m_directTransmissions.items.empty());
    EXPECT_EQ(1u, config.m_videoStatSummary.items.size());
    delete config.m_videoStatSummary.items.front();
    config.m_videoStatSummary.items.clear();
}

TEST(ConfigExRegistries, ATransferStillHeldElsewhereOnlyLeavesTheRegistry)
{
    mgrtest::DeviceDouble device;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    FakeChannel channel(&device);
    TransFileRecord transfer;
    transfer.device = &device;
    transfer.channel = &channel;
    QXMutex lock;
    transfer.lock = &lock;
    pthread_mutex_init(&transfer.refs.mutex, nullptr);
    InterlockedSetEx(&transfer.refs, 2);
    config.m_transfers.items.push_back(&transfer);
    EXPECT_EQ(0, config.CloseChannelOfDevice(&device));
    EXPECT_TRUE(config.m_transfers.items.empty());
    EXPECT_EQ(1, transfer.refs.value);
    EXPECT_EQ(0, lock.Lock()); // free again
    lock.UnLock();

    // A close that fails keeps the record listed for the device's removal.
    channel.closeResult = 0;
    config.m_transfers.items.push_back(&transfer);
    EXPECT_EQ(0, config.CloseChannelOfDevice(&device));
    EXPECT_EQ(1u, config.m_transfers.items.size());
    config.m_transfers.items.clear();
    pthread_mutex_destroy(&transfer.refs.mutex);
}

TEST(ConfigExRegistries, AnExportWhoseChannelIsGoneIsLeftToShutDown)
{
    mgrtest::DeviceDouble device;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    config.m_exports.items.push_back(new st_ExportCfgFile_Info);
    EXPECT_EQ(0, config.CloseChannelOfDevice(&device));
    EXPECT_EQ(1u, config.m_exports.items.size());
    EXPECT_EQ(0, config.Init()); // shut-down first: the module can start again
    EXPECT_TRUE(config.m_exports.items.empty());
}

TEST(ConfigExRegistries, DetachesOfNoObjectSendNothing)
{
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    const int invalid = static_cast<int>(0x80000004);
    EXPECT_EQ(invalid, config.DoNetStorageDetachWriteInfo(nullptr));
    EXPECT_EQ(invalid, config.DoSCADADetachAlarmInfo(nullptr));
    EXPECT_EQ(invalid, config.DoVideoStatSummaryDetach(nullptr));
}

TEST(ConfigExRegistries, ShutDownDetachesConfigurationChangesOnTheDevice)
{
    mgrtest::LoggedIn logged;
    ASSERT_NE(nullptr, logged.device);
    CDevConfigEx config{&logged.manager};
    const struct {
        const char* name;
        int proc;
    } subscriptions[] = {{"Encode", 5}, {"Alarm", -7}};
    // Ended first: each tells the device, on its own object, with the session as "proc".
    config.m_netStorageWriteInfo.items.push_back(new CNetStorageAttachWriteInfo(logged.device, 21));
    config.m_scadaAlarms.items.push_back(new CSCADAAlarmInfo(logged.device, 22));
    for (const auto& s : subscriptions) {
        auto* change = new CAttachConfigChange(logged.device, 0);
        change->m_strName = s.name;
        change->m_nProc = s.proc;
        config.m_configChanges.items.push_back(change);
    }
    EXPECT_EQ(0, config.Uninit());
    EXPECT_TRUE(config.m_configChanges.items.empty());
    EXPECT_TRUE(config.m_netStorageWriteInfo.items.empty());
    // The storage object's destroy waits on the method list, which this device
    // never answers: only the requests sent without waiting are read here.
    std::vector<std::string> sent;
    for (devsdktest::FakeDevice::JsonRequest request = logged.fake.readJsonRequest(10000); request.ok;
         request = logged.fake.readJsonRequest(2000))
        sent.push_back(request.json);
    auto sentOnce = [&](const std::string& filter) {
        int matches = 0;
        for (const auto& text : sent) matches += devsdktest::jqHolds(text, filter) ? 1 : 0;
        return matches == 1;
    };
    EXPECT_TRUE(sentOnce(R"(.method == "NetStorage.detachWriteInfo" and .object == 21 and .params.proc == .session)"));
    EXPECT_TRUE(sentOnce(R"(.method == "SCADA.alarmDetach" and .object == 22 and .params.proc == .session)"));
    for (const auto& s : subscriptions)
        EXPECT_TRUE(sentOnce(std::string(R"(. == (. | {id, session}) + {"method":"configManager.detach",)") +
                             R"("params":{"name":")" + s.name + R"(","proc":)" + std::to_string(s.proc) + "}}"))
            << s.name;
}
