#pragma once
// Plug-in decryption of frames whose encryption type is 4 or above: one hook
// per type in a process-wide table of 8.
#include <atomic>
#include <vector>

#include "SFPlatform.h"
#include "play/PlayApi.h"

namespace qxplay {

class C3rdDecryptBase {
public:
    enum { HOOK_COUNT = 8, SWAP_BUFFER_BYTES = 0x80000 };
    // Throws std::bad_alloc when the work buffer cannot be had: a decryptor
    // without it is of no use.
    C3rdDecryptBase();
    virtual ~C3rdDecryptBase();
    C3rdDecryptBase(const C3rdDecryptBase&) = delete;
    C3rdDecryptBase& operator=(const C3rdDecryptBase&) = delete;

    // 1 added; 0 for a null record, a type already registered or a full table.
    static int Register3rdDecryptHook(ThirdDecryptHook* hook);
    // 1 when the hook of that type became the current hook.
    int GetDecryptHookInfo(int type);
    // Decrypts encryptLen bytes at offset in place and closes the gap when the
    // plain text is shorter. 1 decrypted (length updated), 0 failed (data as it was).
    int Decrypt(int type, unsigned char* data, unsigned int& length, unsigned int offset, unsigned int encryptLen);

private:
    struct ThirdDecryptHookList_ {
        ThirdDecryptHook hook;
        bool bUsed;
    };
    // The process-wide table, zeroed and free at load; entries are only added.
    static ThirdDecryptHookList_ s3rdDecryHookList_[HOOK_COUNT];
    static CSFMutex* const sMutex_;  // never destroyed: graphs deleted at exit still close handles
    static std::atomic<bool> sbInit_;  // a hook's init has run in this process

    static void RunHookInitOnce(int (*init)());
    void CloseHandle();

    ThirdDecryptHook m_hook{};
    bool m_bHaveHook = false;
    std::vector<unsigned char> m_swap;
    void* m_handle = nullptr;
};

}  // namespace qxplay
