// The request object of a device's video synopsis service: by its request
// type it writes one of the task, query or storage requests, and by its
// reply type it reads their replies and the object-data and state pushes of
// the synopsis subscriptions. The task content (file lists, global scene,
// analysis module, rule) is written and read here; the rule reader also
// serves the analyser-event parser.
#pragma once

#include <cstdint>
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
#include "rpc/Request.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

namespace synopsistype {

// Request types and the reply types that read their answers.
const int kAdd = 0xF006, kAddReply = 0xF007;
const int kPause = 0xF008, kPauseReply = 0xF009;
const int kResume = 0xF00A, kResumeReply = 0xF00B;
const int kRemove = 0xF00C, kRemoveReply = 0xF00D;
const int kFindTask = 0xF00E, kFindTaskReply = 0xF00F;
const int kFindObject = 0xF010, kFindObjectReply = 0xF011;
const int kAddFile = 0xF020, kAddFileReply = 0xF021;
const int kPreTask = 0xF022, kPreTaskReply = 0xF023;
const int kSynoInfo = 0xF024, kSynoInfoReply = 0xF025;
// The subscriptions' attach is written by the module; these read its pushes.
const int kAttach = 0xF001, kObjectData = 0xF002, kState = 0xF004;

} // namespace synopsistype

class CReqVideoSynopsis : public CRequest {
public:
    static const int kMaxStates = 64;

    CReqVideoSynopsis();
    // The type the next Serialize writes and the caller's record it reads.
    void SetRequest(int type, const void* params)
    {
        m_nRequestType = type;
        m_pParams = params;
    }
    // The type the next Deserialize reads and the caller's record it fills.
    void SetReply(int type, void* params)
    {
        m_nSubType = type;
        m_pOut = params;
    }
    // Where a query's records go (either may be null: only the counts are read).
    void SetRequestInfo(tagNET_VSTASK_INFO* tasks, tagNET_VSOBJECT_INFO* objects)
    {
        m_pTasks = tasks;
        m_pObjects = objects;
    }
    using CRequest::SetRequestInfo;

    // The text, kept by the request; null when the type's record is missing.
    char* Serialize(int& len) override;
    // Nonzero when the text was understood (see the reply types).
    int Deserialize(const char* text, int len) override;
    // The reply's "result" for the replies that carry only that.
    bool GetResult() const { return m_bResult; }

    const tagNET_VIDEOSYNOPSIS_OBJECT_DATA& GetObjectData() const { return m_objectData; }
    const tagNET_VIDEOSYNOPSIS_STATE_INFO* GetStates() const { return m_states; }
    int GetStateCount() const { return m_nStateCount; }

    // A rule's JSON into the record; the detail rule goes into the record's
    // buffer as {"params":{"table":...}}, cut to the buffer (which the caller
    // zeroes). Always true.
    static bool DeserializeRuleInfo(const DuzADE::Json::Value& value, tagNET_VIDEOSYNOPSISRULE_INFO* rule);
    // "hh:mm:ss", optionally after a date and a '-': the time of day only.
    static void GetSynopsisTime(const std::string& text, NET_TIME& time);

    static void SerializeFileList(DuzADE::Json::Value& value, const tagNET_FILEPATH_INFO* files, uint32_t count);
    static void SerializeGlobalInfo(DuzADE::Json::Value& value, const tagNET_GLOBAL_INFO& global);
    static void SerializeModuleInfo(DuzADE::Json::Value& value, const tagNET_MODULE_INFO& module);
    static void SerializeRuleInfo(DuzADE::Json::Value& value, const tagNET_VIDEOSYNOPSISRULE_INFO& rule);

