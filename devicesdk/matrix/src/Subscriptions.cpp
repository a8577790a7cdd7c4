// Split-tour and window-source subscriptions: the split object is made for
// the subscription, the attach sent without waiting and its first reply
// awaited; the record then stays in its list until a detach, the device's
// removal or the module's end. The monitor-wall tour is display's.
#include <new>

#include "display/MonitorWallTour.h"
#include "display/SplitSubscriptions.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"

namespace {

const int kBadParam = static_cast<int>(0x80000007);
const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoObject = static_cast<int>(0x80000181);

long refuse(CManager& manager, int code)
{
    manager.SetLastError(static_cast<unsigned int>(code));
    return 0;
}

// The caller's input in the SDK's version, or false when it cannot be used:
// no callback, or neither a composite id nor a channel.
template <class In, class Request>
bool localInput(const In* in, In& local)
{
    if (!in || in->dwSize == 0) return false;
    local = In{};
    local.dwSize = sizeof local;
    Request::InterfaceParamConvert(in, &local);
    return local.cbNotify && (local.pszCompositeID || local.nChannel >= 0);
}

// Steps shared by both split subscriptions once the input is checked: any
// failure after the object exists destroys it and reads 0x8000004f.
template <class Record, class MakeRecord>
long attachOnSplit(CManager& manager, CMatrixFunMdl& matrix, CMatrixFunMdl::AttachList list, long login,
                   IREQ& attach, int channel, const char* compositeID, int waitTime, MakeRecord make)
{
    if (!manager.IsMethodSupported(login, attach.GetMethod().c_str(), waitTime, nullptr))
        return refuse(manager, kNoMethod);
    unsigned int object = 0;
    matrix.SplitInstance(login, channel, compositeID, object, waitTime);
    if (object == 0) return refuse(manager, kNoObject);
    Record* record = make(reinterpret_cast<afk_device_s*>(login), object);
    if (record && SendSplitAttach(manager, *record, attach, waitTime) >= 0) {
        matrix.AddAttach(list, record);
        return record->Handle();
    }
    delete record; // its channel closes first
    matrix.SplitDestroy(login, object, 0);
    return refuse(manager, kNoMethod);
}

} // namespace

long CMatrixFunMdl::SplitAttachTour(long lLoginID, const tagNET_IN_ATTACH_SPLIT_TOUR* pInParam,
                                    tagNET_OUT_ATTACH_SPLIT_TOUR*, int nWaitTime)
{
    tagNET_IN_ATTACH_SPLIT_TOUR in;
    if (!localInput<tagNET_IN_ATTACH_SPLIT_TOUR, CReqSplitAttachTour>(pInParam, in))
        return refuse(*m_pManager, kBadParam);
    CReqSplitAttachTour attach;
    return attachOnSplit<CSplitTourAttachInfo>(
        *m_pManager, *this, SplitTour, lLoginID, attach, in.nChannel, in.pszCompositeID, nWaitTime,
        [&](afk_device_s* device, unsigned int object) {
            return new (std::nothrow) CSplitTourAttachInfo(*m_pManager, *this, device, object, in.cbNotify, in.dwUser);
        });
}

long CMatrixFunMdl::AttachWindowSource(long lLoginID, const tagNET_IN_ATTACH_WINDOW_SOURCE* pInParam,
                                       tagNET_OUT_ATTACH_WINDOW_SOURCE*, int nWaitTime)
{
    tagNET_IN_ATTACH_WINDOW_SOURCE in;
    if (!localInput<tagNET_IN_ATTACH_WINDOW_SOURCE, CReqAttachWindowSource>(pInParam, in))
        return refuse(*m_pManager, kBadParam);
    CReqAttachWindowSource attach;
    attach.m_nWindow = in.nWindowID;
    return attachOnSplit<CWindowSourceAttachInfo>(
        *m_pManager, *this, WindowSource, lLoginID, attach, in.nChannel, in.pszCompositeID, nWaitTime,
        [&](afk_device_s* device, unsigned int object) {
            return new (std::nothrow)
                CWindowSourceAttachInfo(*m_pManager, *this, device, object, in.nWindowID, in.cbNotify, in.dwUser);
        });
}

long CMatrixFunMdl::MonitorWallAttachTour(long lLoginID, const tagNET_IN_WM_ATTACH_TOUR* pInParam,
                                          tagNET_OUT_WM_ATTACH_TOUR* pOutParam, int nWaitTime)
{
    return ::MonitorWallAttachTour(*m_pManager, *this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::SplitDetachTour(long lAttachHandle)
{
    return DetachAttach(SplitTour, lAttachHandle);
}

int CMatrixFunMdl::MonitorWallDetachTour(long lAttachHandle)
{
    return DetachAttach(MonitorWallTour, lAttachHandle);
}

int CMatrixFunMdl::DetachWindowSource(long lAttachHandle)
{
    return DetachAttach(WindowSource, lAttachHandle);
}
