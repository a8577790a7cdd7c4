// Record-set searches page by page (served by the intelligent-device module,
// or by the AV network library for its own logins and search handles) and
// the change subscriptions of a record set.
#include "control/DevControl.h"
#include "intelligent/IntelligentDevice.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;

namespace {

const unsigned kRecordSetSearch = Types({COnlineDeviceInfo::HT_RECORDSET_FINDER});

// The find handle of a caller's input, read only as far as its size
// reaches: the next-page and count calls carry it in the record.
template <class In>
LLONG findHandleOf(const In* in)
{
    In local{};
    local.dwSize = sizeof local;
    if (!in || !InterfaceParamConvert(in, &local)) return 0;
    return static_cast<LLONG>(local.lFindHandle);
}

// The library's own search of a handle it holds, or the module's, which
// looks the handle up itself. `bridgeOp` gets the handle of the input.
template <class In, class BridgeOp, class Op>
BOOL onSearch(const Call& call, const In* in, BridgeOp bridgeOp, Op op)
{
    const LLONG handle = findHandleOf(in);
    return OnService<AsBool>(call, handle, kRecordSetSearch, Bridge::Served, [&] { return bridgeOp(handle); }, op);
}

} // namespace

BOOL CLIENT_FindRecord(LLONG lLoginID, _NET_IN_FIND_RECORD_PARAM* pInParam, _NET_OUT_FIND_RECORD_PARAM* pOutParam,
                       int waittime)
{
    API_ENTER("Enter CLIENT_FindRecord. [lLoginID=%ld, pInParam=%p, pOutParam=%p, waittime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), waittime);
    const auto bridged = [&] { return g_AVDuzADEMgr.FindRecordSet(lLoginID, pInParam, pOutParam, waittime); };
    return OnLogin<AsBool>(API_CALL("CLIENT_FindRecord"), lLoginID, Bridge::Served, bridged, [&] {
        return apimodules::Intelligent().FindRecord(lLoginID, pInParam, pOutParam, waittime);
    });
}

BOOL CLIENT_FindNextRecord(_NET_IN_FIND_NEXT_RECORD_PARAM* pInParam, _NET_OUT_FIND_NEXT_RECORD_PARAM* pOutParam,
                           int waittime)
{
    API_ENTER("Enter CLIENT_FindNextRecord. [pInParam=%p, pOutParam=%p, waittime=%d.]", Ptr(pInParam),
              Ptr(pOutParam), waittime);
    // The bridge answers the records returned or a negative code.
    const auto bridged = [&](LLONG handle) {
        return AsBool::From(g_AVDuzADEMgr.FindNextRecordSet(handle, pInParam, pOutParam, waittime));
    };
    return onSearch(API_CALL("CLIENT_FindNextRecord"), pInParam, bridged, [&] {
        return apimodules::Intelligent().FindNextRecord(pInParam, pOutParam, waittime);
    });
}

BOOL CLIENT_QueryRecordCount(_NET_IN_QUEYT_RECORD_COUNT_PARAM* pInParam, _NET_OUT_QUEYT_RECORD_COUNT_PARAM* pOutParam,
                             int waittime)
{
    API_ENTER("Enter CLIENT_QueryRecordCount. [pInParam=%p, pOutParam=%p, waittime=%d.]", Ptr(pInParam),
              Ptr(pOutParam), waittime);
    const auto bridged = [&](LLONG handle) {
        return g_AVDuzADEMgr.GetRecordSetCount(handle, pInParam, pOutParam, waittime);
    };
    return onSearch(API_CALL("CLIENT_QueryRecordCount"), pInParam, bridged, [&] {
        return apimodules::Intelligent().GetRecordCount(pInParam, pOutParam, waittime);
    });
}

BOOL CLIENT_FindRecordClose(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_FindRecordClose. [lFindHandle=%ld.]", lFindHandle);
    return OnService<AsBool>(API_CALL("CLIENT_FindRecordClose"), lFindHandle, kRecordSetSearch, Bridge::Served,
                             [&] { return g_AVDuzADEMgr.FindCloseRecordSet(lFindHandle); },
                             [&] { return apimodules::Intelligent().FindRecordClose(lFindHandle); });
}

LLONG CLIENT_AttachRecordUpdater(LLONG lLoginID, tagNET_IN_RECORDUPDATER_DATA* pInParam,
                                 tagNET_OUT_RECORDUPDATER_DATA* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachRecordUpdater. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachRecordUpdater"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return apimodules::Control().AttachRecordUpdater(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_DetachRecordUpdater(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachRecordUpdater. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_DetachRecordUpdater"),
                             [&] { return apimodules::Control().DetachRecordUpdater(lAttachHandle); });
}
