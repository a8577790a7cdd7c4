#pragma once
// Plug-in decryption of frames whose encryption type is 4 or above: one hook
// per type in a process-wide table of 8.
#include <vector>

#include "SFPlatform.h"

extern "C" {
typedef struct ThirdDecryptHook {
    int nType;
    int (*pfnInit)();
    int (*pfnDeInit)();
    void* (*pfnOpen)();
    int (*pfnDecrypt)(void* handle, unsigned char* in, unsigned int inLen, unsigned char* out, unsigned int* outLen);
    int (*pfnClose)(void* handle);
} ThirdDecryptHook;
}

namespace qxplay {

class C3rdDecryptBase {
public:
    enum { HOOK_COUNT = 8, SWAP_BUFFER_BYTES = 0x80000 };
    C3rdDecryptBase();
    virtual ~C3rdDecryptBase();
    C3rdDecryptBase(const C3rdDecryptBase&) = delete;
    C3rdDecryptBase& operator=(const C3rdDecryptBase&) = delete;

    static int Register3rdDecryptHook(ThirdDecryptHook* hook);
    int GetDecryptHookInfo(int type);
    // 1 decrypted (length updated), 0 failed.
    int Decrypt(int type, unsigned char* data, unsigned int& length, unsigned int offset, unsigned int encryptLen);

private:
    ThirdDecryptHook m_hook{};
    bool m_bHaveHook = false;
    std::vector<unsigned char> m_swap;
    void* m_handle = nullptr;
};

}  // namespace qxplay
