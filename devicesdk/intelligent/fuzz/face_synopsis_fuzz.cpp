// Every reply and push reader of the face recognition and video synopsis
// requests, the synopsis subscriptions' and file search's channel
// callbacks and the synopsis rule reader, over arbitrary messages: the
// first byte splits the input into a JSON text and the binary part behind
// it, as a channel hands a push over, so the announced lengths never match
// what arrived.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "intelligent/ReqFaceGroups.h"
#include "intelligent/ReqFaceRecognition.h"
#include "intelligent/ReqPersonInfoCollect.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "intelligent/VideoSynopsis.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

volatile uint32_t g_sink = 0;

void onState(long, long, tagNET_FACE_FIND_STATE* states, long count, long long)
{
    for (long i = 0; i < count; ++i) g_sink += static_cast<uint32_t>(states[i].nProgress);
}

int onPerson(long, long, tagNET_PERSON_COLLECT_INFO* person, char* data, uint32_t length, long long, void*)
{
    // Every byte handed on must be readable during the call.
    for (uint32_t i = 0; i < length; ++i) g_sink += static_cast<uint8_t>(data[i]);
    g_sink += static_cast<uint32_t>(person->nFaceDataNum + person->nFingerprintNum);
    return 0;
}

int onObject(long, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* object, char* data, uint32_t length, long long, void*)
{
    for (uint32_t i = 0; i < length; ++i) g_sink += static_cast<uint8_t>(data[i]);
    g_sink += object->nTaskID;
    return 0;
}

int onSynopsisState(long, tagNET_VIDEOSYNOPSIS_STATE_INFO* states, int count, long long, void*)
{
    for (int i = 0; i < count; ++i) g_sink += states[i].nProgress;
    return 0;
}

int feed(IPDU& request, const std::vector<char>& message, int json)
{
    request.m_nJsonLength = json;
    request.m_nReceivedLength = static_cast<int>(message.size());
    return request.Deserialize(message.data(), static_cast<int>(message.size()));
}

// The face requests; parsed texts are freed by the requests or here.
void feedFace(const std::vector<char>& message, int json)
{
    CReqAddFaceRecognitionDB add;
    feed(add, message, json);
    CReqDeleteByUIDFaceRecognitionDB byUid(0, nullptr);
    feed(byUid, message, json);
    CReqDetectFace detect;
    feed(detect, message, json);
    CReqStartFindFaceDB start;
    feed(start, message, json);
    CReqDoFindFaceDB page;
    feed(page, message, json);
    for (tagCANDIDATE_INFO& candidate : page.TakeCandidates()) FreePersonTexts(candidate.stPersonInfo);
    CReqDoFindFaceDB untaken;
    feed(untaken, message, json);
    CReqStopFindFaceDB stop;
    feed(stop, message, json);
    CReqFaceRecognitionServerSetSearchImageInfo image;
    feed(image, message, json);
    CReqFaceRecognitionMatchTwoImage match;
    feed(match, message, json);
    CReqAddFaceRecognitionGroup group;
    feed(group, message, json);
    CReqFindFaceRecognitionGroup groups;
    feed(groups, message, json);
    CReqDeleteFaceRecognitionServerPersonType type;
    feed(type, message, json);
    CReqGetFaceRecognitionServerPersonType types;
    feed(types, message, json);
    tagNET_IN_FACE_FIND_STATE stateIn{sizeof stateIn, 0, nullptr, &onState, 0};
    CReqFaceFindState state;
    state.SetRequestInfo({1, 2, 3}, stateIn, 4, 5);
    feed(state, message, json);
    tagNET_IN_ATTACH_PERSONINFOCOLLECT personIn{sizeof personIn, 0, &onPerson, 0};
    CAttachPersonInfoCollect person;
    person.SetRequestInfo(4, {1, 2, 0}, personIn, 5);
    feed(person, message, json);
    CDetachPersonInfoCollect detach;
    feed(detach, message, json);
}

