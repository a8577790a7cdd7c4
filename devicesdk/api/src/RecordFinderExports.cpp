// Record-information subscriptions, asynchronous record-file queries,
// multi-channel playback, audio-file play and the display region and play
// method of a live view or playback.
#include "ExportFrame.h"
#include "Modules.h"
#include "media/RealPlay.h"
#include "media/record/SearchRecordAndPlayBack.h"

using namespace apiframe;
using apimodules::RealPlay;
using apimodules::Records;

LLONG CLIENT_AttachRecordInfo(LLONG lLoginID, const tagNET_IN_ATTACH_RECORD_INFO* pInParam,
                              tagNET_OUT_ATTACH_RECORD_INFO* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachRecordInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachRecordInfo"), lLoginID, Bridge::None, NoBridge{}, [&]() -> long {
        return Records().AttachRecordInfo(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_DetachRecordInfo(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachRecordInfo. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachRecordInfo"),
                          [&]() -> long { return Records().DetachRecordInfo(lAttachHandle); });
}

// The module's verdict, with its own last error on FALSE.
BOOL CLIENT_StartQueryRecordFile(LLONG lLoginID, tagNET_IN_START_QUERY_RECORDFILE* pInParam,
                                 tagNET_OUT_START_QUERY_RECORDFILE* pOutParam)
{
    API_ENTER("Enter CLIENT_StartQueryRecordFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam));
    return OnLogin<AsVerdict>(API_CALL("CLIENT_StartQueryRecordFile"), lLoginID, Bridge::None, NoBridge{},
                              [&]() -> long { return Records().StartQueryRecordFile(lLoginID, pInParam, pOutParam); });
}

LLONG CLIENT_MultiPlayBack(LLONG lLoginID, __NET_MULTI_PLAYBACK_PARAM* pParam)
{
    API_ENTER("Enter CLIENT_MultiPlayBack. [lLoginID=%ld, pParam=%p.]", lLoginID, Ptr(pParam));
    return OnLogin<AsHandle>(API_CALL("CLIENT_MultiPlayBack"), lLoginID, Bridge::Refused, NoBridge{},
                             [&]() -> long { return Records().MultiPlayBack(lLoginID, pParam); });
}

BOOL CLIENT_PlayAudioFile(LLONG lLoginID, const tagNET_IN_PLAY_AUDIO_FILE* pInParam,
                          tagNET_OUT_PLAY_FILE_STREAM* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_PlayAudioFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_PlayAudioFile"), lLoginID, Bridge::None, NoBridge{}, [&]() -> long {
        return Records().PlayAudioFile(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

// A play handle belongs to one of the two modules: the live view is asked
// first, the playback only when the live view does not hold it.
BOOL CLIENT_SetDisplayRegion(LLONG lPlayHandle, uint32_t nRegionNum, QX_DISPLAYRREGION* pSrcRect, void* hDestWnd,
                             BOOL bEnable)
{
    API_ENTER("Enter CLIENT_SetDisplayRegion. [lPlayHandle=%ld, nRegionNum=%u, pSrcRect=%p, hDestWnd=%p, "
              "bEnable=%d.]",
              lPlayHandle, nRegionNum, Ptr(pSrcRect), hDestWnd, bEnable);
    return Direct<AsBool>(API_CALL("CLIENT_SetDisplayRegion"), [&]() -> long {
        return FirstOf(
            [&] {
                return RealPlay().SetDisplayRegion(lPlayHandle, nRegionNum, pSrcRect, hDestWnd,
                                                   static_cast<unsigned int>(bEnable));
            },
            [&] { return Records().SetDisplayRegion(lPlayHandle, nRegionNum, pSrcRect, hDestWnd, bEnable); });
    });
}

BOOL CLIENT_SetPlayMethod(LLONG lRealHandle, int nStartTime, int nSlowTime, int nFastTime, int nFailedTime)
{
    API_ENTER("Enter CLIENT_SetPlayMethod. [lRealHandle=%ld, nStartTime=%d, nSlowTime=%d, nFastTime=%d, "
              "nFailedTime=%d.]",
              lRealHandle, nStartTime, nSlowTime, nFastTime, nFailedTime);
    return Direct<AsBool>(API_CALL("CLIENT_SetPlayMethod"), [&]() -> long {
        return RealPlay().SetPlayMethod(lRealHandle, nStartTime, nSlowTime, nFastTime, nFailedTime);
    });
}
