// The intelligent-analysis module of the manager: one list per kind of
// subscription or search, each under its own lock, and the operations on
// traffic devices' parking spaces, lanes and car passes. Handles given to
// callers are record addresses, always looked up in their list before use.
#pragma once

#include <functional>
#include <string>
#include <list>
#include <memory>

#include "Platform/qxmutex.h"
#include "intelligent/MediaFileDownload.h"
#include "intelligent/NetworkSnapshot.h"
#include "media/record/RecordTypes.h"
#include "intelligent/PictureSubscription.h"
#include "intelligent/ReqParkingControlAttach.h"
#include "intelligent/ReqParkingControlFind.h"
#include "intelligent/ReqTrafficLights.h"
#include "intelligent/TrafficSnapTypes.h"
#include "manager/CommunicateInfo.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_device_s;
struct afk_json_channel_param;
struct NET_TIME_EX;
struct tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD;
struct tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD;
struct tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD;
struct tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD;
struct tagNET_IN_SELECT_UPDATE_LOCK_INFO;
struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO;
class RetiredRecords;

// Records of kinds whose operations are not part of the module yet; their
// lists stay empty until those operations arrive.
class CFluxStatFindInfo;
class CNumberStatFindInfo;
class CVideoDiagnosisAttachInfo;
class CDiagnosisFindInfo;
class CRecordFindInfo;
class CVideoAnalyseStateInfo;
class CSCADAFindInfo;
class CVideoTalkPeerStateAttachInfo;

// One running car-pass record search; its address is the search handle.
struct CParkingControlFindInfo {
    afk_device_s* device;
    unsigned int objectId;
    unsigned int token;
    int totalCount;
};

// The lane-state and car-pass subscriptions are plain attachment records.
using CLanesStateInfo = CCommunicateInfo;
using CCarPassInfo = CCommunicateInfo;

template <class T>
struct GuardedList {
    std::list<T*> items;
    QXMutex lock;
};

