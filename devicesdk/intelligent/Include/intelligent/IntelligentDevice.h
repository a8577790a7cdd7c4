// The intelligent-analysis module of the manager: one list per kind of
// subscription or search, each under its own lock, and the operations on
// traffic devices' parking spaces, lanes and car passes. Handles given to
// callers are record addresses, always looked up in their list before use.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Platform/qxmutex.h"
#include "intelligent/MediaFileDownload.h"
#include "intelligent/NetworkSnapshot.h"
#include "media/record/RecordTypes.h"
#include "intelligent/PictureSubscription.h"
#include "intelligent/ReqParkingControlAttach.h"
#include "intelligent/ReqParkingControlFind.h"
#include "rpc/ReqTrafficLights.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficLaneRequests.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "intelligent/TalkStateTypes.h"
#include "rpc/Request.h"
#include "devicesdk/IntelligentSdk.h"
#include "intelligent/StatisticsTypes.h"
#include "events/ReqAttachVideoAnalyse.h"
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
class CReqVideoDiagnosis;
struct tagNET_IN_CONTROL_INTELLITRACKER;
struct tagNET_IN_SCADA_ATTACH_INFO;
struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE;
struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE;
struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE;
struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE;
struct tagNET_IN_SNAP_BY_EVENT;
struct tagNET_OUT_SNAP_BY_EVENT;
struct tagNET_IN_SIM_CARD_FLUX_INFO;
struct tagNET_OUT_SIM_CARD_FLUX_INFO;
struct tagNET_IN_SELECT_UPDATE_LOCK_INFO;
struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO;
struct _NET_IN_FIND_RECORD_PARAM;
struct _NET_OUT_FIND_RECORD_PARAM;
struct _NET_IN_FIND_NEXT_RECORD_PARAM;
struct _NET_OUT_FIND_NEXT_RECORD_PARAM;
struct _NET_IN_QUEYT_RECORD_COUNT_PARAM;
struct _NET_OUT_QUEYT_RECORD_COUNT_PARAM;
struct tagNET_OUT_SCADA_ATTACH_INFO;
struct tagNET_IN_SCADA_START_FIND;
struct tagNET_OUT_SCADA_START_FIND;
struct tagNET_IN_SCADA_DO_FIND;
struct tagNET_OUT_SCADA_DO_FIND;
struct tagNET_IN_SCADA_GET_THRESHOLD;
struct tagNET_OUT_SCADA_GET_THRESHOLD;
struct tagNET_IN_SCADA_SET_THRESHOLD;
struct tagNET_OUT_SCADA_SET_THRESHOLD;
struct tagNET_IN_SCADA_POINT_SET_INFO_LIST;
struct tagNET_OUT_SCADA_POINT_SET_INFO_LIST;
struct tagNET_OUT_CONTROL_INTELLITRACKER;

// Records defined beside the operations that fill their lists.
class CVideoDiagnosisAttachInfo;
struct CDiagnosisFindInfo;
class CVideoAnalyseStateInfo;
class CVideoTalkPeerStateAttachInfo;

// One running record search on a RecordFinder object; its address is the
// search handle.
struct CRecordFindInfo {
    afk_device_s* device;
    unsigned int objectId;
    int recordType;
};

// One running SCADA search; its address is the search handle.
struct CSCADAFindInfo {
    afk_device_s* device;
    unsigned int token;
    int totalCount;
};

// One running car-pass record search; its address is the search handle.
struct CParkingControlFindInfo {
    afk_device_s* device;
    unsigned int objectId;
    unsigned int token;
    int totalCount;
};

// The address texts of a login's last parking-space status: the caller's
// records point at them until its next status query or its logout.
struct CParkingStatusTexts {
    afk_device_s* device;
    std::vector<std::unique_ptr<char[]>> texts;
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
    // Both times are required (CLIENT_ERR_INVALID_PARAM without them).
    long LoadOffLineFile(long login, int channel, unsigned int alarmType, const NET_TIME_EX* start,
                         const NET_TIME_EX* end, fRealLoadPicCallBack callback, long user);
    // 0 or the SDK error code itself.
    int StopLoadPic(long handle);
    // The channel's pause result (1), or CLIENT_ERR_INVALID_HANDLE for an unknown handle.
    int PauseLoadPic(long handle, int pause);
    // 0 or an SDK error code: whether the client stored an uploaded snapshot.
    int SnapManagerConfirmUpload(long login, const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* in,
                                 tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* out, int waitTime);
    // A download handle, or 0 with the error set; `kind` 0 or 6 (the
    // traffic-car media-file record, plain or behind its size).
    long DownloadFile(long login, int kind, const void* media, char* savedFileName, fDownLoadPosCallBack position,
                      long user, void* reserved);
    // The record download's stop: 0, or CLIENT_ERR_INVALID_HANDLE for an unknown handle.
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

