// The two transmit subscriptions: a caller's own JSON-RPC text sent on a
// channel that stays open (as transmit information, its "id" and "session"
// replaced; or directly, with binary data after it). The first reply lands
// in the caller's output, every later message goes to the callback; the
// end is the caller's text again, sent through the typed configuration.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ConfigExLogCodes.h"
#include "Platform/log_interface.h"
#include "SubscriptionSteps.h"
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "manager/ModuleHooks.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

using namespace cfgexlog;
using namespace subscription;

namespace {

const unsigned int kTransmitInfoKind = 62;
const unsigned int kTransmitDirectlyKind = 65;

// The lines name the module, not this file.
#define TRANSMIT_LOG(...)                          \
    do {                                           \
        SetBasicInfo("DevConfigEx", __LINE__, 0);  \
        SDKLogTraceOut(kLogBadParam, __VA_ARGS__); \
    } while (0)

void logAttachFailure(CManager& manager)
{
    const int code = static_cast<int>(manager.GetLastError());
    if (code == static_cast<int>(CLIENT_ERR_TIMEOUT)) TRANSMIT_LOG("Network error");
    else if (code == static_cast<int>(CLIENT_ERR_NO_MEMORY)) TRANSMIT_LOG("New CTransmitInfoDirectly failed");
    else if (code == static_cast<int>(CLIENT_ERR_BAD_REPLY)) TRANSMIT_LOG("Date error");
}

// The caller's text up to its stated size, whether or not a NUL comes first.
std::string textOf(const char* text, uint32_t size)
{
    return std::string(text, strnlen(text, size));
}

// A carrier of the public parameters only: the channel kind and sequence.
using Carrier = CReqRes<reqres_default<false>, reqres_default<false>>;

// The first reply copied out when it fits: false when it does not.
bool copyFirst(const char* data, int len, void* buffer, const uint32_t* size)
{
    if (!data || len < 0 || !buffer || !size || static_cast<uint32_t>(len) > *size) return false;
    memcpy(buffer, data, static_cast<size_t>(len));
    return true;
}

} // namespace

CAsyncTransmitInfo::~CAsyncTransmitInfo()
{
    CloseSubscriptionChannel(*this);
}

bool CAsyncTransmitInfo::OnAttachRespond(const char* data, int len)
{
    if (!copyFirst(data, len, m_pOutBuffer, m_pOutBufferSize)) return false;
    if (m_pOutJsonLen) *m_pOutJsonLen = static_cast<uint32_t>(m_nBinaryOffset);
    if (m_pOutBinLen) *m_pOutBinLen = static_cast<uint32_t>(m_nBinaryLength);
    return true;
}

bool CAsyncTransmitInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data || len < 0) return false;
    tagNET_CB_ATTACH_TRANSMIT_INFO message{};
    message.pBuffer = reinterpret_cast<unsigned char*>(const_cast<char*>(data));
    message.dwBufferSize = static_cast<uint32_t>(len);
    message.dwJsonLen = static_cast<uint32_t>(m_nBinaryOffset);
    message.dwBinLen = static_cast<uint32_t>(m_nBinaryLength);
    m_cbNotify(handleOf(this), &message, static_cast<long>(m_dwUser));
    return true;
}

CTransmitInfoDirectly::~CTransmitInfoDirectly()
{
    CloseSubscriptionChannel(*this);
}

bool CTransmitInfoDirectly::OnAttachRespond(const char* data, int len)
{
    if (!copyFirst(data, len, m_pOutBuffer, m_pOutBufferSize)) return false;
    if (m_pOutLen) *m_pOutLen = static_cast<uint32_t>(len);
    return true;
}

bool CTransmitInfoDirectly::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data || len <= 0) return false;
    m_cbNotify(reinterpret_cast<long>(GetDevice()), handleOf(this), data, static_cast<uint32_t>(len - 1),
               static_cast<long>(m_dwUser));
    return true;
}

