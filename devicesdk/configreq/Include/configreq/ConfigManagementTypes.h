// The caller's records of the configuration management requests: the change
// subscription and the two restores.
#pragma once

#include <cstdint>

// Called with each change notification of the watched configuration.
typedef void (*fConfigChangeCallBack)(long lAttachHandle, const char* szName, const char* szBuffer, int nBufferSize,
                                      void* dwUser);

struct tagNET_IN_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize; // 32
    const char* szName;
    fConfigChangeCallBack cbNotify;
    void* dwUser;
};
static_assert(sizeof(tagNET_IN_ATTACH_CONFIGCHANNGE) == 32, "the subscription record");

// Configuration names separated by "&&".
struct tagNET_CTRL_RESTORE_DEFAULT {
    uint32_t dwSize; // 16
    const char* szCfgNames;
};
struct tagNET_CTRL_RESTORE_EXCEPT {
    uint32_t dwSize; // 132
    char szCfgNames[128];
};
static_assert(sizeof(tagNET_CTRL_RESTORE_DEFAULT) == 16 && sizeof(tagNET_CTRL_RESTORE_EXCEPT) == 132,
              "the restore records");
