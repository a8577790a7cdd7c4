// The matrix and video-wall module: besides its own operations it carries
// the blocking JSON-RPC exchange the whole SDK uses, the asynchronous send of
// subscriptions, the discovery of what a device offers (cached on the device
// object) and the create and destroy requests of the device's service
// objects. Its subscription lists are cleared when the SDK stops or a device
// goes away.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Platform/qxmutex.h"
#include "manager/AsynCallInfo.h"
#include "manager/ManagerModule.h"
#include "rpc/RemoteFileOperations.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

class CManager;
class IPDU;
class afk_device_s;
class afk_channel_s;
class COSEvent;
class IREQ;
struct afk_json_channel_param;
struct tagQX_PRODUCTION_DEFNITION;
// The caller's records of the matrix operations (matrix/ and display/).
struct tagQX_SPLIT_CAPS;
struct tagQX_SPLIT_MODE_INFO;
struct tagQX_MATRIX_CARD;
struct tagQX_MATRIX_CARD_LIST;
struct tagQX_IN_WM_POWER_CTRL;
struct tagQX_OUT_WM_POWER_CTRL;
struct tagQX_IN_WM_SET_DISPLAY_MODE;
struct tagQX_OUT_WM_SET_DISPLAY_MODE;
struct tagQX_IN_WM_GET_DISPLAY_MODE;
struct tagQX_OUT_WM_GET_DISPLAY_MODE;
struct tagQX_IN_SET_DEC_POLICY;
struct tagQX_OUT_SET_DEC_POLICY;
struct tagQX_IN_GET_DEC_POLICY;
struct tagQX_OUT_GET_DEC_POLICY;
struct tagQX_IN_SET_AUDIO_OUTPUT;
struct tagQX_OUT_SET_AUDIO_OUTPUT;
struct tagQX_IN_GET_AUDIO_OUTPUT;
struct tagQX_OUT_GET_AUDIO_OUTPUT;
struct tagQX_IN_SPLIT_OPEN_WINDOW;
struct tagQX_OUT_SPLIT_OPEN_WINDOW;
struct tagQX_IN_SPLIT_CLOSE_WINDOW;
struct tagQX_OUT_SPLIT_CLOSE_WINDOW;
struct tagQX_IN_SPLIT_SET_RECT;
struct tagQX_OUT_SPLIT_SET_RECT;
struct tagQX_IN_SPLIT_GET_RECT;
struct tagQX_OUT_SPLIT_GET_RECT;
struct tagQX_IN_SPLIT_SET_TOP_WINDOW;
struct tagQX_OUT_SPLIT_SET_TOP_WINDOW;
struct tagQX_IN_SPLIT_GET_WINDOWS;
struct tagQX_OUT_SPLIT_GET_WINDOWS;
enum tagNET_PLAYER_OPERATE_TYPE : int;
struct tagQX_IN_WM_LOAD_COLLECTION;
struct tagQX_OUT_WM_LOAD_COLLECTION;
struct tagQX_IN_WM_SAVE_COLLECTION;
struct tagQX_OUT_WM_SAVE_COLLECTION;
struct tagQX_IN_WM_RENAME_COLLECTION;
struct tagQX_OUT_WM_RENAME_COLLECTION;
struct tagQX_IN_WM_GET_COLLECTIONS;
struct tagQX_OUT_WM_GET_COLLECTIONS;
struct tagQX_IN_SPLIT_GET_COLLECTIONS;
struct tagQX_OUT_SPLIT_GET_COLLECTIONS;
struct tagQX_IN_SPLIT_LOAD_COLLECTION;
struct tagQX_OUT_SPLIT_LOAD_COLLECTION;
struct tagQX_IN_SPLIT_SAVE_COLLECTION;
struct tagQX_OUT_SPLIT_SAVE_COLLECTION;
struct tagQX_IN_SPLIT_RENAME_COLLECTION;
struct tagQX_OUT_SPLIT_RENAME_COLLECTION;
struct tagQX_IN_SPLIT_DELETE_COLLECTION;
struct tagQX_OUT_SPLIT_DELETE_COLLECTION;
struct tagQX_SYSTEM_STATUS;
struct tagQX_VIDEO_OUT_WINDOW;
struct tagQX_IN_ISCSI_TARGETS;
struct tagQX_OUT_ISCSI_TARGETS;
struct tagQX_STORAGE_DEVICE;
struct tagQX_STORAGE_DEVICE_NAME;
struct tagQX_IN_ORGANIZATION_ADD_NODES;
struct tagQX_OUT_ORGANIZATION_ADD_NODES;
struct tagQX_IN_ORGANIZATION_DELETE_NODES;
struct tagQX_OUT_ORGANIZATION_DELETE_NODES;
struct tagQX_IN_ORGANIZATION_GET_NODES;
struct tagQX_OUT_ORGANIZATION_GET_NODES;
struct tagQX_IN_ORGANIZATION_SET_NODE;
struct tagQX_OUT_ORGANIZATION_SET_NODE;
struct tagQX_VIDEO_OUT_CAPS;
struct tagQX_VIDEO_OUT_OPT;
struct tagQX_SIZE;
struct tagQX_COLOR_BCSH;
struct tagQX_COLOR_RGBA;
struct tagQX_HOT_PLUG_MODE;
struct QX_RECT_REGION;
struct tagQX_CPU_INFO;
struct tagQX_MEMORY_INFO;
struct tagQX_FAN_STATUS;
struct tagQX_TEMPERATURE_STATUS;
struct tagQX_POWER_STATUS;
struct QXCameraInfo;
struct tagQX_IN_MATRIX_GET_CAMERAS;
struct tagQX_OUT_MATRIX_GET_CAMERAS;
struct tagQX_IN_MATRIX_SET_CAMERAS;
struct tagQX_OUT_MATRIX_SET_CAMERAS;
struct tagQX_IN_ADD_LOGIC_DEVICE_CAMERA;
struct tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA;
struct tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA;
struct tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA;
struct tagNET_IN_MATRIX_GET_CAMERA_USERS;
struct tagNET_OUT_MATRIX_GET_CAMERA_USERS;
struct tagQX_IN_MONITORWALL_GET_ARRT_CAPS;
struct tagQX_OUT_MONITORWALL_GET_ARRT_CAPS;
struct tagQX_IN_MONITORWALL_AUTO_ADJUST;
struct tagQX_OUT_MONITORWALL_AUTO_ADJUST;
struct tagQX_IN_MONITORWALL_SET_ATTR;
struct tagQX_OUT_MONITORWALL_SET_ATTR;
struct tagQX_IN_MONITORWALL_SET_BACK_LIGHT;
struct tagQX_OUT_MONITORWALL_SET_BACK_LIGHT;
struct tagNET_CTRL_MONITORWALL_TVINFO;
struct tagNET_IN_MATRIX_SWITCH;
struct tagNET_OUT_MATRIX_SWITCH;
struct tagNET_IN_WM_GET_POWER_SCHEDULE;
struct tagNET_OUT_MW_GET_POWER_SCHEDULE;
struct tagNET_IN_MW_SET_POWER_SCHEDULE;
struct tagNET_OUT_MW_SET_POWER_SCHEDULE;
struct tagNET_IN_MW_GET_SCRN_CTRL_PARAM;
struct tagNET_OUT_MW_GET_SCRN_CTRL_PARAM;
struct tagNET_IN_MW_SET_SCRN_CTRL_PARAM;
struct tagNET_OUT_MW_SET_SCRN_CTRL_PARAM;
struct tagNET_IN_MW_GET_BACKGROUDND_COLOR;
struct tagNET_OUT_MW_GET_BACKGROUDND_COLOR;
struct tagNET_IN_MW_SET_BACKGROUD_COLOR;
struct tagNET_OUT_MW_SET_BACKGROUD_COLOR;
struct tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL;
struct tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL;
struct tagQX_IN_MONITORWALL_GET_SCENE;
struct tagQX_OUT_MONITORWALL_GET_SCENE;
struct tagQX_IN_MONITORWALL_SET_SCENE;
struct tagQX_OUT_MONITORWALL_SET_SCENE;
struct tagQX_IN_ENUM_VIDEO_OUT_MODES;
struct tagQX_OUT_ENUM_VIDEO_OUT_MODES;
struct tagNET_IN_SPLIT_GET_OSD_EX;
struct tagNET_OUT_SPLIT_GET_OSD_EX;
struct tagNET_IN_SPLIT_SET_OSD_EX;
struct tagNET_OUT_SPLIT_SET_OSD_EX;
struct tagQX_IN_SPLIT_GET_OSD;
struct tagQX_OUT_SPLIT_GET_OSD;
struct tagQX_IN_SPLIT_SET_OSD;
struct tagQX_OUT_SPLIT_SET_OSD;
struct QXRemoteDevice;
struct QXRemoteChannel;
struct tagQX_SPLIT_SOURCE;
struct tagNET_IN_SET_SPLIT_SOURCE;
struct tagNET_OUT_SET_SPLIT_SOURCE;
struct __DEV_ENCODER_INFO_INNER;
struct QXSplitInnerSource;
struct tagNET_IN_SPLIT_SET_MULTI_SOURCE;
struct tagNET_OUT_SPLIT_SET_MULTI_SOURCE;
struct tagNET_IN_SET_TOUR_SOURCE;
struct tagNET_OUT_SET_TOUR_SOURCE;
struct tagNET_IN_GET_TOUR_SOURCE;
struct tagNET_OUT_GET_TOUR_SOURCE;
struct tagNET_IN_ATTACH_SPLIT_TOUR;
struct tagNET_OUT_ATTACH_SPLIT_TOUR;
struct tagNET_IN_WM_ATTACH_TOUR;
struct tagNET_OUT_WM_ATTACH_TOUR;
struct tagNET_IN_ATTACH_WINDOW_SOURCE;
struct tagNET_OUT_ATTACH_WINDOW_SOURCE;

