// One logged-in device: its main link, the registries of its open channels,
// the state the login reply and the other modules leave with it (reached
// through the information codes), and its reference count. Its address is
// the login handle.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Platform/ReadWriteMutex.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrdevice/ReceiveStatistics.h"
#include "qxdvr/dvrdevice/SyncObjManager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/dvrlogin.h"

class CDvrChannel;
class CUdpSocket;
class CMulticastSocket;

using DvrDisconnectCallback = int (*)(void* device, void* channel, int type, char* ip, int port, int kind, void* user);
using DvrDeviceEventCallback = int (*)(void* device, int type, void* data, void* user);

struct afk_service_method_list {
    std::string strService;
    std::list<std::string> lstMethods;
};

// A virtual channel that composes a screen: its composite id and channel.
struct afk_composite_channel {
    char szCompositeID[128];
    int nVirtualChannel;
};

struct afk_special_channel {
    int nChannel = -1;
    std::vector<int64_t> vecEntries; // second int of each entry: a channel number
};

struct afk_talk_audio_format {
    int16_t nEncodeType;
    int16_t nBitsPerSample;
    int32_t nSampleRate;
    unsigned char reserved[24];
};

struct afk_dynamic_param {
    int nChannel;
    int nChannelKind;
    int nAfterKind;
    uint32_t nNewConnectID;
    int nTaskType;
    unsigned int nQueryStartTick;
    long lQueryHandle;
    char szTransferIp[32];
    int nTransferPort;
    void* pChannel;
    void* pUser;
    void* pSocket; // the channel's sub-connection in work
};

struct afk_positionmanager_affirm_info {
    uint32_t id;
    uint32_t object;
};

struct afk_callback_record {
    void* pfn;
    void* pUser;
};

struct afk_decoder_tv_record {
    int nValue1;
    int nValue2;
    unsigned char data[256];
};

struct afk_device_attribute {
    int values[7];
};

// Codes 27, 28, 54, 55, 61: blocks other modules write and read whole.
struct afk_net_config_cache {
    unsigned char data[512];
};

// What the asynchronous login leaves for the manager (information code 55).
struct afk_login_task_result {
    int devInfo[4]; // type, channel count, alarm input count, alarm output count
    int nRecordCount;
    int nProtocolVersion;
    int bSucceeded;
    int nError;
    char szQuery7[48];
    uint8_t byReplyByte23;
    uint8_t byFailByte;
    uint16_t nOtherProtocolPort;
};

struct afk_login_task_block {
    int nState;
    unsigned int nStepTick;
    afk_login_task_result result;
};

class CDvrDevice : public afk_device_s {
public:
    CDvrDevice(const afk_dvrdevice_info& info, CTcpSocket* mainSocket, const char* ip, int port, const char* user,
               const char* password, DvrDisconnectCallback disconnect, DvrDeviceEventCallback event, void* userData,
               int loginType, void* loginExtra, int unused, __afk_proxy_info* proxy, int loginPacketOption);
    ~CDvrDevice() override;
    CDvrDevice(const CDvrDevice&) = delete;
    CDvrDevice& operator=(const CDvrDevice&) = delete;

    virtual const char* device_version() { return nullptr; }
    virtual const char* device_manufactory() { return nullptr; }
    virtual const char* device_product() { return nullptr; }
    virtual int device_close();
    virtual afk_channel_s* device_open_media_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_search_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_download_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_upgrade_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_preview_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_video_synopsis_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_alarm_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_control_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_config_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_capture_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_trans_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_talk_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_user_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_gps_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_request_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_new_config_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_json_channel(int kind, void* parameters, int* error);
    virtual afk_channel_s* device_open_load_picture_channel(int kind, void* parameters, int* error);
    virtual afk_channel_s* device_open_attach_channel(int kind, void* parameters, int* error);
    virtual afk_channel_s* device_open_asyn_json_query_channel(int kind, void* parameters, int* error);
    virtual afk_channel_s* device_open_jsonsearchpic_channel(void* parameters, int* error);
    virtual afk_channel_s* device_open_channel(int kind, void* parameters, int* error);
    virtual int device_channel_is_opened(int kind, void* parameters);
    virtual int64_t device_get_info(int code, void* data);
    virtual int device_set_info(int code, void* data);
    virtual int device_sendspecialpacket(int which, void* parameters);

