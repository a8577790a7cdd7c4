#include "configex/FileTransferTypes.h"
#include "manager/RegisteredCalls.h"

namespace {

long noStart(CManager&, long, const char*, int, const char*, int, fTransFileCallBack, long, int) { return 0; }
int noTask(CManager&, long, long& transferId)
{
    transferId = 0;
    return -1;
}
void noRemove(CManager&, long) {}

} // namespace

BackupFileTasks::BackupFileTasks() : Start(noStart), TransferId(noTask), Remove(noRemove) {}

void SetBackupFileTasks(const BackupFileTasks& tasks)
{
    RegisteredSlot<BackupFileTasks>().Set(tasks);
}

BackupFileTasks BackupFileTasksInUse()
{
    return RegisteredSlot<BackupFileTasks>().Get();
}
