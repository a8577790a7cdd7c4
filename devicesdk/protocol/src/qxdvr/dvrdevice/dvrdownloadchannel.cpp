#include "qxdvr/dvrdevice/dvrdownloadchannel.h"

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrtextreply.h"

CDvrDownLoadChannel::CDvrDownLoadChannel(CDvrDevice* device, int kind, const afk_download_channel_param_s& param)
    : CDvrChannel(device, kind), m_param(param)
{
    m_nConnTag = m_param.conn.nSubConnKind;
}

bool CDvrDownLoadChannel::sendRequest(bool start)
{
    const afk_download_channel_param_s p = GetParam();
    switch (p.nMode) {
    case kDownloadRecord:
        return sendDownload_comm(m_pDevice, p.info, start, p.nIsTime, p.conn.nConnectID, p.nDownload != 0,
                                 p.byIFrames, p.nTransaction, p.szAddress, p.nDirection);
    case kDownloadConfig: return sendExportCfgFile_comm(m_pDevice, start, start ? p.nDownload : 0);
    case kDownloadList: return sendLoadBlackWhiteFile_comm(m_pDevice, start, p.nListTarget, p.nListType);
    case kDownloadSynopsis:
        return sendSynopsisDownload_comm(m_pDevice, p.synopsis, start, static_cast<int>(p.nSynopsisIsTime),
                                         p.conn.nConnectID, p.byIFrames, static_cast<int>(p.nSynopsisFileKind),
                                         static_cast<int>(p.nSynopsisTaskId), p.nStartOffsetKB, p.nEndOffsetKB);
    case kDownloadMulti: return sendMultiRecordDownload_comm(m_pDevice, start, p.conn.nConnectID, p.nTransaction, &p.multi);
    default: return true;
    }
}

int CDvrDownLoadChannel::channel_open()
{
    if (m_param.nMode != kDownloadList) {
        const int made = openSubConnection(m_param.conn);
        if (made != 0) return made;
    }
    // Started before the request leaves: the device may answer, and a file
    // may even end, before the send returns, and the callback that asks for
    // the next file (set_info) or pauses the device needs a started channel.
    m_bStarted = 1;
    if (!sendRequest(true)) {
        m_bStarted = 0;
        closeSubConnection(m_param.conn);
        return static_cast<int>(0x90002008);
    }
    return 0;
}

int CDvrDownLoadChannel::channel_close()
{
    m_csCallback.Write();
    m_param.fnCallback = nullptr;
    m_csCallback.UnWrite();
    if (m_bStarted && sendRequest(false)) m_bStarted = 0;
    m_pDevice->device_remove_channel(this);
    closeSubConnection(m_param.conn);
    return 1;
}

int CDvrDownLoadChannel::channel_pause(unsigned int pause)
{
    if (!m_bStarted || (m_param.nMode != kDownloadRecord && m_param.nMode != kDownloadSynopsis)) return 0;
    return sendDownLoad_pause_comm(m_pDevice, static_cast<int>(m_param.info.ch), pause != 0, GetParam().conn.nConnectID)
               ? 1
               : 0;
}

int CDvrDownLoadChannel::channel_get_info(int, void*)
{
    return m_nFrameRate;
}

int CDvrDownLoadChannel::channel_set_info(int code, void* data)
{
    switch (code) {
    case 0: {
        if (!m_bStarted || !data) return 0;
        const int* values = static_cast<int*>(data);
        return sendDownload_control_comm(m_pDevice, static_cast<int>(m_param.info.ch), values[0], values[1],
                                         GetParam().conn.nConnectID)
                   ? 1
                   : 0;
    }
    case 1: {
        if (!m_bStarted || !data) return 0;
        const auto* next = static_cast<afk_download_channel_param_s*>(data);
        {
            std::lock_guard<std::mutex> lock(m_paramLock);
            m_param.nDirection = next->nDirection;
            m_param.info = next->info;
        }
        sendRequest(false);
        return sendRequest(true) ? 1 : 0;
    }
    case 2: {
        if (!data) return 0;
        m_stSpeed = *static_cast<afk_playspeed_control_param_s*>(data);
        return sendPlaySpeed_control_comm(m_pDevice, &m_stSpeed) ? 1 : 0;
    }
    case 3:
        return sendIntelligentPlayBack_control_comm(
                   m_pDevice, static_cast<afk_IntelligentSearchPlay_control_param_s*>(data))
                   ? 1
                   : 0;
    case 4:
        if (!data) return 0;
        {
            std::lock_guard<std::mutex> lock(m_paramLock);
            m_param.conn.nConnectID = *static_cast<uint32_t*>(data);
        }
        return 1;
    default: return 0;
    }
}

int CDvrDownLoadChannel::respondRecord(unsigned char* packet, int length, bool textFault)
{
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    if (textFault && length == -100 && packet && packet[0] == 0xF4) {
        int result = textReplyFaultCodeOk(packet) ? 0 : -1;
        return callback(this, nullptr, static_cast<unsigned int>(-100), &result, user);
    }
    if (length == -2) return callback(this, packet, static_cast<unsigned int>(-2), nullptr, user);
    if (length == -1) return callback(this, nullptr, static_cast<unsigned int>(-1), nullptr, user);
    if (!packet || length < 32) return -1;
    m_nFrameRate = static_cast<unsigned char>(getframerate_comm(m_pDevice, packet[1]));
    return callback(this, packetBody(packet), bodyLength(length), statusValue(m_nFrameRate), user);
}

int CDvrDownLoadChannel::OnRespond(unsigned char* packet, int length)
{
    m_csCallback.Write();
    if (!m_param.fnCallback || m_param.nMode > kDownloadMulti || m_param.nMode < 0) {
        if (length == 0) m_bStarted = 0;
        m_csCallback.UnWrite();
        return -1;
    }
    const bool marker = length == -1 || length == -2 || length == -100;
    int answer = -1;
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    switch (m_param.nMode) {
    case kDownloadRecord:
    case kDownloadMulti: answer = respondRecord(packet, length, true); break;
    case kDownloadSynopsis: answer = respondRecord(packet, length, false); break;
    case kDownloadConfig:
        if (!packet || length < 32) break;
        if (packet[12] == 2)
            answer = callback(this, nullptr, 0x9009000B, nullptr, user);
        else if (packet[12] != 0 || (packet[8] == 0xFF && length == 32))
            answer = callback(this, nullptr, static_cast<unsigned int>(-1), nullptr, user);
        else
            answer = callback(this, packetBody(packet), bodyLength(length), nullptr, user);
        break;
    case kDownloadList:
        if (packet && length >= 32 && (packet[8] == 0 || packet[8] == 1 || packet[8] == 3))
            answer = callback(this, packet, static_cast<unsigned int>(length), statusValue(packet[8]), user);
        break;
    }
    if (!marker && length == 0) m_bStarted = 0;
    m_csCallback.UnWrite();
    const bool textFault = length == -100 && (m_param.nMode == kDownloadRecord || m_param.nMode == kDownloadMulti);
    if (!textFault) CDvrChannel::OnRespond(packet, length);
    return answer;
}

bool CDvrDownLoadChannel::MatchesKey(int, unsigned int index, unsigned int subIndex) const
{
    // Configuration-file replies name the export (index 1), not a channel;
    // record replies (index 0) never reach an export.
    if (m_param.nMode == kDownloadConfig) return index == 1;
    if (m_param.nMode == kDownloadList) return static_cast<unsigned int>(m_param.nListTarget) == subIndex;
    return index != 1 && m_param.info.ch == subIndex;
}
