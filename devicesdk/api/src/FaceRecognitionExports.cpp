// Face recognition: the face database, groups and person types, face
// detection and comparison, the paged search with its progress, and the
// person-information collection. Search, attach and person handles are the
// module's own and pass on unchecked.
#include "intelligent/FaceRecognition.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::Face;

namespace {

// The frame of the functions on a login with an input, an output and a wait.
template <class Form, class Op>
typename Form::Result onLogin(const char* name, int line, LLONG login, const void* in, const void* out, int wait,
                              Op op)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", name, login, in, out, wait);
    return OnLogin<Form>(Call{name, line}, login, Bridge::None, NoBridge{}, op);
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionDB(LLONG lLoginID, const __NET_IN_OPERATE_FACERECONGNITIONDB* pstInParam,
                                                    __NET_OUT_OPERATE_FACERECONGNITIONDB* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_OperateFaceRecognitionDB", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().OperateFaceRecognitionDB(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_StartFindFaceRecognition(LLONG lLoginID, const __NET_IN_STARTFIND_FACERECONGNITION* pstInParam,
                                                    __NET_OUT_STARTFIND_FACERECONGNITION* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_StartFindFaceRecognition", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().StartFindFaceRecognition(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* pstInParam,
                                                 __NET_OUT_FINDNEXT_FACERECONGNITION* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DoFindFaceRecognition. [pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", Ptr(pstInParam),
              Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_DoFindFaceRecognition"),
                          [&] { return Face().DoFindFaceRecognition(pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_StopFindFaceRecognition(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindFaceRecognition. [lFindHandle=%ld.]", lFindHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopFindFaceRecognition"),
                          [&] { return Face().StopFindFaceRecognition(lFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_DetectFace(LLONG lLoginID, const __NET_IN_DETECT_FACE* pstInParam,
                                      __NET_OUT_DETECT_FACE* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_DetectFace", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().DetectFace(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionGroup(LLONG lLoginID,
                                                       const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* pstInParam,
                                                       tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* pstOutParam,
                                                       int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_OperateFaceRecognitionGroup", __LINE__, lLoginID, pstInParam, pstOutParam,
                           nWaitTime, [&] {
                               return Face().OperateFaceRecognitionGroup(lLoginID, pstInParam, pstOutParam, nWaitTime);
                           });
}

CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionPersonType(
    LLONG lLoginID, const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* pstInParam,
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_OperateFaceRecognitionPersonType", __LINE__, lLoginID, pstInParam, pstOutParam,
                           nWaitTime, [&] {
                               return Face().OperateFaceRecognitionPersonType(lLoginID, pstInParam, pstOutParam,
                                                                              nWaitTime);
                           });
}

CLIENT_SDK_API BOOL CLIENT_GetFaceRecognitionPersonType(LLONG lLoginID,
                                                        const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* pstInParam,
                                                        tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* pstOutParam,
                                                        int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_GetFaceRecognitionPersonType", __LINE__, lLoginID, pstInParam, pstOutParam,
                           nWaitTime, [&] {
                               return Face().GetFaceRecognitionPersonType(lLoginID, pstInParam, pstOutParam, nWaitTime);
                           });
}

CLIENT_SDK_API BOOL CLIENT_FindGroupInfo(LLONG lLoginID, const tagNET_IN_FIND_GROUP_INFO* pstInParam,
                                         tagNET_OUT_FIND_GROUP_INFO* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_FindGroupInfo", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().FindGroupInfo(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_SetGroupInfoForChannel(LLONG lLoginID, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* pstInParam,
                                                  tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_SetGroupInfoForChannel", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().SetGroupInfoForChannel(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API LLONG CLIENT_AttachFaceFindState(LLONG lLoginID, const tagNET_IN_FACE_FIND_STATE* pstInParam,
                                                tagNET_OUT_FACE_FIND_STATE* pstOutParam, int nWaitTime)
{
    return onLogin<AsHandle>("CLIENT_AttachFaceFindState", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                             [&] { return Face().AttachFaceFindState(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_DetachFaceFindState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachFaceFindState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachFaceFindState"),
                          [&] { return Face().DetachFaceFindState(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_FaceRecognitionSetSearchImageInfo(
    LLONG lLoginID, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstInParam,
    tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_FaceRecognitionSetSearchImageInfo", __LINE__, lLoginID, pstInParam, pstOutParam,
                           nWaitTime,
                           [&] { return Face().SetSearchImageInfo(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_MatchTwoFaceImage(LLONG lLoginID, const tagNET_MATCH_TWO_FACE_IN* pstInParam,
                                             tagNET_MATCH_TWO_FACE_OUT* pstOutParam, int nWaitTime)
{
    return onLogin<AsBool>("CLIENT_MatchTwoFaceImage", __LINE__, lLoginID, pstInParam, pstOutParam, nWaitTime,
                           [&] { return Face().MatchTwoFaceImage(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

CLIENT_SDK_API LLONG CLIENT_AttachPersonInfoCollect(LLONG lLoginID, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_ATTACH_PERSONINFOCOLLECT* pstuOutParam)
{
    API_ENTER("Enter CLIENT_AttachPersonInfoCollect. [lLoginID = %ld pstuInParam = %p pstuOutParam = %p]", lLoginID,
              Ptr(pstuInParam), Ptr(pstuOutParam));
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachPersonInfoCollect"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Face().AttachPersonInfoCollect(lLoginID, pstuInParam, pstuOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_DetachPersonInfoColloect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_DETACH_PERSONINFOCOLLECT* pstuOutParam)
{
    API_ENTER("Enter CLIENT_DetachPersonInfoColloect. [pstuInParam=%p, pstuOutParam=%p.]", Ptr(pstuInParam),
              Ptr(pstuOutParam));
    return Direct<AsBool>(API_CALL("CLIENT_DetachPersonInfoColloect"),
                          [&] { return Face().DetachPersonInfoCollect(pstuInParam, pstuOutParam); });
}
