// The matrix and video-wall module: besides its own operations it carries
// the blocking JSON-RPC exchange the whole SDK uses, the asynchronous send of
// subscriptions, the discovery of what a device offers (cached on the device
// object) and the create and destroy requests of the device's service
// objects. Its subscription lists are cleared when the SDK stops or a device
// goes away.
#pragma once

#include <list>
#include <string>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "rpc/RemoteFileOperations.h"

class CManager;
class IPDU;
class afk_device_s;
class afk_channel_s;
class COSEvent;
class IREQ;
struct afk_json_channel_param;
struct tagQX_PRODUCTION_DEFNITION;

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
};

// A subscription the module keeps in one of its lists; detaching sends the
// detach request and destroys the remote object.
class CMatrixAttachInfo {
public:
    virtual ~CMatrixAttachInfo() = default;
    virtual afk_device_s* GetDevice() const = 0;
    virtual int DoDetach() = 0;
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

    // Resets an alarm of a device's channel; the matrix requests that do it
    // are not built yet.
    int EventReset(long, unsigned int, int, int) { return static_cast<int>(kModuleNotBuilt); }
    size_t AttachCount(AttachList list);
    // Detaches and deletes the record behind an attach handle, under its
    // list's lock: 0, or 0x80000004 for a handle the list does not hold.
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
    // (0x80000007 for a null record, 0x8000004f when the device does not list
    // the methods, 0x800001a7 for a record without its size, or the
    // exchange's error); a decoder's (types 26 and 51) own overview then
    // stands for its outputs and its result is the one returned.
    int QueryProductionDefinition(long lLoginID, tagQX_PRODUCTION_DEFNITION* definition, int nWaitTime);

    // Service objects: 0x80000004 for a null device, else the exchange's result.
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
    // family's requests once it registered them (0x80000017 before).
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

private:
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
