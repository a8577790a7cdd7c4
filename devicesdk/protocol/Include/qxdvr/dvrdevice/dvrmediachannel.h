// Live video (kind 1) and split-screen preview (kind 5) channels: start the
// stream with the monitor or preview request and hand every media packet,
// header included, to the opener's callback.
#pragma once

#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrconnect.h"

struct afk_media_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    afk_connect_param_t conn;
    int nChannelID;
    int nStreamType;
    int nExtra; // the preview's split type
    uint32_t nTransaction;
    int bWait;      // media opener: wait 50 ms after making a sub-connection
    int bOpenLater; // media opener: return the channel unopened
};

class CDvrMediaChannel : public CDvrChannel {
public:
    CDvrMediaChannel(CDvrDevice* device, int kind, const afk_media_channel_param_s& param);
    ~CDvrMediaChannel() override;

    int channel_open();
    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int, void*) override { return 0; }
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;
    bool CarriesTransaction(int id) const override { return static_cast<int>(m_param.nTransaction) == id; }

    int GetChannelNo() const { return m_param.nChannelID; }
    const afk_media_channel_param_s& GetParam() const { return m_param; }
    int GetStreamType() const { return m_param.nStreamType; }
    uint32_t GetConnectID() const { return m_param.conn.nConnectID; }
    int GetNetType() const { return static_cast<int>(m_param.conn.nNetType); }
    // Marks a grouped start or stop (0 playing, 1 stopped).
    void SetStopped(int stopped) { m_bOpened = stopped ? 0 : 1; }

protected:
    virtual bool sendStart(bool start);

    afk_media_channel_param_s m_param;
    int m_bOpened = 0;
};

class CDvrPreviewChannel : public CDvrMediaChannel {
public:
    CDvrPreviewChannel(CDvrDevice* device, const afk_media_channel_param_s& param);
    int channel_set_info(int, void*) override { return 0; }
    bool CarriesTransaction(int id) const override { return m_param.nExtra == id; }
    void GetPreviewType(int* channel, int* type) const;

private:
    bool sendStart(bool start) override;
};
