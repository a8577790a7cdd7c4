// Split screens and video outputs of decoders and matrices: split modes,
// windows, collections, decoding policy, audio output, players and the
// output capabilities, each a matrix-module operation on a login.
#include "MatrixExportFrame.h"

using namespace apiframe;

namespace {

// The split and video-output object of the call is made by the module.
const unsigned int kModuleMadeObject = 0;

} // namespace

BOOL CLIENT_GetSplitCaps(LLONG lLoginID, int nChannel, tagQX_SPLIT_CAPS* pstuCaps, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSplitCaps. [lLoginID=%ld, nChannel=%d, pstuCaps=%p, nWaitTime=%d.]", lLoginID, nChannel,
              Ptr(pstuCaps), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_GetSplitCaps"), lLoginID, [&]() -> long {
        return MatrixFunMdl().GetSplitCaps(lLoginID, nChannel, pstuCaps, kModuleMadeObject, nWaitTime);
    });
}

BOOL CLIENT_GetSplitMode(LLONG lLoginID, int nChannel, tagQX_SPLIT_MODE_INFO* pstuSplitInfo, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSplitMode. [lLoginID=%ld, nChannel=%d, pstuSplitInfo=%p, nWaitTime=%d.]", lLoginID,
              nChannel, Ptr(pstuSplitInfo), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_GetSplitMode"), lLoginID, [&]() -> long {
        return MatrixFunMdl().GetSplitMode(lLoginID, nChannel, pstuSplitInfo, kModuleMadeObject, nWaitTime);
    });
}

BOOL CLIENT_SetSplitMode(LLONG lLoginID, int nChannel, const tagQX_SPLIT_MODE_INFO* pstuSplitInfo, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetSplitMode. [lLoginID=%ld, nChannel=%d, pstuSplitInfo=%p, nWaitTime=%d.]", lLoginID,
              nChannel, Ptr(pstuSplitInfo), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_SetSplitMode"), lLoginID, [&]() -> long {
        return MatrixFunMdl().SetSplitMode(lLoginID, nChannel, pstuSplitInfo, kModuleMadeObject, nWaitTime);
    });
}

BOOL CLIENT_GetSplitGroupCount(LLONG lLoginID, int nChannel, int emSplitMode, int* pnGroupCount, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSplitGroupCount. [lLoginID=%ld, nChannel=%d, emSplitMode=%d, pnGroupCount=%p, "
              "nWaitTime=%d.]",
              lLoginID, nChannel, emSplitMode, Ptr(pnGroupCount), nWaitTime);
    return matrixexport::OnLoginCounted(
        "CLIENT_GetSplitGroupCount", __LINE__, lLoginID, "pnGroupCount", pnGroupCount, [&]() -> long {
            return MatrixFunMdl().GetSplitGroupCount(lLoginID, nChannel, static_cast<tagQX_SPLIT_MODE>(emSplitMode),
                                                     pnGroupCount, kModuleMadeObject, nWaitTime);
        });
}

BOOL CLIENT_GetVideoOutCaps(LLONG lLoginID, int nChannel, tagQX_VIDEO_OUT_CAPS* pstuCaps, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetVideoOutCaps. [lLoginID=%ld, nChannel=%d, pstuCaps=%p, nWaitTime=%d.]", lLoginID,
              nChannel, Ptr(pstuCaps), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_GetVideoOutCaps"), lLoginID, [&]() -> long {
        if (!pstuCaps) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return MatrixFunMdl().GetVideoOutCaps(lLoginID, nChannel, pstuCaps, kModuleMadeObject, nWaitTime);
    });
}

BOOL CLIENT_SetVideoOutOption(LLONG lLoginID, int nChannel, const tagQX_VIDEO_OUT_OPT* pstuVideoOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetVideoOutOption. [lLoginID=%ld, nChannel=%d, pstuVideoOut=%p, nWaitTime=%d.]", lLoginID,
              nChannel, Ptr(pstuVideoOut), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_SetVideoOutOption"), lLoginID, [&]() -> long {
        return MatrixFunMdl().SetVideoOutOption(lLoginID, nChannel, pstuVideoOut, nWaitTime);
    });
}

