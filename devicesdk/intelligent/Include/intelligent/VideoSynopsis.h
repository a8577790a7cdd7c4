// The video synopsis module of the manager: synopsis tasks added, prepared,
// run, paused, resumed, removed and queried; the live object and state
// subscriptions; the storage service's file paths and add-file state; and
// the search, download and bucket listing of synopsis files. Handles given
// to callers are looked up in their list before use.
#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "Platform/osIndependent.h"
#include "intelligent/IntelligentDevice.h"
#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "manager/CommunicateInfo.h"
#include "manager/ManagerModule.h"
#include "status/StorageServiceRequests.h"

class CManager;
class CReqVideoSynopsis;
class afk_channel_s;
class afk_device_s;
class RetiredRecords;
struct afk_json_channel_param;

// One object-data or state subscription; its channel is the load handle.
struct CSynopsisLoadInfo {
    CSynopsisLoadInfo();
    ~CSynopsisLoadInfo();
    CSynopsisLoadInfo(const CSynopsisLoadInfo&) = delete;
    CSynopsisLoadInfo& operator=(const CSynopsisLoadInfo&) = delete;

    afk_channel_s* channel = nullptr;
    void* callback = nullptr; // fVideoSynopsisObjData or fVideoSynopsisState
    long long user = 0;
    std::unique_ptr<char[]> receiveBuffer; // states only
    int receiveSize = 0;
    int result = 0;
    int binaryLength = 0;
    int receivedLength = 0;
    COSEvent event;
    std::set<uint32_t> taskIds;
    uint32_t objectId = 0; // the object-data channel's detach names it
    std::string requestText;
};

// One open synopsis file search; its address is the find handle.
struct CSynopsisFindInfo {
    afk_device_s* device = nullptr;
    int queryType = 0;
    // The callback context of a page: where the files go and how many came.
    void* destination = nullptr;
    int capacity = 0;
    int* foundCount = nullptr;
    uint32_t objectId = 0;
    int result = 0;
    int binaryLength = 0;
};

