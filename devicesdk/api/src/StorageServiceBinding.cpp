#include "StorageServiceBinding.h"

#include "config/DevConfig.h"
#include "config/StorageStateHooks.h"
#include "configex/LogServiceHooks.h"
#include "configex/NetStorageHooks.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "storage/LogRequests.h"
#include "storage/NetStorageRequests.h"
#include "storage/RecordStateRequests.h"
#include "storage/RemoteFileModule.h"

namespace {

// The request with a new id on `object`, sent and waited for.
template <class Request, class... Args>
int send(CManager& manager, long login, Request& request, unsigned int object, int waitMs, Args&&... args)
{
    request.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind), args...);
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitMs, nullptr, 0, nullptr, 0);
}

int logInstance(CManager& manager, long login, unsigned int& instance, int waitMs)
{
    CReqLogInstance request;
    const int result = send(manager, login, request, 0, waitMs);
    instance = result == 0 ? request.GetRequestInfo().nObjectId : 0;
    return result;
}

int logDestroy(CManager& manager, long login, unsigned int instance, int waitMs)
{
    CReqLogDestroy request;
    return send(manager, login, request, instance, waitMs);
}

int logStart(CManager& manager, long login, unsigned int instance, const tagNET_QUERYLOG_CONDITION& condition,
             unsigned int& token, int waitMs)
{
    CReqQueryLogStart request;
    const int result = send(manager, login, request, instance, waitMs, condition);
    token = request.GetToken();
    return result;
}

int logFind(CManager& manager, long login, unsigned int instance, unsigned int token, unsigned int count,
            tagNET_OUT_QUERYNEXTLOG& out, int waitMs)
{
    CReqQueryLog request;
    request.SetResponseInfo(out);
    const int result = send(manager, login, request, instance, waitMs, token, count);
    if (result == 0) out.nRetCount = request.GetRetCount();
    return result;
}

int logCount(CManager& manager, long login, unsigned int instance, unsigned int token, unsigned int& count, int waitMs)
{
    CReqLogGetCount request;
    const int result = send(manager, login, request, instance, waitMs, token);
    count = request.GetCount();
    return result;
}

int logStop(CManager& manager, long login, unsigned int instance, unsigned int token, int waitMs)
{
    CReqQueryLogStop request;
    return send(manager, login, request, instance, waitMs, token);
}

int logClear(CManager& manager, long login, unsigned int instance, int waitMs)
{
    CReqLogClear request;
    return send(manager, login, request, instance, waitMs);
}

// The object is kept: its subscription or query destroys it.
int netStorageInstance(CManager& manager, long login, const char* name, unsigned int& object, int waitMs)
{
    CReqNetStorageInstance request;
    request.SetRequestInfo(tagReqPublicParam{}, name);
    CRpcObject holder(login, &manager, &request, nullptr, waitMs, true);
    object = holder.GetObjectId();
    return 0;
}

int netStorageWriteInfo(CManager& manager, long login, unsigned int object, tagNET_OUT_STORAGE_GET_WRITE_INFO& out,
                        int waitMs)
{
    CReqNetStorageGetWriteInfo request;
    const int result = send(manager, login, request, object, waitMs);
    if (result >= 0) out = request.Output();
    return result;
}

bool netStorageNotice(const char* data, int length, tagNET_STORAGE_WRITE_INFO& notice)
{
    CReqNetStorageNotifyWriteInfo parser;
    if (parser.Deserialize(data, length) < 0) return false;
    notice = parser.Info();
    return true;
}

int recordStates(const StateRequestSend& send, std::vector<tagNET_RECORD_STATE_DETAIL>& records)
{
    CReqRecordState request;
    const int result = send(request, "recordManager");
    if (result == 0) records = request.Records();
    return result;
}

int wholeRecordState(const StateRequestSend& send, int& state)
{
    CReqRecordGetWholeState request;
    const int result = send(request, nullptr);
    if (result == 0) state = request.GetWholeState();
    return result;
}

} // namespace

namespace apimodules {

void BindStorageServices()
{
    LogServiceRequests log;
    log.Instance = logInstance;
    log.Destroy = logDestroy;
    log.StartFind = logStart;
    log.DoFind = logFind;
    log.GetCount = logCount;
    log.StopFind = logStop;
    log.Clear = logClear;
    SetLogServiceRequests(log);

    NetStorageRequests netStorage;
    netStorage.Instance = netStorageInstance;
    netStorage.GetWriteInfo = netStorageWriteInfo;
    netStorage.ParseWriteInfoNotice = netStorageNotice;
    SetNetStorageRequests(netStorage);

    // Added to the burner requests bound before.
    StorageStateRequests states = StorageStateRequestsInUse();
    states.RecordStateAll = recordStates;
    states.RecordWholeState = wholeRecordState;
    SetStorageStateRequests(states);

    RegisterRemoteFileOperations();
}

} // namespace apimodules
