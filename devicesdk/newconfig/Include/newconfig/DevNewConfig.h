// Configuration of a logged-in device by name: JSON-RPC, the older
// {"Request":...} text protocol or the legacy binary bridges, chosen per
// device; the exchanges with the device and the web transmit of whole
// JSON-RPC texts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "manager/ManagerModule.h"
#include "newconfig/OperateType.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/NetworkConfigSdk.h"

class CManager;
struct tagNET_MOBILE_PUSH_NOTIFY;
struct tagNET_MOBILE_PUSH_NOTIFY_DEL;
struct tagNET_MOBILE_PUSH_NOTIFY_CFG;
struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL;
struct tagNET_OUT_NETAPP_NET_DATA_STAT;
struct tagNET_OUT_NETAPP_LINK_STATUS;
struct tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT;
struct tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT;
enum tagEM_RPC_NETAPP_TYPE : int32_t;
struct tagNET_IN_DELETECFG;
struct tagQXCTRL_CONNECT_WIFI_BYWPS;
struct tagQX_IN_GET_ENCODE_PLAN;
struct tagQX_OUT_GET_ENCODE_PLAN;
struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;
struct tagReqPublicParam;
class IPDU;
enum class SelfWritingRequest;
struct tagNET_OUT_DELETECFG;
struct tagNET_IN_MEMBERNAME;
struct tagNET_OUT_MEMBERNAME;
struct tagNET_IN_EVENT_LINK;
struct tagNET_OUT_EVENT_LINK;
namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

void InterfaceParamConvert(const tagNET_TRANSMIT_EXT_INFO* src, tagNET_TRANSMIT_EXT_INFO* dst);

// Analysis scene class of the template queries: 1 "Normal" .. 25
// "StereoVision"; other values send the empty text.
enum tagEM_SCENE_CLASS_TYPE : int32_t {};

// The handlers of one operate type; either may be empty.
struct tagCfgFuncInfo {
    using Get = std::function<int(long login, const int& channel, void* array, const unsigned int& count,
                                  const int& waitTime)>;
    using Set = std::function<int(long login, const int& channel, void* array, const unsigned int& count,
                                  const int& waitTime, int* restart)>;
    Get pfnGet;
    Set pfnSet;
};

class CDevNewConfig : public IManagerModule {
public:
    explicit CDevNewConfig(CManager* manager);
    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Exchanges with the device (one request, one reply). `error`, `restart`
    // and the reply length must point somewhere.
    int SysConfigInfo_New(long login, int reserved, void* request, char* reply, int replySize, int* replyLen,
                          int* error, int* restart, int waitTime);
    int SysConfigInfo_Json(long login, char* request, unsigned int sequence, char* reply, int replySize, int* replyLen,
                           int* error, int* restart, int waitTime, tagNET_TRANSMIT_EXT_INFO* ext);
    int SysConfigInfo_Directly(long login, const char* request, unsigned int sequence, char* reply,
                               unsigned int replySize, unsigned int* replyLen, int* error, int* restart, int waitTime,
                               unsigned char* binary, unsigned int binaryLen);

    // Carriers of one JSON-RPC configuration text.
    int TransmitInfoByF6(long login, char* request, unsigned int requestSize, char* reply, unsigned int replySize,
                         int waitTime, int* error, int* restart, tagNET_TRANSMIT_EXT_INFO* ext);
    int TransmitInfoByF5(long login, char* request, unsigned int requestSize, char* reply, unsigned int replySize,
                         int waitTime, int* error, int* restart);
    int TransmitInfoByBinary(long login, char* request, unsigned int requestSize, char* reply, unsigned int replySize,
                             int waitTime);
    int TransmitInfoByDA(long login, const tagNET_IN_TRANSMIT_DIRECTLY* in, tagNET_OUT_TRANSMIT_DIRECTLY* out,
                         int waitTime);

    // Web transmit: the protocol is chosen per device.
    int TransmitInfoForWeb(long login, char* request, unsigned int requestSize, char* reply, unsigned int replySize,
                           int waitTime, int* error, int* restart, tagNET_TRANSMIT_EXT_INFO* ext);
    int PureTransmitInfoForWeb(long login, char* request, unsigned int requestSize, char* reply,
                               unsigned int replySize, int waitTime, int* error, int* restart,
                               tagNET_TRANSMIT_EXT_INFO* ext);
    int TransmitInfoForWebEx(long login, tagNET_IN_TRANSMIT_INFO* in, tagNET_OUT_TRANSMIT_INFO* out, int waitTime);
    static int ParseSetConfigOptions(const DuzADE::Json::Value& options, int* error, int* reboot, int* restart);

