// The matrix operations that lower layers call (the alarm reset, the split
// tour configuration, the composite-channel state) are carried out by the
// matrix family, which this layer cannot see: the family registers them when
// the SDK starts; until then each answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

class CMatrixFunMdl;

struct MatrixHooks {
    MatrixHooks();
    // Set by the family: callers that make objects before these calls ask it first.
    bool bInstalled = false;
    int (*EventReset)(CMatrixFunMdl& module, long login, unsigned int alarmType, int channel, int waitMs);
    int (*SplitEnableTour)(CMatrixFunMdl& module, long login, int channel, unsigned int enable, unsigned int object,
                           int waitMs);
    // `started` picks "split.isTourStarted" over "split.isTourEnabled".
    int (*SplitTourFlag)(CMatrixFunMdl& module, long login, int channel, bool started, unsigned int& flag,
                         unsigned int object, int waitMs);
    int (*QueryCompositeChannels)(CMatrixFunMdl& module, long login, char* buffer, int length, int* returned,
                                  int waitMs);
    // Wipes what the family caches across devices (the SDK's stop); nothing until installed.
    void (*ClearCaches)();
};

void SetMatrixHooks(const MatrixHooks& hooks);
MatrixHooks MatrixHooksInUse();
