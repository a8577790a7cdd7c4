// The outside AV network library's function table and the configuration
// codec's, both bound by name at run time. The loader is the platform
// layer's unless a test binds another; the platform layer's answers no
// module on this system, so every entry stays null there.
#pragma once

#include <cstdint>

#include "avbridge/AVFileTypes.h"
#include "avbridge/AVLibraryNames.h"
#include "avbridge/AVLibraryTypes.h"
#include "avbridge/AVLogTypes.h"
#include "avbridge/AVRecordSetTypes.h"

// How a module is opened, searched and released.
struct AVModuleLoader {
    void* (*load)(char* fileName);
    void* (*symbol)(void* module, char* name);
    int (*release)(void* module);
};

// The loader the function tables use from their next binding on; a loader
// with a null member restores the platform layer's.
void SetAVModuleLoader(const AVModuleLoader& loader);
const AVModuleLoader& CurrentAVModuleLoader();

// The signatures of the library functions the bridge calls.
namespace AVFn {
using Untyped = void (*)();
using Startup = int (*)(int value);
using NoArgs = int (*)();
using LastError = unsigned int (*)();
using DrawCallBack = void (*)(long loginHandle, long playHandle, void* dc, void* user);
using RigisterDrawFun = int (*)(DrawCallBack callback, void* user);
using DecCallBack = void (*)(long loginHandle, long playHandle, void* decodeInfo, void* frameInfo, void* user,
                             long reserved);
using SetDecCallBack = int (*)(DecCallBack callback, void* user, long reserved);
using AdjustFluency = int (*)(long realHandle, const AV_DUZADE::tagAV_Fluency* level);
using QueryConfig = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_QueryConfig* in,
                           AV_DUZADE::tagAV_OUT_QueryConfig* out, int waitTime);
using Login = long (*)(const AV_DUZADE::tagAV_IN_Login* in, AV_DUZADE::tagAV_OUT_Login* out);
using StartLogin = long (*)(const AV_DUZADE::tagAV_IN_StartLogin* in, AV_DUZADE::tagAV_OUT_Login* out);
using OnHandle = int (*)(long handle);
using QueryNewSystemInfo = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_QueryNewSystemInfo* in);
using Subscribe = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_Subscribe* in, AV_DUZADE::tagAV_Small* out,
                           int waitTime);
using QueryRealPlayURL = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_RealPlayURL* in,
                                 AV_DUZADE::tagAV_OUT_RealPlayURL* out);
using RealPlay = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_RealPlay* in, AV_DUZADE::tagAV_Small* out);
using FileOnHandle = int (*)(long handle, const AV_DUZADE::tagAV_File* file);
using VideoEffect = int (*)(long handle, AV_DUZADE::tagAV_VideoEffect* effect);
using SetVolume = int (*)(long handle, int volume);
using StartPTZ = long (*)(long loginHandle, void* start);
using ControlPTZ = int (*)(long ptzHandle, void* control);
using QuerySystemInfo = int (*)(long loginHandle, void* in);
using FindRecordSet = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_FindRecordSet* in,
                               AV_DUZADE::tagAV_Small* out, int waitTime);
using FindNextRecordSet = int (*)(long findHandle, const AV_DUZADE::tagAV_IN_FindNextRecordSet* in,
                                  AV_DUZADE::tagAV_OUT_FindNextRecordSet* out, int waitTime);
using QueryRecordSetSize = int (*)(long findHandle, const AV_DUZADE::tagAV_Small* in,
                                   AV_DUZADE::tagAV_OUT_QueryRecordSetSize* out, int waitTime);
using InsertAccessControlCards = int (*)(long loginHandle, int count, AV_DUZADE::tagAV_RecordSet_AccessCtlCard* cards,
                                         int* recordNumbers, int waitTime);
using ClearRepeatEnter = int (*)(long loginHandle, const char* cardNo, int waitTime);
using QueryState = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_QueryState* in,
                            AV_DUZADE::tagAV_OUT_QueryState* out, int waitTime);
using SetupConfig = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_SetupConfig* in,
                             AV_DUZADE::tagAV_OUT_SetupConfig* out, int waitTime);
using GetDeviceTime = int (*)(long loginHandle, const AV_DUZADE::tagAV_Small* in, AV_DUZADE::tagAV_DeviceTime* out,
                               int waitTime);
using SetDeviceTime = int (*)(long loginHandle, const AV_DUZADE::tagAV_DeviceTime* in, AV_DUZADE::tagAV_Small* out,
                               int waitTime);
using QueryLog = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_QueryLog* in, AV_DUZADE::tagAV_Small* out,
                          int waitTime);
using GetNextLog = int (*)(long queryHandle, const AV_DUZADE::tagAV_IN_GetNextLog* in,
                           AV_DUZADE::tagAV_OUT_GetNextLog* out, int waitTime);
