// The size-versioned copies of the synopsis records.
#include "VersionedWalk.h"
#include "intelligent/ReqVideoSynopsis.h"

using S = CReqVideoSynopsis;

void S::InterfaceParamConvert(const tagNET_LOCALFILE_INFO* from, tagNET_LOCALFILE_INFO* to)
{
    VersionedWalk<tagNET_LOCALFILE_INFO>(from, to).plain(&tagNET_LOCALFILE_INFO::szFilePath);
}

void S::InterfaceParamConvert(const tagNET_REMOTEFILE_INFO* from, tagNET_REMOTEFILE_INFO* to)
{
    using T = tagNET_REMOTEFILE_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::szAddress)
        .plain(&T::nPort)
        .plain(&T::szUserName)
        .plain(&T::szPassword)
        .plain(&T::byProtocolType)
        .plain(&T::byReserved)
        .plain(&T::szFilePath)
        .plain(&T::nStartCluster)
        .plain(&T::nDriveNo);
}

void S::InterfaceParamConvert(const tagNET_FILEPATH_INFO* from, tagNET_FILEPATH_INFO* to)
{
    using T = tagNET_FILEPATH_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::bFileType)
        .nested(&T::stuLocalFile, &S::InterfaceParamConvert)
        .nested(&T::stuRemoteFile, &S::InterfaceParamConvert);
}

void S::InterfaceParamConvert(const tagNET_GLOBAL_INFO* from, tagNET_GLOBAL_INFO* to)
{
    using T = tagNET_GLOBAL_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::szSceneType)
        .plain(&T::nReserved)
        .plain(&T::byReserved)
        .plain(&T::nCalibrateAreaNum)
        .plain(&T::stuCalibrateArea)
        .plain(&T::nJitter)
        .plain(&T::bDejitter);
}

void S::InterfaceParamConvert(const tagNET_MODULE_INFO* from, tagNET_MODULE_INFO* to)
{
    using T = tagNET_MODULE_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::bSensitivity)
        .plain(&T::byReserved)
        .plain(&T::nDetectRegionPoint)
        .plain(&T::stuDetectRegion)
        .plain(&T::nExcludeRegionNum)
        .plain(&T::stuExcludeRegion);
}

void S::InterfaceParamConvert(const tagNET_OBJFILTER_INFO* from, tagNET_OBJFILTER_INFO* to)
{
    using T = tagNET_OBJFILTER_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::stuBeginTime)
        .plain(&T::stuEndTime)
        .plain(&T::szObjectType)
        .plain(&T::szCategory)
        .plain(&T::nRGBMainColor)
        .plain(&T::nLowerBodyColor)
        .plain(&T::nMinSize)
        .plain(&T::nMaxSize)
        .plain(&T::nMinSpeed)
        .plain(&T::nMaxSpeed)
        .plain(&T::nMainColorNum)
        .plain(&T::nLowerBodyColorNum)
        .plain(&T::bPartitionLowerUpperBodyColor);
}

void S::InterfaceParamConvert(const tagNET_VIDEOSYNOPSISRULE_INFO* from, tagNET_VIDEOSYNOPSISRULE_INFO* to)
{
    using T = tagNET_VIDEOSYNOPSISRULE_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::byOutputType)
        .plain(&T::byDensity)
        .plain(&T::bShowTime)
        .plain(&T::bShowBox)
        .plain(&T::bEnableRecordResult)
        .plain(&T::byTime)
        .plain(&T::byReserved)
        .nestedArray(&T::stuFilter, &S::InterfaceParamConvert)
        .plain(&T::nObjFilterNum)
        .plain(&T::pszDetailRule)
        .plain(&T::nBufferLen)
        .plain(&T::bResolution)
        .plain(&T::emResolution)
        .plain(&T::bMaximize)
        .plain(&T::bSmoothBorder)
        .plain(&T::emOutputSubType)
        .plain(&T::nExtractFrameRate)
        .plain(&T::nSpeed)
        .plain(&T::nSize)
        .plain(&T::bDirection)
        .plain(&T::stuDirectionStart)
        .plain(&T::stuDirectionEnd);
}

