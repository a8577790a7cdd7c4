// The access-control manager, attendance users, record state and wireless
// power: the module checks login, pointers and sizes, and the families'
// requests (registered) do the rest. Also the device key, which goes to the
// login's device object alone.
#include <cstdint>
#include <cstring>

#include "RecordSize.h"
#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "control/FamilyControlCalls.h"
#include "manager/RegisteredCalls.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

int accessNotBuilt(CManager&, long, int, const void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int attendanceNotBuilt(CManager&, long, AttendanceCall, const void*, void*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int requestNotBuilt(CManager&, long, const void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

// Null pointers (logged with both, the output twice, as the texts want)
// and zero sizes, each with the operation's own text.
int refused(const void* in, const void* out, const char* nullText, const char* sizeText)
{
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), nullText, in, out, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (RecordSize(in) == 0 || RecordSize(out) == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE), sizeText, static_cast<int>(RecordSize(in)),
                static_cast<int>(RecordSize(out)));
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return 0;
}

// The refusals of the matrix-exchange requests.
int exchangeRefusal(const void* in, const void* out)
{
    return refused(in, out, "Parameter is null, pstInParam = %p, pstOutParam = %p",
                   "pstInParam->dwSize = %d, pstOutParam->dwSize = %d");
}

using AccessHandler = int (CDevControl::*)(long, const void*, void*, int);

struct AccessRow {
    int type;
    AccessHandler handler;
};

const AccessRow kAccessRows[] = {
    {0, &CDevControl::AccessControlManager_AddDevice},
    {1, &CDevControl::AccessControlManager_ModifyDevice},
    {2, &CDevControl::AccessControlManager_RemoveDevice},
    {3, &CDevControl::AccessControlManager_GetSubInfo},
    {4, &CDevControl::AccessControlManager_GetSubState},
    {5, &CDevControl::AccessControlManager_SetRepeatEnterRoute},
    {6, &CDevControl::AccessControlManager_GetRepeatEnterRoute},
    {7, &CDevControl::AccessControlManager_SetABLockRoute},
    {8, &CDevControl::AccessControlManager_GetABLockRoute},
    {9, &CDevControl::AccessControlManager_GetLogStatus},
    {10, &CDevControl::AccessControlManager_SyncOfflineLog},
    {11, &CDevControl::AccessControlManager_SyncSubControllerTime},
};

int accessRow(CManager& manager, long login, int type, const void* in, void* out, int waitMs)
{
    if (login == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "login handle invalid, lLoginID = %ld",
                login);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (const int code = refused(in, out, "pInParam is %p, pOutParam is %p = %p",
                                 "pInParam.dwsize = %d, pOutParam.dwsize = %d"))
        return code;
    return RegisteredSlot<FamilyControlCalls>().Get().AccessControlManager(manager, login, type, in, out, waitMs);
}

// The texts an attendance call logs for its null and size refusals.
struct AttendanceTexts {
    const char* null;
    const char* size;
};

const AttendanceTexts kAttendanceTexts[] = {
    {"Parameter is null, pstuInAddUser = %p, pstuOutAddUser = %p",
     "pstuInAddUser->dwSize = %d, pstuOutAddUser->dwSize = %d"},
    {"Parameter is null, pstuInModifyUser = %p, pstuOutModifyUser = %p",
     "pstuInModifyUser->dwSize = %d, pstuOutModifyUser->dwSize = %d"},
    {"Parameter is null, pstuInDelUser = %p, pstuOutDelUser = %p",
     "pstuInDelUser->dwSize = %d, pstuOutDelUser->dwSize = %d"},
    {"Parameter is null, pstuInGetUser = %p, pstuOutGetUser = %p",
     "pstuInGetUser->dwSize = %d, pstuOutGetUser->dwSize = %d"},
};

int attendance(CManager& manager, long login, AttendanceCall call, const void* in, void* out, int waitMs)
{
    const AttendanceTexts& texts = kAttendanceTexts[static_cast<int>(call)];
    if (const int code = refused(in, out, texts.null, texts.size)) return code;
    return RegisteredSlot<FamilyControlCalls>().Get().Attendance(manager, login, call, in, out, waitMs);
}

const size_t kKeyCharsMax = 127;

} // namespace

FamilyControlCalls::FamilyControlCalls()
    : AccessControlManager(accessNotBuilt), Attendance(attendanceNotBuilt), RecordState(requestNotBuilt),
      LowRateWPANPower(requestNotBuilt)
{
}

