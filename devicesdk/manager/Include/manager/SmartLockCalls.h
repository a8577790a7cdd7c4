// The smart lock calls of the control module, whose requests belong to the
// status family: it registers them when the SDK starts; until then they
// answer CLIENT_ERR_NOT_SUPPORTED. The records are the caller's smart lock structures.
#pragma once

struct SmartLockCalls {
    SmartLockCalls();
    int (*SetUserName)(long login, const void* in, void* out, int waitMs);
    int (*GetRegisterInfo)(long login, const void* in, void* out, int waitMs);
};

void SetSmartLockCalls(const SmartLockCalls& calls);
SmartLockCalls SmartLockCallsInUse();
