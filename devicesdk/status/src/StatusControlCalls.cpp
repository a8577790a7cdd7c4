// The course-recording device, the 360-degree camera and the power
// sequencer as the control module and the capability query run them: the
// caller's records checked and copied into full-size ones, one request, and
// the output copied back only when the device answered.
#include "StatusControlCalls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>

#include "CallChecks.h"
#include "configex/VideoInCapsQuery.h"
#include "manager/StatusControlCalls.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/CourseRequests.h"
#include "status/SequencePowerRequests.h"
#include "status/SubregionArmRequests.h"

namespace {


// 0 when the login is given and both records are there and sized.
int loginRecordsRefusal(long login, const void* in, const void* out)
{
    return login ? statuscall::RecordsRefused(in, out) : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

using statuscall::JsonRpcCall;
using statuscall::WaitFor;

void setUp(ReqSetCourseRecordMode& request, const tagReqPublicParam& param, const tagNET_IN_SET_COURSE_RECORD_MODE& in)
{
    request.SetRequestInfo(param, in);
}

template <class Request, class In> void setUp(Request& request, const tagReqPublicParam& param, const In& in)
{
    request.SetRequestInfo(param, &in);
}

void setUp(ReqSetTorvane360MediaMode& request, const tagReqPublicParam& param,
           const tagNET_IN_SET_TORVANE360_MEDIAMODE& in)
{
    request.SetRequestInfo(param, static_cast<unsigned int>(in.emMediaMode));
}

// The 360-degree camera is asked over the matrix module's blocking exchange.
int sendBlocking(CManager&, long login, IREQ& request, int waitMs)
{
    const int sequence = static_cast<int>(static_cast<unsigned int>(request.GetRequestInfo().nRequestId) >> 8);
    return MatrixFunMdl().BlockCommunicate(LoginDevice(login), &request, sequence, waitMs, 0, nullptr, 0, 1);
}

template <class Request> void noResult(const Request&, void*) {}

template <class In, class Request, int (*Send)(CManager&, long, IREQ&, int)>
int courseRequest(CManager& manager, long login, const void* in, void* out, int waitMs,
                  void (*copy)(const Request&, void*))
{
    if (const int refused = loginRecordsRefusal(login, in, out)) return refused;
    In local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const In*>(in), &local);
    Request request;
    setUp(request, GetReqPublicParam(login, 0, kJsonRpcChannelKind), local);
    const int result = Send(manager, login, request, WaitFor(manager, login, waitMs));
    if (result >= 0) copy(request, out);
    return result;
}

template <class Request, class Out> void copyTo(const Request& request, void* out)
{
    InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(out));
}

int course(CManager& manager, long login, CourseCall call, const void* in, void* out, int waitMs)
{
    switch (call) {
    case CourseCall::SetRecordMode:
        return courseRequest<tagNET_IN_SET_COURSE_RECORD_MODE, ReqSetCourseRecordMode, JsonRpcCall>(
            manager, login, in, out, waitMs, noResult<ReqSetCourseRecordMode>);
    case CourseCall::GetRecordMode:
        return courseRequest<tagNET_IN_GET_COURSE_RECORD_MODE, ReqGetCourseRecordMode, JsonRpcCall>(
            manager, login, in, out, waitMs, copyTo<ReqGetCourseRecordMode, tagNET_OUT_GET_COURSE_RECORD_MODE>);
    case CourseCall::GetRealPreviewChannel:
        return courseRequest<tagNET_IN_GET_REAL_PREVIEW_CHANNEL, ReqGetRealPreviewChannel, JsonRpcCall>(
            manager, login, in, out, waitMs, copyTo<ReqGetRealPreviewChannel, tagNET_OUT_GET_REAL_PREVIEW_CHANNEL>);
    case CourseCall::GetDefaultRealChannel:
        return courseRequest<tagNET_IN_GET_DEFAULT_REAL_CHANNEL, ReqGetDefultRealChannel, JsonRpcCall>(
            manager, login, in, out, waitMs, copyTo<ReqGetDefultRealChannel, tagNET_OUT_GET_DEFAULT_REAL_CHANNEL>);
    case CourseCall::SetTorvane360Mode:
        return courseRequest<tagNET_IN_SET_TORVANE360_MEDIAMODE, ReqSetTorvane360MediaMode, sendBlocking>(
            manager, login, in, out, waitMs, noResult<ReqSetTorvane360MediaMode>);
    }
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// `operation` sent on the sequencer named `deviceId`, made for the call and
// destroyed on every way out; `prepare` sets it up with the object's id.
int onSequencer(CManager& manager, long login, const char* deviceId, IREQ& operation, int waitMs,
                const std::function<void(const tagReqPublicParam&)>& prepare)
{
    if (!deviceId || !*deviceId) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!MatrixFunMdl().IsMethodSupported(login, operation.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqSequencePowerInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), deviceId);
    CReqSequencePowerDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    prepare(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return JsonRpcCall(manager, login, operation, waitMs);
}

std::unique_ptr<IREQ> powerOperation(int type)
{
    switch (type) {
    case 242:
        return std::unique_ptr<IREQ>(new (std::nothrow) CReqSequencePowerOpen);
    case 243:
        return std::unique_ptr<IREQ>(new (std::nothrow) CReqSequencePowerClose);
    case 244:
        return std::unique_ptr<IREQ>(new (std::nothrow) CReqSequencePowerOpenAll);
    case 245:
        return std::unique_ptr<IREQ>(new (std::nothrow) CReqSequencePowerCloseAll);
    }
    return nullptr;
}

int sequencePower(CManager& manager, long login, int type, const void* param, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (type < 242 || type > 245 || !param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_SEQPOWER_PARAM local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_CTRL_SEQPOWER_PARAM*>(param), &local);
    if (!local.szDeviceID || !*local.szDeviceID) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<IREQ> operation = powerOperation(type);
    if (!operation) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    auto* outlet = type <= 243 ? static_cast<CReqSequencePowerSwitch*>(operation.get()) : nullptr;
    return onSequencer(manager, login, local.szDeviceID, *operation, waitMs, [&](const tagReqPublicParam& pub) {
        if (outlet)
            outlet->SetRequestInfo(pub, local.nChannel);
        else
            operation->SetRequestInfo(pub);
    });
}

int sequencePowerCaps(long login, void* in, void* out, int waitMs)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_CAP_SEQPOWER local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_IN_CAP_SEQPOWER*>(in), &local);
    CReqSequencePowerGetCaps request;
    const int result = onSequencer(g_Manager, login, local.szDeviceID, request, waitMs,
                                   [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub); });
    if (result >= 0) InterfaceParamConvert(&request.GetCaps(), static_cast<tagNET_OUT_CAP_SEQPOWER*>(out));
    return result;
}

int subsystemArmMode(CManager& manager, long login, const void* in, void* out, int waitMs)
{
    tagNET_IN_SET_SUBSYSTEMMODE local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_IN_SET_SUBSYSTEMMODE*>(in), &local);
    CReqSetSubsystemArmMode request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), local);
    const int result = JsonRpcCall(manager, login, request, WaitFor(manager, login, waitMs));
    InterfaceParamConvert(&request.GetResult(), static_cast<tagNET_OUT_SET_SUBSYSTEMMODE*>(out));
    return result;
}

} // namespace

void RegisterStatusControlCalls()
{
    StatusControlCalls calls;
    calls.Course = course;
    calls.SequencePower = sequencePower;
    calls.SubsystemArmMode = subsystemArmMode;
    SetStatusControlCalls(calls);
    SetSequencePowerCapsQuery(sequencePowerCaps);
}