using fJsonChannelCallback = int (*)(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user);

// A caller's asynchronous channel: its buffer, callback, kind, subscribed
// object and event; `pChannel` receives the opened channel.
struct st_NoBlockCommunicate_Info {
    unsigned char* pRecvBuf;
    int nRecvBufSize;
    int* pnRecvLen;
    afk_channel_s* pChannel;
    fJsonChannelCallback pfnCallback;
    void* pUserData;
    int nChannelType;
    unsigned int* pnObjectID;
    COSEvent* pEvent;
    int nProcID;
    int* pnResult;
    // Set when the caller reads the answer's error while the kept channel
    // goes on receiving: the channel keeps the code itself (pnResult is not
    // written) and answers it with get-info CDvrJsonChannel::kInfoReplyError.
    uint8_t bOwnError;
};

// A subscription the module keeps in one of its lists: an asynchronous
// attach whose detach sends the detach request and destroys the remote
// object, without touching the lists or the record.
class CMatrixAttachInfo : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    virtual int DoDetach() = 0;
    long Handle() const { return reinterpret_cast<long>(this); }

protected:
    // The wait of the remote object's destroy in a detach: the device's
    // configured time (0), but none (-1) from inside a notification, whose
    // thread is the one that would read the reply.
    static int DetachWaitTime() { return InsideNotification() ? -1 : 0; }
};

// A split screen addressed by composite id (non-empty `strCompositeID`) or
// by its virtual channel.
struct QXComposite {
    std::string strMonitorWallName;
    std::string strCompositeID;
    int nVirtualChannel = 0;
};

