// The "client.notifyUAVInfo" push: its JSON names the binary length, its
// binary part is one telemetry frame, decoded into a record the parser owns.
#pragma once

#include <memory>

#include "manager/Ipdu.h"
#include "mavlink/UAVInfoMessage.h"

class CReqNotifyUAVInfo : public IREQ {
public:
    CReqNotifyUAVInfo() : IREQ("client.notifyUAVInfo") {}

    // True when the frame decoded into a record.
    bool OnDesUAVInfo(const char* data, int length);
    void GetResponse(tagNET_UAVINFO& info) const { info = m_stuInfo; }
    // Frees the decoded record.
    void OnDelUAVInfo();
    int GetLength() const { return m_nLength; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nLength = 0;
    tagNET_UAVINFO m_stuInfo = {};
    std::unique_ptr<CUAVInfoMessage> m_pMessage;
};