    int device_AddRef();
    int device_DecRef();
    // The count as one locked read (a logout polls it while calls end).
    atomic_t device_refvalue() const;

    // Registry (the channel found carries one reference for the caller).
    CDvrChannel* device_get_channel(int kind, unsigned int index, unsigned int subIndex);
    void device_remove_channel(CDvrChannel* channel);

    void CleanDisConn();
    // One step of the re-login after the main link came back (information code 18).
    void ExecuteAllTask();
    // One step of the re-creation of lost sub-connections of newer devices
    // (information code 43): 0 nothing for the manager, 2 a channel needs a
    // new connection id, 3 waiting for the manager's query.
    int ExecuteDynamicTask();
    // One step of the asynchronous login (information code 53): -1 call
    // again, 1 finished (see the result block), -2 another protocol, 0 offline.
    int ExecuteLoginTask();
    void SetDeviceInfo(int which, unsigned int value);
    void startstatisc() { m_stats.start(); }
    void statiscing(unsigned int n) { m_stats.add(n); }
    unsigned int statisc() { return m_stats.take(); }

    // A sub-connection for a channel, by the description's network type.
    void* CreateSubConn(afk_connect_param_t* param);
    CTcpSocket* CreateTcpSubConn(afk_connect_param_t* param);
    CUdpSocket* CreateUdpSubConn(afk_connect_param_t* param);
    CMulticastSocket* CreateMulticastSubConn(afk_connect_param_t* param);
    CTcpSocket* CreateAutoRegSubConn(afk_connect_param_t* param);
    CTcpSocket* FindSubSocket(afk_connect_param_t* param);
    int AckSubSocket(afk_connect_param_t* param, CTcpSocket* socket);
    // Retires a sub-connection: no callback of it runs once this returns; it
    // is freed later by CleanDisConn.
    void DestroySubConn(unsigned int netType, void* socket, unsigned int connectId);
    // The channel whose start request carried this transaction value, with
    // one reference for the caller.
    CDvrChannel* GetPlaybackChannel(int id);
    CDvrChannel* GetMonitorChannel(int id);
    CDvrChannel* GetPreviewChannel(int id);
    bool RemoveAsynQueryChannel(CDvrChannel* channel);

