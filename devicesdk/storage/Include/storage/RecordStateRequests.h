// Requests of the device's "recordManager" service: its instance, the
// recording state of every channel's streams, the overall state and one
// channel's state.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/CourseSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/SplitWallSdk.h"

struct CReqRecordManagerInstance : CReqFactoryInstance {
    CReqRecordManagerInstance() : CReqFactoryInstance("recordManager.factory.instance") {}
};

class CReqRecordManagerDestroy : public IREQ {
public:
    CReqRecordManagerDestroy() : IREQ("recordManager.destroy") {}
};

// "recordManager.getStateAll": one record per channel, in channel order.
class CReqRecordState : public IREQ {
public:
    CReqRecordState() : IREQ("recordManager.getStateAll") {}
    const std::vector<tagNET_RECORD_STATE_DETAIL>& Records() const { return m_records; }
    // One byte per channel, 1 when any stream records; false for no buffer.
    bool GetRecordState(char* buf, int len, int& n) const;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_RECORD_STATE_DETAIL> m_records;
};

class CReqRecordGetWholeState : public IREQ {
public:
    CReqRecordGetWholeState() : IREQ("recordManager.getWholeState") {}
    int GetWholeState() const { return m_nState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nState = 0;
};

class CReqGetRecordState : public IREQ {
public:
    CReqGetRecordState() : IREQ("recordManager.getState") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_RECORD_STATE& in,
                        const tagNET_OUT_GET_RECORD_STATE& out);
    const tagNET_OUT_GET_RECORD_STATE& Output() const { return m_out; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_GET_RECORD_STATE m_in{};
    tagNET_OUT_GET_RECORD_STATE m_out{};
};