    // Configuration by name.
    int GetDevConfig(long login, char* name, int channel, char* reply, unsigned int replySize, int* error,
                     int waitTime);
    int SetDevConfig(long login, char* name, int channel, char* text, unsigned int textSize, int* error, int* restart,
                     int waitTime);
    int SetDevConfig_FastF6(long login, char* name, int channel, char* text, unsigned int textSize, int* error,
                            int* restart, int waitTime);

    // Capability and information queries by method name; the device's
    // whole reply lands in `reply`.
    int GetDevFunctionInfo(long login, char* command, int channel, char* reply, unsigned int replySize, int* error,
                           int waitTime);
    int GetVideoInAnalyse(long login, char* command, int channel, tagEM_SCENE_CLASS_TYPE classType, char* reply,
                          unsigned int replySize, int* error, int waitTime);
    static const char* SceneClassName(int classType);

    // Device-side objects.
    static int ParseInstanceStr(const char* name, char* instance);
    unsigned int GetInstance(long login, char* command, int channel, int waitTime);
    void DestroyInstance(long login, char* command, unsigned int objectId, int waitTime);
    int GetInstanceID(long login, char* command, unsigned int* objectId, int waitTime);
    int CommWithDeive(long login, DuzADE::Json::Value& request, DuzADE::Json::Value& reply, char* command, int* error,
                      int waitTime);

