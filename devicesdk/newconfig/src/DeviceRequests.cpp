// The WPS connection of the device's wireless interface and the two
// encode-plan queries: private working copies of the caller's records at
// their current sizes, one self-writing request, and the version-tolerant
// copy back of what the reply filled. The requests themselves belong to
// the status family and come from the maker it registers.
#include <cstring>
#include <memory>
#include <new>

#include "DeviceRecordCopies.h"
#include "NewConfigLog.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceRequests.h"
#include "newconfig/SelfWritingRequestMaker.h"
#include "qxdvr/dvrinterface.h"

namespace {

template <class T>
std::unique_ptr<T> workingCopy(const T* caller)
{
    std::unique_ptr<T> own(new (std::nothrow) T());
    if (!own) return own;
    own->dwSize = sizeof(T);
    InterfaceParamConvert(caller, own.get());
    return own;
}

// The request of `kind` on the caller's working records; null when no maker
// is registered or it cannot make one.
std::unique_ptr<IPDU> makeRequest(SelfWritingRequest kind, const tagReqPublicParam& param, const void* in, void* out)
{
    const SelfWritingRequestMaker maker = SelfWritingRequestMakerInUse();
    return std::unique_ptr<IPDU>(maker ? maker(kind, param, in, out) : nullptr);
}

int unmadeRequest()
{
    return SelfWritingRequestMakerInUse() ? static_cast<int>(CLIENT_ERR_NO_MEMORY)
                                          : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

tagReqPublicParam CDevNewConfig::PublicParam(long login, unsigned int sequence, unsigned int object)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    return {static_cast<int>(session), static_cast<int>(sequence * 256 + 20), object};
}

int CDevNewConfig::RunRecordRequest(long login, IPDU& request, unsigned int sequence, int waitTime, bool* read)
{
    *read = false;
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char reply[1024];
    int replyLen = 0, error = 0, restart = 0;
    const int result = SysConfigInfo_Json(login, text.get(), sequence, reply, sizeof reply, &replyLen, &error,
                                          &restart, waitTime, nullptr);
    if (result != 0 || error != 0) return result;
    *read = true;
    return request.Deserialize(reply, replyLen);
}

int CDevNewConfig::DevInfoWait(long login, int waitTime)
{
    if (waitTime > 0) return waitTime;
    NET_PARAM net{};
    m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(login), &net);
    return net.nGetDevInfoTime;
}

int CDevNewConfig::CtrlConnectByWps(long login, tagQXCTRL_CONNECT_WIFI_BYWPS* record)
{
    if (!login || !record || !m_pManager || record->dwSize == 0 || record->dwSize < 8 || record->stuIn.dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const size_t outAt = WpsOutPartOffset(record);
    uint32_t outSize = 0;
    if (outAt) memcpy(&outSize, reinterpret_cast<const char*>(record) + outAt, sizeof outSize);
    if (outSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);

    std::unique_ptr<tagQXCTRL_CONNECT_WIFI_BYWPS> work(new (std::nothrow) tagQXCTRL_CONNECT_WIFI_BYWPS());
    if (!work) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    work->dwSize = sizeof *work;
    work->stuIn.dwSize = sizeof work->stuIn;
    work->stuOut.dwSize = sizeof work->stuOut;
    InterfaceParamConvert(record, work.get());
    const int waitTime = DevInfoWait(login, 0);
    char factory[] = "netApp.factory.instance";
    const unsigned int object = GetInstance(login, factory, -1, waitTime);
    const unsigned int sequence = NextSequence();
    std::unique_ptr<IPDU> request =
        makeRequest(SelfWritingRequest::WpsConnect, PublicParam(login, sequence, object), work.get(), work.get());
    if (!request) return unmadeRequest();
    bool read = false;
    const int result = RunRecordRequest(login, *request, sequence, waitTime, &read);
    // Only the output part goes back, and only after a reply was read.
    if (read) CopyWpsOutPart(work.get(), record);
    return result;
}

template <class In, class Out>
int CDevNewConfig::RunPlanRequest(SelfWritingRequest kind, long login, const In* in, Out* out, int waitTime)
{
    if (!login || !in || !out || !m_pManager || in->dwSize == 0 || out->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<In> ownIn = workingCopy(in);
    std::unique_ptr<Out> ownOut = workingCopy(out);
    if (!ownIn || !ownOut) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const unsigned int sequence = NextSequence();
    std::unique_ptr<IPDU> request = makeRequest(kind, PublicParam(login, sequence, 0), ownIn.get(), ownOut.get());
    if (!request) return unmadeRequest();
    bool read = false;
    const int result = RunRecordRequest(login, *request, sequence, DevInfoWait(login, waitTime), &read);
    if (read) InterfaceParamConvert(ownOut.get(), out);
    return result;
}

int CDevNewConfig::GetEncodePlan(long login, const tagQX_IN_GET_ENCODE_PLAN* in, tagQX_OUT_GET_ENCODE_PLAN* out,
                                 int waitTime)
{
    return RunPlanRequest(SelfWritingRequest::EncodePlan, login, in, out, waitTime);
}

int CDevNewConfig::GetEncodePlanByResolution(long login, const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* in,
                                             tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* out, int waitTime)
{
    return RunPlanRequest(SelfWritingRequest::EncodePlanByResolution, login, in, out, waitTime);
}
