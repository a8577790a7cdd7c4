#include "qxdvr/dvrdevice/MemPoolCtrl.h"

#include <atomic>

namespace {

std::atomic<char* (*)(int, int*)> gTake{nullptr};
std::atomic<int (*)(int, char*)> gGive{nullptr};

} // namespace

void SetDvrMemPoolHooks(const afk_mem_pool_hooks& hooks)
{
    gTake = hooks.take;
    gGive = hooks.give;
}

int MemPoolTypeOfKind(int kind)
{
    // Snapshot files, pictures and synopsis objects use the picture pool.
    return kind == 21 || kind == 24 || kind == 32 ? 2 : 0;
}

QXMemPoolCtrl::QXMemPoolCtrl(char** slot, int* slotSize, int poolType)
    : m_pSlot(slot), m_pSlotSize(slotSize), m_nPoolType(poolType)
{
    if (!m_nPoolType || !m_pSlot || *m_pSlot) return;
    auto take = gTake.load();
    int size = 0;
    char* block = take ? take(m_nPoolType, &size) : nullptr;
    if (!block) {
        m_bFailed = true;
        return;
    }
    *m_pSlot = block;
    if (m_pSlotSize) *m_pSlotSize = size;
}

QXMemPoolCtrl::~QXMemPoolCtrl()
{
    if (m_bRelease) ReleaseMemBlock();
}

void QXMemPoolCtrl::ReleaseMemBlock()
{
    if (!m_nPoolType || !m_pSlot || !*m_pSlot) return;
    // A buffer of the opener's own is no pool's: it stays where it is.
    auto give = gGive.load();
    if (!give || !give(m_nPoolType, *m_pSlot)) return;
    *m_pSlot = nullptr;
    if (m_pSlotSize) *m_pSlotSize = 0;
}