    // Registers a push receiver under its registration identifier.
    int SetMobileSubscribe(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error, int* restart, int waitTime);
    // Registers it as a configuration of its own, "MobilePushNotification.<id>".
    int SetMobilePushNotification(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error, int* restart,
                                  int waitTime);
    int DelMobilePushNotify(long login, const tagNET_MOBILE_PUSH_NOTIFY_DEL* in, tagNET_OUT_DELETECFG* out,
                            int waitTime);
    // The settings forms, per registration and application:
    // "MobilePushNotificationCfg", member "<registration>+<application>", or
    // a configuration of its own, "MobilePushNotificationCfg.<member>".
    int SetMobileSubscribeCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG* cfg, int* error, int* restart,
                              int waitTime);
    int SetMobilePushNotificationCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG* cfg, int* error, int* restart,
                                     int waitTime);
    int DelMobilePushNotifyCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* in, tagNET_OUT_DELETECFG* out,
                               int waitTime);

    // The holiday row of "Record" on devices that keep "HolidaySchedule"
    // in the older protocol.
    bool AppendOneHolidayCfg(long login, int channel, char* buffer, unsigned int bufferSize, int waitTime);
    bool SetOneHolidayCfg(long login, int channel, char* json, int waitTime);
    // One time-section text with its mask bits moved to the other protocol's numbering.
    static bool HolidayEnTrans(DuzADE::Json::Value& src, DuzADE::Json::Value& dst, unsigned int toJson);

    // Traffic counters (type 0) or link state (type 1) of one interface.
    int GetNetStat(long login, int type, void* inParam, int inLen, void* outParam, int outLen, int* error,
                   int waitTime);
    static void ParseDataStat(const DuzADE::Json::Value& params, tagNET_OUT_NETAPP_NET_DATA_STAT* out);
    static void ParseLinkStat(const DuzADE::Json::Value& params, tagNET_OUT_NETAPP_LINK_STATUS* out);

    // A network-application request by type (only 0, the network resource
    // statistics, over a "netApp" object of its own).
    int RpcNetApp(long lLoginID, tagEM_RPC_NETAPP_TYPE emType, const void* pstuIn, void* pstuOut, int nWaitTime);
    int NetAppGetNetResourceStat(long lLoginID, const tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT* pstuIn,
                                 tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* pstuOut, int nWaitTime);

    // Deletion and member names of a configuration.
    int DeleteDevConfig(long login, tagNET_IN_DELETECFG* in, tagNET_OUT_DELETECFG* out, int waitTime);
    int GetMemberNames(long login, tagNET_IN_MEMBERNAME* in, tagNET_OUT_MEMBERNAME* out, int waitTime);

    // WPS connection of the wireless interface (the wait is the login's
    // device-information time) and the encode-plan queries.
    int CtrlConnectByWps(long login, tagQXCTRL_CONNECT_WIFI_BYWPS* record);
    int GetEncodePlan(long login, const tagQX_IN_GET_ENCODE_PLAN* in, tagQX_OUT_GET_ENCODE_PLAN* out, int waitTime);
    int GetEncodePlanByResolution(long login, const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* in,
                                  tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* out, int waitTime);

    // Configuration for web pages, with their own protocol choice.
    int IsF6ConfigForWeb(long login, const char* name);
    int GetDevConfigForWeb(long login, char* name, int channel, char* reply, unsigned int replySize, int* error,
                           int waitTime);
    int SetDevConfigForWeb(long login, char* name, int channel, char* text, unsigned int textSize, int* error,
                           int* restart, int waitTime);

    // Transports of the typed configurations. A table by name over JSON-RPC:
    // "configManager.getConfig" / "setConfig" with "channel" only for a
    // channel of 0 or more (-1: all channels), checked against the device's
    // channel count; the read leaves the compact "table" text in the buffer
    // and its element count in `pCount` for an array. The Scada twins skip
    // the channel check (index-addressed tables).
    int GetConfigInfo_Json(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                           unsigned int dwOutBufferSize, int* pCount, int nWaitTime);
    int SetConfigInfo_Json(long lLoginID, const char* szCommand, int nChannelID, const char* szInBuffer,
                           unsigned int dwInBufferSize, int nWaitTime, int* pRestart);
    int GetConfigScadaInfo_Json(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                unsigned int dwOutBufferSize, int* pCount, int nWaitTime);
    int SetConfigScadaInfo_Json(long lLoginID, const char* szCommand, int nChannelID, const char* szInBuffer,
                                unsigned int dwInBufferSize, int nWaitTime, int* pRestart);
    // A configuration by name over the older text protocol (channels from 1).
    int GetConfigInfo_F5(long lLoginID, const char* szCommand, int nChannelID, char* pOutBuf, unsigned int dwOutBufSize,
                         unsigned int* lpRetBufSize, int nWaitTime);
    // A binary configuration command of `nRecordSize`-byte records, one per
    // channel; `pCfg` holds `lChnNum` records.
    int GetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum, int& nRetCount,
                          int nWaitTime);
    int SetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum, int nWaitTime);

    // The "VideoWidget" and "Encode" tables over JSON-RPC. They differ from
    // the transports by name in what a short buffer and a missing table do
    // (VideoWidget: CLIENT_ERR_BUFFER_TOO_SMALL and the reply kept; Encode: the text cut) and
    // in the count (VideoWidget: 1 for an object; Encode: the table's size).
    // With channel -1 a write's table goes as an array.
    int GetConfig_VideoWidget(long lLoginID, int nChannelID, char* szOutBuffer, unsigned int dwOutBufferSize,
                              int* pCount, int nWaitTime);
    int GetConfig_Encode(long lLoginID, int nChannelID, char* szOutBuffer, unsigned int dwOutBufferSize, int* pCount,
                         int nWaitTime);
    int SetConfig_VideoWidget(long lLoginID, int nChannelID, const char* szInBuffer, unsigned int dwInBufferSize,
                              int nWaitTime, int* pRestart);
    int SetConfig_Encode(long lLoginID, int nChannelID, const char* szInBuffer, unsigned int dwInBufferSize,
                         int nWaitTime, int* pRestart);
    // One channel's "Encode" over the older text protocol: the reply text,
    // and a write of the caller's object (its members beside "Request").
    int GetEncodeByChannel(long lLoginID, int nChannelID, char* pOutBuf, unsigned int dwOutBufSize,
                           unsigned int* lpRetBufSize, int nWaitTime);
    int SetEncodeByChannel(long lLoginID, int nChannelID, const char* pInBuf, unsigned int dwInBufSize,
                           unsigned int* lpRetBufSize, int nWaitTime, int* pRestart);
    // Read-modify-write of one channel's "Encode" text for operate types
    // 1000, 1100, 1101, 1104 and 1106, in the caller's working buffer.
    int ConfigEncodeByChannel(long lLoginID, int nChannelID, char* pJsonBuf, int nJsonBufLen,
                              tagNET_EM_CFG_OPERATE_TYPE emCfgOpType, unsigned int bSet, void* pStruct,
                              int nWaitTime, int* pRestart);
    // The OSD title (command 44, 960 bytes) and capture (command 127, 180
    // bytes) records, one per channel.
    int GetVideoOSDCfg(long lLoginID, char* pVideoOSDCfg, const int& lChnNum, int& nRetCount, int nWaitTime);
    int SetVideoOSDCfg(long lLoginID, char* pVideoOSDCfg, const int& lChnNum, int nWaitTime);
    int GetCaptureCfg(long lLoginID, char* pNewCaptureCfg, const int& lChnNum, int& nRetCount, int nWaitTime);
    int SetCaptureCfg(long lLoginID, char* pNewCaptureCfg, const int& lChnNum, int nWaitTime);

    // The generic JSON route of the typed configurations: reads the table
    // named for `emCfgOpType` and decodes it into the caller's `nCfgCnt`
    // structures (`bSet` 0), or lays them over it and writes it back.
    int ConfigJsonInfo(long lLoginID, const int& nChannel, const tagNET_EM_CFG_OPERATE_TYPE& emCfgOpType,
                       void* pStructBuff, const unsigned& nCfgCnt, const unsigned& bSet, const int& nWaitTime,
                       int* nRestart);

    static int IsF6Config(long login, const char* name);
    static int IsConfigWithChannel(const char* name);
    static int IsF5Config(const char* name);

    // 2 JSON-RPC, 1 the older text protocol, 0 the legacy binary
    // configuration, -1 no login. `kind` 0 configuration, 1 legacy only, 2
    // log search, other values other methods.
    int QuerySupportProtocol(long login, int kind, int waitTime, const char* method, const char* name);
    int IsSupportF6(long login, int waitTime);

    // Typed configuration by operate type over the caller's array of
    // equal-sized structures, each starting with its dwSize.
    int GetConfig(long login, tagNET_EM_CFG_OPERATE_TYPE type, const int& channel, void* outBuffer,
                  const unsigned int& outBufferSize, const int& waitTime);
    int SetConfig(long login, tagNET_EM_CFG_OPERATE_TYPE type, const int& channel, void* inBuffer,
                  const unsigned int& inBufferSize, int* restart, const int& waitTime);
    void InsertNodeToCfgFuncMap(tagNET_EM_CFG_OPERATE_TYPE type, tagCfgFuncInfo::Get get, tagCfgFuncInfo::Set set);
    // `info` is left as it was for a type without a row.
    void FindCfgFuncByCfgType(tagNET_EM_CFG_OPERATE_TYPE type, tagCfgFuncInfo& info) const;
    // The number of structures (> 0) or an error code.
    static int getStructArrayCountWithdwSize(const void* buffer, const unsigned int& size);
    // Every structure carries the first one's dwSize; a size is read only
    // where its four bytes lie inside the buffer.
    static bool isValidStructSize(const void* buffer, const int& count, unsigned int bufferSize);

    // Protocol questions of the handlers.
    bool isNeedTryWith2thProto(long login, const int& error);
    bool isSupportF5Config(long login, const char* name);
    // 1 with `*hasAttr` written (1: the per-subject video-input
    // configurations, 0: only the combined ones); 0 when it cannot tell.
    int isSupportCameraAttribute(long login, unsigned int* hasAttr, int waitTime);

    // The configuration routes of the handlers: direction 0 reads, 1 writes;
    // the JSON ones report the device's restart indication.
    int ConfigVideoWidget(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                          const unsigned int& count, const unsigned int& direction, const int& waitTime, int* restart);
    int ConfigEncodeByF6(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                         const unsigned int& count, const unsigned int& direction, const int& waitTime, int* restart);
    int ConfigCaptureCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                         const unsigned int& count, const unsigned int& direction, const int& waitTime);
    int ConfigSnapEnableCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                            const unsigned int& count, const unsigned int& direction, const int& waitTime);
    int ConfigEncode(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                     const unsigned int& count, const unsigned int& direction, const int& waitTime, int* restart);
    int ConfigVideoOSDCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                          const unsigned int& count, const unsigned int& direction, const int& waitTime);
    int ConfigVideoInOptionsJson(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                                 const unsigned int& count, const unsigned int& direction, const int& waitTime,
                                 int* restart);
    int ConfigVideoInOptionsBin(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                                const unsigned int& count, const unsigned int& direction, const int& waitTime);
    int ConfigVideoInColor(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                           const unsigned int& count, const unsigned int& direction, const int& waitTime);
    int ConfigJsonInfoByF5(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                           const unsigned int& count, const unsigned int& direction, const int& waitTime, int* restart);
    int ConfigIndexJson(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                        const unsigned int& count, const unsigned int& direction, const int& waitTime, int* restart);

    // Factory defaults: only the encode plan (1400), read with
    // "configManager.getDefault" into the caller's structure array.
    int GetDefaultConfig(long lLoginID, tagNET_EM_CFG_OPERATE_TYPE emCfgOpType, int nChannelID, void* lpOutBuffer,
                         unsigned int dwOutBufferSize, int nWaitTime);
    int DefaultConfigJsonInfo(long lLoginID, int nChannelID, tagNET_EM_CFG_OPERATE_TYPE emCfgOpType,
                              void* pCfgBuffer, int nCount, int nWaitTime);
    // The default table text of a configuration, as the table reads leave it.
    int GetDefaultConfigJsonInfo(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                 unsigned int dwOutBufferSize, int* pCount, int nWaitTime);
    // The linkage actions a device supports for the events asked for.
    int GetEventLink(long lLoginID, const tagNET_IN_EVENT_LINK* pInParam, tagNET_OUT_EVENT_LINK* pOutParam,
                     int nWaitTime);

    // The credential configurations (NAS, PPPoE, e-mail, DDNS): inside the
    // encrypted call where the device offers the "Security" service, else
    // by name.
    int SecureConfig(long login, const int& channel, tagNET_EM_CFG_OPERATE_TYPE type, void* array,
                     const unsigned int& count, bool write, const int& waitTime, int* restart);

