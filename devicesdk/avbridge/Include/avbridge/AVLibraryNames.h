// The functions of the outside AV network library the bridge binds by name,
// one row each: X(entry, exported name, type). Functions the bridge calls carry their real
// signature; the others keep an untyped entry until an operation calls them.
// One name differs from its entry: the library exports its broadcast removal
// without the prefix.
#pragma once

#define AV_LIBRARY_FUNCTIONS(X)                                                     \
    X(AV_Startup, "AV_Startup", AVFn::Startup)                                      \
    X(AV_Cleanup, "AV_Cleanup", AVFn::NoArgs)                                       \
    X(AV_GetLastError, "AV_GetLastError", AVFn::LastError)                          \
    X(AV_GetSDKVersion, "AV_GetSDKVersion", AVFn::Untyped)                          \
    X(AV_LogOpen, "AV_LogOpen", AVFn::LogOpen)                                      \
    X(AV_LogClose, "AV_LogClose", AVFn::NoArgs)                                     \
    X(AV_Login, "AV_Login", AVFn::Login)                                                \
    X(AV_Logout, "AV_Logout", AVFn::OnHandle)                                           \
    X(AV_StartLogin, "AV_StartLogin", AVFn::StartLogin)                                 \
    X(AV_StopLogin, "AV_StopLogin", AVFn::OnHandle)                                     \
    X(AV_Subscribe, "AV_Subscribe", AVFn::Subscribe)                                    \
    X(AV_StopSubscribe, "AV_StopSubscribe", AVFn::OnHandle)                             \
    X(AV_QueryRealPlayURL, "AV_QueryRealPlayURL", AVFn::QueryRealPlayURL)               \
    X(AV_RealPlay, "AV_RealPlay", AVFn::RealPlay)                                       \
    X(AV_StopRealPlay, "AV_StopRealPlay", AVFn::OnHandle)                               \
    X(AV_SaveRealData, "AV_SaveRealData", AVFn::FileOnHandle)                           \
    X(AV_StopSaveRealData, "AV_StopSaveRealData", AVFn::OnHandle)                       \
    X(AV_CapturePicture, "AV_CapturePicture", AVFn::FileOnHandle)                       \
    X(AV_ClientSetVideoEffect, "AV_ClientSetVideoEffect", AVFn::VideoEffect)            \
    X(AV_ClientGetVideoEffect, "AV_ClientGetVideoEffect", AVFn::VideoEffect)            \
    X(AV_OpenSound, "AV_OpenSound", AVFn::OnHandle)                                     \
    X(AV_SetVolume, "AV_SetVolume", AVFn::SetVolume)                                    \
    X(AV_CloseSound, "AV_CloseSound", AVFn::NoArgs)                                     \
    X(AV_RigisterDrawFun, "AV_RigisterDrawFun", AVFn::RigisterDrawFun)              \
    X(AV_SetDecCallBack, "AV_SetDecCallBack", AVFn::SetDecCallBack)                 \
    X(AV_AdjustFluency, "AV_AdjustFluency", AVFn::AdjustFluency)                    \
    X(AV_StartPTZ, "AV_StartPTZ", AVFn::StartPTZ)                                       \
    X(AV_ControlPTZ, "AV_ControlPTZ", AVFn::ControlPTZ)                                 \
    X(AV_StopPTZ, "AV_StopPTZ", AVFn::OnHandle)                                         \
    X(AV_ControlDevice, "AV_ControlDevice", AVFn::ControlDevice)                    \
    X(AV_StartUpgrade, "AV_StartUpgrade", AVFn::StartUpgrade)                       \
    X(AV_ExecuteUpgrade, "AV_ExecuteUpgrade", AVFn::OnHandle)                       \
    X(AV_StopUpgrade, "AV_StopUpgrade", AVFn::OnHandle)                             \
    X(AV_QueryState, "AV_QueryState", AVFn::QueryState)                             \
    X(AV_QueryConfig, "AV_QueryConfig", AVFn::QueryConfig)                          \
    X(AV_SetupConfig, "AV_SetupConfig", AVFn::SetupConfig)                          \
    X(AV_GetDeviceTime, "AV_GetDeviceTime", AVFn::GetDeviceTime)                    \
    X(AV_SetDeviceTime, "AV_SetDeviceTime", AVFn::SetDeviceTime)                    \
    X(AV_QuerySystemInfo, "AV_QuerySystemInfo", AVFn::QuerySystemInfo)                  \
    X(AV_QueryNewSystemInfo, "AV_QueryNewSystemInfo", AVFn::QueryNewSystemInfo)         \
    X(AV_GetUserAuthorityList, "AV_GetUserAuthorityList", AVFn::GetUserAuthorityList)\
    X(AV_GetUserGroupList, "AV_GetUserGroupList", AVFn::GetUserGroupList)           \
    X(AV_GetUserList, "AV_GetUserList", AVFn::GetUserList)                          \
    X(AV_GetActiveUserList, "AV_GetActiveUserList", AVFn::Untyped)                  \
    X(AV_OperateUser, "AV_OperateUser", AVFn::OperateUser)                          \
    X(AV_GetAuthClassifyList, "AV_GetAuthClassifyList", AVFn::RecordPair)           \
    X(AV_QueryLog, "AV_QueryLog", AVFn::QueryLog)                                   \
    X(AV_GetNextLog, "AV_GetNextLog", AVFn::GetNextLog)                             \
    X(AV_QueryLogCount, "AV_QueryLogCount", AVFn::QueryLogCount)                    \
    X(AV_StopQueryLog, "AV_StopQueryLog", AVFn::OnHandle)                           \
    X(AV_GetEventLog, "AV_GetEventLog", AVFn::RecordPair)                           \
    X(AV_StartUpLoadFile, "AV_StartUpLoadFile", AVFn::StartFileTransfer)            \
    X(AV_StopUpLoadFile, "AV_StopUpLoadFile", AVFn::StopFileTransfer)               \
    X(AV_StartDownLoadFile, "AV_StartDownLoadFile", AVFn::StartFileTransfer)        \
    X(AV_StopDownLoadFile, "AV_StopDownLoadFile", AVFn::StopFileTransfer)           \
    X(AV_GetFileList, "AV_GetFileList", AVFn::GetFileList)                          \
    X(AV_RemoveRemoteFiles, "AV_RemoveRemoteFiles", AVFn::RemoveRemoteFiles)        \
    X(AV_SetDeviceMode, "AV_SetDeviceMode", AVFn::SetDeviceMode)                    \
    X(AV_StartTalk, "AV_StartTalk", AVFn::StartTalk)                                \
    X(AV_StopTalk, "AV_StopTalk", AVFn::OnHandle)                                   \
    X(AV_SendTalkData, "AV_SendTalkData", AVFn::SendTalkData)                       \
    X(AV_AudioDec, "AV_AudioDec", AVFn::AudioDec)                                   \
    X(AV_AudioDecEx, "AV_AudioDecEx", AVFn::AudioDecEx)                             \
    X(AV_AudioBroadcastAddDev, "AV_AudioBroadcastAddDev", AVFn::OnHandle)           \
    X(AV_AudioBroadcastDelDev, "AudioBroadcastDelDev", AVFn::OnHandle)              \
    X(AV_StartRecord, "AV_StartRecord", AVFn::OnHandle)                             \
    X(AV_StopRecord, "AV_StopRecord", AVFn::OnHandle)                               \
    X(AV_FindRecordSet, "AV_FindRecordSet", AVFn::FindRecordSet)                    \
    X(AV_FindNextRecordSet, "AV_FindNextRecordSet", AVFn::FindNextRecordSet)        \
    X(AV_FindCloseRecordSet, "AV_FindCloseRecordSet", AVFn::OnHandle)               \
    X(AV_QueryRecordSetSize, "AV_QueryRecordSetSize", AVFn::QueryRecordSetSize)     \
    X(AV_AttachLowRateWPAN, "AV_AttachLowRateWPAN", AVFn::AttachLowRateWPAN)        \
    X(AV_DetachLowRateWPAN, "AV_DetachLowRateWPAN", AVFn::OnHandle)                 \
    X(AV_ClearRepeatEnter, "AV_ClearRepeatEnter", AVFn::ClearRepeatEnter)           \
    X(AV_InsertAccessControlCards, "AV_InsertAccessControlCards", AVFn::InsertAccessControlCards) \
    X(AV_SelectLockToUpdate, "AV_SelectLockToUpdate", AVFn::RecordPair)             \
    X(AV_ControlCabinLED, "AV_ControlCabinLED", AVFn::ControlCabinLED)              \
    X(AV_SendNotifyToDev, "AV_SendNotifyToDev", AVFn::SendNotifyToDev)              \
    X(AV_GetCapsuleLockState, "AV_GetCapsuleLockState", AVFn::RecordPair)           \
    X(AV_GetCapsuleHumanNum, "AV_GetCapsuleHumanNum", AVFn::RecordPair)             \
    X(AV_SetSubsystemArmMode, "AV_SetSubsystemArmMode", AVFn::RecordPair)           \
    X(AV_SetDefenceArmMode, "AV_SetDefenceArmMode", AVFn::RecordPair)               \
    X(AV_GetDefenceArmMode, "AV_GetDefenceArmMode", AVFn::RecordPair)
