// A pool of ten equal blocks allocated up front and handed out without
// further allocation (playback and picture receive buffers).
#pragma once

#include "Platform/qxmutex.h"

enum tagAFX_MEMPOOL_TYPE { AFX_MEMPOOL_PLAYBACK = 1, AFX_MEMPOOL_PICTURE = 2 };

class CMemPool {
public:
    static const int kBlocks = 10;

    CMemPool() = default;
    ~CMemPool();
    CMemPool(const CMemPool&) = delete;
    CMemPool& operator=(const CMemPool&) = delete;

    bool InitPool(int blockSize);
    char* GetBlock();
    bool ReleaseBlock(char* block);
    // Frees the blocks when none is in use.
    bool UInitPool();
    int BlockSize() const { return m_nBlockSize; }
    bool InUse();

private:
    void freeBlocks();

    struct Slot {
        int size = 0;
        char* block = nullptr;
        int inUse = 0;
    };
    int m_nBlockSize = 0;
    Slot m_slots[kBlocks];
    QXMutex m_mutex;
};

// The pools of the SDK's manager, for code that holds no manager.
char* g_Manager_GetMemBlock(tagAFX_MEMPOOL_TYPE type);
char* g_Manager_GetMemBlock(tagAFX_MEMPOOL_TYPE type, int size);
int g_Manager_ReleaseBlock(tagAFX_MEMPOOL_TYPE type, char* block);
// Lets the device connection's picture and file channels collect their
// replies in blocks of these pools.
void RegisterDvrMemPools();