private:
    // A "configManager" deletion or member-name request on the caller's
    // output record (kept as it was where the reply does not reach).
    template <class Out>
    int RunConfigRequest(long login, int kind, const void* in, Out* out, unsigned int replySize, int waitTime);
    // A plan query on working copies of the caller's records.
    template <class In, class Out>
    int RunPlanRequest(SelfWritingRequest kind, long login, const In* in, Out* out, int waitTime);
    // One self-writing request; `read` tells whether its reply was read.
    int RunRecordRequest(long login, IPDU& request, unsigned int sequence, int waitTime, bool* read);
    tagReqPublicParam PublicParam(long login, unsigned int sequence, unsigned int object);
    // `waitTime` when positive, else the login's device-information time.
    int DevInfoWait(long login, int waitTime);
    // {"result": channel count} for older devices whose legacy function list
    // names the JSON configuration; `failure` when it does not.
    int ChannelsFromLegacyList(long login, char* reply, unsigned int replySize, int failure);
    int F5Read(long login, const char* name, int channel, char* reply, unsigned int replySize, int* replyLen,
               int* status, int* restart, int waitTime);
    unsigned int NextSequence();
    // "id" and "session" set, the text (at most 2047 characters) exchanged.
    int Exchange(long login, DuzADE::Json::Value& root, char* reply, int replySize, int* error, int waitTime);
    unsigned int InstanceFor(long login, const char* name, int channel, int waitTime);
    template <class Cfg>
    int WritePush(long login, const Cfg* cfg, bool subscribe, int* error, int* restart, int waitTime);
    int DeletePush(long login, std::string name, tagNET_OUT_DELETECFG* out, int waitTime);
    // The older protocol's write: the head, then the caller's members.
    int WriteOlderProtocol(long login, const char* name, int channel, const char* text, unsigned int textSize,
                           int* error, int* restart, int waitTime, int noMemory);
    // The printed "configManager.setConfig" text with the table inserted as
    // it stands; null when it cannot be allocated.
    std::unique_ptr<char[]> FastSetText(long login, const char* name, int channel, const std::string& table,
                                        unsigned int id, int waitTime);

    CManager* m_pManager;
    std::mutex m_f6Mutex;
    std::map<afk_device_s*, int> m_f6Known;
    // Filled by the constructor, read only afterwards.
    std::map<uint32_t, tagCfgFuncInfo> m_mapCfgFunc;
    // Per device: 1 when its product definition said it has no camera
    // attributes, 0 when it has them.
    std::mutex m_cameraAttrMutex;
    std::map<afk_device_s*, int> m_nCameraAttrUnsupported;
};