void S::InterfaceParamConvert(const tagNET_IN_ADD_VIDEOSYNOPSIS* from, tagNET_IN_ADD_VIDEOSYNOPSIS* to)
{
    using T = tagNET_IN_ADD_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to)
        .plain(&T::pFilePathInfo)
        .plain(&T::nFileCount)
        .nested(&T::stuGlobalInfo, &S::InterfaceParamConvert)
        .nested(&T::stuModuleInfo, &S::InterfaceParamConvert)
        .nested(&T::stuRuleInfo, &S::InterfaceParamConvert)
        .plain(&T::nWaitTime);
}

namespace {

template <class T>
void copyTaskIds(const T* from, T* to)
{
    VersionedWalk<T>(from, to).plain(&T::pnTaskID).plain(&T::nTaskIDCount);
}

template <class T>
void copyLoadHandle(const T* from, T* to)
{
    VersionedWalk<T>(from, to).plain(&T::lRealLoadHandle);
}

template <class T>
void copyStop(const T* from, T* to)
{
    VersionedWalk<T>(from, to).plain(&T::nTaskIDNum).plain(&T::pnTaskID);
}

} // namespace

void S::InterfaceParamConvert(const tagNET_OUT_ADD_VIDEOSYNOPSIS* from, tagNET_OUT_ADD_VIDEOSYNOPSIS* to)
{
    copyTaskIds(from, to);
}

void S::InterfaceParamConvert(const tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* from, tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* to)
{
    copyTaskIds(from, to);
}

void S::InterfaceParamConvert(const tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* from, tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* to)
{
    using T = tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to).plain(&T::pFilePathInfo).plain(&T::nFileCount).plain(&T::nWaitTime).plain(&T::szTaskName);
}

void S::InterfaceParamConvert(const tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* from, tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* to)
{
    using T = tagNET_IN_RUN_VIDEOSYNOPSIS_TASK;
    VersionedWalk<T>(from, to)
        .plain(&T::nTaskID)
        .nested(&T::stuGlobalInfo, &S::InterfaceParamConvert)
        .nested(&T::stuModuleInfo, &S::InterfaceParamConvert)
        .nested(&T::stuRuleInfo, &S::InterfaceParamConvert)
        .plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* from, tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* to)
{
    using T = tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK;
    VersionedWalk<T>(from, to).plain(&T::nFiltID).plain(&T::nTime);
}

void S::InterfaceParamConvert(const tagNET_IN_PAUSE_VIDEOSYNOPSIS* from, tagNET_IN_PAUSE_VIDEOSYNOPSIS* to)
{
    using T = tagNET_IN_PAUSE_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to).plain(&T::bPause).plain(&T::pnTaskID).plain(&T::nTaskIDCount).plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_IN_REMOVE_VIDEOSYNOPSIS* from, tagNET_IN_REMOVE_VIDEOSYNOPSIS* to)
{
    using T = tagNET_IN_REMOVE_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to).plain(&T::pnTaskID).plain(&T::nTaskIDCount).plain(&T::nWaitTime).plain(&T::emTaskType);
}

void S::InterfaceParamConvert(const tagNET_IN_QUERY_VIDEOSYNOPSIS* from, tagNET_IN_QUERY_VIDEOSYNOPSIS* to)
{
    using T = tagNET_IN_QUERY_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to)
        .plain(&T::emQueryType)
        .plain(&T::nCount)
        .plain(&T::nBeginNumber)
        .plain(&T::pQueryCondition)
        .plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_OUT_QUERY_VIDEOSYNOPSIS* from, tagNET_OUT_QUERY_VIDEOSYNOPSIS* to)
{
    using T = tagNET_OUT_QUERY_VIDEOSYNOPSIS;
    VersionedWalk<T>(from, to).plain(&T::nTotalCount).plain(&T::nFoundCount).plain(&T::pResult).plain(&T::nMaxCount);
}