class CIntelligentDevice : public IManagerModule {
public:
    explicit CIntelligentDevice(CManager* manager);
    ~CIntelligentDevice() override;
    CIntelligentDevice(const CIntelligentDevice&) = delete;
    CIntelligentDevice& operator=(const CIntelligentDevice&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    // 0, or -1 when closing one of the device's parking-space channels failed.
    int CloseChannelOfDevice(afk_device_s* device) override;

    int GetParkingSpaceStatus(long login, const tagNET_IN_GET_PARKINGSPACE_STATUS* in,
                              tagNET_OUT_GET_PARKINGSPACE_STATUS* out);
    long AttachParkingSpaceData(long login, const tagNET_IN_ATTACH_PARKINGSPACE* in,
                                tagNET_OUT_ATTACH_PARKINGSPACE* out);
    int DetachParkingSpaceData(const tagNET_IN_DETACH_PARKINGSPACE* in, tagNET_OUT_DETACH_PARKINGSPACE* out);
    long AttachLanesState(long login, const tagNET_IN_ATTACH_LANES_STATE* in, tagNET_OUT_ATTACH_LANES_STATE* out,
                          int waitTime);
    int DetachLanesState(long handle);
    // Sends the detach and destroy unwaited and releases the record; the
    // caller holds the list's lock and frees the node. 0 for a null record.
    int DetachLanesState_Single(CLanesStateInfo* record);
    long AttachCarPassInfo(long login, const tagNET_IN_ATTACH_CAR_PASS_INFO* in, tagNET_OUT_ATTACH_CAR_PASS_INFO* out,
                           int waitTime);
    int DetachCarPassInfo(long handle);
    int RealDetachCarPassInfo(CCarPassInfo* record);

    // TRUE, or FALSE with the error set; the object made is left to the device.
    int TrafficForceLightState(long login, int channel, const __NET_IN_FORCELIGHTSTATE* in,
                               __NET_OUT_FORCELIGHTSTATE* out, int waitTime);
    // 0 or the SDK error code itself.
    int GetCarPortLightStatus(long login, const tagNET_IN_GET_CARPORTLIGHT_STATUS* in,
                              tagNET_OUT_GET_CARPORTLIGHT_STATUS* out, int waitTime);
    int SetCarPortLightStatus(long login, const tagNET_IN_SET_CARPORTLIGHT_STATUS* in,
                              tagNET_OUT_SET_CARPORTLIGHT_STATUS* out, int waitTime);

    // A search handle, or 0 with the error set.
    long ParkingControlStartFind(long login, const tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* in,
                                 tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* out, int waitTime);
    // The exchange's result (0 or more), or the SDK error code itself.
    int ParkingControlDoFind(long handle, const tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* in,
                             tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* out, int waitTime);
    int ParkingControlStopFind(long handle);
    long AttachParkingControlRecord(long login, const tagNET_IN_PARKING_CONTROL_PARAM* in,
                                    tagNET_OUT_PARKING_CONTROL_PARAM* out, int waitTime);
    int DetachParkingControlRecord(long handle);
    long AttachParkInfo(long login, const tagNET_IN_PARK_INFO_PARAM* in, tagNET_OUT_PARK_INFO_PARAM* out,
                        int waitTime);
    int DetachParkInfo(long handle);

    // The channel address as handle, or 0 with the error set. `extra` may
    // be null; a path-kind count above 16 is cut in the caller's record too.
    long RealLoadPicture(long login, int channel, unsigned int alarmType, unsigned int needPicFile,
                         fRealLoadPicCallBack callback, long user, LOADPIC_EXTRA* extra);
    // Both times are required (0x80000007 without them).
    long LoadOffLineFile(long login, int channel, unsigned int alarmType, const NET_TIME_EX* start,
                         const NET_TIME_EX* end, fRealLoadPicCallBack callback, long user);
    // 0 or the SDK error code itself.
    int StopLoadPic(long handle);
    // The channel's pause result (1), or 0x80000004 for an unknown handle.
    int PauseLoadPic(long handle, int pause);
    // 0 or an SDK error code: whether the client stored an uploaded snapshot.
    int SnapManagerConfirmUpload(long login, const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* in,
                                 tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* out, int waitTime);
    // A download handle, or 0 with the error set; `kind` 0 or 6 (the
    // traffic-car media-file record, plain or behind its size).
    long DownloadFile(long login, int kind, const void* media, char* savedFileName, fDownLoadPosCallBack position,
                      long user, void* reserved);
    // The record download's stop: 0, or 0x80000004 for an unknown handle.
    int StopDownload(long handle);
    // The channel callbacks of a picture subscription and of a network
    // snapshot (no upload acknowledgement): 0, or -1 on bad arguments.
    static int RealLoadPictureFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                   afk_json_channel_param* param, void* user);
    static int SnapPictureFunc(afk_channel_s* channel, const char* data, unsigned int length,
                               afk_json_channel_param* param, void* user);
    size_t PictureCount() { return count(m_pictures); }

    // TRUE, or FALSE with the error set; the RecordUpdater object made is
    // left to the device. The output is needed by an insert only.
    int OperateTrafficList(long login, const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* in,
                           tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out, int waitTime);
    // TRUE once the device took the snapshot, or FALSE with the error set;
    // the output is not written.
    int TrafficSnapByNetwork(long login, int channel, const __NET_IN_SNAPSHOT* in, __NET_OUT_SNAPSHOT* out);
    // One "masterSlaveTracker" method on the channel's object: 0, or an SDK
    // error code (-1 for a failed exchange, a reply over 32 KB, or "result" false).
    int OperateMasterSlaveDevice(long login, int channel, const char* method, void* in, void* out, int waitTime);
    static int RecordUpdateFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                afk_json_channel_param* param, void* user);

    // The locks a remote upgrade reaches: 0 or an SDK error code.
    int SelectLockToUpdate(long login, const tagNET_IN_SELECT_UPDATE_LOCK_INFO* in,
                           tagNET_OUT_SELECT_UPDATE_LOCK_INFO* out, int waitTime);

    // How many records a list holds (for the shut-down and logout checks).
    size_t ParkingSpaceCount() { return count(m_parkingSpaces); }
    size_t LanesStateCount() { return count(m_lanesStates); }
    size_t CarPassCount() { return count(m_carPasses); }
    size_t ParkingControlFindCount() { return count(m_parkingControlFinds); }
    size_t ParkingControlRecordCount() { return count(m_parkingControlRecords); }

