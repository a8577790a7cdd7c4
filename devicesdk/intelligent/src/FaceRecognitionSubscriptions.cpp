// The face module's two subscriptions: search progress on a kind-64
// channel the channel itself detaches when it closes, and collected
// persons on a kind-43 channel ended with the device's subscription id.
#include <memory>
#include <new>

#include "AttachmentRecords.h"
#include "ListRecords.h"
#include "Platform/SdkLog.h"
#include "intelligent/FaceRecognition.h"
#include "intelligent/ReqFaceGroups.h"
#include "intelligent/ReqPersonInfoCollect.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

namespace {

const int kFaceFindStateKind = 64;
const int kPersonKind = 43;
const int kSubscriptionReplyBytes = 1024;

} // namespace

long CFaceRecognition::AttachFaceFindState(long login, const tagNET_IN_FACE_FIND_STATE* in,
                                           tagNET_OUT_FACE_FIND_STATE*, int waitTime)
{
    if (!login || !in || in->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int wait = waitTime > 0 ? waitTime : defaultWait(device);
    if (!m_pManager->IsMethodSupported(login, "faceRecognitionServer.attachFindState", wait, nullptr))
        return fail(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    const unsigned int object = instance(login, wait);
    if (!object) {
        SDK_LOG(0, static_cast<int>(0x90003001), "[FaceFindState] Get Instance Failed");
        return fail(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    }
    tagNET_IN_FACE_FIND_STATE local{};
    local.dwSize = sizeof local;
    CReqFaceFindState::InterfaceParamConvert(in, &local);
    auto* request = new (std::nothrow) CReqFaceFindState;
    auto* record = request ? new (std::nothrow) CCommunicateInfo(device, request) : nullptr;
    if (!record) {
        delete request;
        destroyInstance(login, object, wait);
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    record->m_nObjectId = object;
    record->m_nSessionId = sessionOf(device);
    record->m_nValue = reinterpret_cast<long long>(local.cbFaceFindState);
    const int sequence = m_pManager->GetPacketSequence();
    request->SetRequestInfo({static_cast<int>(record->m_nSessionId), sequence << 8 | kFaceFindStateKind, object}, local,
                            login, reinterpret_cast<long>(record));
    // The channel writes through these fields as long as it lives, and
    // sends the detach on this object when it closes.
    afk_json_channel_param param = KeptChannelParam(*record, kFaceFindStateKind, sequence);
    param.pJsonOperateID = &record->m_nObjectId;
    param.nProc = static_cast<int>(record->m_nSessionId);
    const int result = m_pManager->JsonCommunicate(device, request, &param, wait, kSubscriptionReplyBytes, &record->m_pChannel);
    if (result == 0) record->m_pReceiveBuffer = param.pReplyBuffer;
    if (result != 0) {
        destroyInstance(login, object, wait);
        release(record);
        return fail(result);
    }
    m_findStates.lock.Lock();
    m_findStates.items.push_back(record);
    m_findStates.lock.UnLock();
    return reinterpret_cast<long>(record);
}

int CFaceRecognition::DetachFaceFindState(long attachHandle)
{
    CCommunicateInfo* record = unlinkRecord(m_findStates, attachHandle);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    release(record);
    return 1;
}

long CFaceRecognition::AttachPersonInfoCollect(long login, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* in,
                                               tagNET_OUT_ATTACH_PERSONINFOCOLLECT* out)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter is NULL, pstuInParam = %p pstuOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    if (in->dwSize == 0 || out->dwSize == 0) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwsize is invalid, pstuInParam->dwSize = %d pstuOutParam->dwSize = %d",
                in->dwSize, out->dwSize);
        return fail(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    }
    auto local = CurrentVersion<tagNET_IN_ATTACH_PERSONINFOCOLLECT>();
    _ParamConvert(*in, local);
    if (!local.cbNotifyPersonInfo) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter invalid, pstuInParam->cbNotifyPersonInfo = NULL");
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    if (!login) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int wait = local.nWaitTime != 0 ? local.nWaitTime : defaultWait(device);
    auto* request = new (std::nothrow) CAttachPersonInfoCollect;
    auto* record = request ? new (std::nothrow) CCommunicateInfo(device, request) : nullptr;
    if (!record) {
        delete request;
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    record->m_nSessionId = sessionOf(device);
    const int sequence = m_pManager->GetPacketSequence();
    request->SetRequestInfo(login, {static_cast<int>(record->m_nSessionId), sequence << 8 | kPersonKind, 0}, local,
                            reinterpret_cast<long>(record));
    afk_json_channel_param param = KeptChannelParam(*record, kPersonKind, sequence);
    param.pOutput = &record->m_reply;
    const int result = m_pManager->JsonCommunicate(device, request, &param, wait, kSubscriptionReplyBytes, &record->m_pChannel);
    if (result != 0) {
        release(record);
        return fail(result);
    }
    record->m_nValue = request->GetSID();
    m_personInfos.lock.Lock();
    m_personInfos.items.push_back(record);
    m_personInfos.lock.UnLock();
    return reinterpret_cast<long>(record);
}

int CFaceRecognition::DetachPersonInfoCollect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* in,
                                              tagNET_OUT_DETACH_PERSONINFOCOLLECT* out)
{
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter is NULL, pstuInParam = %p pstuOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (in->dwSize == 0 || out->dwSize == 0) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwsize is invalid, pstuInParam->dwSize = %d pstuOutParam->dwSize = %d",
                in->dwSize, out->dwSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    auto local = CurrentVersion<tagNET_IN_DETACH_PERSONINFOCOLLECT>();
    _ParamConvert(*in, local);
    if (!local.lPersonHandle) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter invalid, lPersonHandle = 0");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CCommunicateInfo* record = unlinkRecord(m_personInfos, static_cast<long>(local.lPersonHandle));
    if (!record) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Paramter invalid, lPersonHandle = %p",
                reinterpret_cast<void*>(local.lPersonHandle));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // Told to the device without waiting for its answer.
    CDetachPersonInfoCollect detach;
    const int sequence = m_pManager->GetPacketSequence();
    detach.SetRequestInfo({static_cast<int>(record->m_nSessionId), sequence << 8 | kPersonKind, 0},
                          static_cast<unsigned int>(record->m_nValue));
    SendUnwaited(*m_pManager, record->m_pDevice, detach, kPersonKind, sequence, kSubscriptionReplyBytes);
    release(record);
    return 1;
}