// How a split object is addressed: by output channel (0) or composite id (1).
struct SPLIT_INSTANCE_PARAM {
    int emType;
    int nChannel;
    const char* pszCompositeID;
};

class CMatrixFunMdl : public IManagerModule {
public:
    explicit CMatrixFunMdl(CManager* manager);
    ~CMatrixFunMdl() override;
    CMatrixFunMdl(const CMatrixFunMdl&) = delete;
    CMatrixFunMdl& operator=(const CMatrixFunMdl&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    enum AttachList { SplitTour, WindowSource, MonitorWallTour };
    // Takes ownership of `record`.
    void AddAttach(AttachList list, CMatrixAttachInfo* record);

    // Resets an alarm of a device's channel ("eventManager.reset").
    int EventReset(long lLoginID, unsigned int alarmType, int nChannel, int nWaitTime);
    size_t AttachCount(AttachList list);
    // Detaches and deletes the record behind an attach handle: 0, or
    // CLIENT_ERR_INVALID_HANDLE for a handle the list does not hold (also a second time).
    // The record leaves its list under the list's lock; the detach and the
    // deletion run after it, so a callback may detach any subscription,
    // its own included, while another thread detaches.
    int DetachAttach(AttachList list, long handle);

    // Sends `request` on a kind-43 channel and, with `bWaitReply`, waits for
    // the reply (0 or less: the device's information wait) and parses it.
    int BlockCommunicate(afk_device_s* pDevice, IPDU* pRequest, int nSequence, int nWaitTime, int nReplyBufLen,
                         unsigned char* pBinary, unsigned int nBinaryLen, unsigned int bWaitReply);
    static int BlockCommunicateCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                        afk_json_channel_param* param, void* user);
    // Opens the caller's channel and sends; the channel is the caller's.
    int NoBlockCommunicate(afk_device_s* pDevice, IPDU* pRequest, int nSequence, st_NoBlockCommunicate_Info* pInfo,
                           int nWaitTime);

    // Method and capability discovery.
    int IsMethodSupported(long lLoginID, const char* method, bool& bSupport, int nWaitTime,
                          const char* target = nullptr);
    bool IsMethodSupported(long lLoginID, const char* method, int nWaitTime, const char* target = nullptr);
    int IsTargetSupportByListMethod(long lLoginID, const char* method, const char* target, int nWaitTime);
    int GetListMethod(long lLoginID, const std::string& service, int nWaitTime);
    int ListMethod(long lLoginID, std::list<std::string>& list, const std::string& listMethodName, const char* target,
                   int nWaitTime);
    int ListService(long lLoginID, std::list<std::string>& list, int nWaitTime);
    int ListConfigMembers(long lLoginID, std::list<std::string>& list, int nWaitTime);
    void GetConfigMembers(long lLoginID, int nWaitTime);
    bool IsConfigMember(long lLoginID, const char* name, int nWaitTime);
    int ListTargetMethod(long lLoginID, std::list<std::string>& list, int nWaitTime);
    void GetTargetListMethod(long lLoginID, int nWaitTime);
    bool IsMethodSupportedTarget(long lLoginID, const char* target, int nWaitTime);

    // Whether `channel` is one of the TV outputs of a network video decoder
    // (device type 26); the TV count is asked once and kept on the device.
    bool IsNVDVideoOut(long lLoginID, int channel, int nWaitTime);
    // Whether `channel` is one of the device's virtual composite channels;
    // fills `composite` when it is.
    bool IsCompositeChannel(long lLoginID, int channel, QXComposite& composite, int nWaitTime);
    // Addresses a split screen: the given composite id, or that of a
    // composite channel, or else the channel itself. Always 0.
    int GetCompositeChannelInfo(long lLoginID, int channel, const char* compositeID, QXComposite& composite,
                                int nWaitTime);

    // The device's whole product definition, read on its "magicBox" object
    // (CLIENT_ERR_INVALID_PARAM for a null record, CLIENT_ERR_NOT_OFFERED when the device does not list
    // the methods, CLIENT_ERR_BAD_SIZE for a record without its size, or the
    // exchange's error); a decoder's (types 26 and 51) own overview then
    // stands for its outputs and its result is the one returned.
    int QueryProductionDefinition(long lLoginID, tagQX_PRODUCTION_DEFNITION* definition, int nWaitTime);

