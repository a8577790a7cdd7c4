#include <mutex>

#include "configex/FileTransferTypes.h"

namespace {

long noStart(CManager&, long, const char*, int, const char*, int, fTransFileCallBack, long, int) { return 0; }
int noTask(CManager&, long, long& transferId)
{
    transferId = 0;
    return -1;
}
void noRemove(CManager&, long) {}

std::mutex g_lock;
BackupFileTasks& slot()
{
    static BackupFileTasks tasks;
    return tasks;
}

} // namespace

BackupFileTasks::BackupFileTasks() : Start(noStart), TransferId(noTask), Remove(noRemove) {}

void SetBackupFileTasks(const BackupFileTasks& tasks)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = tasks;
}

BackupFileTasks BackupFileTasksInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}