    // The size-versioned copies of the synopsis records.
    static void InterfaceParamConvert(const tagNET_IN_ADD_VIDEOSYNOPSIS* from, tagNET_IN_ADD_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_OUT_ADD_VIDEOSYNOPSIS* from, tagNET_OUT_ADD_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* from,
                                      tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* from,
                                      tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* from,
                                      tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* to);
    static void InterfaceParamConvert(const tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* from,
                                      tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* to);
    static void InterfaceParamConvert(const tagNET_IN_PAUSE_VIDEOSYNOPSIS* from, tagNET_IN_PAUSE_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_IN_REMOVE_VIDEOSYNOPSIS* from, tagNET_IN_REMOVE_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_IN_QUERY_VIDEOSYNOPSIS* from, tagNET_IN_QUERY_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_OUT_QUERY_VIDEOSYNOPSIS* from, tagNET_OUT_QUERY_VIDEOSYNOPSIS* to);
    static void InterfaceParamConvert(const tagNET_QUERY_VSTASK_INFO* from, tagNET_QUERY_VSTASK_INFO* to);
    static void InterfaceParamConvert(const tagNET_QUERY_VSOBJECT_INFO* from, tagNET_QUERY_VSOBJECT_INFO* to);
    static void InterfaceParamConvert(const tagNET_VSTASK_INFO* from, tagNET_VSTASK_INFO* to);
    static void InterfaceParamConvert(const tagNET_VSOBJECT_INFO* from, tagNET_VSOBJECT_INFO* to);
    static void InterfaceParamConvert(const tagNET_FILEPATH_INFO* from, tagNET_FILEPATH_INFO* to);
    static void InterfaceParamConvert(const tagNET_LOCALFILE_INFO* from, tagNET_LOCALFILE_INFO* to);
    static void InterfaceParamConvert(const tagNET_REMOTEFILE_INFO* from, tagNET_REMOTEFILE_INFO* to);
    static void InterfaceParamConvert(const tagNET_GLOBAL_INFO* from, tagNET_GLOBAL_INFO* to);
    static void InterfaceParamConvert(const tagNET_MODULE_INFO* from, tagNET_MODULE_INFO* to);
    static void InterfaceParamConvert(const tagNET_VIDEOSYNOPSISRULE_INFO* from, tagNET_VIDEOSYNOPSISRULE_INFO* to);
    static void InterfaceParamConvert(const tagNET_OBJFILTER_INFO* from, tagNET_OBJFILTER_INFO* to);
    static void InterfaceParamConvert(const tagNET_IN_REALLOAD_OBJECTDATA* from, tagNET_IN_REALLOAD_OBJECTDATA* to);
    static void InterfaceParamConvert(const tagNET_IN_REALLAOD_SYNOPSISSTATE* from,
                                      tagNET_IN_REALLAOD_SYNOPSISSTATE* to);
    static void InterfaceParamConvert(const tagNET_OUT_REALLOAD_OBJECTDATA* from, tagNET_OUT_REALLOAD_OBJECTDATA* to);
    static void InterfaceParamConvert(const tagNET_OUT_REALLOAD_SYNOPSISSTATE* from,
                                      tagNET_OUT_REALLOAD_SYNOPSISSTATE* to);
    static void InterfaceParamConvert(const tagNET_IN_STOPLOAD_OBJECTDATA* from, tagNET_IN_STOPLOAD_OBJECTDATA* to);
    static void InterfaceParamConvert(const tagNET_IN_STOPLOAD_SYNOPSISSTATE* from,
                                      tagNET_IN_STOPLOAD_SYNOPSISSTATE* to);
    static void InterfaceParamConvert(const tagNET_IN_SET_FILEPATHINFO* from, tagNET_IN_SET_FILEPATHINFO* to);
    static void InterfaceParamConvert(const tagNET_IN_FIND_SYNOPSISFILE* from, tagNET_IN_FIND_SYNOPSISFILE* to);
    static void InterfaceParamConvert(const tagNET_OUT_FIND_SYNOPSISFILE* from, tagNET_OUT_FIND_SYNOPSISFILE* to);
    static void InterfaceParamConvert(const __NET_SYNOPSIS_QUERY_VIDEO_PARAM* from,
                                      __NET_SYNOPSIS_QUERY_VIDEO_PARAM* to);
    static void InterfaceParamConvert(const tagNET_IN_FINDNEXT_SYNOPSISFILE* from,
                                      tagNET_IN_FINDNEXT_SYNOPSISFILE* to);
    static void InterfaceParamConvert(const tagNET_OUT_FINDNEXT_SYNOPSISFILE* from,
                                      tagNET_OUT_FINDNEXT_SYNOPSISFILE* to);
    static void InterfaceParamConvert(const tagNET_IN_DOWNLOAD_SYNOPSISFILE* from,
                                      tagNET_IN_DOWNLOAD_SYNOPSISFILE* to);
    static void InterfaceParamConvert(const tagNET_OUT_DOWNLOAD_SYNOPSISFILE* from,
                                      tagNET_OUT_DOWNLOAD_SYNOPSISFILE* to);

private:
    bool writeParams(DuzADE::Json::Value& params) const;
    int readTaskReply(const DuzADE::Json::Value& root);
    int readQueryReply(const DuzADE::Json::Value& root);
    int readNotice(const DuzADE::Json::Value& root);

    const void* m_pParams = nullptr;
    void* m_pOut = nullptr;
    tagNET_VIDEOSYNOPSIS_OBJECT_DATA m_objectData{};
    tagNET_VIDEOSYNOPSIS_STATE_INFO m_states[kMaxStates]{};
    int m_nStateCount = 0;
    tagNET_VSTASK_INFO* m_pTasks = nullptr;
    tagNET_VSOBJECT_INFO* m_pObjects = nullptr;
    bool m_bResult = false;
};

// The storage-bucket codecs of the "efs" object's "doFindBucketName" and
// "doFindFileName"; all four always succeed.
bool serialize(const tagNET_IN_FIND_BUCKET_NAME& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagNET_OUT_FIND_BUCKET_NAME& out);
bool serialize(const tagNET_IN_FIND_BUCKET_FILE_NAME& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagNET_OUT_FIND_BUCKET_FILE_NAME& out);