long CDevConfigEx::AttachTransmitInfo(long lLoginID, const tagNET_IN_ATTACH_TRANSMIT_INFO* pInParam,
                                      tagNET_OUT_ATTACH_TRANSMIT_INFO* pOutParam, int nWaitTime)
{
    tagNET_IN_ATTACH_TRANSMIT_INFO in;
    tagNET_OUT_ATTACH_TRANSMIT_INFO out;
    // Checked on the working copies: nothing is read past a caller's size.
    if (!lLoginID || !pInParam || !pOutParam || !copyIn(pInParam, in) || !copyIn(pOutParam, out) ||
        !in.szInJsonBuffer || in.dwInJsonBufferSize == 0 || !in.cbNotify || !out.szOutBuffer ||
        out.dwOutBufferSize == 0)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const std::string text = textOf(in.szInJsonBuffer, in.dwInJsonBufferSize);
    Carrier carrier("");
    carrier.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kTransmitInfoKind));
    std::unique_ptr<CAsyncTransmitInfo> record(new (std::nothrow) CAsyncTransmitInfo(device, 0));
    if (record) {
        record->m_cbNotify = in.cbNotify;
        record->m_dwUser = in.dwUser;
        record->m_pOutBuffer = out.szOutBuffer;
        record->m_pOutBufferSize = &out.dwOutBufferSize;
        record->m_pOutJsonLen = &out.dwOutJsonLen;
        record->m_pOutBinLen = &out.dwOutBinLen;
    }
    const long handle = attachWith(
        *m_pManager, m_transmitInfo, std::move(record), nWaitTime,
        [&](CAsyncTransmitInfo* opened) {
            return m_pManager->TransmitInfoCallAsyn(opened, &carrier, text.c_str(),
                                                    static_cast<unsigned int>(text.size()), nullptr, 0);
        },
        [&](CAsyncTransmitInfo& listed) {
            listed.m_pOutBuffer = nullptr;
            listed.m_pOutBufferSize = listed.m_pOutJsonLen = listed.m_pOutBinLen = nullptr;
            _ParamConvert(out, *pOutParam);
        });
    if (!handle) logAttachFailure(*m_pManager);
    return handle;
}

