#include "storage/TaskBurnFileTrans.h"

#include <cstring>

#include "manager/Manager.h"
#include "qxdvr/qxdvr.h"

namespace {

const int kEndTransfer = 43;

} // namespace

CTaskBurnFileTrans::~CTaskBurnFileTrans()
{
    if (m_pProb && m_lConnection) m_pProb->_delete_tcp_socket(m_lConnection);
    if (m_file) fclose(m_file);
}

int CTaskBurnFileTrans::SetParam(CManager* manager, char* path, int fileSize, char* address, int port,
                                 fTransFileCallBack callback, long user, int wait)
{
    m_pManager = manager;
    m_nFileSize = fileSize;
    m_nPort = port;
    m_nWait = wait;
    if (!manager || !path || !address || !callback || strlen(address) >= sizeof m_szAddress) return -1;
    m_cbTrans = callback;
    m_dwUser = user;
    m_pProb = manager->GetProb();
    memset(m_szAddress, 0, sizeof m_szAddress);
    strcpy(m_szAddress, address);
    if (m_file) fclose(m_file);
    m_file = fopen(path, "rbe");
    m_bParamSet.store(true, std::memory_order_release);
    return 1;
}

void CTaskBurnFileTrans::report(int state)
{
    if (!m_cbTrans) return;
    // The callback may drop the engine's hold on the task (a stop from it).
    if (AddRef() == 0) return;
    m_cbTrans(reinterpret_cast<long>(this), kTransType, state, m_nSent, m_nFileSize, m_dwUser);
    Release();
}

int CTaskBurnFileTrans::Prepare()
{
    if (!m_bParamSet.load(std::memory_order_acquire)) return 0;
    if (!m_file) {
        m_bDone = 1;
        report(kStateNoFile);
        return -1;
    }
    if (m_pProb && !m_lConnection) m_lConnection = m_pProb->_new_tcp_socket(m_szAddress, m_nPort, m_nWait);
    m_bPrepared = m_lConnection != 0;
    m_bDone = m_lConnection == 0;
    return m_bPrepared;
}

int CTaskBurnFileTrans::Task()
{
    if (!m_file) {
        m_bDone = 1;
        return -1;
    }
    char block[kBlockSize] = {};
    const size_t got = fread(block, 1, sizeof block, m_file);
    if (got < sizeof block) m_bDone = 1;
    if (!m_pProb) return 1;
    int state = kStateSent;
    if (m_pProb->_write_data(m_lConnection, block, static_cast<int>(got)) < 0) {
        m_bDone = 1;
        state = kStateWriteFailed;
    } else {
        m_nSent += static_cast<int>(got);
    }
    report(state);
    return 1;
}

int CTaskBurnFileTrans::Done()
{
    if (!m_cbTrans) return 1;
    report(kStateDone);
    // The task keeps no login handle: the end goes out with 0.
    long self = reinterpret_cast<long>(this);
    if (m_pTransmit)
        m_pTransmit->SetDevNewConfig_FileTrans(0, kEndTransfer, reinterpret_cast<char*>(&self), sizeof self, nullptr, 0,
                                               m_nWait);
    else if (m_pManager) m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 1;
}
