// One file streamed to a burner's own "DevBurner" object, chunk by chunk,
// on its own thread. Its address is the upload handle.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Platform/osIndependent.h"
#include "storage/BurnStructs.h"

class CManager;
class afk_device_s;

struct st_BurnUpload_Info {
    afk_device_s* device = nullptr;
    fBurnFileUploadCallBack callback = nullptr;
    long user = 0;
    FILE* file = nullptr;
    uint32_t totalSize = 0;
    uint32_t sentSize = 0;
    unsigned int objectId = 0;
    unsigned int sessionId = 0;
    COSThread thread;
    COSEvent stopEvent;
    bool eventMade = false;
    CManager* manager = nullptr;
};

// Starts the record's stop event and thread; false when either fails.
bool StartBurnUpload(st_BurnUpload_Info& upload);
// Signals the stop event, waits for the thread and closes what it left.
void EndBurnUpload(st_BurnUpload_Info& upload);