void S::InterfaceParamConvert(const tagNET_QUERY_VSTASK_INFO* from, tagNET_QUERY_VSTASK_INFO* to)
{
    VersionedWalk<tagNET_QUERY_VSTASK_INFO>(from, to).plain(&tagNET_QUERY_VSTASK_INFO::nTaskID);
}

void S::InterfaceParamConvert(const tagNET_QUERY_VSOBJECT_INFO* from, tagNET_QUERY_VSOBJECT_INFO* to)
{
    using T = tagNET_QUERY_VSOBJECT_INFO;
    VersionedWalk<T>(from, to).plain(&T::pnTaskID).plain(&T::nTaskIDCount).plain(&T::nObjectID).plain(&T::szObjectType);
}

void S::InterfaceParamConvert(const tagNET_VSTASK_INFO* from, tagNET_VSTASK_INFO* to)
{
    using T = tagNET_VSTASK_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::nTaskID)
        .nested(&T::stuModuleInfo, &S::InterfaceParamConvert)
        .nested(&T::stuRuleInfo, &S::InterfaceParamConvert)
        .nested(&T::stuGlobalInfo, &S::InterfaceParamConvert)
        .plain(&T::stuCreateTime)
        .plain(&T::szCurrentState)
        .plain(&T::szCreateUserID)
        .plain(&T::nProgress)
        .plain(&T::szLocalFilePath)
        .plain(&T::nObjectCount)
        .nested(&T::stuVideoSourceFilePath, &S::InterfaceParamConvert)
        .nested(&T::stuSynopsisVideoFilePath, &S::InterfaceParamConvert)
        .plain(&T::szFailedCode)
        .plain(&T::szName);
}

void S::InterfaceParamConvert(const tagNET_VSOBJECT_INFO* from, tagNET_VSOBJECT_INFO* to)
{
    using T = tagNET_VSOBJECT_INFO;
    VersionedWalk<T>(from, to)
        .plain(&T::nTaskID)
        .plain(&T::stuObjectInfo)
        .nested(&T::stuSnapshotFilePath, &S::InterfaceParamConvert)
        .plain(&T::nSnapshotFileSize);
}

void S::InterfaceParamConvert(const tagNET_IN_REALLOAD_OBJECTDATA* from, tagNET_IN_REALLOAD_OBJECTDATA* to)
{
    using T = tagNET_IN_REALLOAD_OBJECTDATA;
    VersionedWalk<T>(from, to)
        .plain(&T::nTaskIDNum)
        .plain(&T::pnTaskID)
        .plain(&T::bNeedPicFile)
        .plain(&T::nWaitTime)
        .plain(&T::cbVideoSynopsisObjData)
        .plain(&T::dwUser);
}

void S::InterfaceParamConvert(const tagNET_IN_REALLAOD_SYNOPSISSTATE* from, tagNET_IN_REALLAOD_SYNOPSISSTATE* to)
{
    using T = tagNET_IN_REALLAOD_SYNOPSISSTATE;
    VersionedWalk<T>(from, to)
        .plain(&T::nTaskIDNum)
        .plain(&T::pnTaskID)
        .plain(&T::nWaitTime)
        .plain(&T::cbVideoSynopsisState)
        .plain(&T::dwUser);
}

void S::InterfaceParamConvert(const tagNET_OUT_REALLOAD_OBJECTDATA* from, tagNET_OUT_REALLOAD_OBJECTDATA* to)
{
    copyLoadHandle(from, to);
}

void S::InterfaceParamConvert(const tagNET_OUT_REALLOAD_SYNOPSISSTATE* from, tagNET_OUT_REALLOAD_SYNOPSISSTATE* to)
{
    copyLoadHandle(from, to);
}

