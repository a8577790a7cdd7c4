// Atmosphere data, laser distances and a PTZ peripheral's laser and image
// stabilisation, each one request of device control.
#include "control/DevControl.h"

#include "LoginVariants.h"
#include "Modules.h"

using apiframe::AsBool;

namespace {

// The peripheral switches: TRUE, or FALSE with the module's code kept.
template <class In, class Out, class Op>
BOOL peripheral(const apiframe::Call& call, LLONG login, const In* in, Out* out, int wait, Op op)
{
    return variant::OnRefusedLogin<AsBool>(call, login, [&] { return (apimodules::Control().*op)(login, in, out, wait); });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_GetAtomsphData(LLONG lLoginID, const tagNET_IN_GET_ATOMSPHDATA* pInBuf,
                                          tagNET_OUT_GET_ATOMSPHDATA* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetAtomsphData. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return peripheral(API_CALL("CLIENT_GetAtomsphData"), lLoginID, pInBuf, pOutBuf, nWaitTime,
                      &CDevControl::GetAtomsphData);
}

CLIENT_SDK_API BOOL CLIENT_GetLaserDistance(LLONG lLoginID, const tagNET_IN_GET_LASER_DISTANCE* pInBuf,
                                            tagNET_OUT_GET_LASER_DISTANCE* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetLaserDistance. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_GetLaserDistance"), lLoginID, variant::Refusal::WithLeave, [&] {
        return apimodules::Control().GetLaserDistMeasure(lLoginID, pInBuf, pOutBuf, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StartLaser(LLONG lLoginID, const tagLASER_IN_INFO* pLaserDataIn,
                                      tagLaser_OUT_INFO* pLaserDataOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartLaser. [lLoginID=%ld, pLaserDataIn=%p, pLaserDataOut=%p, nWaitTime=%d.]", lLoginID,
              pLaserDataIn, pLaserDataOut, nWaitTime);
    return peripheral(API_CALL("CLIENT_StartLaser"), lLoginID, pLaserDataIn, pLaserDataOut, nWaitTime,
                      &CDevControl::LaserStart);
}

CLIENT_SDK_API BOOL CLIENT_StopLaser(LLONG lLoginID, const tagLASER_IN_INFO* pLaserDataIn,
                                     tagLaser_OUT_INFO* pLaserDataOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StopLaser. [lLoginID=%ld, pLaserDataIn=%p, pLaserDataOut=%p, nWaitTime=%d.]", lLoginID,
              pLaserDataIn, pLaserDataOut, nWaitTime);
    return peripheral(API_CALL("CLIENT_StopLaser"), lLoginID, pLaserDataIn, pLaserDataOut, nWaitTime,
                      &CDevControl::LaserStop);
}

CLIENT_SDK_API BOOL CLIENT_StartEIS(LLONG lLoginID, const tagEIS_IN_INFO* pEISDataIn, tagEIS_OUT_INFO* pEISDataOut,
                                    int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartEIS. [lLoginID=%ld, pEISDataIn=%p, pEISDataOut=%p, nWaitTime=%d.]", lLoginID,
              pEISDataIn, pEISDataOut, nWaitTime);
    return peripheral(API_CALL("CLIENT_StartEIS"), lLoginID, pEISDataIn, pEISDataOut, nWaitTime,
                      &CDevControl::EISStart);
}

CLIENT_SDK_API BOOL CLIENT_StopEIS(LLONG lLoginID, const tagEIS_IN_INFO* pEISDataIn, tagEIS_OUT_INFO* pEISDataOut,
                                   int nWaitTime)
{
    API_ENTER("Enter CLIENT_StopEIS. [lLoginID=%ld, pEISDataIn=%p, pEISDataOut=%p, nWaitTime=%d.]", lLoginID,
              pEISDataIn, pEISDataOut, nWaitTime);
    return peripheral(API_CALL("CLIENT_StopEIS"), lLoginID, pEISDataIn, pEISDataOut, nWaitTime,
                      &CDevControl::EISStop);
}