void feedSynopsis(const std::vector<char>& message, int json)
{
    namespace st = synopsistype;
    // A NUL-terminated copy: the request reads texts up to their end.
    std::vector<char> text(message.begin(), message.begin() + json);
    text.push_back('\0');
    uint32_t ids[2] = {};
    tagNET_OUT_ADD_VIDEOSYNOPSIS added{sizeof added, ids, 2};
    tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK run{sizeof run, 0, 0};
    auto tasks = std::make_unique<tagNET_VSTASK_INFO[]>(2);
    char detail[32] = {};
    tasks[0].stuRuleInfo.pszDetailRule = detail;
    tasks[0].stuRuleInfo.nBufferLen = sizeof detail;
    auto objects = std::make_unique<tagNET_VSOBJECT_INFO[]>(2);
    tagNET_OUT_QUERY_VIDEOSYNOPSIS query{sizeof query, 0, 0, nullptr, 2};
    const struct {
        int type;
        void* out;
    } replies[] = {{st::kAddReply, &added}, {st::kPreTaskReply, &added}, {st::kSynoInfoReply, &run},
                   {st::kPauseReply, nullptr}, {st::kFindTaskReply, &query}, {st::kFindObjectReply, &query},
                   {st::kObjectData, nullptr}, {st::kState, nullptr}};
    for (const auto& reply : replies) {
        std::unique_ptr<CReqVideoSynopsis> request(new CReqVideoSynopsis);
        request->SetRequestInfo(tasks.get(), objects.get());
        request->SetReply(reply.type, reply.out);
        request->Deserialize(text.data(), static_cast<int>(text.size()));
    }
    DuzADE::Json::Value value;
    if (DuzADE::Json::ReadText(text.data(), strlen(text.data()), value)) {
        auto rule = std::make_unique<tagNET_VIDEOSYNOPSISRULE_INFO>();
        rule->pszDetailRule = detail;
        rule->nBufferLen = sizeof detail;
        CReqVideoSynopsis::DeserializeRuleInfo(value, rule.get());
        tagNET_BUCKET_NAME_INFO names[2]{};
        tagNET_OUT_FIND_BUCKET_NAME buckets{sizeof buckets, 0, 0, names, 2};
        deserialize(value, buckets);
        tagNET_BUCKET_FILE_NAME_INFO files[1]{};
        tagNET_OUT_FIND_BUCKET_FILE_NAME bucketFiles{sizeof bucketFiles, 0, 0, files, 1};
        deserialize(value, bucketFiles);
    }
}

// The channel callbacks with the lengths a device announces: the JSON one
// as split, the binary one larger than what is left.
void feedChannels(const std::vector<char>& message, int json)
{
    afk_json_channel_param param{};
    param.nJsonLength = json;
    param.nBinaryLength = static_cast<int>(message.size()) + 64;
    CSynopsisLoadInfo load;
    load.callback = reinterpret_cast<void*>(&onObject);
    auto* channel = reinterpret_cast<afk_channel_s*>(&load);
    const auto length = static_cast<unsigned int>(message.size());
    CVideoSynopsis::RealLoadObjectDataFunc(channel, message.data(), length, &param, &load);
    load.callback = reinterpret_cast<void*>(&onSynopsisState);
    CVideoSynopsis::RealLoadTaskStateFunc(channel, message.data(), length, &param, &load);
    char files[2 * 1024] = {};
    int found = 0;
    for (int queryType : {0, 1}) {
        CSynopsisFindInfo context;
        context.queryType = queryType;
        context.destination = files;
        context.capacity = sizeof files;
        context.foundCount = &found;
        CVideoSynopsis::QuerySynopsisFileFunc(channel, message.data(), length, &param, &context);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // A heap copy of exactly the message: reads past it are caught.
    const std::vector<char> message(data + 1, data + size);
    const int json = message.empty() ? 0 : static_cast<int>(data[0] * message.size() / 255);
    feedFace(message, json);
    feedSynopsis(message, json);
    feedChannels(message, json);
    return 0;
}
