// A stand-in for the outside AV network library, built as a module the tests
// bind through dlopen. It exports the library's names and nothing more; its
// behaviour follows the control block a test exposes (FakeAVLibrary.h) and it
// refuses every record whose dwSize is not the library's.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FakeAVLibrary.h"
#include "avbridge/AVLibraryTypes.h"

#define AV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

FakeAVControl* control()
{
    static FakeAVControl fallback;
    const char* text = getenv("FAKE_AV_CONTROL");
    if (!text) return &fallback;
    return reinterpret_cast<FakeAVControl*>(strtoull(text, nullptr, 16));
}

// A record of the wrong size: refused with the library's argument error.
const unsigned int kBadArgument = 0x80001001;

template <class Record>
bool sized(const Record* record, uint32_t size)
{
    if (record && record->dwSize == size) return true;
    control()->badSizes++;
    control()->lastError = kBadArgument;
    return false;
}

int unserved()
{
    control()->lastError = 0x80001002;
    return 0;
}

} // namespace

AV_EXPORT int AV_Startup(int value)
{
    control()->startupCalls++;
    control()->startupParam = value;
    return control()->startupResult;
}

AV_EXPORT int AV_Cleanup()
{
    control()->cleanupCalls++;
    return 1;
}

AV_EXPORT unsigned int AV_GetLastError()
{
    return control()->lastError;
}

AV_EXPORT int AV_AdjustFluency(long, const AV_DUZADE::tagAV_Fluency* level)
{
    if (!sized(level, 8)) return 0;
    control()->fluencyLevel = level->nLevel;
    return 1;
}

AV_EXPORT int AV_RigisterDrawFun(void*, void* user)
{
    control()->drawRegistered = user != nullptr;
    return 1;
}

AV_EXPORT int AV_SetDecCallBack(void*, void* user, long)
{
    control()->decodeRegistered = user != nullptr;
    return 1;
}

AV_EXPORT int AV_QueryConfig(long, const AV_DUZADE::tagAV_IN_QueryConfig* in, AV_DUZADE::tagAV_OUT_QueryConfig* out,
                             int)
{
    if (!sized(in, 24) || !sized(out, 24) || !in->szCommand || !out->pBuf || out->nBufLen <= 0) return 0;
    control()->configCalls++;
    const char* reply = control()->configReply;
    const size_t length = strlen(reply);
    if (length >= static_cast<size_t>(out->nBufLen)) return 0;
    memcpy(out->pBuf, reply, length + 1);
    out->nRetLen = static_cast<int>(length);
    return 1;
}

// The library functions no test drives yet answer failure.
#define FAKE_UNSERVED(name) \
    AV_EXPORT int name() { return unserved(); }
FAKE_UNSERVED(AV_GetSDKVersion)
FAKE_UNSERVED(AV_LogOpen)
FAKE_UNSERVED(AV_LogClose)
FAKE_UNSERVED(AV_Login)
FAKE_UNSERVED(AV_Logout)
FAKE_UNSERVED(AV_StartLogin)
FAKE_UNSERVED(AV_StopLogin)
FAKE_UNSERVED(AV_Subscribe)
FAKE_UNSERVED(AV_StopSubscribe)
FAKE_UNSERVED(AV_QueryRealPlayURL)
FAKE_UNSERVED(AV_RealPlay)
FAKE_UNSERVED(AV_StopRealPlay)
FAKE_UNSERVED(AV_SaveRealData)
FAKE_UNSERVED(AV_StopSaveRealData)
FAKE_UNSERVED(AV_CapturePicture)
FAKE_UNSERVED(AV_ClientSetVideoEffect)
FAKE_UNSERVED(AV_ClientGetVideoEffect)
FAKE_UNSERVED(AV_OpenSound)
FAKE_UNSERVED(AV_SetVolume)
FAKE_UNSERVED(AV_CloseSound)
FAKE_UNSERVED(AV_StartPTZ)
FAKE_UNSERVED(AV_ControlPTZ)
FAKE_UNSERVED(AV_StopPTZ)
FAKE_UNSERVED(AV_ControlDevice)
FAKE_UNSERVED(AV_StartUpgrade)
FAKE_UNSERVED(AV_ExecuteUpgrade)
FAKE_UNSERVED(AV_StopUpgrade)
FAKE_UNSERVED(AV_QueryState)
FAKE_UNSERVED(AV_SetupConfig)
FAKE_UNSERVED(AV_GetDeviceTime)
FAKE_UNSERVED(AV_SetDeviceTime)
FAKE_UNSERVED(AV_QuerySystemInfo)
FAKE_UNSERVED(AV_QueryNewSystemInfo)
FAKE_UNSERVED(AV_GetUserAuthorityList)
FAKE_UNSERVED(AV_GetUserGroupList)
FAKE_UNSERVED(AV_GetUserList)
FAKE_UNSERVED(AV_GetActiveUserList)
FAKE_UNSERVED(AV_OperateUser)
FAKE_UNSERVED(AV_GetAuthClassifyList)
FAKE_UNSERVED(AV_QueryLog)
FAKE_UNSERVED(AV_GetNextLog)
FAKE_UNSERVED(AV_QueryLogCount)
FAKE_UNSERVED(AV_StopQueryLog)
FAKE_UNSERVED(AV_GetEventLog)
FAKE_UNSERVED(AV_StartUpLoadFile)
FAKE_UNSERVED(AV_StopUpLoadFile)
FAKE_UNSERVED(AV_StartDownLoadFile)
FAKE_UNSERVED(AV_StopDownLoadFile)
FAKE_UNSERVED(AV_GetFileList)
FAKE_UNSERVED(AV_RemoveRemoteFiles)
FAKE_UNSERVED(AV_SetDeviceMode)
FAKE_UNSERVED(AV_StartTalk)
FAKE_UNSERVED(AV_StopTalk)
FAKE_UNSERVED(AV_SendTalkData)
FAKE_UNSERVED(AV_AudioDec)
FAKE_UNSERVED(AV_AudioDecEx)
FAKE_UNSERVED(AV_AudioBroadcastAddDev)
FAKE_UNSERVED(AudioBroadcastDelDev)
FAKE_UNSERVED(AV_StartRecord)
FAKE_UNSERVED(AV_StopRecord)
FAKE_UNSERVED(AV_FindRecordSet)
FAKE_UNSERVED(AV_FindNextRecordSet)
FAKE_UNSERVED(AV_FindCloseRecordSet)
FAKE_UNSERVED(AV_QueryRecordSetSize)
FAKE_UNSERVED(AV_AttachLowRateWPAN)
FAKE_UNSERVED(AV_DetachLowRateWPAN)
FAKE_UNSERVED(AV_ClearRepeatEnter)
FAKE_UNSERVED(AV_InsertAccessControlCards)
FAKE_UNSERVED(AV_SelectLockToUpdate)
FAKE_UNSERVED(AV_ControlCabinLED)
FAKE_UNSERVED(AV_SendNotifyToDev)
FAKE_UNSERVED(AV_GetCapsuleLockState)
FAKE_UNSERVED(AV_GetCapsuleHumanNum)
FAKE_UNSERVED(AV_SetSubsystemArmMode)
FAKE_UNSERVED(AV_SetDefenceArmMode)
FAKE_UNSERVED(AV_GetDefenceArmMode)