    CTcpSocket* GetMainSocket() const { return m_pMainSocket; }
    const afk_dvrdevice_info& GetDvrInfo() const { return m_stDeviceInfo; }
    // The alarm slot counts are filled in on an I/O thread (a count query's
    // answer, a search reply) while callers read them: they are read and
    // written under their own lock, never through GetDvrInfo.
    int AlarmInCount() const;
    int AlarmOutCount() const;
    bool AlarmCountsKnown() const;
    // The description a later login reply gave (the device object was made
    // before it came); whether the alarm counts are known stays as it was.
    void AdoptDescription(const afk_dvrdevice_info& info);
    int GetProtocolVersion() const { return m_nProtocolVersion; }
    DvrDeviceEventCallback GetEventCallback() const { return m_cbDeviceEvent; }
    void* GetUserData() const { return m_pUserData; }
    // What the device tells of its links through its disconnect callback:
    // nothing before its login is handed over (HandOver, LoginHandOver.h);
    // then each loss of the main link and its return in turn, so that a
    // re-made link lost before its return was told is not told lost again,
    // and a return is told only while the link is up.
    void TellLinkLost();
    void TellLinkBack();
    // True when it was told (a caller holds the login and a callback is set).
    bool TellChannelLink(CDvrChannel* channel, int online, int kind);
    // Set-info AFK_INFO_HAND_OVER with its mode: 0, or -1 when the mode
    // refuses a login whose link was lost.
    int HandOver(int mode);
    const char* GetIp() const { return m_szIp; }
    int GetPort() const { return m_nPort; }
    // Retires sockets for CleanDisConn (the sub-connection code's job).
    void RetireTcpSocket(CTcpSocket* socket);

private:
    struct SingleSlot {
        CDvrChannel* channel = nullptr;
        QXTools::CReadWriteMutex lock;
    };
    struct ChannelList {
        std::list<CDvrChannel*> channels;
        QXTools::CReadWriteMutex lock;
    };
    template <class Match>
    CDvrChannel* findIn(ChannelList& list, Match match);
    CDvrChannel* takeFrom(SingleSlot& slot);
    ChannelList* listForKind(int kind);
    bool isUnsupportedKind(int kind) const;

protected:
    void registerSearchChannel(CDvrChannel* channel);

private:
    void registerIn(ChannelList& list, CDvrChannel* channel);
    afk_channel_s* registerAndSend(CDvrChannel* channel, ChannelList* list, SingleSlot* slot, bool sent, int* error);
    afk_channel_s* registerAndOpen(CDvrChannel* channel, ChannelList& list, int* error);
    // The JSON-RPC kinds: registered in `list`, then opened or sent.
    afk_channel_s* openJsonKind(int kind, void* parameters, ChannelList& list, bool opensItself, int* error);
    void pruneFinished(ChannelList& list, bool cancelFirst);
    void deleteChannels(ChannelList& list);
    void deleteChannel(SingleSlot& slot);
    int64_t getSpecialInfo(int code, void* data, bool& handled);
    int setSpecialInfo(int code, void* data, bool& handled);
    void setAlarmStateHalf(uint32_t command);
    int addRegisteredSubConnection(void* data);
    int sendLogout();
    enum ReloginForm { kEncrypted, kDigest, kPlain };
    bool sendRelogin(int form);
    void reloginAccepted();
    void restartStreams();
    bool reconnectSubLinks();
    void markChannelsForReopen();
    bool findLostChannel(ChannelList& list);
    void restoreChannel();
    int failLogin(int error);
    afk_login_task_result& loginResult();
    bool makeLoginSubSockets();
    // The sub-link header of protocols below 6 and the acknowledgement
    // request of newer ones, both naming this device's session.
    void sendSubLinkHeader(CTcpSocket* socket, uint32_t connectionId);
    void sendSubChannelAck(CTcpSocket* socket, uint32_t connectionId);
    int loginTaskSubLinks();
    void takeLoginReply();
    CDvrChannel* channelByTransaction(ChannelList& list, int id);
    // The acknowledgement a sub-connection of this device must get: the
    // sub-link header (protocol below 6) or the text request; 1 accepted.
    int acknowledgeSubLink(CTcpSocket* socket, afk_connect_param_t* param, int& waitResult, int& answer);
    void keepSubLinkAlive(CTcpSocket* socket);
    void removeSubSocket(CTcpSocket* socket);
    void sendReceipt(const char* method, const char* paramName, int idKind, void* info);
    void tellMainLink(int online);

    CTcpSocket* m_pMainSocket;
    std::list<CTcpSocket*> m_lstSubSockets;
    std::map<unsigned int, CUdpSocket*> m_mapUdpSockets;
    std::map<unsigned int, CMulticastSocket*> m_mapMulticastSockets;
    QXTools::CReadWriteMutex m_csSubSockets;
    std::deque<CTcpSocket*> m_dqTcpSocketsToFree;
    std::deque<CUdpSocket*> m_dqUdpSocketsToFree;
    std::deque<CMulticastSocket*> m_dqMulticastSocketsToFree;
    QXTools::CReadWriteMutex m_csSocketsToFree;

    // Channel registries, in declaration order.
    ChannelList m_lstMediaChannels;
    ChannelList m_lstPreviewChannels;
    ChannelList m_lstDownloadChannels;
    ChannelList m_lstTransChannels;
    ChannelList m_lstSearchChannels;
    ChannelList m_lstConfigChannels;
    std::vector<CDvrChannel*> m_vecCaptureChannels;
    QXTools::CReadWriteMutex m_csCaptureChannels;
    ChannelList m_lstRequestChannels;
    ChannelList m_lstJsonChannels;
    ChannelList m_lstAttachChannels;
    ChannelList m_lstAsynQueryChannels;
    ChannelList m_lstNewConfigChannels;
    ChannelList m_lstJsonSearchPicChannels;
    ChannelList m_lstUpgradeChannels;
    ChannelList m_lstGpsChannels;
    std::map<int, CDvrChannel*> m_mapTalkChannels;
    QXTools::CReadWriteMutex m_csTalkChannels;
    SingleSlot m_pAlarmChannel;
    SingleSlot m_pControlChannel;
    SingleSlot m_pUpgradeChannel;
    SingleSlot m_pImportConfigChannel;
    SingleSlot m_pStatiscChannel;
    SingleSlot m_pUserChannel;

