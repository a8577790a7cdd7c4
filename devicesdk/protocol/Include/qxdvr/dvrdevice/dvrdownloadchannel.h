// Download channel (kind 3, and kind 34 for video synopsis files): plays back
// or downloads a recording, a synopsis file or several recordings at once,
// or fetches an exported configuration or a black and white list, handing
// each piece and the end of the data to the opener.
#pragma once

#include <atomic>
#include <mutex>

#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

enum DownloadMode { kDownloadRecord = 0, kDownloadConfig = 1, kDownloadList = 2, kDownloadSynopsis = 3, kDownloadMulti = 4 };

struct afk_download_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    afk_connect_param_t conn;
    afk_record_file_info_s info;
    int nIsTime;     // first download value (mode 1: unused)
    int nDownload;   // second download value: download (1) or playback (0); mode 1: file type
    int nMode;
    uint8_t byIFrames;
    uint32_t nSynopsisFileKind; // 1 synopsis, 2 source
    uint32_t nSynopsisTaskId;
    uint32_t nSynopsisIsTime;
    afk_Synopsis_file_info_s synopsis;
    uint32_t nTransaction;
    afk_multiplayback_info multi;
    int nDirection;
    char szAddress[132];
    int nListTarget;
    int nListType; // 1 white list, 0 black list
    int64_t nStartOffsetKB;
    int64_t nEndOffsetKB;
};

class CDvrDownLoadChannel : public CDvrChannel {
public:
    CDvrDownLoadChannel(CDvrDevice* device, int kind, const afk_download_channel_param_s& param);

    int channel_open();
    int channel_close() override;
    int channel_pause(unsigned int pause) override;
    int channel_get_info(int code, void* data) override;
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;
    bool CarriesTransaction(int id) const override { return static_cast<int>(m_param.nTransaction) == id; }

    int GetChannelNo() const { return static_cast<int>(m_param.info.ch); }
    int IsStarted() const { return m_bStarted; }
    // A copy: the connection id and the next file's record change on caller
    // threads while the receive and reconnect threads read them.
    afk_download_channel_param_s GetParam() const
    {
        std::lock_guard<std::mutex> lock(m_paramLock);
        return m_param;
    }
    const afk_playspeed_control_param_s& GetSpeed() const { return m_stSpeed; }

private:
    bool sendRequest(bool start);
    int respondRecord(unsigned char* packet, int length, bool textFault);

    mutable std::mutex m_paramLock;
    afk_download_channel_param_s m_param;
    std::atomic<int> m_bStarted{0};
    unsigned char m_nFrameRate = 0;
    afk_playspeed_control_param_s m_stSpeed = {};
};
