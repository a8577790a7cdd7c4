// Reading every collection of a wall: the names first, then each collection
// on the same wall object until the caller's array is full.
#include <algorithm>

#include "rpc/ParamConvert.h"
#include "DisplayJson.h"
#include "display/MonitorWallCollection.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

namespace {

// The name entry's texts into the caller's element, where its size holds them.
void nameInto(tagQX_MONITORWALL_COLLECTION* element, const MonitorWallCollectionName& name)
{
    if (element->dwSize >= offsetof(tagQX_MONITORWALL_COLLECTION, szName) + sizeof element->szName)
        display::copyText(element->szName, name.szName);
    if (element->dwSize >= offsetof(tagQX_MONITORWALL_COLLECTION, szControlID) + sizeof element->szControlID)
        display::copyText(element->szControlID, name.szControlID);
}

} // namespace

int MonitorWallGetCollections(CManager& manager, CMatrixFunMdl& matrix, long login,
                              const tagQX_IN_WM_GET_COLLECTIONS* in, tagQX_OUT_WM_GET_COLLECTIONS* out, int waitTime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_WM_GET_COLLECTIONS request = CurrentVersion<tagQX_IN_WM_GET_COLLECTIONS>();
    tagQX_OUT_WM_GET_COLLECTIONS answer = CurrentVersion<tagQX_OUT_WM_GET_COLLECTIONS>();
    CReqMonitorWallGetCollection::InterfaceParamConvert(in, &request);
    CReqMonitorWallGetCollection::InterfaceParamConvert(out, &answer);
    if (!manager.IsMethodSupported(login, "monitorWall.getCollection", waitTime, nullptr) ||
        !manager.IsMethodSupported(login, "monitorWall.getCollectionNames", waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    int result = matrix.MonitorWallInstance(login, request.nMonitorWallID, object, waitTime);
    if (result < 0) return result;
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);

    CReqMonitorWallGetCollectionNames names;
    result = SendOwnEnvelope(matrix, login, names, object, waitTime);
    if (result >= 0) {
        int read = 0;
        for (const MonitorWallCollectionName& name : names.Names()) {
            if (read >= answer.nCollectionCapacity || !answer.pstuCollections ||
                answer.pstuCollections->dwSize < 4)
                break;
            CReqMonitorWallGetCollection collection;
            collection.SetRequestInfo({}, name.szName);
            result = SendOwnEnvelope(matrix, login, collection, object, waitTime);
            if (result < 0) break;
            tagQX_MONITORWALL_COLLECTION* element = display::strided(answer.pstuCollections, read++);
            CReqMonitorWallGetCollection::InterfaceParamConvert(collection.GetCollection(), element);
            nameInto(element, name);
        }
        if (result >= 0) {
            answer.nCollectionCount = read;
            CReqMonitorWallGetCollection::InterfaceParamConvert(&answer, out);
        }
    }
    matrix.MonitorWallDestroy(login, object, waitTime);
    return result;
}
