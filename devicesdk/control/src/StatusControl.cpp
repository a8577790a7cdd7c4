// The course-recording, 360-degree camera and power sequencer operations,
// carried out by the status family through its registered calls.
#include <cstdint>

#include "control/DevControl.h"
#include "manager/RegisteredCalls.h"
#include "manager/StatusControlCalls.h"
#include "manager/Manager.h"

namespace {

int courseNotBuilt(CManager&, long, CourseCall, const void*, void*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int powerNotBuilt(CManager&, long, int, const void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int armNotBuilt(CManager&, long, const void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

uint32_t sizeOf(const void* record) { return *static_cast<const uint32_t*>(record); }

} // namespace

StatusControlCalls::StatusControlCalls()
    : Course(courseNotBuilt), SequencePower(powerNotBuilt), SubsystemArmMode(armNotBuilt)
{
}

void SetStatusControlCalls(const StatusControlCalls& calls) { RegisteredSlot<StatusControlCalls>().Set(calls); }

int CDevControl::course(long lLoginID, CourseCall call, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return RegisteredSlot<StatusControlCalls>().Get().Course(*m_pManager, lLoginID, call, pInParam, pOutParam, nWaitTime);
}

int CDevControl::SetCourseRecordMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return course(lLoginID, CourseCall::SetRecordMode, pInParam, pOutParam, nWaitTime);
}

int CDevControl::GetCourseRecordMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return course(lLoginID, CourseCall::GetRecordMode, pInParam, pOutParam, nWaitTime);
}

int CDevControl::GetRealPreviewChannel(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return course(lLoginID, CourseCall::GetRealPreviewChannel, pInParam, pOutParam, nWaitTime);
}

int CDevControl::GetDefaultRealChannel(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return course(lLoginID, CourseCall::GetDefaultRealChannel, pInParam, pOutParam, nWaitTime);
}

int CDevControl::SetTorvane360MediaMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return course(lLoginID, CourseCall::SetTorvane360Mode, pInParam, pOutParam, nWaitTime);
}

int CDevControl::ControlSequencePower(long lLoginID, int type, const void* param, int waitTime)
{
    return RegisteredSlot<StatusControlCalls>().Get().SequencePower(*m_pManager, lLoginID, type, param, waitTime);
}

int CDevControl::SetSubsystemArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    // Every failure, the device's refusal too, leaves its code as the last error.
    int refused = 0;
    if (!lLoginID) refused = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    else if (!pInParam || !pOutParam) refused = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    else if (!sizeOf(pInParam) || !sizeOf(pOutParam)) refused = static_cast<int>(CLIENT_ERR_BAD_SIZE);
    const int result =
        refused ? refused : RegisteredSlot<StatusControlCalls>().Get().SubsystemArmMode(*m_pManager, lLoginID, pInParam, pOutParam, nWaitTime);
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result >= 0 ? 1 : 0;
}
