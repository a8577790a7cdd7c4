// The decoder module's TV outputs, layouts, screens, tour combinations and
// tours, and playback on a TV. Logins of the bridge are not routed to it:
// they fail the manager's check.
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/DecoderTypes.h"
#include "manager/ResponseItem.h"

#include "ExportFrame.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

template <class Form, class Op>
typename Form::Result decoder(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, Bridge::None, apiframe::NoBridge{},
                                   [&] { return op(apimodules::Decoder()); });
}

template <class Op>
BOOL decoderBool(const apiframe::Call& call, LLONG login, Op op)
{
    return decoder<apiframe::AsBool>(call, login, op);
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryDecoderInfo(LLONG lLoginID, __DEV_DECODER_INFO* lpDecInfo, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDecoderInfo. [lLoginID=%ld, lpDecInfo=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(lpDecInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryDecoderInfo"), lLoginID,
                       [&](CDecoderDevice& m) { return m.QueryDecoderInfo(lLoginID, lpDecInfo, waittime, true); });
}

CLIENT_SDK_API BOOL CLIENT_QueryDecoderTVInfo(LLONG lLoginID, int nMonitorID, __DEV_DECODER_TV* lpMonitorInfo,
                                              int waittime)
{
    API_ENTER("Enter CLIENT_QueryDecoderTVInfo. [lLoginID=%ld, nMonitorID=%d, lpMonitorInfo=%p, waittime=%d.]",
              lLoginID, nMonitorID, static_cast<void*>(lpMonitorInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryDecoderTVInfo"), lLoginID, [&](CDecoderDevice& m) {
        return m.QueryDecoderTVInfo(lLoginID, nMonitorID, lpMonitorInfo, waittime, true);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryDecEncoderInfo(LLONG lLoginID, int nEncoderID, __DEV_ENCODER_INFO* lpEncoderInfo,
                                               int waittime)
{
    API_ENTER("Enter CLIENT_QueryDecEncoderInfo. [lLoginID=%ld, nEncoderID=%d, lpEncoderInfo=%p, waittime=%d.]",
              lLoginID, nEncoderID, static_cast<void*>(lpEncoderInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryDecEncoderInfo"), lLoginID, [&](CDecoderDevice& m) {
        return m.QueryDecEncoderInfo(lLoginID, nEncoderID, lpEncoderInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDecTVOutEnable(LLONG lLoginID, uint8_t* pDecTVOutEnable, int nBufLen, int waittime)
{
    API_ENTER("Enter CLIENT_SetDecTVOutEnable. [lLoginID=%ld, pDecTVOutEnable=%p, nBufLen=%d, waittime=%d.]",
              lLoginID, static_cast<void*>(pDecTVOutEnable), nBufLen, waittime);
    return decoderBool(API_CALL("CLIENT_SetDecTVOutEnable"), lLoginID, [&](CDecoderDevice& m) {
        return m.SetDecoderTVEnable(lLoginID, pDecTVOutEnable, nBufLen, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDecLayOutEnable(LLONG lLoginID, uint8_t bDecLayOutEnable, int nChannel, int waittime)
{
    API_ENTER("Enter CLIENT_SetDecLayOutEnable. [lLoginID=%ld, bDecLayOutEnable=%u, nChannel=%d, waittime=%d.]",
              lLoginID, static_cast<unsigned>(bDecLayOutEnable), nChannel, waittime);
    return decoderBool(API_CALL("CLIENT_SetDecLayOutEnable"), lLoginID, [&](CDecoderDevice& m) {
        return m.SetDecoderLayoutEnable(lLoginID, bDecLayOutEnable, nChannel, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetDecLayOutEnable(LLONG lLoginID, uint8_t* pDecLayOutEnable, int nChannel, int waittime)
{
    API_ENTER("Enter CLIENT_GetDecLayOutEnable. [lLoginID=%ld, pDecLayOutEnable=%p, nChannel=%d, waittime=%d.]",
              lLoginID, static_cast<void*>(pDecLayOutEnable), nChannel, waittime);
    return decoderBool(API_CALL("CLIENT_GetDecLayOutEnable"), lLoginID, [&](CDecoderDevice& m) {
        return m.GetDecoderLayoutEnable(lLoginID, pDecLayOutEnable, nChannel, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetOperateCallBack(LLONG lLoginID, fMessDataCallBack cbMessData, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_SetOperateCallBack. [lLoginID=%ld, cbMessData=%p, dwUser=%p.]", lLoginID,
              apiframe::Ptr(cbMessData), apiframe::Ptr(dwUser));
    return decoderBool(API_CALL("CLIENT_SetOperateCallBack"), lLoginID,
                       [&](CDecoderDevice& m) { return m.SetOperateCallBack(lLoginID, cbMessData, dwUser); });
}

CLIENT_SDK_API LLONG CLIENT_CtrlDecTVScreen(LLONG lLoginID, int nMonitorID, BOOL bEnable, int nSplitType,
                                            uint8_t* pEncoderChannel, int nBufLen, void* userdata)
{
    API_ENTER("Enter CLIENT_CtrlDecTVScreen. [lLoginID=%ld, nMonitorID=%d, bEnable=%d, nSplitType=%d, "
              "pEncoderChannel=%p, nBufLen=%d, userdata=%p.]",
              lLoginID, nMonitorID, bEnable, nSplitType, static_cast<void*>(pEncoderChannel), nBufLen, userdata);
    return decoder<apiframe::AsHandle>(API_CALL("CLIENT_CtrlDecTVScreen"), lLoginID, [&](CDecoderDevice& m) {
        return m.CtrlDecTVScreenAsync(lLoginID, nMonitorID, bEnable, nSplitType, pEncoderChannel, nBufLen, userdata);
    });
}

CLIENT_SDK_API LLONG CLIENT_SwitchDecTVEncoder(LLONG lLoginID, int nEncoderID, __DEV_ENCODER_INFO* lpEncoderInfo,
                                               void* userdata)
{
    API_ENTER("Enter CLIENT_SwitchDecTVEncoder. [lLoginID=%ld, nEncoderID=%d, lpEncoderInfo=%p, userdata=%p.]",
              lLoginID, nEncoderID, static_cast<void*>(lpEncoderInfo), userdata);
    return decoder<apiframe::AsHandle>(API_CALL("CLIENT_SwitchDecTVEncoder"), lLoginID, [&](CDecoderDevice& m) {
        return m.SwitchDecTVEncoderAsync(lLoginID, nEncoderID, lpEncoderInfo, userdata);
    });
}

CLIENT_SDK_API int CLIENT_AddTourCombin(LLONG lLoginID, int nMonitorID, int nSplitType, uint8_t* pEncoderChannnel,
                                        int nBufLen, int waittime)
{
    API_ENTER("Enter CLIENT_AddTourCombin. [lLoginID=%ld, nMonitorID=%d, nSplitType=%d, pEncoderChannnel=%p, "
              "nBufLen=%d, waittime=%d.]",
              lLoginID, nMonitorID, nSplitType, static_cast<void*>(pEncoderChannnel), nBufLen, waittime);
    // The new ID (0 is one) or a negative code, which stays out of the last error.
    return decoder<apiframe::AsValue>(API_CALL("CLIENT_AddTourCombin"), lLoginID, [&](CDecoderDevice& m) {
        return m.AddTourCombin(lLoginID, nMonitorID, nSplitType, pEncoderChannnel, nBufLen, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DelTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID, int waittime)
{
    API_ENTER("Enter CLIENT_DelTourCombin. [lLoginID=%ld, nMonitorID=%d, nCombinID=%d, waittime=%d.]", lLoginID,
              nMonitorID, nCombinID, waittime);
    return decoderBool(API_CALL("CLIENT_DelTourCombin"), lLoginID,
                       [&](CDecoderDevice& m) { return m.DelTourCombin(lLoginID, nMonitorID, nCombinID, waittime); });
}

CLIENT_SDK_API BOOL CLIENT_SetTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID, int nSplitType,
                                         uint8_t* pEncoderChannel, int nBufLen, int waittime)
{
    API_ENTER("Enter CLIENT_SetTourCombin. [lLoginID=%ld, nMonitorID=%d, nCombinID=%d, nSplitType=%d, "
              "pEncoderChannel=%p, nBufLen=%d, waittime=%d.]",
              lLoginID, nMonitorID, nCombinID, nSplitType, static_cast<void*>(pEncoderChannel), nBufLen, waittime);
    return decoderBool(API_CALL("CLIENT_SetTourCombin"), lLoginID, [&](CDecoderDevice& m) {
        return m.SetTourCombin(lLoginID, nMonitorID, nCombinID, nSplitType, pEncoderChannel, nBufLen, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryTourCombin(LLONG lLoginID, int nMonitorID, int nCombinID,
                                           __DEC_COMBIN_INFO* lpDecCombinInfo, int waittime)
{
    API_ENTER("Enter CLIENT_QueryTourCombin. [lLoginID=%ld, nMonitorID=%d, nCombinID=%d, lpDecCombinInfo=%p, "
              "waittime=%d.]",
              lLoginID, nMonitorID, nCombinID, static_cast<void*>(lpDecCombinInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryTourCombin"), lLoginID, [&](CDecoderDevice& m) {
        return m.QueryTourCombin(lLoginID, nMonitorID, nCombinID, lpDecCombinInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDecoderTour(LLONG lLoginID, int nMonitorID, __DEC_TOUR_COMBIN* lpDecTourInfo,
                                          int waittime)
{
    API_ENTER("Enter CLIENT_SetDecoderTour. [lLoginID=%ld, nMonitorID=%d, lpDecTourInfo=%p, waittime=%d.]", lLoginID,
              nMonitorID, static_cast<void*>(lpDecTourInfo), waittime);
    return decoderBool(API_CALL("CLIENT_SetDecoderTour"), lLoginID, [&](CDecoderDevice& m) {
        return m.SetDecoderTour(lLoginID, nMonitorID, lpDecTourInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryDecoderTour(LLONG lLoginID, int nMonitorID, __DEC_TOUR_COMBIN* lpDecTourInfo,
                                            int waittime)
{
    API_ENTER("Enter CLIENT_QueryDecoderTour. [lLoginID=%ld, nMonitorID=%d, lpDecTourInfo=%p, waittime=%d.]",
              lLoginID, nMonitorID, static_cast<void*>(lpDecTourInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryDecoderTour"), lLoginID, [&](CDecoderDevice& m) {
        return m.QueryDecoderTour(lLoginID, nMonitorID, lpDecTourInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_CtrlDecoderTour(LLONG lLoginID, int nMonitorID, int emActionParam, int waittime)
{
    API_ENTER("Enter CLIENT_CtrlDecoderTour. [lLoginID=%ld, nMonitorID=%d, emActionParam=%d, waittime=%d.]", lLoginID,
              nMonitorID, emActionParam, waittime);
    return decoderBool(API_CALL("CLIENT_CtrlDecoderTour"), lLoginID,
                       [&](CDecoderDevice& m) { return m.CtrlDecTour(lLoginID, nMonitorID, emActionParam, waittime); });
}

CLIENT_SDK_API BOOL CLIENT_QueryDecChannelFlux(LLONG lLoginID, int nEncoderID,
                                               __DEV_DECCHANNEL_STATE* lpChannelStateInfo, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDecChannelFlux. [lLoginID=%ld, nEncoderID=%d, lpChannelStateInfo=%p, waittime=%d.]",
              lLoginID, nEncoderID, static_cast<void*>(lpChannelStateInfo), waittime);
    return decoderBool(API_CALL("CLIENT_QueryDecChannelFlux"), lLoginID, [&](CDecoderDevice& m) {
        return m.QuerChannelFlux(lLoginID, nEncoderID, lpChannelStateInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDecPlaybackPos(LLONG lLoginID, void* cbPlaybackPos, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_SetDecPlaybackPos. [lLoginID=%ld, cbPlaybackPos=%p, dwUser=%p.]", lLoginID, cbPlaybackPos,
              apiframe::Ptr(dwUser));
    return decoderBool(API_CALL("CLIENT_SetDecPlaybackPos"), lLoginID,
                       [&](CDecoderDevice& m) { return m.SetDecPlaybackPos(lLoginID, cbPlaybackPos, dwUser); });
}

CLIENT_SDK_API LLONG CLIENT_DecTVPlayback(LLONG lLoginID, int nEncoderID, int emPlaybackMode, void* lpInBuffer,
                                          unsigned int dwInBufferSize, void* userdata)
{
    API_ENTER("Enter CLIENT_DecTVPlayback. [lLoginID=%ld, nEncoderID=%d, emPlaybackMode=%d, lpInBuffer=%p, "
              "dwInBufferSize=%u, userdata=%p.]",
              lLoginID, nEncoderID, emPlaybackMode, lpInBuffer, dwInBufferSize, userdata);
    return decoder<apiframe::AsHandle>(API_CALL("CLIENT_DecTVPlayback"), lLoginID, [&](CDecoderDevice& m) {
        return m.DecTVPlayback(lLoginID, nEncoderID, emPlaybackMode, lpInBuffer, dwInBufferSize, userdata);
    });
}

CLIENT_SDK_API BOOL CLIENT_CtrlDecPlayback(LLONG lLoginID, int nEncoderID, int emCtrlType, int nValue, int waittime)
{
    API_ENTER("Enter CLIENT_CtrlDecPlayback. [lLoginID=%ld, nEncoderID=%d, emCtrlType=%d, nValue=%d, waittime=%d.]",
              lLoginID, nEncoderID, emCtrlType, nValue, waittime);
    return decoderBool(API_CALL("CLIENT_CtrlDecPlayback"), lLoginID, [&](CDecoderDevice& m) {
        return m.CtrlDecPlayback(lLoginID, nEncoderID, emCtrlType, nValue, waittime);
    });
}