    // The call-state subscription of a video-talk peer: the record's address
    // as handle, or 0 with the error set.
    long AttachTalkState(long login, const tagNET_IN_ATTACH_TALK_STATE* in, tagNET_OUT_ATTACH_TALK_STATE* out,
                         int waitTime);
    // 0, or CLIENT_ERR_INVALID_HANDLE for an unknown handle.
    int DetachTalkState(long handle);
    // Sends the detach and destroy unwaited and releases the unlinked record.
    int DoVideoTalkPeerState(CVideoTalkPeerStateAttachInfo* record);
    size_t TalkStateCount() { return count(m_talkStates); }

    // Real-time diagnosis results: 1 with the channel as handle in `out`, or
    // 0 with the error set.
    long StartVideoDiagnosis(long login, const tagNET_IN_VIDEODIAGNOSIS* in, tagNET_OUT_ATTACH_REALDIAGNOSIS* out);
    // 0 or the SDK error code itself.
    int StopVideoDiagnosis(long handle);
    // A search handle, or 0 with the error set.
    long StartFindDiagnosisResult(long login, const tagNET_IN_FIND_DIAGNOSIS* in, tagNET_OUT_FIND_DIAGNOSIS* out);
    // 1, or 0: with the error set, or unset for an unknown handle.
    int DoFindDiagnosisResult(long handle, const tagNET_IN_DIAGNOSIS_INFO* in, tagNET_OUT_DIAGNOSIS_INFO* out);
    int StopFindDiagnosis(long handle);
    int StartRealTimeProject(long login, const tagNET_IN_START_RT_PROJECT_INFO* in,
                             tagNET_OUT_START_RT_PROJECT_INFO* out, int waitTime);
    int StopRealTimeProject(long login, const tagNET_IN_STOP_RT_PROJECT_INFO* in, tagNET_OUT_STOP_RT_PROJECT_INFO* out,
                            int waitTime);
    static int RealDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                            afk_json_channel_param* param, void* user);
    static int QueryDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                             afk_json_channel_param* param, void* user);
    size_t VideoDiagnosisCount() { return count(m_videoDiagnoses); }
    size_t DiagnosisFindCount() { return count(m_diagnosisFinds); }

    // Traffic-flow statistics pushed by the device: the channel as handle,
    // or 0 with the error set. Stopped like a picture subscription.
    long StartTrafficFluxStat(long login, const __NET_IN_TRAFFICFLUXSTAT* in, __NET_OUT_TRAFFICFLUXSTAT* out);
    int StopTrafficFluxStat(long handle);
    // The stored-statistics searches: a start gives a search handle (0 with
    // the error set), a do-find 1 or -1, a stop 0 or the SDK error code.
    long StartFindFluxStat(long login, const __NET_IN_TRAFFICSTARTFINDSTAT* in, __NET_OUT_TRAFFICSTARTFINDSTAT* out);
    int DoFindFluxStat(long handle, const __NET_IN_TRAFFICDOFINDSTAT* in, __NET_OUT_TRAFFICDOFINDSTAT* out);
    int StopFindFluxStat(long handle);
    long StartFindNumberStat(long login, const __NET_IN_FINDNUMBERSTAT* in, __NET_OUT_FINDNUMBERSTAT* out);
    int DoFindNumberStat(long handle, const __NET_IN_DOFINDNUMBERSTAT* in, __NET_OUT_DOFINDNUMBERSTAT* out);
    int StopFindNumberStat(long handle);
    // The request text of the flow attach and of the two start-finds.
    static std::string GetJsonCondition(const char* method, const void* input, unsigned int session, int id,
                                        unsigned int object);
    static int FluxStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                            afk_json_channel_param* param, void* user);
    static int QueryFluxStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                 afk_json_channel_param* param, void* user);
    static int QueryNumberStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                   afk_json_channel_param* param, void* user);
    size_t FluxStatFindCount() { return count(m_fluxStatFinds); }
    size_t NumberStatFindCount() { return count(m_numberStatFinds); }

    // The video-analysis operation of `method` (named without regard to
    // case), or 0 for a name not known.
    static int GetReqCmd(const char* method);
    // Working copies of the operation's own sizes (direction 0), or the
    // output copied back to the caller (direction 1): 0 or the SDK error.
    using AnalyseBuffer = std::vector<unsigned char>;
    static int ConvertRPCParams(int code, const void* in, AnalyseBuffer& inCopy, void* out, AnalyseBuffer& outCopy,
                                int direction);
    // One named operation on the channel's devVideoAnalyse object: 0 or the SDK error code.
    int OperateVideoAnalyseDevice(long login, int channel, const char* method, void* in, void* out, int waitTime);
    // The analysis template images of a rule, on an object made and
    // destroyed around the request: 0 or more, or the SDK error code.
    int VideoAnalyseGetTemplateImage(long login, const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* in,
                                     tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* out, int waitTime);
    int VideoAnalyseSetTemplateImage(long login, const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* in,
                                     tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE* out, int waitTime);
    // The channel-state subscription; the handle goes into `out` (0 on failure).
    int AttachVideoAnalyseState(long login, const __NET_IN_ATTACH_VIDEOANALYSE_STATE* in,
                                __NET_OUT_ATTACH_VIDEOANALYSE_STATE* out, int waitTime);
    int DettachVideoAnalyseState(long handle);
    static int AttachVideoAnalyseStateCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                               afk_json_channel_param* param, void* user);
    // One intelligent-tracker operation: 0, the SDK error code, or -1 for a
    // failed exchange or a refusal.
    int ControlIntelliTracker(long login, const tagNET_IN_CONTROL_INTELLITRACKER* in,
                              tagNET_OUT_CONTROL_INTELLITRACKER* out);
    size_t VideoAnalyseStateCount() { return count(m_videoAnalyseStates); }

    // SCADA points: the subscription (a handle, or 0 with the error set),
    // the search (a start gives a handle, or 0 with the error set), and the
    // threshold and value settings; the others answer 0 or more, or the SDK
    // error code.
    long SCADAAttachInfo(long login, const tagNET_IN_SCADA_ATTACH_INFO* in, tagNET_OUT_SCADA_ATTACH_INFO* out,
                         int waitTime);
    int SCADADetachInfo(long handle);
    long StartFindSCADA(long login, const tagNET_IN_SCADA_START_FIND* in, tagNET_OUT_SCADA_START_FIND* out,
                        int waitTime);
    int DoFindSCADA(long handle, const tagNET_IN_SCADA_DO_FIND* in, tagNET_OUT_SCADA_DO_FIND* out, int waitTime);
    int StopFindSCADA(long handle);
    int SCADAGetThreshold(long login, const tagNET_IN_SCADA_GET_THRESHOLD* in, tagNET_OUT_SCADA_GET_THRESHOLD* out,
                          int waitTime);
    int SCADASetThreshold(long login, const tagNET_IN_SCADA_SET_THRESHOLD* in, tagNET_OUT_SCADA_SET_THRESHOLD* out,
                          int waitTime);
    int SCADASetInfo(long login, const tagNET_IN_SCADA_POINT_SET_INFO_LIST* in,
                     tagNET_OUT_SCADA_POINT_SET_INFO_LIST* out, int waitTime);
    size_t ScadaAttachCount() { return count(m_scadaAttaches); }
    size_t ScadaFindCount() { return count(m_scadaFinds); }

    // The database record finder: a search handle is written into `out`;
    // each answers 0 or more, or the SDK error code.
    int FindRecord(long login, const _NET_IN_FIND_RECORD_PARAM* in, _NET_OUT_FIND_RECORD_PARAM* out, int waitTime);
    int FindNextRecord(const _NET_IN_FIND_NEXT_RECORD_PARAM* in, _NET_OUT_FIND_NEXT_RECORD_PARAM* out, int waitTime);
    int GetRecordCount(const _NET_IN_QUEYT_RECORD_COUNT_PARAM* in, _NET_OUT_QUEYT_RECORD_COUNT_PARAM* out,
                       int waitTime);
    int FindRecordClose(long handle);
    size_t RecordFindCount() { return count(m_recordFinds); }

    // Single requests on an object made and destroyed around them: 0 or
    // more, or the SDK error code.
    int SnapPictureByEvent(long login, const tagNET_IN_SNAP_BY_EVENT* in, tagNET_OUT_SNAP_BY_EVENT* out, int waitTime);
    int GetSimCardFlux(long login, const tagNET_IN_SIM_CARD_FLUX_INFO* in, tagNET_OUT_SIM_CARD_FLUX_INFO* out,
                       int waitTime);
    int SelectLockToUpdate(long login, const tagNET_IN_SELECT_UPDATE_LOCK_INFO* in,
                           tagNET_OUT_SELECT_UPDATE_LOCK_INFO* out, int waitTime);
    // Type 0 join status, 1 calibration points, 2 calibration; any other CLIENT_ERR_INVALID_PARAM.
    int OperateVideoJoin(long login, int type, void* in, void* out, int waitTime);

    // Hands the request framework the parsers of this family's pushed data;
    // the constructor calls it.
    static void RegisterOperationParsers();

    // How many records a list holds (for the shut-down and logout checks).
    size_t ParkingSpaceCount() { return count(m_parkingSpaces); }
    // Parking-space status texts kept for callers, over every login.
    size_t ParkingStatusTextCount();
    size_t LanesStateCount() { return count(m_lanesStates); }
    size_t CarPassCount() { return count(m_carPasses); }
    size_t ParkingControlFindCount() { return count(m_parkingControlFinds); }
    size_t ParkingControlRecordCount() { return count(m_parkingControlRecords); }

