#include "play/ThirdDecrypt.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "Logger.h"

namespace qxplay {

C3rdDecryptBase::ThirdDecryptHookList_ C3rdDecryptBase::s3rdDecryHookList_[C3rdDecryptBase::HOOK_COUNT] = {};
CSFMutex* const C3rdDecryptBase::sMutex_ = new CSFMutex;
std::atomic<bool> C3rdDecryptBase::sbInit_{false};

namespace {
// Serialises the first decryptions of several ports so that the hook's init
// runs exactly once, before any of them decrypts.
std::mutex& HookInitMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
}  // namespace

void C3rdDecryptBase::RunHookInitOnce(int (*init)())
{
    if (init == nullptr || sbInit_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(HookInitMutex());
    if (sbInit_.load(std::memory_order_relaxed)) return;
    init();  // its answer is not looked at, nor is it tried again
    sbInit_.store(true, std::memory_order_release);
}

C3rdDecryptBase::C3rdDecryptBase() : m_swap(SWAP_BUFFER_BYTES) {}

C3rdDecryptBase::~C3rdDecryptBase() { CloseHandle(); }

void C3rdDecryptBase::CloseHandle()
{
    if (m_bHaveHook && m_hook.pfnClose) m_hook.pfnClose(m_handle);
    m_handle = nullptr;
}

int C3rdDecryptBase::Register3rdDecryptHook(ThirdDecryptHook* hook)
{
    if (hook == nullptr) return 0;
    CSFAutoMutexLock lock(*sMutex_);
    ThirdDecryptHookList_* free = nullptr;
    for (auto& e : s3rdDecryHookList_) {
        if (e.bUsed && e.hook.nType == hook->nType) return 0;
        if (!e.bUsed && free == nullptr) free = &e;
    }
    if (free == nullptr) return 0;
    free->hook = *hook;
    free->bUsed = true;
    return 1;
}

int C3rdDecryptBase::GetDecryptHookInfo(int type)
{
    ThirdDecryptHook found{};
    {
        CSFAutoMutexLock lock(*sMutex_);
        const ThirdDecryptHookList_* entry = nullptr;
        for (const auto& e : s3rdDecryHookList_) {
            if (e.bUsed && e.hook.nType == type) {
                entry = &e;
                break;
            }
        }
        if (entry == nullptr) return 0;
        found = entry->hook;
    }
    // A handle belongs to the hook that opened it: a port whose frames change
    // to another type closes it there and opens one with the new hook.
    if (m_bHaveHook && m_hook.nType != type) CloseHandle();
    m_hook = found;
    m_bHaveHook = true;
    return 1;
}

int C3rdDecryptBase::Decrypt(int type, unsigned char* data, unsigned int& length, unsigned int offset,
                             unsigned int encryptLen)
{
    if (data == nullptr) return 0;
    if ((!m_bHaveHook || m_hook.nType != type) && !GetDecryptHookInfo(type)) {
        QXPLAY_LOG(2, "3rd Decrypt get type failed.");
        return 0;
    }
    // The encrypted region must lie inside the frame body.
    if (offset > length || encryptLen > length - offset) {
        QXPLAY_LOG(2, "3rd Decrypt region outside the frame. offset:%u, nEncryptLen:%u, length:%u", offset,
                   encryptLen, length);
        return 0;
    }
    RunHookInitOnce(m_hook.pfnInit);
    if (m_handle == nullptr && m_hook.pfnOpen) {
        m_handle = m_hook.pfnOpen();
        if (m_handle == nullptr) {
            QXPLAY_LOG(2, "3rd Decrypt Open Failed.");
            return 0;
        }
    }
    if (m_hook.pfnDecrypt == nullptr) {
        QXPLAY_LOG(2, "3rd Decrypt Failed. The hook of type %d cannot decrypt.", type);
        return 0;
    }
    unsigned int outLen = SWAP_BUFFER_BYTES;
    int ret = m_hook.pfnDecrypt(m_handle, data + offset, encryptLen, m_swap.data(), &outLen);
    if (ret < 1) {
        QXPLAY_LOG(2, "3rd Decrypt Failed. nRet:%d", ret);
        return 0;
    }
    QXPLAY_LOG(5, "3rd Decrypt. nRet:%d, nOutLen:%d", ret, static_cast<int>(outLen));
    // Plain text longer than the cipher text would not fit in the frame.
    if (outLen > encryptLen || outLen > SWAP_BUFFER_BYTES) {
        QXPLAY_LOG(2, "3rd Decrypt Failed. nOutLen:%u, nEncryptLen:%u", outLen, encryptLen);
        return 0;
    }
    std::memcpy(data + offset, m_swap.data(), outLen);
    std::memmove(data + offset + outLen, data + offset + encryptLen, length - offset - encryptLen);
    length -= encryptLen - outLen;
    return 1;
}

}  // namespace qxplay