    afk_dvrdevice_info m_stDeviceInfo;
    // Guards the alarm counts of m_stDeviceInfo (in, out, the two extra
    // counts and whether they are known).
    mutable QXTools::CReadWriteMutex m_csAlarmCounts;
    DvrDisconnectCallback m_cbDisconnect;
    DvrDeviceEventCallback m_cbDeviceEvent;
    void* m_pUserData;
    // What a caller was last told of the main link, and whether one holds
    // the login yet; changed and told under its lock, so that the reports
    // leave in the order the states change.
    enum LinkTold { kPendingLinked, kPendingLost, kHeldLinked, kHeldLost };
    int m_nLinkTold = kPendingLinked;
    QXTools::CReadWriteMutex m_csLinkTold;
    ReceiveStatistics m_stats;
    char m_szIp[128] = {};
    int m_nPort;
    char m_szUser[64] = {};
    char m_szPassword[64] = {};
    atomic_t m_nRefCount;
    std::atomic<int> m_nLoginType;
    char m_szLoginExtra[64] = {};
    std::map<std::string, afk_service_method_list> m_mapServiceMethods;
    QXTools::CReadWriteMutex m_csServiceMethods;
    std::list<std::string> m_lstConfigMembers;
    QXTools::CReadWriteMutex m_csConfigMembers;
    __afk_proxy_info m_stProxyInfo = {};
    QXTools::CReadWriteMutex m_csCompositeChannels;
    std::list<afk_composite_channel> m_lstCompositeChannels;
    std::list<std::string> m_lstTargetMethods;
    QXTools::CReadWriteMutex m_csTargetMethods;

