// One raw heat-map stream subscription: the SID its attach answered, the
// channel the detach names again, and each push's raw data handed to the
// caller's callback.
#pragma once

#include "SidNotifyHolder.h"
#include "rpc/HeatMapRawStream.h"
#include "devicesdk/RadiometrySdk.h"

class CHeatMapRawStreamAttachInfo : public CSidNotifyHolder<fHeatMapRawStreamCallBack> {
public:
    using CSidNotifyHolder::CSidNotifyHolder;
    // `len` is the packet's whole length; its JSON part is m_nBinaryOffset
    // long, and the raw data behind it m_nBinaryLength.
    bool OnNotifyRespond(const char* data, int len) override;
    void SetChannel(int channel) { m_nChannel = channel; }
    int GetChannel() const { return m_nChannel; }

private:
    int m_nChannel = -1;
};
