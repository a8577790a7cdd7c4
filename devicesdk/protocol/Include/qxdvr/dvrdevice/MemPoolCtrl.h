// A block of the manager's memory pools over a JSON channel's reply buffer:
// the channel kinds that receive pictures and files collect their replies in
// a pooled block instead of a buffer of their opener's, and give it back once
// a reply is complete.
#pragma once

// The manager's pools as the device connection reaches them: a block of the
// given pool type (null when there is none) with its size, and its return
// (nonzero when a pool took the block back).
struct afk_mem_pool_hooks {
    char* (*take)(int poolType, int* blockSize);
    int (*give)(int poolType, char* block);
};
// Set by the manager when it starts; without it no pooled kind gets a block.
void SetDvrMemPoolHooks(const afk_mem_pool_hooks& hooks);

// The pool a channel kind collects its replies in, 0 for none.
int MemPoolTypeOfKind(int kind);

class QXMemPoolCtrl {
public:
    // Takes a block into an empty slot of a pooled kind; Failed() tells when
    // the pool gave none.
    QXMemPoolCtrl(char** slot, int* slotSize, int poolType);
    // Gives the block back unless Keep() was called.
    ~QXMemPoolCtrl();
    QXMemPoolCtrl(const QXMemPoolCtrl&) = delete;
    QXMemPoolCtrl& operator=(const QXMemPoolCtrl&) = delete;

    bool Failed() const { return m_bFailed; }
    void Keep() { m_bRelease = false; }
    // Gives the slot's block back and empties the slot; a buffer no pool
    // knows stays.
    void ReleaseMemBlock();

private:
    char** m_pSlot;
    int* m_pSlotSize;
    int m_nPoolType;
    bool m_bRelease = true;
    bool m_bFailed = false;
};
