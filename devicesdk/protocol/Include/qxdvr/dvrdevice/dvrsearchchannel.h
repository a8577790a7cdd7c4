// Search channel (kind 2): one query of the binary protocol (record files,
// the device log, alarm states and the other device queries) whose answers
// it passes on, parsed where the query has a record form.
#pragma once

#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

struct afk_search_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nValue;
    int nSearchType;
    int nSubType; // device states (search type 12): the reply key, 0, 16, 17 or 18
    afk_query_record_s query;
    int nRequestValue;
    int nTimeout; // ms, search type 18
    int bRawDelivery;
    int nSecondaryKey; // the high half of a sub-key whose low half is 17
    int nQueryCode;    // device states (search type 12): which request goes out
    // Search type 100: the name to look up; 1: the log condition (text, or
    // the GPS query's 32-byte body).
    const char* pText;
    int nTextLength;
};

struct afk_search_time_range {
    NET_TIME stStartTime;
    NET_TIME stEndTime;
};

class CDvrSearchChannel : public CDvrChannel {
public:
    CDvrSearchChannel(CDvrDevice* device, const afk_search_channel_param_s& param);

    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int code, void* data) override;
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

    int GetSearchType() const { return m_param.nSearchType; }
    int GetSubType() const { return m_param.nSubType; }

protected:
    afk_search_channel_param_s m_param;

private:
    int respondRecords(unsigned char* packet, int length, bool& removeAfter, bool& ignored);
    int respondLog(unsigned char* packet, int length);

    int m_nLogTotal = 0;
    int m_nLogReceived = 0;
    unsigned int m_nCreateTick;
    int m_bAutoClose = 0;
};

// The name look-up of a name-server device (search type 100).
class CDvrSearchChannel_DDNS : public CDvrSearchChannel {
public:
    using CDvrSearchChannel::CDvrSearchChannel;
    int OnRespond(unsigned char* packet, int length) override;
};
