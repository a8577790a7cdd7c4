// The car-pass record search of a parking entrance controller: the
// ParkingControl object made at the start, pages read with the search's
// token, and the object destroyed when the search stops.
#include <algorithm>
#include <new>

#include "ChannelExchange.h"
#include "ListRecords.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

namespace {

const int kParkingReplyBytes = 10240;
const int kParkingStopWait = 500;
const int kParkingDestroyWait = 1000;

} // namespace

int CIntelligentDevice::blockExchange(afk_device_s* device, IREQ& request, unsigned int object, int waitTime)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    const long login = reinterpret_cast<long>(device);
    if (!matrix || !m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    const tagReqPublicParam param{static_cast<int>(session), sequence << 8 | kRpcKind, object};
    request.IREQ::SetRequestInfo(param);
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, kParkingReplyBytes, nullptr, 0, 1);
}

long CIntelligentDevice::ParkingControlStartFind(long login, const tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* in,
                                                 tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!validLogin(device)) return 0;
    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM local{};
    local.dwSize = sizeof local;
    CReqParkingControlStartFind::InterfaceParamConvert(in, &local);
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "ParkingControl.factory.instance", -1, waitTime);
    if (!object) return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    CReqParkingControlStartFind request;
    request.SetRequestInfo(tagReqPublicParam{}, local);
    const int result = blockExchange(device, request, object, waitTime);
    if (result < 0) return failHandle(result);
    auto* search = new (std::nothrow) CParkingControlFindInfo{device, object,
                                                              static_cast<unsigned int>(request.GetToken()),
                                                              request.GetTotalCount()};
    if (!search) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    m_parkingControlFinds.lock.Lock();
    m_parkingControlFinds.items.push_back(search);
    m_parkingControlFinds.lock.UnLock();
    tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM total{sizeof total, search->totalCount};
    CReqParkingControlStartFind::InterfaceParamConvert(&total, out);
    return reinterpret_cast<long>(search);
}

int CIntelligentDevice::ParkingControlDoFind(long handle, const tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* in,
                                             tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* out, int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM local{};
    local.dwSize = sizeof local;
    CReqParkingControlDoFind::InterfaceParamConvert(in, &local);
    // The search is copied under the lock: a stop racing this page may free
    // the record, never the values this page uses.
    m_parkingControlFinds.lock.Lock();
    auto& items = m_parkingControlFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CParkingControlFindInfo*>(handle));
    const bool found = handle && it != items.end();
    const CParkingControlFindInfo search = found ? **it : CParkingControlFindInfo{};
    m_parkingControlFinds.lock.UnLock();
    if (!found) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqParkingControlDoFind request;
    request.SetRequestInfo(tagReqPublicParam{}, local.nCount, search.token);
    const int result = blockExchange(search.device, request, search.objectId, waitTime);
    if (result < 0) return result;
    tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM page{};
    page.dwSize = sizeof page;
    CReqParkingControlDoFind::InterfaceParamConvert(out, &page);
    request.GetRecordList(page);
    CReqParkingControlDoFind::InterfaceParamConvert(&page, out);
    return result;
}

int CIntelligentDevice::ParkingControlStopFind(long handle)
{
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CParkingControlFindInfo* search = unlinkRecord(m_parkingControlFinds, handle);
    if (!search) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqParkingControlStopFind stop;
    stop.SetRequestInfo(tagReqPublicParam{}, search->token);
    const int result = blockExchange(search->device, stop, search->objectId, kParkingStopWait);
    if (result != static_cast<int>(CLIENT_ERR_NOT_OFFERED)) {
        CReqParkingControlDestroy destroy;
        unsigned int session = 0;
        search->device->get_info(search->device, 5, &session);
        const int sequence = m_pManager->GetPacketSequence();
        destroy.SetRequestInfo({static_cast<int>(session), sequence << 8 | kRpcKind, search->objectId});
        m_pManager->JsonRpcCall(search->device, &destroy, kParkingDestroyWait, nullptr, 0, nullptr, 0);
    }
    delete search;
    return result;
}
