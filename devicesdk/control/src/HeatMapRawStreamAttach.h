// One raw heat-map stream subscription: the stream id the attach answered,
// and each push's raw data handed to the caller's callback.
#pragma once

#include "control/HeatMapRawStreamTypes.h"
#include "manager/AsynCallInfo.h"

class CHeatMapRawStreamAttachInfo : public CAsynCallInfo {
public:
    CHeatMapRawStreamAttachInfo(afk_device_s* device, int channel, fHeatMapRawStreamCallBack callback, long long user)
        : CAsynCallInfo(device, 0), m_nChannel(channel), m_cbRawStream(callback), m_dwUser(user)
    {
    }
    bool OnAttachRespond(const char* data, int len) override;
    // `len` is the packet's whole length; its JSON part is m_nBinaryOffset long.
    bool OnNotifyRespond(const char* data, int len) override;
    int GetChannel() const { return m_nChannel; }
    unsigned int GetStreamId() const { return m_nStreamId; }

private:
    int m_nChannel;
    fHeatMapRawStreamCallBack m_cbRawStream;
    long long m_dwUser;
    unsigned int m_nStreamId = 0;
};
