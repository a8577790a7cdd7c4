// Statistics channel (kind 9): reads and restarts the received-byte count of
// a channel or, without one, of the whole device.
#pragma once

#include "qxdvr/dvrdevice/dvrchannel.h"

class CDvrStatiscChannel : public CDvrChannel {
public:
    explicit CDvrStatiscChannel(CDvrDevice* device) : CDvrChannel(device, 9) {}
    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int code, void* data) override;
    int channel_set_info(int, void*) override { return 0; }
    int OnRespond(unsigned char*, int) override { return -1; }
};
