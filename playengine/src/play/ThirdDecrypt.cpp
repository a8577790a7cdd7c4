#include "play/ThirdDecrypt.h"

#include <atomic>
#include <cstring>

#include "Logger.h"

namespace qxplay {

namespace {
struct HookEntry {
    ThirdDecryptHook hook;
    bool used;
};
HookEntry g_hooks[C3rdDecryptBase::HOOK_COUNT];
CSFMutex& HookMutex()
{
    static CSFMutex mutex;
    return mutex;
}
std::atomic<bool> g_hookInitDone{false};
}  // namespace

C3rdDecryptBase::C3rdDecryptBase()
{
    try {
        m_swap.resize(SWAP_BUFFER_BYTES);
    } catch (...) {
    }
}

C3rdDecryptBase::~C3rdDecryptBase()
{
    if (m_bHaveHook && m_hook.pfnClose) m_hook.pfnClose(m_handle);
    m_handle = nullptr;
}

int C3rdDecryptBase::Register3rdDecryptHook(ThirdDecryptHook* hook)
{
    if (hook == nullptr) return 0;
    CSFAutoMutexLock lock(HookMutex());
    for (auto& e : g_hooks)
        if (e.used && e.hook.nType == hook->nType) return 0;
    for (auto& e : g_hooks) {
        if (e.used) continue;
        e.hook = *hook;
        e.used = true;
        return 1;
    }
    return 0;
}

int C3rdDecryptBase::GetDecryptHookInfo(int type)
{
    CSFAutoMutexLock lock(HookMutex());
    for (auto& e : g_hooks) {
        if (e.used && e.hook.nType == type) {
            m_hook = e.hook;
            m_bHaveHook = true;
            return 1;
        }
    }
    return 0;
}

int C3rdDecryptBase::Decrypt(int type, unsigned char* data, unsigned int& length, unsigned int offset,
                             unsigned int encryptLen)
{
    if (data == nullptr || m_swap.empty()) return 0;
    if ((!m_bHaveHook || m_hook.nType != type) && !GetDecryptHookInfo(type)) {
        QXPLAY_LOG(2, "3rd Decrypt get type failed.");
        return 0;
    }
    // The encrypted stretch must lie inside the frame body.
    if (offset > length || encryptLen > length - offset) return 0;
    if (!g_hookInitDone.load() && m_hook.pfnInit) {
        m_hook.pfnInit();
        g_hookInitDone = true;
    }
    if (m_handle == nullptr && m_hook.pfnOpen) {
        m_handle = m_hook.pfnOpen();
        if (m_handle == nullptr) {
            QXPLAY_LOG(2, "3rd Decrypt Open Failed.");
            return 0;
        }
    }
    if (m_hook.pfnDecrypt == nullptr) return 0;
    unsigned int outLen = SWAP_BUFFER_BYTES;
    int ret = m_hook.pfnDecrypt(m_handle, data + offset, encryptLen, m_swap.data(), &outLen);
    if (ret < 1) {
        QXPLAY_LOG(2, "3rd Decrypt Failed. nRet:%d", ret);
        return 0;
    }
    QXPLAY_LOG(5, "3rd Decrypt. nRet:%d, nOutLen:%d", ret, static_cast<int>(outLen));
    if (outLen > encryptLen) return 0;
    std::memcpy(data + offset, m_swap.data(), outLen);
    std::memmove(data + offset + outLen, data + offset + encryptLen, length - offset - encryptLen);
    length -= encryptLen - outLen;
    return 1;
}

}  // namespace qxplay
