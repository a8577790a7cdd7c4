// The master-slave tracker of one channel ("masterSlaveTracker"): one
// request class for its nine methods, each with its own input and output
// structure, chosen by the method name the caller's parameter blocks carry.
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/MasterSlaveSdk.h"

const int kMasterSlaveMethodMax = 256;
const int kCalibratePairsMax = 256;

// The caller's parameter blocks: the full method name and its structure.
struct __REQ_IN_MSParam {
    char szMethod[kMasterSlaveMethodMax];
    void* pData;
};
struct __REQ_OUT_MSParam {
    char szMethod[kMasterSlaveMethodMax];
    void* pData;
};

// Writes its whole envelope. `Serialize` gives a new text the caller frees
// with delete[], like every request; `Deserialize` answers 1 for a JSON
// reply and 0 otherwise, and keeps the reply's "result" apart.
class CReqMasterSlave : public IPDU {
public:
    CReqMasterSlave() = default;
    ~CReqMasterSlave() override;
    CReqMasterSlave(const CReqMasterSlave&) = delete;
    CReqMasterSlave& operator=(const CReqMasterSlave&) = delete;

    int SetReqCommonParam(unsigned int session, unsigned int object, unsigned int id);
    // The method whose reply `Deserialize` reads; 0 for a null name.
    int SetReqCmdParam(const char* method);
    // The input block to send; the object frees its structure when destroyed.
    void SetReqInParam(__REQ_IN_MSParam* in) { m_pIn = in; }

    // A zeroed full-size structure for the block's method, sizes preset;
    // nothing for another method or a block that has one already.
    static void AllocteBuffer(__REQ_IN_MSParam* block);
    static void AllocteBuffer(__REQ_OUT_MSParam* block);
    static void ReleaseBuffer(__REQ_IN_MSParam* block);
    static void ReleaseBuffer(__REQ_OUT_MSParam* block);
    // From the caller's block to the full-size one, and back out.
    static void ConvertMasterSlaveInParam(const __REQ_IN_MSParam* from, __REQ_IN_MSParam* to);
    static void ConvertMasterSlaveOutParam(const __REQ_OUT_MSParam* from, __REQ_OUT_MSParam* to);

    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    bool GetResult() const { return m_bResult; }
    const __REQ_OUT_MSParam& GetOutParam() const { return m_stuOut; }

private:
    unsigned int m_nSession = 0;
    unsigned int m_nObject = 0;
    unsigned int m_nId = 0;
    __REQ_IN_MSParam* m_pIn = nullptr;
    __REQ_OUT_MSParam m_stuOut{};
    char m_szMethod[kMasterSlaveMethodMax] = {};
    bool m_bResult = false;
};

// Field by field where both sizes reach; the pair's points each when both
// pairs' sizes cover them.
void InterfaceParamConvert(const __NET_MS_PAIRPOINTS* from, __NET_MS_PAIRPOINTS* to);

static_assert(sizeof(__NET_OUT_MS_GETCALIBPOINTS::stuPointPairs) / sizeof(__NET_OUT_MS_GETCALIBPOINTS::stuPointPairs[0]) == kCalibratePairsMax,
              "__NET_OUT_MS_GETCALIBPOINTS: the exported bound");