BOOL CLIENT_QueryVideoOutWindows(LLONG lLoginID, int nChannel, tagQX_VIDEO_OUT_WINDOW* pstuWnds, int nMaxWndCount,
                                 int* pnRetWndCount, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryVideoOutWindows. [lLoginID=%ld, nChannel=%d, pstuWnds=%p, nMaxWndCount=%d, "
              "pnRetWndCount=%p, nWaitTime=%d.]",
              lLoginID, nChannel, Ptr(pstuWnds), nMaxWndCount, Ptr(pnRetWndCount), nWaitTime);
    return matrixexport::OnLoginCounted(
        "CLIENT_QueryVideoOutWindows", __LINE__, lLoginID, "pnRetWndCount", pnRetWndCount, [&]() -> long {
            return MatrixFunMdl().QueryVideoOutWindows(lLoginID, nChannel, pstuWnds, nMaxWndCount, pnRetWndCount,
                                                       nWaitTime);
        });
}

MATRIX_RECORD_EXPORT(OpenSplitWindow, tagQX_IN_SPLIT_OPEN_WINDOW, tagQX_OUT_SPLIT_OPEN_WINDOW, SplitOpenWindow)
MATRIX_RECORD_EXPORT(CloseSplitWindow, tagQX_IN_SPLIT_CLOSE_WINDOW, tagQX_OUT_SPLIT_CLOSE_WINDOW, SplitCloseWindow)
MATRIX_RECORD_EXPORT(SetSplitWindowRect, tagQX_IN_SPLIT_SET_RECT, tagQX_OUT_SPLIT_SET_RECT, SplitSetRect)
MATRIX_RECORD_EXPORT(GetSplitWindowRect, tagQX_IN_SPLIT_GET_RECT, tagQX_OUT_SPLIT_GET_RECT, SplitGetRect)
MATRIX_RECORD_EXPORT(SetSplitTopWindow, tagQX_IN_SPLIT_SET_TOP_WINDOW, tagQX_OUT_SPLIT_SET_TOP_WINDOW,
                     SplitSetTopWindow)
MATRIX_RECORD_EXPORT(GetSplitWindowsInfo, tagQX_IN_SPLIT_GET_WINDOWS, tagQX_OUT_SPLIT_GET_WINDOWS,
                     GetSplitAllWindowInfo)
MATRIX_RECORD_EXPORT(LoadSplitCollection, tagQX_IN_SPLIT_LOAD_COLLECTION, tagQX_OUT_SPLIT_LOAD_COLLECTION,
                     SplitLoadCollection)
MATRIX_RECORD_EXPORT(SaveSplitCollection, tagQX_IN_SPLIT_SAVE_COLLECTION, tagQX_OUT_SPLIT_SAVE_COLLECTION,
                     SplitSaveCollection)
MATRIX_RECORD_EXPORT(GetSplitCollections, tagQX_IN_SPLIT_GET_COLLECTIONS, tagQX_OUT_SPLIT_GET_COLLECTIONS,
                     SplitGetCollections)
MATRIX_RECORD_EXPORT(RenameSplitCollection, tagQX_IN_SPLIT_RENAME_COLLECTION, tagQX_OUT_SPLIT_RENAME_COLLECTION,
                     SplitRenameCollection)
MATRIX_RECORD_EXPORT(DeleteSplitCollection, tagQX_IN_SPLIT_DELETE_COLLECTION, tagQX_OUT_SPLIT_DELETE_COLLECTION,
                     SplitDeleteCollection)
MATRIX_RECORD_EXPORT(SetDecodePolicy, tagQX_IN_SET_DEC_POLICY, tagQX_OUT_SET_DEC_POLICY, SplitSetDecoderPolicy)
MATRIX_RECORD_EXPORT(GetDecodePolicy, tagQX_IN_GET_DEC_POLICY, tagQX_OUT_GET_DEC_POLICY, SplitGetDecoderPolicy)
MATRIX_RECORD_EXPORT(SetSplitAudioOuput, tagQX_IN_SET_AUDIO_OUTPUT, tagQX_OUT_SET_AUDIO_OUTPUT, SplitSetAudioOutput)
MATRIX_RECORD_EXPORT(GetSplitAudioOuput, tagQX_IN_GET_AUDIO_OUTPUT, tagQX_OUT_GET_AUDIO_OUTPUT, SplitGetAudioOutput)
MATRIX_RECORD_EXPORT(EnumVideoOutModes, tagQX_IN_ENUM_VIDEO_OUT_MODES, tagQX_OUT_ENUM_VIDEO_OUT_MODES,
                     EnumVideoOutModes)

