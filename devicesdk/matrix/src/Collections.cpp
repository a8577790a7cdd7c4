// Collections: named snapshots of a whole monitor wall or of one split that
// the device keeps, saved, loaded, renamed, deleted and listed; each call
// on a wall or split object made for it.
#include "MatrixCall.h"
#include "display/MonitorWallCollection.h"
#include "display/SplitCollections.h"
#include "manager/Manager.h"

using namespace matrixcall;

namespace {

// A wall collection request of one input record.
template <class Request, class In, class Fill>
int onWallCollection(CMatrixFunMdl& module, long login, const In* caller, const char* method, int waitMs, Fill fill)
{
    // Handle and record are checked here for all the wall calls that use this template, so those
    // methods pass their arguments on unchecked.
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    // The conversion comes from the get-collection request whatever Request is, so a new wall
    // input record needs an overload there. The split template below takes it from Request itself.
    CReqMonitorWallGetCollection::InterfaceParamConvert(caller, &in);
    Request request;
    // The wall is picked by the number in the converted copy. The lambda holds request and in by
    // reference, so it must not be kept beyond this call.
    return onMonitorWall(module, login, in.nMonitorWallID, method, request, waitMs,
                         [&](const tagReqPublicParam& pub) { fill(request, pub, in); });
}

// The split counterpart: the same checks and copy, with the object chosen by nChannel instead of a
// wall number. A Request used here must offer InterfaceParamConvert for its input record.
template <class Request, class In, class Fill>
int onSplitCollection(CMatrixFunMdl& module, long login, const In* caller, const char* method, int waitMs, Fill fill)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The copy starts zeroed with its own size, so a field that the conversion leaves alone
    // reaches fill as 0 or null.
    In in{};
    in.dwSize = sizeof in;
    Request::InterfaceParamConvert(caller, &in);
    Request request;
    return onSplit(module, login, in.nChannel, method, request, waitMs,
                   [&](const tagReqPublicParam& pub) { fill(request, pub, in); });
}

} // namespace

// The output record has no name in the definition: it is neither read nor written, so its content
// cannot affect the result. The same goes for the save, rename and delete calls.
int CMatrixFunMdl::MonitorWallLoadCollection(long lLoginID, const tagQX_IN_WM_LOAD_COLLECTION* pInParam,
                                             tagQX_OUT_WM_LOAD_COLLECTION*, int nWaitTime)
{
    return onWallCollection<CReqMonitorWallLoadCollection>(
        *this, lLoginID, pInParam, "monitorWall.loadCollection", nWaitTime,
        [](CReqMonitorWallLoadCollection& r, const tagReqPublicParam& pub, const tagQX_IN_WM_LOAD_COLLECTION& in) {
            r.SetRequestInfo(pub, in.pszName);
        });
}

// Sends the control id along with the name; the split's save below sends a name alone.
int CMatrixFunMdl::MonitorWallSaveCollection(long lLoginID, const tagQX_IN_WM_SAVE_COLLECTION* pInParam,
                                             tagQX_OUT_WM_SAVE_COLLECTION*, int nWaitTime)
{
    return onWallCollection<CReqMonitorWallSaveCollection>(
        *this, lLoginID, pInParam, "monitorWall.saveCollection", nWaitTime,
        [](CReqMonitorWallSaveCollection& r, const tagReqPublicParam& pub, const tagQX_IN_WM_SAVE_COLLECTION& in) {
            r.SetRequestInfo(pub, in.pszName, in.pszControlID);
        });
}

// The old name goes first and the new one second. Both are plain strings, so the compiler would
// not notice a swap.
int CMatrixFunMdl::MonitorWallRenameCollection(long lLoginID, const tagQX_IN_WM_RENAME_COLLECTION* pInParam,
                                               tagQX_OUT_WM_RENAME_COLLECTION*, int nWaitTime)
{
    return onWallCollection<CReqMonitorWallSetCollectionName>(
        *this, lLoginID, pInParam, "monitorWall.setCollectionName", nWaitTime,
        [](CReqMonitorWallSetCollectionName& r, const tagReqPublicParam& pub,
           const tagQX_IN_WM_RENAME_COLLECTION& in) { r.SetRequestInfo(pub, in.pszOldName, in.pszNewName); });
}