private:
    // Keeps a status query's texts for the caller, in place of the login's earlier ones.
    void keepParkingStatusTexts(afk_device_s* device, std::vector<std::unique_ptr<char[]>> texts);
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
        // The receive buffer a kept channel gets.
        int replyBytes = 1024;
        // Runs once the attach succeeded, before the record is listed.
        std::function<void(CCommunicateInfo& record)> attached = nullptr;
    };
    // The record made, the attach sent on its kept channel and the record
    // listed; 0 with the error set, nothing left behind. Takes the request.
    long attach(afk_device_s* device, IPDU* request, const Subscription& subscription,
                GuardedList<CCommunicateInfo>& list);
    bool validLogin(afk_device_s* device);
    // `request` on object `object` once the device lists its method, waited
    // for and parsed; CLIENT_ERR_NOT_OFFERED unsent when the method is not listed.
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

    // The diagnosis server object an operation uses, and whether it is the manager's.
    struct DiagnosisServer {
        unsigned int object;
        bool manager;
    };
    DiagnosisServer diagnosisServer(afk_device_s* device, int diagnosisId, int checkWait, int instanceWait);
    // One search request on its own kind-31 channel, waited for; 0 or the SDK error.
    int searchExchange(afk_device_s* device, CReqVideoDiagnosis& request, CDiagnosisFindInfo& record, int replyBytes,
                       int wait);
    template <class Request, class In>
    int realTimeProject(long login, const In* in, const void* out, int outSize, int waitTime);
    void releaseDiagnosis(CVideoDiagnosisAttachInfo* record);
    // The diagnosis subscriptions and searches of `device` (all for null), without a detach.
    void releaseDiagnoses(afk_device_s* device);
    // The statistics searches of `device` (all for null).
    void releaseStatisticsSearches(afk_device_s* device);
    void releaseAnalyseState(CVideoAnalyseStateInfo* record);
    void releaseAnalyseStates(afk_device_s* device);
    void releaseScadaFinds(afk_device_s* device);
    int finderExchange(afk_device_s* device, IREQ& request, unsigned int object, int waitTime);
    // The search `handle` names with the search list left locked for the
    // caller to unlock; null, and unlocked, for a handle the list does not hold.
    CRecordFindInfo* lockedFinder(intptr_t handle);
    void releaseRecordFinds(afk_device_s* device);
    // Runs `finish` on the record now, or, when the record's own callback is
    // running on this thread, once that callback has returned.
    template <class Record, class Finish>
    void finishAfterDelivery(Record* record, Finish finish);
    void releaseTalkState(CVideoTalkPeerStateAttachInfo* record);
    // Every talk-state record of `device` (all of them for null), without a detach.
    void releaseTalkStates(afk_device_s* device);

    CManager* m_pManager;
    GuardedList<CLoadPictureInfo> m_pictures;
    GuardedList<CFluxStatFindInfo> m_fluxStatFinds;
    GuardedList<CNumberStatFindInfo> m_numberStatFinds;
    GuardedList<CVideoDiagnosisAttachInfo> m_videoDiagnoses;
    GuardedList<CDiagnosisFindInfo> m_diagnosisFinds;
    GuardedList<CCommunicateInfo> m_parkingSpaces;
    GuardedList<CParkingStatusTexts> m_parkingStatusTexts;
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