class CVideoSynopsis : public IManagerModule {
public:
    explicit CVideoSynopsis(CManager* manager);
    ~CVideoSynopsis() override;
    CVideoSynopsis(const CVideoSynopsis&) = delete;
    CVideoSynopsis& operator=(const CVideoSynopsis&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // TRUE, or FALSE with the last error set (left as it was for a reply
    // that came but could not be used).
    int addTask(long login, const tagNET_IN_ADD_VIDEOSYNOPSIS* in, tagNET_OUT_ADD_VIDEOSYNOPSIS* out);
    int preTask(long login, const tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* in, tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* out);
    int runTask(long login, const tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* in, tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* out);
    int pauseTask(long login, const tagNET_IN_PAUSE_VIDEOSYNOPSIS* in);
    int resumeTask(long login, const tagNET_IN_PAUSE_VIDEOSYNOPSIS* in);
    int removeTask(long login, const tagNET_IN_REMOVE_VIDEOSYNOPSIS* in);
    int queryTaskInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in, tagNET_OUT_QUERY_VIDEOSYNOPSIS* out);
    int queryObjInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in, tagNET_OUT_QUERY_VIDEOSYNOPSIS* out);
    int SetFilePathInfo(long login, const tagNET_IN_SET_FILEPATHINFO* in);

    // The load handle, or 0 with the last error set. A state subscription's
    // wait of 0 or less becomes 1000 ms, in the caller's input too.
    long RealLoadObjectData(long login, const tagNET_IN_REALLOAD_OBJECTDATA* in, tagNET_OUT_REALLOAD_OBJECTDATA* out);
    long RealLoadSynopsisState(long login, tagNET_IN_REALLAOD_SYNOPSISSTATE* in,
                               tagNET_OUT_REALLOAD_SYNOPSISSTATE* out);
    // 0 or an SDK error code; the subscription ends once no task is left.
    int StopLoadObjectData(long handle, const tagNET_IN_STOPLOAD_OBJECTDATA* in);
    int StopLoadSynopsisState(long handle, const tagNET_IN_STOPLOAD_SYNOPSISSTATE* in);
    static int RealLoadObjectDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                      afk_json_channel_param* param, void* user);
    static int RealLoadTaskStateFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user);

    long AttachAddFileState(long login, const tagNET_IN_ADDFILE_STATE* in, tagNET_OUT_ADDFILE_STATE* out,
                            int waitTime);
    int DetachAddFileState(long handle);

    // The find handle, or 0 with the last error set.
    long FindSynopsisFile(long login, const tagNET_IN_FIND_SYNOPSISFILE* in, tagNET_OUT_FIND_SYNOPSISFILE* out);
    // The number of files written, or -1 with the last error set.
    int FindNextFile(long handle, const tagNET_IN_FINDNEXT_SYNOPSISFILE* in, tagNET_OUT_FINDNEXT_SYNOPSISFILE* out);
    int FindClose(long handle);
    static int QuerySynopsisFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user);
    // The download handle, or 0 with the last error set.
    long DownLoadSynosisFile(long login, const tagNET_IN_DOWNLOAD_SYNOPSISFILE* in,
                             tagNET_OUT_DOWNLOAD_SYNOPSISFILE* out);
    int StopLoadSynosisFile(long handle);
    int FindBucketNameInfo(long login, const tagNET_IN_FIND_BUCKET_NAME* in, tagNET_OUT_FIND_BUCKET_NAME* out,
                           int waitTime);
    int FindBucketFileNameInfo(long login, const tagNET_IN_FIND_BUCKET_FILE_NAME* in,
                               tagNET_OUT_FIND_BUCKET_FILE_NAME* out, int waitTime);

    size_t ObjectDataCount() { return count(m_objectData); }
    size_t StateCount() { return count(m_states); }
    size_t FileSearchCount() { return count(m_fileSearches); }
    size_t AddFileCount() { return count(m_addFiles); }

private:
    template <class T>
    static size_t count(GuardedList<T>& list);
    int fail(int error);
    unsigned int sessionOf(afk_device_s* device);
    // One request and its reply through the typed configuration's JSON
    // exchange: TRUE, or FALSE with the last error set where one is known.
    int exchange(long login, CReqVideoSynopsis& request, int requestType, const void* in, int replyType, void* out,
                 int waitTime, int replyBytes = 0x80000);
    template <class In, class Out>
    int queryInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in, tagNET_OUT_QUERY_VIDEOSYNOPSIS* out,
                  bool tasks);
    long realLoad(long login, bool objects, int taskCount, const uint32_t* taskIds, bool needPicture, int waitTime,
                  void* callback, long long user, long long* handleOut);
    template <class In>
    int stopLoad(GuardedList<CSynopsisLoadInfo>& list, long handle, const In* in, bool objects);
    // Closes the channel and frees the record; inside the record's own
    // callback that waits until the callback has returned.
    void releaseLoad(CSynopsisLoadInfo* record);
    void releaseAddFile(CCommunicateInfo* record, bool detach);
    // One mediaFileFind exchange on a short-lived kind-35 channel.
    int fileFindExchange(CSynopsisFindInfo& context, const std::string& text, int sequence, char* buffer,
                         int bufferSize, int waitTime);

    CManager* m_pManager;
    GuardedList<CSynopsisLoadInfo> m_objectData;
    GuardedList<CSynopsisLoadInfo> m_states;
    GuardedList<CSynopsisFindInfo> m_fileSearches;
    GuardedList<CCommunicateInfo> m_addFiles;
    std::unique_ptr<RetiredRecords> m_retired;
};

template <class T>
size_t CVideoSynopsis::count(GuardedList<T>& list)
{
    list.lock.Lock();
    const size_t n = list.items.size();
    list.lock.UnLock();
    return n;
}
