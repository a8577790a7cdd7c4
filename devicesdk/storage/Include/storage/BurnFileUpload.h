// One file sent to a burn session: the open local file, the thread that
// streams it chunk by chunk, and the caller's progress callback. The upload
// handle is the record's address.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "Platform/osIndependent.h"
#include "storage/BurnStructs.h"

class CManager;
class afk_device_s;

class CBurnFileUploadInfo {
public:
    // The chunk each "BurnerSession.fileUpload" carries at most.
    static const unsigned int kChunkBytes = 30720;
    static const int kChunkWaitMs = 10000;

    CBurnFileUploadInfo(CManager* manager, afk_device_s* device, unsigned int objectId);
    ~CBurnFileUploadInfo();
    CBurnFileUploadInfo(const CBurnFileUploadInfo&) = delete;
    CBurnFileUploadInfo& operator=(const CBurnFileUploadInfo&) = delete;

    // False for a null path, a file already open or one that cannot be opened.
    bool OpenFile(const char* path);
    // Starts the thread once; false when it was started before or cannot start.
    bool StartUpload();
    // Signals the thread and waits for it to end.
    void StopUpload();
    // Whether the calling thread is this upload's own (its callback).
    bool IsUploadThread() const;

    static unsigned int BurnUploadThreadProc(void* argument);

    unsigned int objectId;
    afk_device_s* device;
    FILE* file = nullptr;
    int64_t fileSize = 0;
    fBurnFileUploadCallBack callback = nullptr;
    long user = 0;

private:
    void run();

    COSThread m_thread;
    COSEvent m_stopEvent;
    bool m_bThreadCreated = false;
    std::atomic<unsigned long> m_threadId{0};
    CManager* m_pManager;
};
