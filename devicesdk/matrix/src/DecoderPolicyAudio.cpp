// A split window's decoding policy (how much the decoder buffers), with the
// decode-policy configuration standing in where the device has no split
// method for it; a split's audio output; the reset of an alarm event.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "DecodePolicyMath.h"
#include "MatrixCall.h"
#include "MatrixInstallParts.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "display/SplitRequests.h"
#include "events/EventManagerRequests.h"
#include "manager/Manager.h"

using namespace matrixcall;

namespace {

const unsigned int kDecodePolicyCommand = 73;

// Null when there is no manager or when the slot holds no CDevConfigEx; readPolicyConfig turns
// that into CLIENT_ERR_NOT_SUPPORTED.
CDevConfigEx* configOf(CManager* manager)
{
    return manager ? dynamic_cast<CDevConfigEx*>(manager->Module(ModuleSlot::DevConfigEx)) : nullptr;
}

// Reads one channel's configuration into `config`, which the callers hand over zeroed. A negative
// result means that no usable times were read, so callers return it before doing any arithmetic on
// them.
int readPolicyConfig(CManager* manager, long login, int channel, QXDEV_DECODE_POLICY_CFG& config, int waitMs)
{
    CDevConfigEx* module = configOf(manager);
    if (!module) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    unsigned int returned = 0;
    return module->GetDevNewConfig(login, kDecodePolicyCommand, channel, &config, sizeof config, &returned, waitMs);
}

} // namespace

namespace decodepolicy {

// Policy -2 is the shortest buffer time, 2 the longest, linearly between. A
// policy past that range is taken at its end, so the time stays between the
// two times (either may be the larger) and the product within 64 bits.
int BufferTime(int policy, int minTime, int maxTime)
{
    // Shifts the policy to 0 .. 4 quarter steps. With times 100 and 500, policy 1 gives 3 steps
    // and 100 + 3 * 400 / 4 = 400; policy 5 is clamped to 2, gives 4 steps and ends at 500.
    const int64_t steps = std::min(std::max(policy, -2), 2) + 2;
    // Widened before the subtraction, because the distance between two int values can exceed an
    // int. It is negative when minTime is the larger, and the steps then count downwards.
    const int64_t range = static_cast<int64_t>(maxTime) - minTime;
    // Multiplying before dividing keeps the fraction: a range of 3 at 2 steps adds 6 / 4 = 1,
    // whereas 3 / 4 first would add 0. The division truncates toward zero.
    return static_cast<int>(minTime + steps * range / 4);
}

// The policy a buffer time stands for, rounded half away from zero. Equal
// times leave only one buffer time, which every policy gives: policy 0.
int Policy(int bufTime, int minTime, int maxTime)
{
    // Also keeps the division below from having a zero divisor.
    if (maxTime == minTime) return 0;
    // The inverse of BufferTime: 400 between 100 and 500 gives 300 / 400 * 4 - 2 = 1. Nothing is
    // clamped here, so a buffer time outside the two times yields a policy outside -2 .. 2; 900
    // gives 6.
    const float p = static_cast<float>(static_cast<int64_t>(bufTime) - minTime) /
                        static_cast<float>(static_cast<int64_t>(maxTime) - minTime) * 4.0f -
                    2.0f;
    // The cast below truncates toward zero, so half is added away from zero first: 1.5 becomes 2.0
    // and then 2, -1.5 becomes -2.0 and then -2.
    const float rounded = p > 0 ? p + 0.5f : p - 0.5f;
    // Converting a float beyond the int range is undefined, so both ends are cut off first.
    // INT_MAX as a float rounds up to 2147483648, which no int holds, hence >= and not >.
    if (rounded >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

} // namespace decodepolicy

// Sends the policy to one window when the device has the split method; otherwise writes it as a
// buffer time to the channel's configuration, where the window number plays no part. The output
// record is neither checked nor filled.
int CMatrixFunMdl::SplitSetDecoderPolicy(long lLoginID, const tagQX_IN_SET_DEC_POLICY* pInParam,
                                         tagQX_OUT_SET_DEC_POLICY*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_SET_DEC_POLICY in{};
    in.dwSize = sizeof in;
    CReqSplitSetDecoderPolicy::InterfaceParamConvert(pInParam, &in);
    CReqSplitSetDecoderPolicy request;
    if (IsMethodSupported(lLoginID, "split.setDecoderPolicy", nWaitTime)) {
        // Lives until this block returns, so the object is destroyed only after the blocking Send
        // has its answer.
        SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
        if (split.result < 0) return split.result;
        return Send(*this, lLoginID, request, split.id(), nWaitTime,
                    [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindow, in.nPolicy); });
    }
    // The configuration is read before it is written: the shortest and longest times come from the
    // device, and the remaining members go back as they were read.
    QXDEV_DECODE_POLICY_CFG config{};
    const int result = readPolicyConfig(m_pManager, lLoginID, in.nChannel, config, nWaitTime);
    if (result < 0) return result;
    config.nBufTime = decodepolicy::BufferTime(in.nPolicy, config.nMinTime, config.nMaxTime);
    // The module lookup is repeated without a test because readPolicyConfig has just succeeded
    // through the same lookup.
    return configOf(m_pManager)->SetDevNewConfig(lLoginID, kDecodePolicyCommand, in.nChannel, &config, sizeof config,
                                                 nWaitTime);
}

// Mirrors SplitSetDecoderPolicy: the window's policy from the split method, or one worked back
// from the channel's buffer time. The caller's output is written only after a successful exchange.
int CMatrixFunMdl::SplitGetDecoderPolicy(long lLoginID, const tagQX_IN_GET_DEC_POLICY* pInParam,
                                         tagQX_OUT_GET_DEC_POLICY* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_GET_DEC_POLICY in{};
    in.dwSize = sizeof in;
    CReqSplitGetDecoderPolicy::InterfaceParamConvert(pInParam, &in);
    tagQX_OUT_GET_DEC_POLICY out{};
    out.dwSize = sizeof out;
    CReqSplitGetDecoderPolicy request;
    if (IsMethodSupported(lLoginID, "split.getDecoderPolicy", nWaitTime)) {
        SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
        if (split.result < 0) return split.result;
        const int result = Send(*this, lLoginID, request, split.id(), nWaitTime,
                                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindow); });
        if (result < 0) return result;
        out.nPolicy = request.GetPolicy();
        CReqSplitGetDecoderPolicy::InterfaceParamConvert(&out, pOutParam);
        return result;
    }
    QXDEV_DECODE_POLICY_CFG config{};
    const int result = readPolicyConfig(m_pManager, lLoginID, in.nChannel, config, nWaitTime);
    if (result < 0) return result;
    // Rounding absorbs what BufferTime truncated: between 0 and 10, policy 1 is stored as 7, which
    // gives 0.8 and so 1 again. Very close times lose the difference: between 0 and 1, policy 1 is
    // stored as 0 and reads back as -2.
    out.nPolicy = decodepolicy::Policy(config.nBufTime, config.nMinTime, config.nMaxTime);
    CReqSplitGetDecoderPolicy::InterfaceParamConvert(&out, pOutParam);
    return result;
}