void S::InterfaceParamConvert(const tagNET_IN_STOPLOAD_OBJECTDATA* from, tagNET_IN_STOPLOAD_OBJECTDATA* to)
{
    copyStop(from, to);
}

void S::InterfaceParamConvert(const tagNET_IN_STOPLOAD_SYNOPSISSTATE* from, tagNET_IN_STOPLOAD_SYNOPSISSTATE* to)
{
    copyStop(from, to);
}

void S::InterfaceParamConvert(const tagNET_IN_SET_FILEPATHINFO* from, tagNET_IN_SET_FILEPATHINFO* to)
{
    using T = tagNET_IN_SET_FILEPATHINFO;
    VersionedWalk<T>(from, to).plain(&T::nCount).plain(&T::pFilePath).plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_IN_FIND_SYNOPSISFILE* from, tagNET_IN_FIND_SYNOPSISFILE* to)
{
    using T = tagNET_IN_FIND_SYNOPSISFILE;
    VersionedWalk<T>(from, to).plain(&T::emQueryType).plain(&T::pQueryParam).plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_OUT_FIND_SYNOPSISFILE* from, tagNET_OUT_FIND_SYNOPSISFILE* to)
{
    VersionedWalk<tagNET_OUT_FIND_SYNOPSISFILE>(from, to).plain(&tagNET_OUT_FIND_SYNOPSISFILE::lFindHandle);
}

void S::InterfaceParamConvert(const __NET_SYNOPSIS_QUERY_VIDEO_PARAM* from, __NET_SYNOPSIS_QUERY_VIDEO_PARAM* to)
{
    using T = __NET_SYNOPSIS_QUERY_VIDEO_PARAM;
    VersionedWalk<T>(from, to)
        .plain(&T::nQueryMask)
        .plain(&T::stuStartTime)
        .plain(&T::stuEndTime)
        .plain(&T::szFileName)
        .plain(&T::nFileNameNum);
    if (to)
        for (auto& name : to->szFileName) name[sizeof name - 1] = '\0';
}

void S::InterfaceParamConvert(const tagNET_IN_FINDNEXT_SYNOPSISFILE* from, tagNET_IN_FINDNEXT_SYNOPSISFILE* to)
{
    using T = tagNET_IN_FINDNEXT_SYNOPSISFILE;
    VersionedWalk<T>(from, to)
        .plain(&T::nFileCount)
        .plain(&T::nReserved)
        .plain(&T::pFileInfo)
        .plain(&T::nBufLen)
        .plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_OUT_FINDNEXT_SYNOPSISFILE* from, tagNET_OUT_FINDNEXT_SYNOPSISFILE* to)
{
    VersionedWalk<tagNET_OUT_FINDNEXT_SYNOPSISFILE>(from, to).plain(&tagNET_OUT_FINDNEXT_SYNOPSISFILE::nRetFileCount);
}

void S::InterfaceParamConvert(const tagNET_IN_DOWNLOAD_SYNOPSISFILE* from, tagNET_IN_DOWNLOAD_SYNOPSISFILE* to)
{
    using T = tagNET_IN_DOWNLOAD_SYNOPSISFILE;
    VersionedWalk<T>(from, to)
        .plain(&T::nFileCount)
        .plain(&T::pFileInfos)
        .plain(&T::cbPosCallBack)
        .plain(&T::dwUserData)
        .plain(&T::nWaitTime);
}

void S::InterfaceParamConvert(const tagNET_OUT_DOWNLOAD_SYNOPSISFILE* from, tagNET_OUT_DOWNLOAD_SYNOPSISFILE* to)
{
    VersionedWalk<tagNET_OUT_DOWNLOAD_SYNOPSISFILE>(from, to).plain(&tagNET_OUT_DOWNLOAD_SYNOPSISFILE::lDownLoadHandle);
}
