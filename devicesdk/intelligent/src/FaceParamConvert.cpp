// The size-versioned copies of the face module's caller records.
#include <cstring>

#include "VersionedWalk.h"
#include "intelligent/ReqFaceGroups.h"
#include "intelligent/ReqFaceRecognition.h"

namespace {

template <size_t Rows, size_t N>
void terminateRows(char (&rows)[Rows][N])
{
    for (auto& row : rows) row[N - 1] = '\0';
}

} // namespace

void CReqAddFaceRecognitionDB::InterfaceParamConvert(const __NET_IN_OPERATE_FACERECONGNITIONDB* from,
                                                     __NET_IN_OPERATE_FACERECONGNITIONDB* to)
{
    using T = __NET_IN_OPERATE_FACERECONGNITIONDB;
    VersionedWalk<T>(from, to)
        .plain(&T::emOperateType)
        .plain(&T::stPersonInfo)
        .plain(&T::pBuffer)
        .plain(&T::nBufferLen)
        .plain(&T::nUIDNum)
        .plain(&T::stuUIDs);
}

void CReqDetectFace::InterfaceParamConvert(const __NET_IN_DETECT_FACE* from, __NET_IN_DETECT_FACE* to)
{
    using T = __NET_IN_DETECT_FACE;
    VersionedWalk<T>(from, to).plain(&T::stPicInfo).plain(&T::pBuffer).plain(&T::nBufferLen);
}

void CReqDetectFace::InterfaceParamConvert(const __NET_OUT_DETECT_FACE* from, __NET_OUT_DETECT_FACE* to)
{
    using T = __NET_OUT_DETECT_FACE;
    VersionedWalk<T>(from, to)
        .plain(&T::pPicInfo)
        .plain(&T::nMaxPicNum)
        .plain(&T::nRetPicNum)
        .plain(&T::pBuffer)
        .plain(&T::nBufferLen);
}

void CReqStartFindFaceDB::InterfaceParamConvert(const __NET_FACE_MATCH_OPTIONS* from, __NET_FACE_MATCH_OPTIONS* to)
{
    using T = __NET_FACE_MATCH_OPTIONS;
    VersionedWalk<T>(from, to)
        .plain(&T::nMatchImportant)
        .plain(&T::emMode)
        .plain(&T::nAreaNum)
        .plain(&T::szAreas)
        .plain(&T::nAccuracy)
        .plain(&T::nSimilarity)
        .plain(&T::nMaxCandidate);
}

void CReqStartFindFaceDB::InterfaceParamConvert(const __NET_FACE_FILTER_CONDTION* from,
                                                __NET_FACE_FILTER_CONDTION* to)
{
    using T = __NET_FACE_FILTER_CONDTION;
    VersionedWalk<T>(from, to)
        .plain(&T::stStartTime)
        .plain(&T::stEndTime)
        .plain(&T::szMachineAddress)
        .plain(&T::nRangeNum)
        .plain(&T::szRange)
        .plain(&T::emFaceRecognitionType)
        .plain(&T::nGroupIdNum)
        .plain(&T::szGroupId);
    if (to) terminateRows(to->szGroupId);
}

void CReqStartFindFaceDB::InterfaceParamConvert(const __NET_IN_STARTFIND_FACERECONGNITION* from,
                                                __NET_IN_STARTFIND_FACERECONGNITION* to)
{
    using T = __NET_IN_STARTFIND_FACERECONGNITION;
    VersionedWalk<T>(from, to)
        .plain(&T::bPersonEnable)
        .plain(&T::stPerson)
        .nested(&T::stMatchOptions, &CReqStartFindFaceDB::InterfaceParamConvert)
        .nested(&T::stFilterInfo, &CReqStartFindFaceDB::InterfaceParamConvert)
        .plain(&T::pBuffer)
        .plain(&T::nBufferLen)
        .plain(&T::nChannelID);
}

void CReqStartFindFaceDB::InterfaceParamConvert(const __NET_OUT_STARTFIND_FACERECONGNITION* from,
                                                __NET_OUT_STARTFIND_FACERECONGNITION* to)
{
    using T = __NET_OUT_STARTFIND_FACERECONGNITION;
    VersionedWalk<T>(from, to).plain(&T::nTotalCount).plain(&T::lFindHandle).plain(&T::nToken);
}

void CReqDoFindFaceDB::InterfaceParamConvert(const __NET_IN_DOFIND_FACERECONGNITION* from,
                                             __NET_IN_DOFIND_FACERECONGNITION* to)
{
    using T = __NET_IN_DOFIND_FACERECONGNITION;
    VersionedWalk<T>(from, to).plain(&T::lFindHandle).plain(&T::nBeginNum).plain(&T::nCount);
}

void CReqDoFindFaceDB::InterfaceParamConvert(const __NET_OUT_FINDNEXT_FACERECONGNITION* from,
                                             __NET_OUT_FINDNEXT_FACERECONGNITION* to)
{
    using T = __NET_OUT_FINDNEXT_FACERECONGNITION;
    VersionedWalk<T>(from, to)
        .plain(&T::nCadidateNum)
        .plain(&T::stCadidateInfo)
        .plain(&T::pBuffer)
        .plain(&T::nBufferLen);
}

