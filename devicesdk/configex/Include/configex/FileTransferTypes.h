// The callers' records of the file transfers to and from a device and the
// storage family's backup-file tasks the transfers of type 44 run on.
#pragma once

#include <cstdint>

#include "configex/ConfigExRecords.h"
#include "devicesdk/FilesSdk.h"

class CManager;

static_assert(sizeof(QXDEV_LOAD_BLACKWHITE_LIST_INFO) == 368, "the caller's list download");

// The storage family's task thread, registered when the SDK starts; until
// then no task is made.
struct BackupFileTasks {
    BackupFileTasks();
    // A task sending the local file to the device's passive connection at
    // address:port, reporting through `callback`: its handle, 0 when none
    // could be made.
    long (*Start)(CManager& manager, long transferId, const char* path, int fileSize, const char* address, int port,
                  fTransFileCallBack callback, long user, int waitMs);
    // 1 with the task's transfer id, -1 for a task the thread does not know.
    int (*TransferId)(CManager& manager, long task, long& transferId);
    void (*Remove)(CManager& manager, long task);
};

void SetBackupFileTasks(const BackupFileTasks& tasks);
BackupFileTasks BackupFileTasksInUse();