// There is no configuration to stand in here, so a device without the method gets
// CLIENT_ERR_NOT_OFFERED, before any split object is made.
int CMatrixFunMdl::SplitSetAudioOutput(long lLoginID, const tagQX_IN_SET_AUDIO_OUTPUT* pInParam,
                                       tagQX_OUT_SET_AUDIO_OUTPUT*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "split.setAudioOutput", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_IN_SET_AUDIO_OUTPUT in{};
    in.dwSize = sizeof in;
    CReqSplitSetAudioOutput::InterfaceParamConvert(pInParam, &in);
    SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
    if (split.result < 0) return split.result;
    CReqSplitSetAudioOutput request;
    return Send(*this, lLoginID, request, split.id(), nWaitTime,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

// Prefers the Ex method and falls back to the plain one. Both requests are handled through the
// plain request's type, so the sending and the copying of the reply are shared.
int CMatrixFunMdl::SplitGetAudioOutput(long lLoginID, const tagQX_IN_GET_AUDIO_OUTPUT* pInParam,
                                       tagQX_OUT_GET_AUDIO_OUTPUT* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitGetAudioOutputEx listed;
    CReqSplitGetAudioOutput single;
    CReqSplitGetAudioOutput* request = nullptr;
    if (IsMethodSupported(lLoginID, "split.getAudioOutputEx", nWaitTime))
        request = &listed;
    else if (IsMethodSupported(lLoginID, "split.getAudioOutput", nWaitTime))
        request = &single;
    else return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_IN_GET_AUDIO_OUTPUT in{};
    in.dwSize = sizeof in;
    CReqSplitGetAudioOutput::InterfaceParamConvert(pInParam, &in);
    SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
    if (split.result < 0) return split.result;
    // The public part carries the split object's id, so it can be set only once the object has
    // been made.
    request->SetRequestInfo(GetReqPublicParam(lLoginID, split.id(), kJsonRpcChannelKind));
    const int result = m_pManager->JsonRpcCall(deviceOf(lLoginID), request, nWaitTime, nullptr, 0, nullptr, 0);
    // The reply is copied out while the request that owns it is still alive, and only on success;
    // a failure leaves the caller's record as it was.
    if (result >= 0) CReqSplitGetAudioOutput::InterfaceParamConvertEx(&request->GetResult(), pOutParam);
    return result;
}

namespace {

// Resets the event named by the alarm type's string code, with the channel as its index. No
// service object is involved, so the request goes out with object 0.
int eventReset(CMatrixFunMdl& module, long login, unsigned int alarmType, int channel, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!module.IsMethodSupported(login, "eventManager.reset", waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqEventReset request;
    _P_EventReset reset;
    reset.strCode = _P_EventReset::ConvertAlarmType2String(static_cast<int>(alarmType));
    reset.nIndex = channel;
    return Send(module, login, request, 0, waitMs,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, reset); });
}

} // namespace

namespace matrixinstall {

// eventReset is local to its source file; this pointer is how the installed hooks reach it.
void FillEventHooks(MatrixHooks& hooks) { hooks.EventReset = eventReset; }

} // namespace matrixinstall
