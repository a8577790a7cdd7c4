// Upgrade channel (kind 4): streams a firmware or configuration file to the
// device in 1,024-byte blocks on a worker thread of its own, backing off
// while the link's send queue is full, and reports the device's replies.
#pragma once

#include <atomic>

#include "Platform/osIndependent.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

class CDvrUpgradeChannel : public CDvrChannel {
public:
    CDvrUpgradeChannel(CDvrDevice* device, const afk_upgrade_channel_param_s& param);
    ~CDvrUpgradeChannel() override;

    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int, void*) override { return 0; }
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

    int GetUpgradeMode() const { return m_param.nUpgradeMode; }
    int GetUpgradeId() const { return m_param.nPacketValue; }

private:
    static unsigned int workerEntry(void* self);
    void runWorker();
    int sendBlock(afk_upgrade_channel_param_s& copy, int number, const char* data, int length);
    void report(intptr_t a, intptr_t b, int status);

    afk_upgrade_channel_param_s m_param;
    COSThread m_worker;
    unsigned int m_nWorkerId = 0;
    bool m_bWorkerStarted = false;
    COSEvent m_stopEvent;
    std::atomic<int> m_bAllSent{0}; // written by the worker and by close
};
