// Record backup and restore against the stand-in device: the session, the
// tasks sent and the task list read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "media/record/RecBakRestoreMdl.h"

namespace {

using devsdktest::jqTrue;

const char* kTasks = R"({"result":true,"params":{"tasks":[
    {"Id":3000000000,"Device":"cam-1","Channel":2,"StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 09:00:00","State":"Running"},
    {"Device":"cam-2","Channel":0,"StartTime":"2026-12-16 00:00:00","EndTime":"2026-12-16 01:00:00","State":"running"},
    {"Device":"cam-3","Channel":1,"StartTime":"2026-12-15 00:00:00","EndTime":"2026-12-15 01:00:00","State":"Finished"}]}})";

struct Restore {
    explicit Restore(bool stopAccepted = true)
    {
        device = mgrtest::loginOverFake(g_Manager, fake);
        script.offer({"recordBackupRestore.start", "recordBackupRestore.stop", "recordBackupRestore.addTask",
                      "recordBackupRestore.removeTask", "recordBackupRestore.getTaskInfoAll"});
        for (const char* method : {"start", "addTask", "removeTask"})
            script.answerJson(std::string("recordBackupRestore.") + method, R"({"result":true,"params":null})");
        if (stopAccepted) script.answerJson("recordBackupRestore.stop", R"({"result":true,"params":null})");
        script.answerJson("recordBackupRestore.getTaskInfoAll", kTasks);
        script.start();
    }
    ~Restore() { g_Manager.Uninit(); }
    long login() const { return reinterpret_cast<long>(device); }
    std::string last() const
    {
        const auto sent = script.jsonRequests();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->find("listMethod") == std::string::npos) return *it;
        return std::string();
    }

    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
    CRecBakRestoreMdl module{&g_Manager};
};

TEST(BackupRestore, SessionTasksAndTheirStates)
{
    Restore r;
    ASSERT_NE(nullptr, r.device);
    const long handle = r.module.Start(r.login());
    ASSERT_NE(0, handle);
    // The service has no instance, yet every text names object 0.
    EXPECT_TRUE(jqTrue(r.last(), R"(.method == "recordBackupRestore.start" and .object == 0 and .params == null and
        .id % 256 == 43)")) << r.last();

    int channels[] = {2, 5};
    tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK add{sizeof add, "cam-1", channels, 2, {2026, 12, 17, 8, 0, 0},
                                               {2026, 12, 17, 9, 0, 0}};
    EXPECT_EQ(0, r.module.AddTask(handle, &add, 3000));
    EXPECT_TRUE(jqTrue(r.last(), R"(.method == "recordBackupRestore.addTask" and .object == 0 and .params.task ==
        {"Device":"cam-1","Channels":[2,5],"StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 09:00:00"})"))
        << r.last();

    uint32_t ids[] = {7, 3000000000u};
    tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK remove{sizeof remove, ids, 2};
    EXPECT_EQ(0, r.module.RemoveTask(handle, &remove, 3000));
    EXPECT_TRUE(jqTrue(r.last(), R"(.object == 0 and .params == {"tasks":[7,3000000000]})")) << r.last();

    // Room for two of the three tasks the device reports.
    std::vector<tagQX_RECORD_BACKUP_RESTORE_TASK> tasks(2);
    tasks[0].dwSize = sizeof tasks[0];
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK out{sizeof out, tasks.data(), 2, 0};
    EXPECT_EQ(0, r.module.GetTasks(handle, nullptr, &out, 3000));
    ASSERT_EQ(2, out.nReturnCount);
    EXPECT_EQ(3000000000u, tasks[0].nTaskID);
    EXPECT_STREQ("cam-1", tasks[0].szDeviceID);
    EXPECT_EQ(2, tasks[0].nChannelID);
    EXPECT_EQ(9u, tasks[0].stuEndTime.dwHour);
    EXPECT_EQ(1, tasks[0].nState);
    EXPECT_STREQ("cam-2", tasks[1].szDeviceID);
    EXPECT_EQ(0, tasks[1].nState) << "state names are compared exactly";

    EXPECT_EQ(0, r.module.Stop(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), r.module.Stop(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), r.module.AddTask(handle, &add, 3000));
}

TEST(BackupRestore, RefusalsAndAKeptSession)
{
    Restore r(false);
    ASSERT_NE(nullptr, r.device);
    EXPECT_EQ(0, r.module.Start(12345));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    const long handle = r.module.Start(r.login());
    ASSERT_NE(0, handle);
    const size_t before = r.script.jsonRequests().size();
    int channels[] = {1};
    const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK adds[] = {
        {sizeof adds[0], "", channels, 1, {}, {}},
        {sizeof adds[0], "cam", nullptr, 1, {}, {}},
        {sizeof adds[0], "cam", channels, 0, {}, {}},
    };
    for (const auto& add : adds) EXPECT_EQ(static_cast<int>(0x80000007), r.module.AddTask(handle, &add, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), r.module.AddTask(handle, nullptr, 3000));
    tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK none{sizeof none, nullptr, 1};
    EXPECT_EQ(static_cast<int>(0x80000007), r.module.RemoveTask(handle, &none, 3000));
    tagQX_RECORD_BACKUP_RESTORE_TASK task{};
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK unsized{sizeof unsized, &task, 1, 0};
    EXPECT_EQ(static_cast<int>(0x800001A7), r.module.GetTasks(handle, nullptr, &unsized, 3000));
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK noRoom{sizeof noRoom, &task, 0, 0};
    EXPECT_EQ(static_cast<int>(0x80000007), r.module.GetTasks(handle, nullptr, &noRoom, 3000));
    EXPECT_EQ(before, r.script.jsonRequests().size()) << "refusals send nothing";

    // The device refuses the stop: the session stays, until the device goes.
    EXPECT_GT(0, r.module.Stop(handle));
    uint32_t id = 1;
    tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK remove{sizeof remove, &id, 1};
    EXPECT_EQ(0, r.module.RemoveTask(handle, &remove, 3000));
    r.module.CloseChannelOfDevice(r.device);
    EXPECT_EQ(static_cast<int>(0x80000004), r.module.RemoveTask(handle, &remove, 3000));
}

} // namespace