using QueryLogCount = int (*)(long queryHandle, const AV_DUZADE::tagAV_Small* in,
                              AV_DUZADE::tagAV_OUT_QueryLogCount* out, int waitTime);
using GetUserAuthorityList = int (*)(long loginHandle, int capacity, AV_DUZADE::tagAV_User_Authority* names,
                                     int waitTime);
using GetUserGroupList = int (*)(long loginHandle, int capacity, AV_DUZADE::tagAV_User_Group* groups, int waitTime);
using GetUserList = int (*)(long loginHandle, int capacity, AV_DUZADE::tagAV_User_Info* users, int waitTime);
using OperateUser = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_OperateUser* in, AV_DUZADE::tagAV_Small* out);
using AttachLowRateWPAN = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_AttachLowRateWPAN* in,
                                   AV_DUZADE::tagAV_Small* out, int waitTime);
using ControlDevice = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_ControlDevice* in, void* out, int waitTime);
using ControlCabinLED = int (*)(long loginHandle, int type, void* in, void* out, int waitTime);
using RecordPair = int (*)(long loginHandle, void* in, void* out, int waitTime);
using SendNotifyToDev = int (*)(long loginHandle, int type, const void* in, void* out, int waitTime);
using StartTalk = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_StartTalk* in, AV_DUZADE::tagAV_Small* out);
using SendTalkData = int (*)(long talkHandle, const AV_DUZADE::tagAV_IN_SendTalkData* in);
using AudioDec = void (*)(char* data, unsigned int length);
using AudioDecEx = int (*)(long talkHandle, char* data, unsigned int length);
using StartUpgrade = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_StartUpgrade* in, AV_DUZADE::tagAV_Small* out,
                              int waitTime);
using SetDeviceMode = int (*)(long loginHandle, int mode, void* record);
using LogOpen = int (*)(const AV_DUZADE::tagAV_LogSetInfo* info);
using NetworkParam = int (*)(const AV_DUZADE::tagAV_NetParam* param);
using StartFileTransfer = long (*)(long loginHandle, const AV_DUZADE::tagAV_IN_FileTransfer* in,
                                   AV_DUZADE::tagAV_Small* out, int waitTime);
using StopFileTransfer = int (*)(long transferHandle, int reserved);
using GetFileList = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_GetFileList* in,
                            AV_DUZADE::tagAV_OUT_GetFileList* out, int waitTime);
using RemoveRemoteFiles = int (*)(long loginHandle, const AV_DUZADE::tagAV_IN_RemoveFiles* in,
                                  AV_DUZADE::tagAV_Small* out, int waitTime);
} // namespace AVFn

class CAVDuzADEAPI {
public:
    CAVDuzADEAPI();
    virtual ~CAVDuzADEAPI();
    CAVDuzADEAPI(const CAVDuzADEAPI&) = delete;
    CAVDuzADEAPI& operator=(const CAVDuzADEAPI&) = delete;

    // Opens the library and resolves every entry; a module held from an
    // earlier binding is released first. Always true: a missing library or
    // function leaves its entries null. The binding during static
    // initialisation does not report: the SDK log does not stand yet (and
    // drops every line until it is opened).
    bool LoadLibrary(bool report = true);

    void* m_hModule = nullptr;
#define AV_ENTRY(entry, name, type) type entry = nullptr;
    AV_LIBRARY_FUNCTIONS(AV_ENTRY)
#undef AV_ENTRY
    // The library's network-parameter function: no exported name is known for
    // it, so the binding leaves it null and both settings do nothing.
    AVFn::NetworkParam AV_SetNetworkParam = nullptr;

private:
    void Release();
};

// The configuration codec's packer and parser, with the signatures of the
// exported functions of the same names.
class CConfigSDKAPI {
public:
    using PacketData = int (*)(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                               char* szOutBuffer, unsigned int dwOutBufferSize);
    using ParseData = int (*)(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                              unsigned int dwOutBufferSize, unsigned int* pRetLen);

    CConfigSDKAPI() = default;
    virtual ~CConfigSDKAPI();
    CConfigSDKAPI(const CConfigSDKAPI&) = delete;
    CConfigSDKAPI& operator=(const CConfigSDKAPI&) = delete;

    // Resolves the two entries from a module someone set; the bridge opens
    // none itself, so both stay null.
    bool LoadLibrary(bool report = true);
    // The codec of this library, handed in by the exported interface when it
    // starts: the codec lies above the bridge, so the bridge never names it.
    // A later binding keeps what was registered.
    void Register(PacketData packer, ParseData parser)
    {
        CLIENT_PacketData = packer;
        CLIENT_ParseData = parser;
    }

    void* m_hModule = nullptr;
    PacketData CLIENT_PacketData = nullptr;
    ParseData CLIENT_ParseData = nullptr;
};
