// The JSON forms of the record backup-and-restore requests and of the task
// list reply.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "media/record/RecBakRestoreMdl.h"

// Where the task list reply goes: up to `nCapacity` records.
struct RecBakRestoreTasks {
    tagQX_RECORD_BACKUP_RESTORE_TASK* pTasks;
    int nCapacity;
    int nCount;
};

bool serialize(const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK& in, DuzADE::Json::Value& params);
bool serialize(const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, RecBakRestoreTasks& out);
