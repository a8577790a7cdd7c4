// The face recognition module of the manager: face database edits, face
// detection, the paged database search, groups, person types, the search
// picture, the two-face comparison, and two subscriptions (search progress,
// collected persons). Handles given to callers are record addresses,
// always looked up in their list before use.
#pragma once

#include <list>

#include <cstdint>
#include "rpc/PersonReaders.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/CommunicateInfo.h"
#include "manager/ManagerModule.h"

class CManager;
class IREQ;
class afk_device_s;
class RetiredRecords;

// One running database search; its address is the find handle. The texts
// of the candidates it last handed the caller (comments and picture paths)
// are its own until the next page or the end of the search.
struct CFaceFindInfo {
    afk_device_s* device;
    unsigned int objectId;
    unsigned int token;
    std::list<tagCANDIDATE_INFO> delivered;
    ~CFaceFindInfo();
    void ForgetDelivered();
};

class CFaceRecognition : public IManagerModule {
public:
    explicit CFaceRecognition(CManager* manager);
    ~CFaceRecognition() override;
    CFaceRecognition(const CFaceRecognition&) = delete;
    CFaceRecognition& operator=(const CFaceRecognition&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Each: 0 or more on success, else an SDK error code (-1 for an unknown
    // operation type or a request that could not be written).
    int OperateFaceRecognitionDB(long login, const __NET_IN_OPERATE_FACERECONGNITIONDB* in,
                                 __NET_OUT_OPERATE_FACERECONGNITIONDB* out, int waitTime);
    int DetectFace(long login, const __NET_IN_DETECT_FACE* in, __NET_OUT_DETECT_FACE* out, int waitTime);
    int StartFindFaceRecognition(long login, const __NET_IN_STARTFIND_FACERECONGNITION* in,
                                 __NET_OUT_STARTFIND_FACERECONGNITION* out, int waitTime);
    int DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* in, __NET_OUT_FINDNEXT_FACERECONGNITION* out,
                              int waitTime);
    int StopFindFaceRecognition(long findHandle);
    int OperateFaceRecognitionGroup(long login, const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* in,
                                    tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* out, int waitTime);
    int OperateFaceRecognitionPersonType(long login, const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* in,
                                         tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* out, int waitTime);
    int GetFaceRecognitionPersonType(long login, const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* in,
                                     tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* out, int waitTime);
    int FindGroupInfo(long login, const tagNET_IN_FIND_GROUP_INFO* in, tagNET_OUT_FIND_GROUP_INFO* out, int waitTime);
    int SetGroupInfoForChannel(long login, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* in,
                               tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* out, int waitTime);
    int SetSearchImageInfo(long login, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* in,
                           tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* out, int waitTime);
    int MatchTwoFaceImage(long login, const tagNET_MATCH_TWO_FACE_IN* in, tagNET_MATCH_TWO_FACE_OUT* out,
                          int waitTime);

    // The attach handle, or 0 with the last error set.
    long AttachFaceFindState(long login, const tagNET_IN_FACE_FIND_STATE* in, tagNET_OUT_FACE_FIND_STATE* out,
                             int waitTime);
    // 1, or CLIENT_ERR_INVALID_HANDLE for a handle that is 0 or not listed.
    int DetachFaceFindState(long attachHandle);
    long AttachPersonInfoCollect(long login, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* in,
                                 tagNET_OUT_ATTACH_PERSONINFOCOLLECT* out);
    // 1, or an SDK error code.
    int DetachPersonInfoCollect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* in, tagNET_OUT_DETACH_PERSONINFOCOLLECT* out);

    size_t FindCount() { return count(m_finds); }
    size_t FindStateCount() { return count(m_findStates); }
    size_t PersonInfoCount() { return count(m_personInfos); }

private:
    template <class T>
    static size_t count(GuardedList<T>& list);
    int defaultWait(afk_device_s* device);
    unsigned int sessionOf(afk_device_s* device);
    // The face recognition server object of the device, 0 when none was made.
    unsigned int instance(long login, int waitTime);
    void destroyInstance(long login, unsigned int object, int waitTime);
    bool listed(long login, const IREQ& request);
    // `request` on `object` with its binary part, waited for and parsed;
    // CLIENT_ERR_NOT_OFFERED unsent when the device does not list the method.
    int send(afk_device_s* device, IREQ& request, unsigned int object, int waitTime, const char* binary,
             uint32_t binaryLength);
    // The same, waited for itself, with the reply's binary part copied into
    // `binOut` when it fits whole.
    int sendForBinary(afk_device_s* device, IREQ& request, unsigned int object, int waitTime, const char* binIn,
                      uint32_t binInLength, char* binOut, int binOutSize);
    int fail(int error);
    // Closes the channel and frees the record; inside the record's own
    // callback that waits until the callback has returned.
    void release(CCommunicateInfo* record);

    CManager* m_pManager;
    GuardedList<CFaceFindInfo> m_finds;
    GuardedList<CCommunicateInfo> m_findStates;
    GuardedList<CCommunicateInfo> m_personInfos;
    std::unique_ptr<RetiredRecords> m_retired;
};

template <class T>
size_t CFaceRecognition::count(GuardedList<T>& list)
{
    list.lock.Lock();
    const size_t n = list.items.size();
    list.lock.UnLock();
    return n;
}