    // State block (information codes).
    int m_nStateFlags = 0;
    QXTools::CReadWriteMutex m_csStateFlags;
    std::atomic<int> m_nRecordSearchProtocol = -1;
    std::atomic<int> m_nLogSearchProtocol = -1;
    std::atomic<int> m_nProtocolVersion = 0;
    std::atomic<int> m_nReconnectValueA = 0;
    std::atomic<int> m_nSessionId = 0;
    std::atomic<int> m_nTalkValue = 0;
    std::atomic<int> m_nLoginFlagByte31 = 0;
    std::atomic<int> m_nLogoutSupported = 0;
    std::atomic<int> m_nReconnectValueB = 0;
    std::atomic<int> m_nAlarmConfigValue = 0;
    std::atomic<int> m_nCompositeValue = 0;
    std::atomic<int> m_nDecoderTourValue = 0;
    std::atomic<int> m_nTalkFormatValue = 0;
    afk_talk_audio_format m_stTalkAudioFormat = {-1, 8, 8000, {}};
    std::atomic<int> m_nAudioDetectValue = 0;
    uint32_t m_arrAlarmState[6][128] = {};
    std::atomic<int> m_nLoginReplyByte1 = 0;
    std::atomic<int> m_nLinkState = 0;
    int64_t m_nLoginTaskValueA = 0;
    std::atomic<int> m_nSubLinkState = 0;
    int64_t m_nLoginTaskValueB = 0;
    std::atomic<int> m_nRecordQueryValue = 0;
    std::atomic<int> m_nTalkMode = 0;
    afk_net_config_cache m_stNetConfigCache = {};
    std::atomic<int> m_nRecordFileProtocol = 0;
    std::atomic<int> m_nLoginTime = 0;
    unsigned char m_stAuthorization[81] = {};
    std::atomic<int> m_nPicInPicAbility = -1;
    std::atomic<int> m_nConnectionIdValue = 0;
    std::atomic<int> m_nRecordQueryValue2 = 0;
    std::atomic<int> m_nPlaybackValue = 0;
    uint8_t m_nKeepAliveInterval = 10;
    uint8_t m_nDisconnectDetectTime = 60;
    unsigned char m_arrRights[80];
    afk_callback_record m_stDecoderOperateCallback = {};
    afk_callback_record m_stDecoderPlaybackPosCallback = {};
    afk_connect_param_t m_stConnectParam = {};
    std::atomic<int> m_nPlayControlProtocol = -1;
    afk_dynamic_param m_stDynamicTask = {};
    std::atomic<int> m_nDynamicTaskValue = 0;
    int m_nConfigProtocol = 0;
    int16_t m_nConfigProtocolShort = 0;
    std::atomic<int> m_nMulticastValue = -1;
    // Multicast groups per channel (older devices' multicast sub-connections).
    std::map<int, afk_multicast_channel_s> m_mapMulticastGroups;
    QXTools::CReadWriteMutex m_csMulticastGroups;
    afk_login_task_block m_stLoginTaskBlock = {};
    // The main link's answer the asynchronous login's steps read (the login worker's).
    CTcpSocket::ReplyCopy m_taskReply = {};
    afk_connect_param_t m_stStartConnectBlock = {};
    unsigned char m_arrAbility[2048] = {};
    std::atomic<int> m_nStartConnectValue = 0;
    // Raised on the link's I/O thread, lowered by the worker as each sub-link
    // is made again: atomic, so that no loss leaves a link unrestored.
    std::atomic<int> m_nSubDisconnectCount = 0;
    afk_net_config_cache m_stBlock61 = {};
    std::atomic<int> m_nDigitalChannelCount = 0;
    std::atomic<int> m_nTalkValue2 = 0;
    std::atomic<int> m_nByteValue65 = 0;
    std::atomic<int> m_nByteValue66 = 0;
    int64_t m_nLocalAddress = 0;
    std::atomic<int> m_nSupportF6 = -1;
    char m_szAutoRegSerial[68] = {};
    uint8_t m_nLoginReplyByte23 = 0;
    std::atomic<int> m_nLoginReplyValue78 = 0;
    int m_stKeepAlive[2] = {};
    afk_special_channel m_stSpecialChannel;
    QXTools::CReadWriteMutex m_csSpecialChannel;
    afk_decoder_tv_record m_stDecoderTvRecord = {1, 0, {}};
    int m_nTalkState = 0;
    QXTools::CReadWriteMutex m_csTalkState;
    afk_device_attribute m_stAttribute = {};
    int m_nCloudState = 0;
    QXTools::CReadWriteMutex m_csCloudState;
    std::atomic<int> m_nDeviceModeValue = 0;
    char m_szLocalAddress[128] = {};
    std::atomic<int> m_nCameraAttribute = 0;
    // The client's event-restore UUID: written by an attaching caller, read
    // by the manager's acknowledger; get-info 101 copies it out under the lock.
    char m_szEventRestoreId[36] = {};
    QXTools::CReadWriteMutex m_csEventRestoreId;
    std::atomic<int> m_nPreviewValue = 0;
    std::atomic<int> m_nRealPlayValue = 0;
    std::atomic<int> m_nLoginModeValue = 0;
    int m_nLoginPacketOption;
    SyncObjManager m_syncSubConnect;
    unsigned int m_nTaskTick = 0;
    CTcpSocket* m_pTaskSubSocket = nullptr;
    int m_nSubConnRetry = 0;

    struct PlainInfo;
    static const PlainInfo kPlainInfo[];
};

// The device of a login to a name server: it only looks names up.
class CDvrDevice_DDNS : public CDvrDevice {
public:
    CDvrDevice_DDNS(const afk_dvrdevice_info& info, CTcpSocket* mainSocket, const char* ip, int port, const char* user,
                    const char* password, DvrDisconnectCallback disconnect, DvrDeviceEventCallback event,
                    void* manager, int byte24);
    afk_channel_s* device_open_channel(int kind, void* parameters, int* error) override;
};

// Makes the device object of a successful login by the type in its
// description: null for the types that have none (and for unknown types).
afk_device_s* create_dvr_device(const afk_dvrdevice_info& info, CTcpSocket* link, const char* ip, int port,
                                const char* user, const char* password, DvrDisconnectCallback disconnect,
                                DvrDeviceEventCallback event, void* manager, int mode, void* extra, int timeValue,
                                __afk_proxy_info* proxy, int byte24);