namespace {

// The group as an add or a modify sends it: without the person count.
void copyGroupForEdit(const tagNET_FACERECONGNITION_GROUP_INFO* from, tagNET_FACERECONGNITION_GROUP_INFO* to)
{
    using T = tagNET_FACERECONGNITION_GROUP_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::emFaceDBType)
        .plain(&T::szGroupId)
        .plain(&T::szGroupName)
        .plain(&T::szGroupRemarks);
}

template <class T>
void copyGroupEdit(const T* from, T* to)
{
    VersionedWalk<T>(from, to).nested(&T::stuGroupInfo, &copyGroupForEdit);
}

} // namespace

void CReqAddFaceRecognitionGroup::InterfaceParamConvert(const tagNET_ADD_FACERECONGNITION_GROUP_INFO* from,
                                                        tagNET_ADD_FACERECONGNITION_GROUP_INFO* to)
{
    copyGroupEdit(from, to);
}

void CReqAddFaceRecognitionGroup::InterfaceParamConvert(const tagNET_MODIFY_FACERECONGNITION_GROUP_INFO* from,
                                                        tagNET_MODIFY_FACERECONGNITION_GROUP_INFO* to)
{
    copyGroupEdit(from, to);
}

void CReqAddFaceRecognitionGroup::InterfaceParamConvert(const tagNET_DELETE_FACERECONGNITION_GROUP_INFO* from,
                                                        tagNET_DELETE_FACERECONGNITION_GROUP_INFO* to)
{
    using T = tagNET_DELETE_FACERECONGNITION_GROUP_INFO;
    VersionedWalk<T>(from, to).plain(&T::szGroupId);
}

void CReqAddFaceRecognitionGroup::InterfaceParamConvert(const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* from,
                                                        tagNET_IN_OPERATE_FACERECONGNITION_GROUP* to)
{
    using T = tagNET_IN_OPERATE_FACERECONGNITION_GROUP;
    VersionedWalk<T>(from, to).plain(&T::emOperateType).plain(&T::pOPerateInfo);
}

void CReqAddFaceRecognitionGroup::InterfaceParamConvert(const tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* from,
                                                        tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* to)
{
    using T = tagNET_OUT_OPERATE_FACERECONGNITION_GROUP;
    VersionedWalk<T>(from, to).plain(&T::szGroupId);
}

void CReqFindFaceRecognitionGroup::InterfaceParamConvert(const tagNET_FACERECONGNITION_GROUP_INFO* from,
                                                         tagNET_FACERECONGNITION_GROUP_INFO* to)
{
    using T = tagNET_FACERECONGNITION_GROUP_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::emFaceDBType)
        .plain(&T::szGroupId)
        .plain(&T::szGroupName)
        .plain(&T::szGroupRemarks)
        .plain(&T::nGroupSize);
}

void CReqFindFaceRecognitionGroup::InterfaceParamConvert(const tagNET_IN_FIND_GROUP_INFO* from,
                                                         tagNET_IN_FIND_GROUP_INFO* to)
{
    using T = tagNET_IN_FIND_GROUP_INFO;
    VersionedWalk<T>(from, to).plain(&T::szGroupId);
}

void CReqFindFaceRecognitionGroup::InterfaceParamConvert(const tagNET_OUT_FIND_GROUP_INFO* from,
                                                         tagNET_OUT_FIND_GROUP_INFO* to)
{
    using T = tagNET_OUT_FIND_GROUP_INFO;
    VersionedWalk<T>(from, to).plain(&T::pGroupInfos).plain(&T::nMaxGroupNum).plain(&T::nRetGroupNum);
}

void CReqSetFaceRecognitionGroup::InterfaceParamConvert(const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* from,
                                                        tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* to)
{
    using T = tagNET_IN_SET_GROUPINFO_FOR_CHANNEL;
    VersionedWalk<T>(from, to).plain(&T::nChannelID).plain(&T::nGroupIdNum).plain(&T::szGroupId);
    if (to) terminateRows(to->szGroupId);
}

void CReqFaceFindState::InterfaceParamConvert(const tagNET_IN_FACE_FIND_STATE* from, tagNET_IN_FACE_FIND_STATE* to)
{
    using T = tagNET_IN_FACE_FIND_STATE;
    VersionedWalk<T>(from, to).plain(&T::nTokenNum).plain(&T::nTokens).plain(&T::cbFaceFindState).plain(&T::dwUser);
}

void CReqFaceRecognitionServerSetSearchImageInfo::InterfaceParamConvert(
    const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* from, tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* to)
{
    using T = tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO;
    VersionedWalk<T>(from, to).plain(&T::nChannel).plain(&T::szFilePath);
}

void CReqFaceRecognitionMatchTwoImage::InterfaceParamConvert(const tagNET_MATCH_TWO_FACE_IN* from,
                                                             tagNET_MATCH_TWO_FACE_IN* to)
{
    using T = tagNET_MATCH_TWO_FACE_IN;
    VersionedWalk<T>(from, to)
        .plain(&T::stuOriginalImage)
        .plain(&T::stuCompareImage)
        .plain(&T::pSendBuf)
        .plain(&T::dwSendBufLen);
}

void CReqFaceRecognitionMatchTwoImage::InterfaceParamConvert(const tagNET_MATCH_TWO_FACE_OUT* from,
                                                             tagNET_MATCH_TWO_FACE_OUT* to)
{
    using T = tagNET_MATCH_TWO_FACE_OUT;
    VersionedWalk<T>(from, to).plain(&T::nSimilarity);
}
