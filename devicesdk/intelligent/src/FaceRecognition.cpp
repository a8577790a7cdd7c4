// The face recognition module's lists and their ends, the exchange every
// operation shares, and the one-request operations: database edits, face
// detection, groups, person types, the search picture and the comparison.
#include "intelligent/FaceRecognition.h"

#include <algorithm>
#include <memory>
#include <new>

#include "ListRecords.h"
#include "Platform/SdkLog.h"
#include "AttachmentRecords.h"
#include "intelligent/ReqFaceGroups.h"
#include "intelligent/ReqFaceRecognition.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "ChannelExchange.h"

namespace {

const int kFaceReplyBytes = 10240;
const int kFaceDestroyWait = 1000;

} // namespace

CFaceRecognition::CFaceRecognition(CManager* manager) : m_pManager(manager), m_retired(new RetiredRecords) {}

// Only the list nodes remain to free: Uninit has released the records.
CFaceRecognition::~CFaceRecognition() = default;

void CFaceRecognition::release(CCommunicateInfo* record)
{
    ReleaseOutsideCallback(record->m_pRequest, record, *m_retired, &FinishAttachment);
}

int CFaceRecognition::Uninit()
{
    for (CFaceFindInfo* search : takeAllRecords(m_finds)) delete search;
    for (auto* list : {&m_findStates, &m_personInfos})
        for (CCommunicateInfo* record : takeAllRecords(*list)) release(record);
    m_retired->Drain();
    return 0;
}

int CFaceRecognition::CloseChannelOfDevice(afk_device_s* device)
{
    for (CFaceFindInfo* search : takeRecords(m_finds, [device](CFaceFindInfo* s) { return s->device == device; }))
        delete search;
    for (auto* list : {&m_findStates, &m_personInfos})
        for (CCommunicateInfo* record :
             takeRecords(*list, [device](CCommunicateInfo* r) { return r->m_pDevice == device; }))
            release(record);
    return 0;
}

int CFaceRecognition::fail(int error)
{
    m_pManager->SetLastError(static_cast<unsigned int>(error));
    return 0;
}

int CFaceRecognition::defaultWait(afk_device_s* device)
{
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    return net.nGetDevInfoTime;
}

unsigned int CFaceRecognition::sessionOf(afk_device_s* device)
{
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    return session;
}

unsigned int CFaceRecognition::instance(long login, int waitTime)
{
    auto make = m_pManager->ModuleHooks().GetInstance;
    return make ? make(*m_pManager, login, "faceRecognitionServer.factory.instance", -1, waitTime) : 0;
}

void CFaceRecognition::destroyInstance(long login, unsigned int object, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    IREQ destroy("faceRecognitionServer.destroy");
    const int sequence = m_pManager->GetPacketSequence();
    destroy.SetRequestInfo({static_cast<int>(sessionOf(device)), sequence << 8 | kRpcKind, object});
    m_pManager->JsonRpcCall(device, &destroy, waitTime, nullptr, 0, nullptr, 0);
}

bool CFaceRecognition::listed(long login, const IREQ& request)
{
    return m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr);
}

int CFaceRecognition::send(afk_device_s* device, IREQ& request, unsigned int object, int waitTime, const char* binary,
                           uint32_t binaryLength)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    const long login = reinterpret_cast<long>(device);
    if (!matrix || !listed(login, request)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int sequence = m_pManager->GetPacketSequence();
    request.IREQ::SetRequestInfo({static_cast<int>(sessionOf(device)), sequence << 8 | kRpcKind, object});
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, kFaceReplyBytes,
                                    reinterpret_cast<unsigned char*>(const_cast<char*>(binary)), binaryLength, 1);
}

