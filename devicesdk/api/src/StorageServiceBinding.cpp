#include "StorageServiceBinding.h"

#include <string>

#include "config/DevConfig.h"
#include "config/StorageStateHooks.h"
#include "configex/DevConfigEx.h"
#include "configex/FileTransferTypes.h"
#include "configex/LogServiceHooks.h"
#include "configex/NetStorageHooks.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "storage/DynamicThread.h"
#include "storage/FileTransmit.h"
#include "storage/LogRequests.h"
#include "storage/NetStorageRequests.h"
#include "storage/RecordStateRequests.h"
#include "storage/RemoteFileModule.h"
#include "storage/TaskBurnFileTrans.h"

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

CDynamicThread* taskThread(CManager& manager)
{
    return dynamic_cast<CDynamicThread*>(manager.Module(ModuleSlot::DynamicThread));
}

// Life counted on the task's end, 10 s of it.
long backupStart(CManager& manager, long transferId, const char* path, int fileSize, const char* address, int port,
                 fTransFileCallBack callback, long user, int waitMs)
{
    CDynamicThread* thread = taskThread(manager);
    CTask* task = thread ? thread->CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS,
                                              CDynamicThread::LIFE_COUNT_ON_DONE, 10000, transferId)
                         : nullptr;
    if (!task) return 0;
    std::string localPath(path), peer(address);
    static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, &localPath[0], fileSize, &peer[0], port, callback, user,
                                                     waitMs);
    thread->Run();
    return reinterpret_cast<long>(task);
}

int backupTransferId(CManager& manager, long task, long& transferId)
{
    CDynamicThread* thread = taskThread(manager);
    return thread ? thread->GetUserData(reinterpret_cast<CTask*>(task), transferId) : -1;
}

void backupRemove(CManager& manager, long task)
{
    if (CDynamicThread* thread = taskThread(manager)) thread->DeleteTask(reinterpret_cast<CTask*>(task));
}

// Where a finished backup task asks the configuration module to end it.
class ConfigExFileTransmit : public IFileTransmit {
public:
    int SetDevNewConfig_FileTrans(long lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                  fTransFileCallBack cbTransFile, long dwUserData, int waittime) override
    {
        auto* config = dynamic_cast<CDevConfigEx*>(g_Manager.Module(ModuleSlot::DevConfigEx));
        if (!config) return 0;
        return static_cast<int>(
            config->SetDevNewConfig_FileTrans(lLoginID, nTransType, szInBuf, nInBufLen, cbTransFile, dwUserData, waittime));
    }
};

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

    BackupFileTasks backups;
    backups.Start = backupStart;
    backups.TransferId = backupTransferId;
    backups.Remove = backupRemove;
    SetBackupFileTasks(backups);
    static ConfigExFileTransmit fileTransmit;
    if (CDynamicThread* thread = taskThread(g_Manager)) thread->SetFileTransmit(&fileTransmit);

    // Added to the burner requests bound before.
    StorageStateRequests states = StorageStateRequestsInUse();
    states.RecordStateAll = recordStates;
    states.RecordWholeState = wholeRecordState;
    SetStorageStateRequests(states);

    RegisterRemoteFileOperations();
}

} // namespace apimodules
