// A file sent as raw bytes over a TCP link of its own to the address and
// port a device gave for burning, one block of up to 1024 bytes a pass.
#pragma once

#include <atomic>
#include <cstdio>

#include "storage/FileTransmit.h"
#include "storage/Task.h"

class CManager;
struct afk_prob_s;

class CTaskBurnFileTrans : public CTask {
public:
    // States the callback reports.
    enum { kStateSent = 1, kStateDone = 0, kStateNoFile = -2, kStateWriteFailed = -3 };
    static const int kTransType = 41;
    static const int kBlockSize = 1024;

    // `transmit` is where Done asks for the end of the transfer (may be null).
    explicit CTaskBurnFileTrans(IFileTransmit* transmit) : m_pTransmit(transmit) {}
    ~CTaskBurnFileTrans() override;

    // 1, or -1 for a missing manager, path, address or callback, or an
    // address of 48 characters or more. A file that does not open is
    // reported by Prepare. The engine polls the task only after a successful
    // call; one that fails stays idle until it is deleted.
    int SetParam(CManager* manager, char* path, int fileSize, char* address, int port, fTransFileCallBack callback,
                 long user, int wait);

    int Task() override;
    int Prepare() override;
    int IsPrepared() override { return m_bPrepared; }
    int Done() override;
    int IsDone() override { return m_bDone; }

private:
    void report(int state);

    FILE* m_file = nullptr;
    char m_szAddress[48] = {};
    int m_nPort = 0;
    int m_nWait = 500;
    fTransFileCallBack m_cbTrans = nullptr;
    long m_dwUser = 0;
    int m_nSent = 0;
    int m_nFileSize = 0;
    CManager* m_pManager = nullptr;
    afk_prob_s* m_pProb = nullptr;
    long m_lConnection = 0;
    int m_bPrepared = 0;
    int m_bDone = 0;
    IFileTransmit* m_pTransmit;
    // Set last by a successful SetParam: the task sits in the engine from its
    // creation, and a running worker must not prepare it half set up.
    std::atomic<bool> m_bParamSet{false};
};