void SetFamilyControlCalls(const FamilyControlCalls& calls) { RegisteredSlot<FamilyControlCalls>().Set(calls); }

int CDevControl::OperateAccessControlManager(long lLoginID, int emType, const void* pInParam, void* pOutParam,
                                             int nWaitTime)
{
    if (lLoginID == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "login handle invalid, lLoginID = %ld",
                lLoginID);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    for (const AccessRow& row : kAccessRows)
        if (row.type == emType) return (this->*row.handler)(lLoginID, pInParam, pOutParam, nWaitTime);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

#define ACCESS_CONTROL_MANAGER_ROW(name, type)                                                                  \
    int CDevControl::AccessControlManager_##name(long lLoginID, const void* pInParam, void* pOutParam,           \
                                                 int nWaitTime)                                                  \
    {                                                                                                            \
        return accessRow(*m_pManager, lLoginID, type, pInParam, pOutParam, nWaitTime);                           \
    }

ACCESS_CONTROL_MANAGER_ROW(AddDevice, 0)
ACCESS_CONTROL_MANAGER_ROW(ModifyDevice, 1)
ACCESS_CONTROL_MANAGER_ROW(RemoveDevice, 2)
ACCESS_CONTROL_MANAGER_ROW(GetSubInfo, 3)
ACCESS_CONTROL_MANAGER_ROW(GetSubState, 4)
ACCESS_CONTROL_MANAGER_ROW(SetRepeatEnterRoute, 5)
ACCESS_CONTROL_MANAGER_ROW(GetRepeatEnterRoute, 6)
ACCESS_CONTROL_MANAGER_ROW(SetABLockRoute, 7)
ACCESS_CONTROL_MANAGER_ROW(GetABLockRoute, 8)
ACCESS_CONTROL_MANAGER_ROW(GetLogStatus, 9)
ACCESS_CONTROL_MANAGER_ROW(SyncOfflineLog, 10)
ACCESS_CONTROL_MANAGER_ROW(SyncSubControllerTime, 11)

#undef ACCESS_CONTROL_MANAGER_ROW

int CDevControl::Attendance_AddUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attendance(*m_pManager, lLoginID, AttendanceCall::AddUser, pInParam, pOutParam, nWaitTime);
}

int CDevControl::Attendance_ModifyUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attendance(*m_pManager, lLoginID, AttendanceCall::ModifyUser, pInParam, pOutParam, nWaitTime);
}

int CDevControl::Attendance_DelUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attendance(*m_pManager, lLoginID, AttendanceCall::DelUser, pInParam, pOutParam, nWaitTime);
}

int CDevControl::Attendance_GetUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attendance(*m_pManager, lLoginID, AttendanceCall::GetUser, pInParam, pOutParam, nWaitTime);
}

int CDevControl::GetRecordState(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    const int refused = exchangeRefusal(pstInParam, pstOutParam);
    return refused ? refused : RegisteredSlot<FamilyControlCalls>().Get().RecordState(*m_pManager, lLoginID, pstInParam, pstOutParam, nWaitTime);
}

int CDevControl::SetLowRateWPANPower(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    const int refused = exchangeRefusal(pstInParam, pstOutParam);
    return refused ? refused
                   : RegisteredSlot<FamilyControlCalls>().Get().LowRateWPANPower(*m_pManager, lLoginID, pstInParam, pstOutParam, nWaitTime);
}

int CDevControl::SetDeviceUkey(long lLoginID, const void* pstInParam, void* pstOutParam, int)
{
    if (!pstInParam || !pstOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "param is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const uint32_t size = RecordSize(pstInParam);
    if (size == 0 || RecordSize(pstOutParam) == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE), "dwSize is 0");
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    // The key text after the size field, read no further than the caller's
    // size covers; the copy is wiped once handed over.
    char key[kKeyCharsMax + 1] = {};
    const size_t readable = size > sizeof(uint32_t) ? size - sizeof(uint32_t) : 0;
    const char* text = static_cast<const char*>(pstInParam) + sizeof(uint32_t);
    memcpy(key, text, strnlen(text, readable < kKeyCharsMax ? readable : kKeyCharsMax));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (device && device->set_info) device->set_info(device, 102, key);
    explicit_bzero(key, sizeof key);
    return 0;
}