BOOL CLIENT_OperateSplitPlayer(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_OperateSplitPlayer. [lLoginID=%ld, emType=%d, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, emType, pInParam, pOutParam, nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_OperateSplitPlayer"), lLoginID, [&]() -> long {
        return MatrixFunMdl().OperateSplitPlayer(lLoginID, static_cast<tagNET_PLAYER_OPERATE_TYPE>(emType), pInParam,
                                                 pOutParam, nWaitTime);
    });
}

BOOL CLIENT_GetSplitSource(LLONG lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* pstuSplitSrc, int nMaxCount,
                           int* pnRetCount, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSplitSource. [lLoginID=%ld, nChannel=%d, nWindow=%d, pstuSplitSrc=%p, nMaxCount=%d, "
              "pnRetCount=%p, nWaitTime=%d.]",
              lLoginID, nChannel, nWindow, Ptr(pstuSplitSrc), nMaxCount, Ptr(pnRetCount), nWaitTime);
    return matrixexport::OnLoginCounted(
        "CLIENT_GetSplitSource", __LINE__, lLoginID, "pnRetCount", pnRetCount, [&]() -> long {
            return MatrixFunMdl().GetSplitSource(lLoginID, nChannel, nWindow, pstuSplitSrc, nMaxCount, pnRetCount,
                                                 kModuleMadeObject, nWaitTime);
        });
}

BOOL CLIENT_SetSplitSource(LLONG lLoginID, int nChannel, int nWindow, const tagQX_SPLIT_SOURCE* pstuSplitSrc,
                           int nSrcCount, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetSplitSource. [lLoginID=%ld, nChannel=%d, nWindow=%d, pstuSplitSrc=%p, nSrcCount=%d, "
              "nWaitTime=%d.]",
              lLoginID, nChannel, nWindow, Ptr(pstuSplitSrc), nSrcCount, nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_SetSplitSource"), lLoginID, [&]() -> long {
        return MatrixFunMdl().SetSplitSource(lLoginID, nChannel, nWindow, pstuSplitSrc, nSrcCount, kModuleMadeObject,
                                             nWaitTime);
    });
}

MATRIX_RECORD_EXPORT(SetTourSource, tagNET_IN_SET_TOUR_SOURCE, tagNET_OUT_SET_TOUR_SOURCE, SplitSetTourSource)
MATRIX_RECORD_EXPORT(GetTourSource, tagNET_IN_GET_TOUR_SOURCE, tagNET_OUT_GET_TOUR_SOURCE, SplitGetTourSource)
MATRIX_RECORD_EXPORT(SetSplitSourceEx, tagNET_IN_SET_SPLIT_SOURCE, tagNET_OUT_SET_SPLIT_SOURCE, SetSplitSourceEx)
MATRIX_RECORD_EXPORT(SplitSetMultiSource, tagNET_IN_SPLIT_SET_MULTI_SOURCE, tagNET_OUT_SPLIT_SET_MULTI_SOURCE,
                     SetMultiWndSource)
MATRIX_SUBSCRIPTION_EXPORTS(AttachSplitTour, DetachSplitTour, tagNET_IN_ATTACH_SPLIT_TOUR, tagNET_OUT_ATTACH_SPLIT_TOUR,
                            SplitAttachTour, SplitDetachTour)
MATRIX_SUBSCRIPTION_EXPORTS(AttachWindowsSource, DetachWindowsSource, tagNET_IN_ATTACH_WINDOW_SOURCE,
                            tagNET_OUT_ATTACH_WINDOW_SOURCE, AttachWindowSource, DetachWindowSource)
