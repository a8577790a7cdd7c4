// The ten numbered operations on a controller's monitor walls: adding,
// removing, enabling and naming walls on the wall manager, the collection
// tour and status of one wall, and the schedules of its collections. Each
// runs on an object made for it and released without waiting.
#include <cstddef>
#include <cstring>
#include <memory>

#include "MatrixCall.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallManager.h"
#include "display/MonitorWallDisplay.h"
#include "display/ReqMonitorWall.h"
#include "display/ServiceObjectCall.h"
#include "manager/Manager.h"
#include "devicesdk/SplitWallSdk.h"

using namespace matrixcall;

namespace {

// One operation's arguments, bundled so that all handlers share one signature. `in` and `out` are
// untyped; each handler casts them to its own records after checking the size of those it uses.
struct WallCall {
    CManager& manager;
    long login;
    void* in;
    void* out;
    int waitMs;
};

// The schedule operations need a collection object rather than the wall itself. The instance
// request names the wall, and the shared call gets the creating, the destroying and the actual
// request together.
int onCollectionObject(const WallCall& c, int wall, IREQ& request)
{
    CReqMonitorWallCollectionInstance instance;
    instance.SetRequestInfo({}, wall);
    CReqMonitorWallCollectionDestroy destroy;
    return CallOnServiceObject(c.manager, c.login, instance, destroy, request, c.waitMs);
}

// Adds the wall described by the caller and returns the id the controller gave it.
int addWall(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_ADD;
    using Out = tagNET_OUT_MONITORWALL_ADD;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    // The nested wall record has a size of its own, which SizedRecord does not set; it is in place
    // before the conversion.
    in.stuMonitorWall.dwSize = sizeof in.stuMonitorWall;
    CReqMonitorWallManagerAddMonitorWall::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqMonitorWallManagerAddMonitorWall request;
    request.SetRequestInfo({}, in.stuMonitorWall);
    const int result = MonitorWallManagerCall(c.manager, c.login, request, c.waitMs);
    if (result < 0) return result;
    // Built only after success, so a failed call leaves the caller's output untouched.
    auto out = SizedRecord<Out>();
    out.nMonitorWallID = request.GetMonitorWallID();
    CReqMonitorWallManagerAddMonitorWall::InterfaceParamConvert(&out, static_cast<Out*>(c.out));
    return result;
}

// Passes the caller's action to the tour of the wall named in the record; there is no output to
// fill.
int collectionTour(const WallCall& c)
{
    using In = tagNET_IN_CTRL_COLLECTIONTOUR;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    CReqMonitorWallCtrlCollectionTour request;
    request.SetRequestInfo({}, in.emAction);
    return CallOnMonitorWall(c.manager, c.login, in.nMonitorWallID, request, c.waitMs);
}

// Reads one wall's status. The output is two versioned records, one inside the other, so the sizes
// of both decide what may be written.
int wallStatus(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_GET_STATUS;
    using Out = tagNET_OUT_MONITORWALL_GET_STATUS;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* caller = static_cast<Out*>(c.out);
    // The caller's status record must be there with its size.
    const size_t infoAt = offsetof(Out, stuStatusInfo);
    // The order matters: the inner size is read only once the outer size is known to cover it.
    // Were the inner record at offset 8, the outer size would have to be at least 12.
    if (caller->dwSize < infoAt + sizeof(uint32_t) || caller->stuStatusInfo.dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    CReqMonitorWallGetStatus request;
    const int result = CallOnMonitorWall(c.manager, c.login, in.nMonitorWallID, request, c.waitMs);
    // A successful call without a parsed result also ends here, with the caller's record
    // unchanged.
    if (result < 0 || !request.GetResult()) return result;
    Out out = *request.GetResult();
    caller->emStatus = out.emStatus;
    // The status record as far as the caller's outer size holds it.
    if (caller->dwSize >= infoAt + caller->stuStatusInfo.dwSize) {
        // CopyVersioned stops at the smaller of the two sizes, so the source needs its full size
        // set. It skips the size member, which keeps the caller's own value. When the inner record
        // does not fit the outer size, only emStatus is delivered and the call still succeeds.
        out.stuStatusInfo.dwSize = sizeof out.stuStatusInfo;
        CopyVersioned(&out.stuStatusInfo, &caller->stuStatusInfo);
    }
    return result;
}

// Replaces the schedules of a wall's collections. The record is built on the heap rather than the
// stack, as it holds a whole array of schedules.
int setSchedule(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_SET_COLL_SCHD;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = std::make_unique<In>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    // Each schedule is a versioned record too, so its size is set before the caller's data is
    // converted into it.
    for (auto& schedule : in->stuSchedules) schedule.dwSize = sizeof schedule;
    CReqMonitorWallCollectionSetSchedule::InterfaceParamConvert(static_cast<const In*>(c.in), in.get());
    CReqMonitorWallCollectionSetSchedule request;
    request.SetRequestInfo({}, *in);
    return onCollectionObject(c, in->nMonitorWallID, request);
}

// Reads the schedules back through the same kind of collection object. Input and output records
// are both on the heap, and the output is built only after success.
int getSchedule(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_GET_COLL_SCHD;
    using Out = tagNET_OUT_MONITORWALL_GET_COLL_SCHD;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = std::make_unique<In>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    CReqMonitorWallCollectionGetSchedule::InterfaceParamConvert(static_cast<const In*>(c.in), in.get());
    CReqMonitorWallCollectionGetSchedule request;
    request.SetRequestInfo({}, *in);
    const int result = onCollectionObject(c, in->nMonitorWallID, request);
    if (result < 0) return result;
    auto out = std::make_unique<Out>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    // GetSchedule and the conversion after it work on these nested records, so their sizes are set
    // first.
    for (auto& schedule : out->stuSchedules) schedule.dwSize = sizeof schedule;
    request.GetSchedule(*out);
    CReqMonitorWallCollectionGetSchedule::InterfaceParamConvert(out.get(), static_cast<Out*>(c.out));
    return result;
}

// Removes the walls listed in the record. A count of 0 or less is refused here and never reaches
// the device.
int removeWalls(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_REMOVE;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqMonitorWallManagerRemove::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    if (in.nMonitorWallNum <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallManagerRemove request;
    request.SetRequestInfo({}, in);
    return MonitorWallManagerCall(c.manager, c.login, request, c.waitMs);
}

// Switches the listed walls on or off, one sized entry for each; as with removal, an empty list is
// refused.
int setEnable(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_SET_ENABLE;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    for (auto& entry : in.stuEnable) entry.dwSize = sizeof entry;
    CReqMonitorWallManagerSetEnable::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    if (in.nMonitorWallNum <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallManagerSetEnable request;
    request.SetRequestInfo({}, in);
    return MonitorWallManagerCall(c.manager, c.login, request, c.waitMs);
}

// The request holds the reply record itself and is allocated on the heap; the reply is converted
// from there straight into the caller's record, on success only.
int getEnable(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_GET_ENABLE;
    using Out = tagNET_OUT_MONITORWALL_GET_ENABLE;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqMonitorWallManagerGetEnable::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    auto request = std::make_unique<CReqMonitorWallManagerGetEnable>();
    request->SetRequestInfo({}, in);
    const int result = MonitorWallManagerCall(c.manager, c.login, *request, c.waitMs);
    if (result >= 0)
        CReqMonitorWallManagerGetEnable::InterfaceParamConvert(&request->GetResult(), static_cast<Out*>(c.out));
    return result;
}

// Asks whether a wall name is already in use. The local copy is shallow: pszName still points at
// the caller's string, which must stay valid until the call returns.
int nameExists(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_NAME_EXIST;
    using Out = tagNET_OUT_MONITORWALL_NAME_EXIST;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    CReqMonitorWallIsNameExist request;
    request.SetRequestInfo({}, in.pszName);
    const int result = MonitorWallManagerCall(c.manager, c.login, request, c.waitMs);
    if (result < 0) return result;
    auto out = SizedRecord<Out>();
    // Normalised to 1 or 0 for the caller's integer flag.
    out.bExist = request.Exists() ? 1 : 0;
    CopyVersioned(&out, static_cast<Out*>(c.out));
    return result;
}

// Gives the wall with the stated id a new name. The output record must be present with a size,
// though nothing is written to it.
int renameWall(const WallCall& c)
{
    using In = tagNET_IN_MONITORWALL_RENAME;
    if (!Sized<In>(c.in) || !Sized<tagNET_OUT_MONITORWALL_RENAME>(c.out))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in = LocalCopy(static_cast<const In*>(c.in));
    // A name that fills the whole array would have no terminator and be read past its end; the
    // last byte is given up for one. This is why the copy is not const.
    in.szNewName[sizeof in.szNewName - 1] = '\0';
    CReqMonitorWallReName request;
    request.SetRequestInfo({}, in.szNewName, static_cast<unsigned int>(in.nMonitorWallID));
    return MonitorWallManagerCall(c.manager, c.login, request, c.waitMs);
}

// Ties an operation number to its handler.
struct WallRow {
    int type;
    int (*handler)(const WallCall&);
};
// The numbers are the emType values callers pass, so they must stay as they are; the order of the
// rows does not matter, because the lookup compares the number.
const WallRow kWallOperations[] = {{0, addWall}, {1, collectionTour}, {2, wallStatus}, {3, setSchedule}, {4, getSchedule}, {5, removeWalls}, {6, setEnable}, {7, getEnable}, {8, nameExists}, {9, renameWall}};

} // namespace

// Finds the row for emType and runs its handler with the arguments bundled. The login is checked
// here once for all handlers; an unknown number is an invalid parameter. The records are left for
// the handlers to check, since some operations use no output.
int CMatrixFunMdl::OperateMonitorWall(long lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (const WallRow& row : kWallOperations)
        if (row.type == emType) return row.handler(WallCall{*m_pManager, lLoginID, pInParam, pOutParam, nWaitTime});
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}