int CFaceRecognition::sendForBinary(afk_device_s* device, IREQ& request, unsigned int object, int waitTime,
                                    const char* binIn, uint32_t binInLength, char* binOut, int binOutSize)
{
    if (!listed(reinterpret_cast<long>(device), request)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int sequence = m_pManager->GetPacketSequence();
    request.IREQ::SetRequestInfo({static_cast<int>(sessionOf(device)), sequence << 8 | kRpcKind, object});
    // The reply's binary part reaches the caller's buffer only when it fits whole.
    tagNET_JSON_PRC_BIN_OUT binary{reinterpret_cast<unsigned char*>(binOut),
                                   binOut && binOutSize > 0 ? static_cast<unsigned int>(binOutSize) : 0u, 0, 0};
    const int wait = waitTime > 0 ? waitTime : defaultWait(device);
    return m_pManager->JsonRpcCall(device, &request, wait,
                                   reinterpret_cast<unsigned char*>(const_cast<char*>(binIn)), binInLength, &binary, 0);
}

int CFaceRecognition::OperateFaceRecognitionDB(long login, const __NET_IN_OPERATE_FACERECONGNITIONDB* in,
                                               __NET_OUT_OPERATE_FACERECONGNITIONDB* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The operation and its ids are read from the copy: what lies past the
    // caller's size is absent.
    auto local = CurrentVersion<__NET_IN_OPERATE_FACERECONGNITIONDB>();
    CReqAddFaceRecognitionDB::InterfaceParamConvert(in, &local);
    if (local.emOperateType == 4 && (local.nUIDNum == 0 || !local.stuUIDs))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    std::unique_ptr<IREQ> request;
    switch (local.emOperateType) {
    case 1: request.reset(new CReqAddFaceRecognitionDB); break;
    case 2: request.reset(new CReqDeleteFaceRecognitionDB); break;
    case 3: request.reset(new CReqModifyFaceRecognitionDB); break;
    case 4: {
        auto* byUid = new CReqDeleteByUIDFaceRecognitionDB(local.nUIDNum, local.stuUIDs);
        request.reset(byUid);
        if (!byUid->HasUIDs()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        break;
    }
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM); // an operation outside the table
    }
    if (local.emOperateType != 4)
        static_cast<CReqFacePersonDB&>(*request).SetRequestInfo({}, local.stPersonInfo);
    return send(reinterpret_cast<afk_device_s*>(login), *request, object, waitTime, local.pBuffer, local.nBufferLen);
}

int CFaceRecognition::DetectFace(long login, const __NET_IN_DETECT_FACE* in, __NET_OUT_DETECT_FACE* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    auto local = CurrentVersion<__NET_IN_DETECT_FACE>();
    CReqDetectFace::InterfaceParamConvert(in, &local);
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    auto faces = CurrentVersion<__NET_OUT_DETECT_FACE>();
    CReqDetectFace::InterfaceParamConvert(out, &faces);
    CReqDetectFace request;
    request.SetRequestInfo({}, local.stPicInfo);
    const int result = sendForBinary(device, request, object, waitTime, local.pBuffer, local.nBufferLen,
                                     faces.pBuffer, faces.nBufferLen);
    if (result < 0) return result;
    const std::list<QX_PIC_INFO>& found = request.GetFaces();
    faces.nRetPicNum = static_cast<int>(found.size());
    if (faces.pPicInfo && faces.nMaxPicNum > 0) {
        int i = 0;
        for (auto it = found.begin(); it != found.end() && i < faces.nMaxPicNum; ++it) faces.pPicInfo[i++] = *it;
    }
    CReqDetectFace::InterfaceParamConvert(&faces, out);
    return result;
}

int CFaceRecognition::OperateFaceRecognitionGroup(long login, const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* in,
                                                  tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto local = CurrentVersion<tagNET_IN_OPERATE_FACERECONGNITION_GROUP>();
    CReqAddFaceRecognitionGroup::InterfaceParamConvert(in, &local);
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    int result;
    switch (local.emOperateType) {
    case 1: {
        auto add = CurrentVersion<tagNET_ADD_FACERECONGNITION_GROUP_INFO>();
        add.stuGroupInfo.dwSize = sizeof add.stuGroupInfo;
        CReqAddFaceRecognitionGroup::InterfaceParamConvert(
            static_cast<const tagNET_ADD_FACERECONGNITION_GROUP_INFO*>(local.pOPerateInfo), &add);
        CReqAddFaceRecognitionGroup request;
        request.SetRequestInfo({}, &add.stuGroupInfo);
        result = send(device, request, object, waitTime, nullptr, 0);
        if (result == static_cast<int>(CLIENT_ERR_NOT_OFFERED)) return result;
        // The new id reaches the caller whatever the device answered.
        CReqAddFaceRecognitionGroup::InterfaceParamConvert(&request.GetResult(), out);
        break;
    }
    case 2: {
        auto modify = CurrentVersion<tagNET_MODIFY_FACERECONGNITION_GROUP_INFO>();
        modify.stuGroupInfo.dwSize = sizeof modify.stuGroupInfo;
        CReqAddFaceRecognitionGroup::InterfaceParamConvert(
            static_cast<const tagNET_MODIFY_FACERECONGNITION_GROUP_INFO*>(local.pOPerateInfo), &modify);
        CReqModifyFaceRecognitionGroup request;
        request.SetRequestInfo({}, &modify.stuGroupInfo);
        result = send(device, request, object, waitTime, nullptr, 0);
        break;
    }
    case 3: {
        auto removal = CurrentVersion<tagNET_DELETE_FACERECONGNITION_GROUP_INFO>();
        CReqAddFaceRecognitionGroup::InterfaceParamConvert(
            static_cast<const tagNET_DELETE_FACERECONGNITION_GROUP_INFO*>(local.pOPerateInfo), &removal);
        CReqDeleteFaceRecognitionGroup request;
        request.SetRequestInfo({}, removal.szGroupId);
        result = send(device, request, object, waitTime, nullptr, 0);
        break;
    }
    default: destroyInstance(login, object, kFaceDestroyWait); return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (result == static_cast<int>(CLIENT_ERR_NOT_OFFERED)) return result;
    destroyInstance(login, object, kFaceDestroyWait);
    return result;
}

int CFaceRecognition::FindGroupInfo(long login, const tagNET_IN_FIND_GROUP_INFO* in, tagNET_OUT_FIND_GROUP_INFO* out,
                                    int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto local = CurrentVersion<tagNET_IN_FIND_GROUP_INFO>();
    CReqFindFaceRecognitionGroup::InterfaceParamConvert(in, &local);
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqFindFaceRecognitionGroup request;
    request.SetRequestInfo({}, local.szGroupId);
    const int result = send(reinterpret_cast<afk_device_s*>(login), request, object, waitTime, nullptr, 0);
    if (result == static_cast<int>(CLIENT_ERR_NOT_OFFERED)) return result;
    if (result >= 0) {
        auto groups = CurrentVersion<tagNET_OUT_FIND_GROUP_INFO>();
        CReqFindFaceRecognitionGroup::InterfaceParamConvert(out, &groups);
        const int n = groups.pGroupInfos ? std::min(static_cast<int>(request.GetGroups().size()), groups.nMaxGroupNum)
                                         : 0;
        auto it = request.GetGroups().begin();
        for (int i = 0; i < n; ++i, ++it) CReqFindFaceRecognitionGroup::InterfaceParamConvert(&*it, &groups.pGroupInfos[i]);
        groups.nRetGroupNum = std::max(n, 0);
        CReqFindFaceRecognitionGroup::InterfaceParamConvert(&groups, out);
    }
    destroyInstance(login, object, kFaceDestroyWait);
    return result;
}

int CFaceRecognition::SetGroupInfoForChannel(long login, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* in,
                                             tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<tagNET_IN_SET_GROUPINFO_FOR_CHANNEL> local(new (std::nothrow) tagNET_IN_SET_GROUPINFO_FOR_CHANNEL());
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof *local;
    CReqSetFaceRecognitionGroup::InterfaceParamConvert(in, local.get());
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    std::unique_ptr<CReqSetFaceRecognitionGroup> request(new (std::nothrow) CReqSetFaceRecognitionGroup);
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    request->SetRequestInfo({}, *local);
    const int result = send(reinterpret_cast<afk_device_s*>(login), *request, object, waitTime, nullptr, 0);
    if (result != static_cast<int>(CLIENT_ERR_NOT_OFFERED)) destroyInstance(login, object, kFaceDestroyWait);
    return result;
}

int CFaceRecognition::SetSearchImageInfo(long login, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* in,
                                         tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto local = CurrentVersion<tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO>();
    CReqFaceRecognitionServerSetSearchImageInfo::InterfaceParamConvert(in, &local);
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqFaceRecognitionServerSetSearchImageInfo request;
    request.SetRequestInfo({}, &local);
    const int result = send(reinterpret_cast<afk_device_s*>(login), request, object, waitTime, nullptr, 0);
    if (result != static_cast<int>(CLIENT_ERR_NOT_OFFERED)) destroyInstance(login, object, kFaceDestroyWait);
    return result;
}

int CFaceRecognition::MatchTwoFaceImage(long login, const tagNET_MATCH_TWO_FACE_IN* in, tagNET_MATCH_TWO_FACE_OUT* out,
                                        int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    auto local = CurrentVersion<tagNET_MATCH_TWO_FACE_IN>();
    CReqFaceRecognitionMatchTwoImage::InterfaceParamConvert(in, &local);
    CReqFaceRecognitionMatchTwoImage request;
    request.SetRequestInfo({}, local);
    const int sequence = m_pManager->GetPacketSequence();
    request.IREQ::SetRequestInfo({static_cast<int>(sessionOf(device)), sequence << 8 | kRpcKind, 0});
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime,
                                               reinterpret_cast<unsigned char*>(local.pSendBuf), local.dwSendBufLen,
                                               nullptr, 0);
    if (result >= 0) CReqFaceRecognitionMatchTwoImage::InterfaceParamConvert(&request.GetResult(), out);
    return result;
}

namespace {

// The person-type checks, with what the log says of each.
int personTypeArguments(long login, const void* in, uint32_t inSize, const void* out, uint32_t outSize)
{
    if (!login || !in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter is NULL, lLoginID = %p pstuInParam = %p pstuOutParam = %p",
                reinterpret_cast<void*>(login), in, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (inSize == 0 || outSize == 0) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwsize is invalid, pstInParam->dwSize = %d pstOutParam->dwSize = %d",
                inSize, outSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return 0;
}

} // namespace

int CFaceRecognition::OperateFaceRecognitionPersonType(long login,
                                                       const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* in,
                                                       tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* out,
                                                       int waitTime)
{
    const int checked = personTypeArguments(login, in, in ? in->dwSize : 0, out, out ? out->dwSize : 0);
    if (checked) return checked;
    // The operation and its record are read only from a size that holds them.
    using In = tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE;
    if (!SizeCovers(in, &In::emOperateType, &In::pOperateInfo)) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwsize is invalid, pstInParam->dwSize = %d", in->dwSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    if (!in->pOperateInfo) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter invalid, pstuInParam->pOPerateInfo = NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (*static_cast<const uint32_t*>(in->pOperateInfo) == 0) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "Paramter invalid, pOPerateInfo->dwsize is invalid");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<IREQ> request;
    CReqDeleteFaceRecognitionServerPersonType* removal = nullptr;
    switch (in->emOperateType) {
    case 1: {
        auto info = CurrentVersion<tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO>();
        _ParamConvert(*static_cast<const tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO*>(in->pOperateInfo), info);
        auto* add = new CReqAddFaceRecognitionServerPersonType;
        add->SetRequestInfo({}, info);
        request.reset(add);
        break;
    }
    case 2: {
        auto info = CurrentVersion<tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO>();
        _ParamConvert(*static_cast<const tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO*>(in->pOperateInfo), info);
        auto* modify = new CReqModifyFaceRecognitionServerPersonType;
        modify->SetRequestInfo({}, info);
        request.reset(modify);
        break;
    }
    case 3: {
        auto info = CurrentVersion<tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO>();
        _ParamConvert(*static_cast<const tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO*>(in->pOperateInfo), info);
        removal = new CReqDeleteFaceRecognitionServerPersonType;
        removal->SetRequestInfo({}, info);
        request.reset(removal);
        break;
    }
    default:
        // An operation outside the table is the caller's bad parameter.
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter invalid, emOperateType = %d", in->emOperateType);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!listed(login, *request)) {
        SDK_LOG(0, static_cast<int>(0x9000001d), "device not supported %s.", request->GetMethod().c_str());
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    const int result = send(device, *request, 0, waitTime, nullptr, 0);
    if (result >= 0 && removal) _ParamConvert(removal->GetResult(), *out);
    return result;
}

int CFaceRecognition::GetFaceRecognitionPersonType(long login, const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* in,
                                                   tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* out, int waitTime)
{
    const int checked = personTypeArguments(login, in, in ? in->dwSize : 0, out, out ? out->dwSize : 0);
    if (checked) return checked;
    CReqGetFaceRecognitionServerPersonType request;
    if (!listed(login, request)) {
        SDK_LOG(0, static_cast<int>(0x9000001d), "device not supported %s.", request.GetMethod().c_str());
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    const int result = send(reinterpret_cast<afk_device_s*>(login), request, 0, waitTime, nullptr, 0);
    if (result >= 0) _ParamConvert(request.GetResult(), *out);
    return result;
}