    // Service objects: CLIENT_ERR_INVALID_HANDLE for a null device, else the exchange's result.
    int SplitInstance(long lLoginID, const SPLIT_INSTANCE_PARAM& param, unsigned int& objectId, int nWaitTime);
    int SplitInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime);
    int SplitInstance(long lLoginID, int channel, const char* compositeID, unsigned int& objectId, int nWaitTime);
    int SplitDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int ConfigInstance(long lLoginID, unsigned int& objectId, int nWaitTime);
    int ConfigDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int VideoOutputInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime);
    int VideoOutputDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int FaceBoardInstance(long lLoginID, unsigned int& objectId, int nWaitTime);
    int FaceBoardDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int SystemOperationInstance(long lLoginID, unsigned int& objectId, int nWaitTime);
    int SystemOperationDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int StorageDevInstance(long lLoginID, const char* name, unsigned int& objectId, int nWaitTime);
    int StorageDevDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int MonitorWallInstance(long lLoginID, int monitorWallID, unsigned int& objectId, int nWaitTime);
    int MonitorWallDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int OrganizationInstance(long lLoginID, unsigned int& objectId, int nWaitTime);
    int OrganizationDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    int VideoInputInstance(long lLoginID, int channel, unsigned int& objectId, int nWaitTime);
    int VideoInputDestroy(long lLoginID, unsigned int objectId, int nWaitTime);
    // The basic capabilities of the caller's video input channel (see
    // rpc/VideoInCapsCall.h).
    int GetVideoInCaps(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int SpeakInstance(long lLoginID, unsigned int& objectId, int nWaitTime);
    int SpeakDestroy(long lLoginID, unsigned int objectId, int nWaitTime);

    // The device's own files ("FileManager"), carried out by the storage
    // family's requests once it registered them (CLIENT_ERR_NOT_SUPPORTED before).
    int ListRemoteFile(long lLoginID, const tagQX_IN_LIST_REMOTE_FILE* pInParam, tagQX_OUT_LIST_REMOTE_FILE* pOutParam,
                       int nWaitTime);
    int CreateRemoteFile(long lLoginID, const tagQX_IN_CREATE_REMOTE_FILE* pInParam,
                         tagQX_OUT_CREATE_REMOTE_FILE* pOutParam, int nWaitTime);
    int RemoveRemoteFiles(long lLoginID, const tagQX_IN_REMOVE_REMOTE_FILES* pInParam,
                          tagQX_OUT_REMOVE_REMOTE_FILES* pOutParam, int nWaitTime);
    int RenameRemoteFile(long lLoginID, const tagQX_IN_RENAME_REMOTE_FILE* pInParam,
                         tagQX_OUT_RENAME_REMOTE_FILE* pOutParam, int nWaitTime);
    int SetFileAttribute(long lLoginID, const tagQX_IN_SET_FILEATTRIBUTE* pInParam,
                         tagQX_OUT_SET_FILEATTRIBUTE* pOutParam, int nWaitTime);
    int DownloadRemoteFile(long lLoginID, const tagQX_IN_DOWNLOAD_REMOTE_FILE* pInParam,
                           tagQX_OUT_DOWNLOAD_REMOTE_FILE* pOutParam, int nWaitTime);
    int DownloadPieceFile(long lLoginID, const tagNET_IN_DOWNLOAD_PIECE_FILE* pInParam,
                          tagNET_OUT_DOWNLOAD_PIECE_FILE* pOutParam, int nWaitTime);
    int UploadRemoteFile(long lLoginID, const tagQX_IN_UPLOAD_REMOTE_FILE* pInParam,
                         tagQX_OUT_UPLOAD_REMOTE_FILE* pOutParam, int nWaitTime);
    int UploadRemoteFileWithStatus(afk_device_s* device, const tagQX_IN_UPLOAD_REMOTE_FILE& in, FILE* file,
                                   int nWaitTime);

    // Split screens: capabilities, modes and groups of one output, on the
    // device's split object (the caller's `splitObject`, or one made for the
    // call) or, for a network video decoder, from its text queries.
    int GetSplitCaps(long lLoginID, int nChannel, tagQX_SPLIT_CAPS* caps, unsigned int splitObject, int nWaitTime);
    int GetSplitGroupCount(long lLoginID, int nChannel, tagQX_SPLIT_MODE mode, int* count, unsigned int splitObject,
                           int nWaitTime);
    int GetSplitMode(long lLoginID, int nChannel, tagQX_SPLIT_MODE_INFO* info, unsigned int splitObject,
                     int nWaitTime);
    int SetSplitMode(long lLoginID, int nChannel, const tagQX_SPLIT_MODE_INFO* info, unsigned int splitObject,
                     int nWaitTime);
    int SaveSplitSources(long lLoginID, int nChannel, unsigned int splitObject, int nWaitTime);
    int SplitGetPushInfo(long lLoginID, int nWindow, int& port, unsigned int splitObject, int nWaitTime);
    // Matrix cards ("matrix.getCards", "matrix.getCardInfo").
    int GetCardCount(long lLoginID, int& count, unsigned int unused, int nWaitTime);
    int QueryCardInfo(long lLoginID, int nCard, tagQX_MATRIX_CARD* card, unsigned int unused, int nWaitTime);
    int QueryCardList(long lLoginID, tagQX_MATRIX_CARD_LIST* list, int nWaitTime);

    // Single windows of a split, each on a split object made for the call.
    int SplitOpenWindow(long lLoginID, const tagQX_IN_SPLIT_OPEN_WINDOW* pInParam,
                        tagQX_OUT_SPLIT_OPEN_WINDOW* pOutParam, int nWaitTime);
    int SplitCloseWindow(long lLoginID, const tagQX_IN_SPLIT_CLOSE_WINDOW* pInParam,
                         tagQX_OUT_SPLIT_CLOSE_WINDOW* pOutParam, int nWaitTime);
    int SplitSetRect(long lLoginID, const tagQX_IN_SPLIT_SET_RECT* pInParam, tagQX_OUT_SPLIT_SET_RECT* pOutParam,
                     int nWaitTime);
    int SplitGetRect(long lLoginID, const tagQX_IN_SPLIT_GET_RECT* pInParam, tagQX_OUT_SPLIT_GET_RECT* pOutParam,
                     int nWaitTime);
    int SplitSetTopWindow(long lLoginID, const tagQX_IN_SPLIT_SET_TOP_WINDOW* pInParam,
                          tagQX_OUT_SPLIT_SET_TOP_WINDOW* pOutParam, int nWaitTime);
    int GetSplitAllWindowInfo(long lLoginID, const tagQX_IN_SPLIT_GET_WINDOWS* pInParam,
                              tagQX_OUT_SPLIT_GET_WINDOWS* pOutParam, int nWaitTime);
    // One operation (0-14) of a split player the device already holds.
    int OperateSplitPlayer(long lLoginID, tagNET_PLAYER_OPERATE_TYPE emType, void* pInParam, void* pOutParam,
                           int nWaitTime);

    // Monitor-wall power and display modes, on a monitor-wall object made
    // for the call.
    int MonitorWallPowerCtrl(long lLoginID, const tagQX_IN_WM_POWER_CTRL* pInParam,
                             const tagQX_OUT_WM_POWER_CTRL* pOutParam, int nWaitTime);
    int MonitorWallSetDisplayMode(long lLoginID, const tagQX_IN_WM_SET_DISPLAY_MODE* pInParam,
                                  tagQX_OUT_WM_SET_DISPLAY_MODE* pOutParam, int nWaitTime);
    int MonitorWallGetDisplayMode(long lLoginID, const tagQX_IN_WM_GET_DISPLAY_MODE* pInParam,
                                  tagQX_OUT_WM_GET_DISPLAY_MODE* pOutParam, int nWaitTime);
    // Collections: named snapshots of a whole wall or of one split.
    int MonitorWallLoadCollection(long lLoginID, const tagQX_IN_WM_LOAD_COLLECTION* pInParam,
                                  tagQX_OUT_WM_LOAD_COLLECTION* pOutParam, int nWaitTime);
    int MonitorWallSaveCollection(long lLoginID, const tagQX_IN_WM_SAVE_COLLECTION* pInParam,
                                  tagQX_OUT_WM_SAVE_COLLECTION* pOutParam, int nWaitTime);
    int MonitorWallRenameCollection(long lLoginID, const tagQX_IN_WM_RENAME_COLLECTION* pInParam,
                                    tagQX_OUT_WM_RENAME_COLLECTION* pOutParam, int nWaitTime);
    int MonitorWallGetCollections(long lLoginID, const tagQX_IN_WM_GET_COLLECTIONS* pInParam,
                                  tagQX_OUT_WM_GET_COLLECTIONS* pOutParam, int nWaitTime);
    int SplitGetCollections(long lLoginID, const tagQX_IN_SPLIT_GET_COLLECTIONS* pInParam,
                            tagQX_OUT_SPLIT_GET_COLLECTIONS* pOutParam, int nWaitTime);
    int SplitLoadCollection(long lLoginID, const tagQX_IN_SPLIT_LOAD_COLLECTION* pInParam,
                            tagQX_OUT_SPLIT_LOAD_COLLECTION* pOutParam, int nWaitTime);
    int SplitSaveCollection(long lLoginID, const tagQX_IN_SPLIT_SAVE_COLLECTION* pInParam,
                            tagQX_OUT_SPLIT_SAVE_COLLECTION* pOutParam, int nWaitTime);
    int SplitRenameCollection(long lLoginID, const tagQX_IN_SPLIT_RENAME_COLLECTION* pInParam,
                              tagQX_OUT_SPLIT_RENAME_COLLECTION* pOutParam, int nWaitTime);
    int SplitDeleteCollection(long lLoginID, const tagQX_IN_SPLIT_DELETE_COLLECTION* pInParam,
                              tagQX_OUT_SPLIT_DELETE_COLLECTION* pOutParam, int nWaitTime);
    // The device's composite screens, numbered after its video outputs; the
    // table is also kept on the device.
    int GetCompositeChannels(long lLoginID, std::list<QXComposite>& list, int nWaitTime);
    // Into `pBuf` as records of the first record's size.
    int QueryCompositeChannels(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int nWaitTime);
    // The split tour of an output; `nSplitObject` 0 makes one for the call.
    int SplitEnableTour(long lLoginID, int nChannel, unsigned int bEnable, unsigned int nSplitObject, int nWaitTime);
    int SplitIsTourEnabled(long lLoginID, int nChannel, unsigned int& nResult, unsigned int nSplitObject,
                           int nWaitTime);
    int SplitIsTourStarted(long lLoginID, int nChannel, unsigned int& nResult, unsigned int nSplitObject,
                           int nWaitTime);

    // A video output's capabilities and settings, on its video-output object
    // (the caller's, or one made for the call).
    int GetVideoOutCaps(long lLoginID, int nChannel, tagQX_VIDEO_OUT_CAPS* caps, unsigned int videoOutObject,
                        int nWaitTime);
    int SetVideoOutMargin(long lLoginID, int nChannel, const QX_RECT_REGION& margin, unsigned int videoOutObject,
                          int nWaitTime);
    int SetVideoOutSize(long lLoginID, int nChannel, const tagQX_SIZE& size, unsigned int videoOutObject,
                        int nWaitTime);
    int SetVideoOutColor(long lLoginID, int nChannel, const tagQX_COLOR_BCSH& color, unsigned int videoOutObject,
                         int nWaitTime);
    int SetVideoOutBackgroundColor(long lLoginID, int nChannel, const tagQX_COLOR_RGBA& color,
                                   unsigned int videoOutObject, int nWaitTime);
    int SetVideoOutHotPlugMode(long lLoginID, int nChannel, const tagQX_HOT_PLUG_MODE& mode,
                               unsigned int videoOutObject, int nWaitTime);
    // The given settings on one object, up to the first refusal.
    int SetVideoOutOption(long lLoginID, int nChannel, const tagQX_VIDEO_OUT_OPT* opt, int nWaitTime);
    // The windows of a video output over the legacy text protocol.
    int QueryVideoOutWindows(long lLoginID, int nChannel, tagQX_VIDEO_OUT_WINDOW* windows, int nMaxCount,
                             int* pnRetCount, int nWaitTime);
    // One system-information query (type `nInfoType`) carrying `requestText`;
    // its reply into `buffer`, CLIENT_ERR_BAD_REPLY when it does not fit.
    int QuerySystemInfo(long lLoginID, int nInfoType, const char* requestText, char* buffer, int nBufLen,
                        int& nRetLen, int nWaitTime);
    static int QuerySystemInfoCallback(void* channel, unsigned char* data, unsigned int length, void* status,
                                       void* user);
    // A decoder's system status: 1 when a wanted part was filled, else 0,
    // the failures stored as the thread's last error.
    int QuerySystemStatus(long lLoginID, tagQX_SYSTEM_STATUS* status, int nWaitTime);
    int GetCpuCount(long lLoginID, int& count, unsigned int object, int nWaitTime);
    int GetCpuUsage(long lLoginID, int index, tagQX_CPU_INFO* info, unsigned int object, int nWaitTime);
    int GetMemoryInfo(long lLoginID, tagQX_MEMORY_INFO* memory, unsigned int object, int nWaitTime);
    int GetFanSpeed(long lLoginID, tagQX_FAN_STATUS* fans, unsigned int object, int nWaitTime);
    int GetTemperatureStatus(long lLoginID, tagQX_TEMPERATURE_STATUS* sensors, unsigned int object, int nWaitTime);
    int GetPowerStatus(long lLoginID, tagQX_POWER_STATUS* power, int nWaitTime);

    // The cameras of the device's logic devices (sealed when the device
    // offers "system.multiSec"), their replacement and additions, and the
    // user records of their channels.
    int MatrixGetCameraAll(long lLoginID, const tagQX_IN_MATRIX_GET_CAMERAS* pInParam,
                           tagQX_OUT_MATRIX_GET_CAMERAS* pOutParam, int nWaitTime);
    int LogicDeviceGetCameraAll(long lLoginID, std::list<QXCameraInfo>& cameras, int nWaitTime);
    int MatrixSetCamera(long lLoginID, const tagQX_IN_MATRIX_SET_CAMERAS* pInParam,
                        tagQX_OUT_MATRIX_SET_CAMERAS* pOutParam, int nWaitTime);
    int AddLogicDeviceCamera(long lLoginID, const tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* pInParam,
                             tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* pOutParam, int nWaitTime);
    int AddLogicCameraByDevice(long lLoginID, const tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA* pInParam,
                               tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* pOutParam, int nWaitTime);
    int MatrixGetCameraUsers(long lLoginID, const tagNET_IN_MATRIX_GET_CAMERA_USERS* pInParam,
                             tagNET_OUT_MATRIX_GET_CAMERA_USERS* pOutParam, unsigned int nWaitTime);

    // A monitor wall's screens (the first six on a wall object of the call,
    // the rest on one released without waiting) and the matrix switch.
    int MonitorWallGetAttributeCaps(long lLoginID, const tagQX_IN_MONITORWALL_GET_ARRT_CAPS* pInParam,
                                    tagQX_OUT_MONITORWALL_GET_ARRT_CAPS* pOutParam, int nWaitTime);
    int MonitorWallAutoAdjust(long lLoginID, const tagQX_IN_MONITORWALL_AUTO_ADJUST* pInParam,
                              tagQX_OUT_MONITORWALL_AUTO_ADJUST* pOutParam, int nWaitTime);
    int MonitorWallSetAttribute(long lLoginID, const tagQX_IN_MONITORWALL_SET_ATTR* pInParam,
                                tagQX_OUT_MONITORWALL_SET_ATTR* pOutParam, int nWaitTime);
    int MonitorWallSetBackLight(long lLoginID, const tagQX_IN_MONITORWALL_SET_BACK_LIGHT* pInParam,
                                tagQX_OUT_MONITORWALL_SET_BACK_LIGHT* pOutParam, int nWaitTime);
    int MonitorWallSetTVInfo(long lLoginID, const tagNET_CTRL_MONITORWALL_TVINFO* pParam, int nWaitTime);
    int MonitorWallGetTVInfo(long lLoginID, tagNET_CTRL_MONITORWALL_TVINFO* pParam, int nWaitTime);
    int MatrixSwitch(long lLoginID, const tagNET_IN_MATRIX_SWITCH* pInParam, tagNET_OUT_MATRIX_SWITCH* pOutParam,
                     int nWaitTime);
    int MonitorWallGetPowerSchedule(long lLoginID, const tagNET_IN_WM_GET_POWER_SCHEDULE* pInParam,
                                    tagNET_OUT_MW_GET_POWER_SCHEDULE* pOutParam, int nWaitTime);
    int MonitorWallSetPowerSchedule(long lLoginID, const tagNET_IN_MW_SET_POWER_SCHEDULE* pInParam,
                                    tagNET_OUT_MW_SET_POWER_SCHEDULE* pOutParam, int nWaitTime);
    int MonitorWallGetScrnCtrlParam(long lLoginID, const tagNET_IN_MW_GET_SCRN_CTRL_PARAM* pInParam,
                                    tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* pOutParam, int nWaitTime);
    int MonitorWallSetScrnCtrlParam(long lLoginID, const tagNET_IN_MW_SET_SCRN_CTRL_PARAM* pInParam,
                                    tagNET_OUT_MW_SET_SCRN_CTRL_PARAM* pOutParam, int nWaitTime);
    int MonitorWallGetBackgroudColor(long lLoginID, const tagNET_IN_MW_GET_BACKGROUDND_COLOR* pInParam,
                                     tagNET_OUT_MW_GET_BACKGROUDND_COLOR* pOutParam, int nWaitTime);
    int MonitorWallSetBackgroudColor(long lLoginID, const tagNET_IN_MW_SET_BACKGROUD_COLOR* pInParam,
                                     tagNET_OUT_MW_SET_BACKGROUD_COLOR* pOutParam, int nWaitTime);
    int MonitorWallSwitchDisplaySignal(long lLoginID, const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* pInParam,
                                       tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL* pOutParam, int nWaitTime);

    // One of the ten monitor-wall operations (0-9; CLIENT_ERR_INVALID_PARAM for another).
    int OperateMonitorWall(long lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);
    // One of the twenty-one split operations (0-20; CLIENT_ERR_INVALID_PARAM for another).
    int SplitOperate(long lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);

    // A monitor wall's whole scene, a video output's display modes, and the
    // overlays of a split window (the older 8-overlay form through the
    // extended one).
    int MonitorWallGetScene(long lLoginID, const tagQX_IN_MONITORWALL_GET_SCENE* pInParam,
                            tagQX_OUT_MONITORWALL_GET_SCENE* pOutParam, int nWaitTime);
    int MonitorWallSetScene(long lLoginID, const tagQX_IN_MONITORWALL_SET_SCENE* pInParam,
                            tagQX_OUT_MONITORWALL_SET_SCENE* pOutParam, int nWaitTime);
    int EnumVideoOutModes(long lLoginID, const tagQX_IN_ENUM_VIDEO_OUT_MODES* pInParam,
                          tagQX_OUT_ENUM_VIDEO_OUT_MODES* pOutParam, int nWaitTime);
    int SplitGetOSDEx(long lLoginID, const tagNET_IN_SPLIT_GET_OSD_EX* pInParam, tagNET_OUT_SPLIT_GET_OSD_EX* pOutParam,
                      int nWaitTime);
    int SplitSetOSDEx(long lLoginID, const tagNET_IN_SPLIT_SET_OSD_EX* pInParam, tagNET_OUT_SPLIT_SET_OSD_EX* pOutParam,
                      int nWaitTime);
    int SplitGetOSD(long lLoginID, const tagQX_IN_SPLIT_GET_OSD* pInParam, tagQX_OUT_SPLIT_GET_OSD* pOutParam,
                    int nWaitTime);
    int SplitSetOSD(long lLoginID, const tagQX_IN_SPLIT_SET_OSD* pInParam, tagQX_OUT_SPLIT_SET_OSD* pOutParam,
                    int nWaitTime);

    // The device's remote-device table (copies replace `devices` on 0), one
    // entry of the shared cache by identifier (any case; `bRefresh` refills
    // the cache from this device first; CLIENT_ERR_NOT_REGISTERED when absent), and one
    // channel's remote-channel entry (-1 when the table is empty).
    int GetRemoteDeviceList(long lLoginID, std::list<QXRemoteDevice>& devices, unsigned int object, int nWaitTime);
    int GetRemoteDevice(long lLoginID, const char* deviceID, QXRemoteDevice& device, unsigned int object,
                        int nWaitTime, int bRefresh);
    int GetRemoteChannel(long lLoginID, int nChannel, QXRemoteChannel& channel, unsigned int object, int nWaitTime);

    // A split window's decoding policy (-2 .. 2) and a split's audio output.
    int SplitSetDecoderPolicy(long lLoginID, const tagQX_IN_SET_DEC_POLICY* pInParam,
                              tagQX_OUT_SET_DEC_POLICY* pOutParam, int nWaitTime);
    int SplitGetDecoderPolicy(long lLoginID, const tagQX_IN_GET_DEC_POLICY* pInParam,
                              tagQX_OUT_GET_DEC_POLICY* pOutParam, int nWaitTime);
    int SplitSetAudioOutput(long lLoginID, const tagQX_IN_SET_AUDIO_OUTPUT* pInParam,
                            tagQX_OUT_SET_AUDIO_OUTPUT* pOutParam, int nWaitTime);
    int SplitGetAudioOutput(long lLoginID, const tagQX_IN_GET_AUDIO_OUTPUT* pInParam,
                            tagQX_OUT_GET_AUDIO_OUTPUT* pOutParam, int nWaitTime);

    // Storage: iSCSI targets, a storage device's record, the devices' names.
    int GetISCSITargets(long lLoginID, const tagQX_IN_ISCSI_TARGETS* pInParam, tagQX_OUT_ISCSI_TARGETS* pOutParam,
                        int nWaitTime);
    int GetStorageDevice(long lLoginID, const char* name, tagQX_STORAGE_DEVICE* device, int nWaitTime);
    int GetStorageDeviceNames(long lLoginID, tagQX_STORAGE_DEVICE_NAME* names, int nMaxCount, int* pnRetCount,
                              int nWaitTime);

    // The organisation tree, on an organisation object made for the call.
    int OrganizationAddNodes(long lLoginID, const tagQX_IN_ORGANIZATION_ADD_NODES* pInParam,
                             tagQX_OUT_ORGANIZATION_ADD_NODES* pOutParam, int nWaitTime);
    int OrganizationDeleteNodes(long lLoginID, const tagQX_IN_ORGANIZATION_DELETE_NODES* pInParam,
                                tagQX_OUT_ORGANIZATION_DELETE_NODES* pOutParam, int nWaitTime);
    int OrganizationGetNodes(long lLoginID, const tagQX_IN_ORGANIZATION_GET_NODES* pInParam,
                             tagQX_OUT_ORGANIZATION_GET_NODES* pOutParam, int nWaitTime);
    int OrganizationSetNode(long lLoginID, const tagQX_IN_ORGANIZATION_SET_NODE* pInParam,
                            tagQX_OUT_ORGANIZATION_SET_NODE* pOutParam, int nWaitTime);

    // The cascade of a matrix, on a cascade object made for the call: the
    // devices it reaches, the tree below it and the matrices above it.
    int SearchCascaseDevices(long lLoginID, const struct tagQX_IN_MATIRX_SEARCH* pInParam,
                             struct tagQX_OUT_MATRIX_SEARCH* pOutParam, int nWaitTime);
    int GetMatrixTree(long lLoginID, const struct tagQX_IN_GET_MATRIX_TREE* pInParam,
                      struct tagQX_OUT_GET_MATRIX_TREE* pOutParam, int nWaitTime);
    int GetSuperiorMatrixList(long lLoginID, const struct tagQX_IN_GET_SUPERIOR_MATRIX_LIST* pInParam,
                              struct tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* pOutParam, int nWaitTime);

    // Tour and window-source subscriptions: an attach handle, or 0 with the
    // manager's last error set; a detach gives 0, or CLIENT_ERR_INVALID_HANDLE for a handle
    // not attached (also a second time). The callbacks run on the thread
    // that receives the device's packets and may detach any subscription.
    long SplitAttachTour(long lLoginID, const tagNET_IN_ATTACH_SPLIT_TOUR* pInParam,
                         tagNET_OUT_ATTACH_SPLIT_TOUR* pOutParam, int nWaitTime);
    int SplitDetachTour(long lAttachHandle);
    long MonitorWallAttachTour(long lLoginID, const tagNET_IN_WM_ATTACH_TOUR* pInParam,
                               tagNET_OUT_WM_ATTACH_TOUR* pOutParam, int nWaitTime);
    int MonitorWallDetachTour(long lAttachHandle);
    long AttachWindowSource(long lLoginID, const tagNET_IN_ATTACH_WINDOW_SOURCE* pInParam,
                            tagNET_OUT_ATTACH_WINDOW_SOURCE* pOutParam, int nWaitTime);
    int DetachWindowSource(long lAttachHandle);

    // Window sources: one window (`nWindow` 0 or more, one source) or all
    // windows in order; JSON devices on the split object, older decoders by
    // switching each window's decoding channel. The results carry the port
    // a push-mode source sends to.
    int SetSplitSource(long lLoginID, int nChannel, int nWindow, const tagQX_SPLIT_SOURCE* sources, int nSourceCount,
                       unsigned int splitObject, int nWaitTime);
    int SetSplitSourceEx(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE* pInParam,
                         tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime);
    // The caller's sources (at their first element's size) at the SDK's
    // size; one at the decoder's own address without a device id is named
    // as its own input ("Unique", or "Remote" on the kinds that say so).
    int PrepareSplitSources(afk_device_s* device, const tagQX_SPLIT_SOURCE* sources, int nCount,
                            std::vector<tagQX_SPLIT_SOURCE>& out);
    // Several windows' sources (one per window) in one request, with the
    // split mode when asked; the output carries nothing.
    int SetMultiWndSource(long lLoginID, const tagNET_IN_SPLIT_SET_MULTI_SOURCE* pInParam,
                          tagNET_OUT_SPLIT_SET_MULTI_SOURCE* pOutParam, int nWaitTime);
    // A window's tour source list (set: one window, its sources saved after),
    // or every window's (get, negative window); the split object lives for
    // the call.
    int SplitSetTourSource(long lLoginID, const tagNET_IN_SET_TOUR_SOURCE* pInParam,
                           tagNET_OUT_SET_TOUR_SOURCE* pOutParam, int nWaitTime);
    int SplitGetTourSource(long lLoginID, const tagNET_IN_GET_TOUR_SOURCE* pInParam,
                           tagNET_OUT_GET_TOUR_SOURCE* pOutParam, int nWaitTime);
    // The windows' sources into the caller's array (at its first element's
    // size): one window (`nWindow` 0 or more on a JSON device, 1 or more on
    // an older decoder) or every window up to `nMaxCount`.
    int GetSplitSource(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources, int nMaxCount,
                       int* pnRetCount, unsigned int splitObject, int nWaitTime);
    // The device's description of a source in the caller's form;
    // `bRefresh` lets a remote device's lookup refill the shared cache.
    int SplitSourceConvert(afk_device_s* device, const QXSplitInnerSource& inner, tagQX_SPLIT_SOURCE& source,
                           bool bRefresh, int nWaitTime);
    // A remote device's table entry into a source; the channel picks its
    // video input. Returns the device's hint.
    static int CopyRemoteDeviceInfo(const QXRemoteDevice& device, tagQX_SPLIT_SOURCE& source);
    // A legacy decoder's source record into the caller's form; this maker's
    // channels also bring their stream addresses. Always 0.
    int DecEncoderInfo2SplitSrc(long lLoginID, const __DEV_ENCODER_INFO_INNER& encoder, tagQX_SPLIT_SOURCE& source,
                                int nWaitTime);

private:
    int setSourcesOnSplit(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE& in,
                          tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime);
    int setSourcesOnDecoder(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE& in,
                            tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime);
    int sourcesOnSplit(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources, int nMaxCount,
                       int* pnRetCount, unsigned int splitObject, int nWaitTime);
    int sourcesOnDecoder(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources, int nMaxCount,
                         int* pnRetCount, int nWaitTime);
    // A remote device by id: asked of the device, else from the cache.
    bool resolveRemoteDevice(long lLoginID, const char* id, QXRemoteDevice& device, bool bRefresh, int nWaitTime);
    struct AttachSlot {
        std::list<CMatrixAttachInfo*> records;
        QXMutex lock;
    };
    AttachSlot& slot(AttachList list);
    // One exchange of `request` with the device's session, a fresh id and `object`.
    int Exchange(long lLoginID, IREQ& request, unsigned int object, int nWaitTime);
    // Sends a create request; the object id is written on a result of 0 or,
    // with `anyNonNegative`, on any result that is not negative.
    int CreateObject(long lLoginID, IREQ& request, bool anyNonNegative, unsigned int& objectId, int nWaitTime);
    int DestroyObject(long lLoginID, const char* service, unsigned int objectId, int nWaitTime);

    CManager* m_pManager;
    AttachSlot m_lstSplitTourAttach;
    AttachSlot m_lstWindowSourceAttach;
    AttachSlot m_lstMonitorWallTourAttach;
};

// The module the manager owns.
CMatrixFunMdl& MatrixFunMdl();