private:
    template <class T>
    static size_t count(GuardedList<T>& list);
    // The trafficSnap object of `channel`: its id, or 0 with the error set.
    unsigned int trafficSnapInstance(afk_device_s* device, unsigned int session, int channel, int waitTime);
    // Sends a request on a plain kind-43 exchange; 0 or the SDK error.
    int exchange(afk_device_s* device, IPDU& request, int sequence, int waitTime);
    int defaultWait(afk_device_s* device);
    // What an attach keeps in its record and how its request learns its id and handle.
    struct Subscription {
        unsigned int object;
        unsigned int session;
        long long spare;
        int wait; // 0: sent without waiting for the reply
        std::function<void(unsigned int id, long handle)> prepare;
        int kind = 43;
        // Kinds other than 43: the number the channel's own detach repeats.
        int proc = 0;
    };
    // The record made, the attach sent on its kept channel and the record
    // listed; 0 with the error set, nothing left behind. Takes the request.
    long attach(afk_device_s* device, IPDU* request, const Subscription& subscription,
                GuardedList<CCommunicateInfo>& list);
    bool validLogin(afk_device_s* device);
    // `request` on object `object` once the device lists its method, waited
    // for and parsed; 0x8000004f unsent when the method is not listed.
    int blockExchange(afk_device_s* device, IREQ& request, unsigned int object, int waitTime);
    // A ParkingControl subscription on its own channel kind; the object made
    // for it is destroyed again when the attach fails.
    template <class Request, class In>
    long attachParkingControl(long login, const In* in, int waitTime, const char* method, int kind,
                              GuardedList<CCommunicateInfo>& list);
    // The light request on a fresh trafficSnap object of `channel`.
    template <class Request, class Prepare>
    int onLightObject(long login, int channel, const char* method, int waitTime, Request& request, Prepare prepare);
    int failCode(int error);
    long failHandle(int error);
    // The detach and destroy of a trafficSnap subscription, sent unwaited.
    void sendDetach(CCommunicateInfo& record, IPDU& detach, int sequence);
    // Closes the channel and frees the record; inside the record's own
    // callback that waits until the callback has returned.
    void release(CCommunicateInfo* record);
    int detachParkingSpace(CCommunicateInfo* record);

    // The attach text of a picture subscription, written once its
    // sequence and session are known.
    struct PictureRequest {
        bool offline;
        std::string lastEvent;
        std::function<std::string(unsigned int sequence, unsigned int session)> write;
    };
    // Sub-connection, attach text, channel and wait; the record listed on
    // success, nothing left behind otherwise.
    long openPictureChannel(afk_device_s* device, std::unique_ptr<CLoadPictureInfo> record,
                            const PictureRequest& request);
    CLoadPictureInfo* takePicture(long handle);
    void releasePicture(CLoadPictureInfo* record);

    CManager* m_pManager;
    GuardedList<CLoadPictureInfo> m_pictures;
    GuardedList<CFluxStatFindInfo> m_fluxStatFinds;
    GuardedList<CNumberStatFindInfo> m_numberStatFinds;
    GuardedList<CVideoDiagnosisAttachInfo> m_videoDiagnoses;
    GuardedList<CDiagnosisFindInfo> m_diagnosisFinds;
    GuardedList<CCommunicateInfo> m_parkingSpaces;
    GuardedList<CLanesStateInfo> m_lanesStates;
    GuardedList<CCarPassInfo> m_carPasses;
    GuardedList<CRecordFindInfo> m_recordFinds;
    GuardedList<CVideoAnalyseStateInfo> m_videoAnalyseStates;
    GuardedList<CCommunicateInfo> m_scadaAttaches;
    GuardedList<CSCADAFindInfo> m_scadaFinds;
    GuardedList<CParkingControlFindInfo> m_parkingControlFinds;
    GuardedList<CCommunicateInfo> m_parkingControlRecords;
    GuardedList<CCommunicateInfo> m_parkInfos;
    GuardedList<CVideoTalkPeerStateAttachInfo> m_talkStates;
    std::unique_ptr<RetiredRecords> m_retired;
};

template <class T>
size_t CIntelligentDevice::count(GuardedList<T>& list)
{
    list.lock.Lock();
    const size_t n = list.items.size();
    list.lock.UnLock();
    return n;
}