int CDevConfigEx::DetachTransmitInfo(long lAttachHandle, const tagNET_IN_DETACH_TRANSMIT_INFO* pInParam,
                                     tagNET_OUT_DETACH_TRANSMIT_INFO* pOutParam, int nWaitTime)
{
    if (!lAttachHandle || !pInParam || !pOutParam) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        TRANSMIT_LOG("Invalid param, lAttachHandle: %p, pstuInParam:%p, pstuOutParam:%p",
                     reinterpret_cast<void*>(lAttachHandle), static_cast<const void*>(pInParam),
                     static_cast<void*>(pOutParam));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_DETACH_TRANSMIT_INFO in;
    tagNET_OUT_DETACH_TRANSMIT_INFO out;
    if (!copyIn(pInParam, in) || !copyIn(pOutParam, out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Out of the registry while the text is exchanged, so the exchange holds
    // no lock a callback may wait for.
    m_transmitInfo.lock.Lock();
    CAsyncTransmitInfo* wanted = TakeListed(m_transmitInfo.items, lAttachHandle);
    m_transmitInfo.lock.UnLock();
    if (!wanted) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_IN_TRANSMIT_INFO request{sizeof request, 1, in.szInJsonBuffer, in.dwInJsonBufferSize, nullptr, 0};
    tagNET_OUT_TRANSMIT_INFO reply{sizeof reply, out.szOutBuffer, out.dwOutBufferSize, 0, 0};
    const int result = m_pManager->ModuleHooks().TransmitInfoForWebEx(
        *m_pManager, reinterpret_cast<long>(wanted->GetDevice()), &request, &reply, nWaitTime);
    if (result < 0) {
        // The subscription ends only when the device took the text.
        m_transmitInfo.lock.Lock();
        m_transmitInfo.items.push_back(wanted);
        m_transmitInfo.lock.UnLock();
        return result;
    }
    out.dwOutJsonLen = reply.dwOutJsonLen;
    _ParamConvert(out, *pOutParam);
    CAsynCallInfo::Release(wanted);
    return result;
}

long CDevConfigEx::StartTransmitInfoDirectly(long lLoginID, const tagNET_IN_TRANSMIT_DIRECTLY* pInParam,
                                             tagNET_OUT_TRANSMIT_DIRECTLY* pOutParam, fTransmitInfoDirectlyCB cbDirectly,
                                             int64_t dwUser, int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam || !cbDirectly) {
        TRANSMIT_LOG("Invalid param, device:%p, pstInTransmit:%p, pstOutTransmit:%p, cbDirectly:%p",
                     reinterpret_cast<void*>(lLoginID), static_cast<const void*>(pInParam),
                     static_cast<void*>(pOutParam), reinterpret_cast<void*>(cbDirectly));
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    tagNET_IN_TRANSMIT_DIRECTLY in{};
    tagNET_OUT_TRANSMIT_DIRECTLY out{};
    const bool copied = pInParam->dwSize != 0 && pOutParam->dwSize != 0 && copyIn(pInParam, in) && copyIn(pOutParam, out);
    if (!copied || !in.szInBuffer || in.dwInBufferSize == 0 || !out.szOutBuffer || out.dwOutBufferSize == 0) {
        TRANSMIT_LOG("Invalid param, pstInTransmit: dwSize:%d, szInBuffer:%p, dwInBufferSize:%d, pstOutTransmit: "
                     "dwSize:%d, szOutBuffer:%p, dwOutBufferSize:%d",
                     pInParam->dwSize, static_cast<void*>(in.szInBuffer), in.dwInBufferSize, pOutParam->dwSize,
                     static_cast<void*>(out.szOutBuffer), out.dwOutBufferSize);
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const std::string text = textOf(in.szInBuffer, in.dwInBufferSize);
    Carrier carrier("");
    carrier.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kTransmitDirectlyKind));
    std::unique_ptr<CTransmitInfoDirectly> record(new (std::nothrow) CTransmitInfoDirectly(device, 0));
    if (record) {
        record->m_cbNotify = cbDirectly;
        record->m_dwUser = dwUser;
        record->m_pOutBuffer = out.szOutBuffer;
        record->m_pOutBufferSize = &out.dwOutBufferSize;
        record->m_pOutLen = &out.dwOutLen;
    }
    const long handle = attachWith(
        *m_pManager, m_directTransmissions, std::move(record), nWaitTime,
        [&](CTransmitInfoDirectly* opened) {
            return m_pManager->TransmitInfoDirectlyCallAsyn(opened, &carrier, text.c_str(),
                                                            static_cast<unsigned int>(text.size()), in.pInBinBuffer,
                                                            in.pInBinBuffer ? in.dwInBinBufferSize : 0);
        },
        [](CTransmitInfoDirectly& listed) {
            listed.m_pOutBuffer = nullptr;
            listed.m_pOutBufferSize = listed.m_pOutLen = nullptr;
        });
    if (!handle) {
        logAttachFailure(*m_pManager);
        return 0;
    }
    _ParamConvert(out, *pOutParam);
    return handle;
}

int CDevConfigEx::StopTransmitInfoDirectly(long lStartHandle, const tagNET_IN_TRANSMIT_DIRECTLY* pInParam,
                                           tagNET_OUT_TRANSMIT_DIRECTLY* pOutParam, int nWaitTime)
{
    return detach(m_directTransmissions, lStartHandle, [&](CTransmitInfoDirectly* record) {
        m_pManager->ModuleHooks().TransmitInfoByDA(*m_pManager, reinterpret_cast<long>(record->GetDevice()), pInParam,
                                                   pOutParam, nWaitTime);
    });
}

#undef TRANSMIT_LOG
