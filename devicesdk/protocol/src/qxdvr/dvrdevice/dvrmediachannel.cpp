#include "qxdvr/dvrdevice/dvrmediachannel.h"

#include <strings.h>

#include "Platform/StringFunctions.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrtextreply.h"

CDvrMediaChannel::CDvrMediaChannel(CDvrDevice* device, int kind, const afk_media_channel_param_s& param)
    : CDvrChannel(device, kind), m_param(param)
{
    m_nConnTag = m_param.conn.nSubConnKind;
}

CDvrMediaChannel::~CDvrMediaChannel() = default;

bool CDvrMediaChannel::sendStart(bool start)
{
    // Over UDP the device is told where to send: the sub-link's own address.
    const bool udp = m_param.conn.nNetType == 1;
    return sendMonitor_comm(m_pDevice, m_param.nChannelID, m_param.nStreamType, start,
                            static_cast<int>(m_param.conn.nNetType), m_param.conn.nConnectID,
                            udp ? m_param.conn.szLocalIp : m_param.conn.szIp,
                            udp ? m_param.conn.nLocalPort : m_param.conn.nPort, start ? m_param.nTransaction : 0);
}

int CDvrMediaChannel::channel_open()
{
    const int made = openSubConnection(m_param.conn);
    if (made != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, made, "Create SubSocket Failed");
        return made;
    }
    if (!sendStart(true)) {
        closeSubConnection(m_param.conn);
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002008), "Send Monitor Data Failed");
        return static_cast<int>(0x90002008);
    }
    m_bOpened = 1;
    return 0;
}

int CDvrMediaChannel::channel_close()
{
    m_csCallback.Write();
    m_param.fnCallback = nullptr;
    m_csCallback.UnWrite();
    if (m_bOpened) {
        sendStart(false);
        m_bOpened = 0;
    }
    m_pDevice->device_remove_channel(this);
    closeSubConnection(m_param.conn);
    return 1;
}

int CDvrMediaChannel::channel_set_info(int code, void* data)
{
    if (code != 1 || !data) return 0;
    m_param.conn.nConnectID = *static_cast<uint32_t*>(data);
    return 1;
}

int CDvrMediaChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet) return -1;
    if (length == -100 && packet[0] == 0xF4) {
        int result = textReplyFaultCodeOk(packet) ? 0 : -1;
        m_csCallback.Write();
        if (m_param.fnCallback)
            m_param.fnCallback(this, nullptr, static_cast<unsigned int>(-100), &result, m_param.pUser);
        m_csCallback.UnWrite();
        return 0;
    }
    int answer = -1;
    m_csCallback.Write();
    if (m_param.fnCallback)
        answer = m_param.fnCallback(this, packet, static_cast<unsigned int>(length), nullptr, m_param.pUser);
    m_csCallback.UnWrite();
    CDvrChannel::OnRespond(packet, length);
    return answer;
}

bool CDvrMediaChannel::MatchesKey(int, unsigned int index, unsigned int) const
{
    return static_cast<unsigned int>(m_param.nChannelID) == index;
}

CDvrPreviewChannel::CDvrPreviewChannel(CDvrDevice* device, const afk_media_channel_param_s& param)
    : CDvrMediaChannel(device, 5, param)
{
}

bool CDvrPreviewChannel::sendStart(bool start)
{
    return sendPreview_comm(m_pDevice, m_param.nExtra, m_param.nChannelID, start,
                            static_cast<int>(m_param.conn.nNetType), m_param.conn.nConnectID, m_param.conn.szIp,
                            m_param.conn.nPort, start ? static_cast<unsigned int>(m_param.nExtra) : 0);
}

void CDvrPreviewChannel::GetPreviewType(int* channel, int* type) const
{
    if (channel) *channel = m_param.nChannelID;
    if (type) *type = m_param.nStreamType;
}
