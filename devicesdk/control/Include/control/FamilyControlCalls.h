// The control operations whose requests belong to the peripheral and
// storage families (the access-control manager, attendance users, a
// channel's record state and a wireless peripheral's power): the exported
// interface registers them when the SDK starts; until then they answer
// CLIENT_ERR_NOT_SUPPORTED. The module checks the login, pointers and sizes first; the
// records are the caller's structures of those requests.
#pragma once

class CManager;

enum class AttendanceCall { AddUser, ModifyUser, DelUser, GetUser };

struct FamilyControlCalls {
    FamilyControlCalls();
    // One access-control manager operation (types 0 to 11): 0 or an SDK error.
    int (*AccessControlManager)(CManager& manager, long login, int type, const void* in, void* out, int waitMs);
    // One attendance user call: 0 or an SDK error.
    int (*Attendance)(CManager& manager, long login, AttendanceCall call, const void* in, void* out, int waitMs);
    // Whether a channel records, and a low-rate wireless peripheral's power,
    // over the matrix module's exchange: 0 or an SDK error.
    int (*RecordState)(CManager& manager, long login, const void* in, void* out, int waitMs);
    int (*LowRateWPANPower)(CManager& manager, long login, const void* in, void* out, int waitMs);
};

void SetFamilyControlCalls(const FamilyControlCalls& calls);