// Listing returns data, so it does not go through the template; a free function does the work and
// gets both records.
int CMatrixFunMdl::MonitorWallGetCollections(long lLoginID, const tagQX_IN_WM_GET_COLLECTIONS* pInParam,
                                             tagQX_OUT_WM_GET_COLLECTIONS* pOutParam, int nWaitTime)
{
    // The leading :: is needed: without it the name would find this member, which takes other
    // arguments. No argument is checked before the call is handed on.
    return ::MonitorWallGetCollections(*m_pManager, *this, lLoginID, pInParam, pOutParam, nWaitTime);
}

// Refuses a zero handle itself before handing over, which the wall listing above does not do; the
// two records are passed on as they came.
int CMatrixFunMdl::SplitGetCollections(long lLoginID, const tagQX_IN_SPLIT_GET_COLLECTIONS* pInParam,
                                       tagQX_OUT_SPLIT_GET_COLLECTIONS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return ::SplitGetCollections(*m_pManager, *this, lLoginID, pInParam, pOutParam, nWaitTime);
}

// Loads a named collection into the split whose channel is in the input record.
int CMatrixFunMdl::SplitLoadCollection(long lLoginID, const tagQX_IN_SPLIT_LOAD_COLLECTION* pInParam,
                                       tagQX_OUT_SPLIT_LOAD_COLLECTION*, int nWaitTime)
{
    return onSplitCollection<CReqSplitLoadCollection>(
        *this, lLoginID, pInParam, "split.loadCollection", nWaitTime,
        [](CReqSplitLoadCollection& r, const tagReqPublicParam& pub, const tagQX_IN_SPLIT_LOAD_COLLECTION& in) {
            r.SetRequestInfo(pub, in.pszName);
        });
}

// The split is found by the record's nChannel inside the template, so the lambda has just the name
// to add.
int CMatrixFunMdl::SplitSaveCollection(long lLoginID, const tagQX_IN_SPLIT_SAVE_COLLECTION* pInParam,
                                       tagQX_OUT_SPLIT_SAVE_COLLECTION*, int nWaitTime)
{
    return onSplitCollection<CReqSplitSaveCollection>(
        *this, lLoginID, pInParam, "split.saveCollection", nWaitTime,
        [](CReqSplitSaveCollection& r, const tagReqPublicParam& pub, const tagQX_IN_SPLIT_SAVE_COLLECTION& in) {
            r.SetRequestInfo(pub, in.pszName);
        });
}

// Uses the same argument order as the wall's rename, old name before new.
int CMatrixFunMdl::SplitRenameCollection(long lLoginID, const tagQX_IN_SPLIT_RENAME_COLLECTION* pInParam,
                                         tagQX_OUT_SPLIT_RENAME_COLLECTION*, int nWaitTime)
{
    return onSplitCollection<CReqSplitSetCollectionName>(
        *this, lLoginID, pInParam, "split.setCollectionName", nWaitTime,
        [](CReqSplitSetCollectionName& r, const tagReqPublicParam& pub, const tagQX_IN_SPLIT_RENAME_COLLECTION& in) {
            r.SetRequestInfo(pub, in.pszOldName, in.pszNewName);
        });
}

// Takes a list of names, so one request can delete several collections; ppszNames and nNameCount
// belong together and are passed on as a pair.
int CMatrixFunMdl::SplitDeleteCollection(long lLoginID, const tagQX_IN_SPLIT_DELETE_COLLECTION* pInParam,
                                         tagQX_OUT_SPLIT_DELETE_COLLECTION*, int nWaitTime)
{
    return onSplitCollection<CReqSplitDeleteCollection>(
        *this, lLoginID, pInParam, "split.deleteCollection", nWaitTime,
        [](CReqSplitDeleteCollection& r, const tagReqPublicParam& pub, const tagQX_IN_SPLIT_DELETE_COLLECTION& in) {
            r.SetRequestInfo(pub, in.ppszNames, in.nNameCount);
        });
}
