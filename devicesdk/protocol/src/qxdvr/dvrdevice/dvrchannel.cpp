#include "qxdvr/dvrdevice/dvrchannel.h"

#include <pthread.h>

#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

namespace {

CDvrChannel* self(afk_channel_s* channel) { return static_cast<CDvrChannel*>(channel); }

afk_device_s* interface_get_device(afk_channel_s* channel)
{
    return channel ? self(channel)->GetDevice() : nullptr;
}

int interface_close_ch(afk_channel_s* channel)
{
    if (!channel) return 0;
    const int result = self(channel)->channel_close();
    self(channel)->channel_decRef();
    return result;
}

int interface_pause_ch(afk_channel_s* channel, unsigned int pause)
{
    return channel ? self(channel)->channel_pause(pause) : 0;
}

int interface_get_info_ch(afk_channel_s* channel, int code, void* data)
{
    return channel ? self(channel)->channel_get_info(code, data) : 0;
}

int interface_set_info_ch(afk_channel_s* channel, int code, void* data)
{
    return channel ? self(channel)->channel_set_info(code, data) : 0;
}

int interface_channel_decRef(afk_channel_s* channel)
{
    return channel ? self(channel)->channel_decRef() : 0;
}

} // namespace

CDvrChannel::CDvrChannel(CDvrDevice* device, int kind) : m_pDevice(device), m_nKind(kind)
{
    get_device = interface_get_device;
    close = interface_close_ch;
    pause = interface_pause_ch;
    get_info = interface_get_info_ch;
    set_info = interface_set_info_ch;
    decRef = interface_channel_decRef;
    pthread_mutex_init(&m_nRefCount.mutex, nullptr);
    InterlockedSetEx(&m_nRefCount, 1);
}

CDvrChannel::~CDvrChannel()
{
    get_device = nullptr;
    close = nullptr;
    pause = nullptr;
    get_info = nullptr;
    set_info = nullptr;
    decRef = nullptr;
    pthread_mutex_destroy(&m_nRefCount.mutex);
}

int CDvrChannel::OnRespond(unsigned char*, int length)
{
    if (length < 0) return -1;
    statiscing(static_cast<unsigned int>(length));
    return 1;
}

bool CDvrChannel::MatchesKey(int, unsigned int, unsigned int) const
{
    return true;
}

int CDvrChannel::channel_addRef()
{
    return InterlockedIncrementEx(&m_nRefCount);
}

int CDvrChannel::channel_decRef()
{
    const int count = InterlockedDecrementEx(&m_nRefCount);
    if (count <= 0) delete this;
    return count;
}

int CDvrChannel::closeRequestChannel(afk_callback& callback)
{
    m_csCallback.Write();
    callback = nullptr;
    m_csCallback.UnWrite();
    if (m_pDevice) m_pDevice->device_remove_channel(this);
    return 1;
}

int CDvrChannel::openSubConnection(afk_connect_param_t& conn)
{
    if (m_pDevice->GetProtocolVersion() <= 5 && conn.nNetType != 1 && conn.nNetType != 2) return 0;
    conn.pUserData = this;
    m_pSubSocket = m_pDevice->CreateSubConn(&conn);
    return m_pSubSocket ? 0 : static_cast<int>(0x90002003);
}

void CDvrChannel::closeSubConnection(const afk_connect_param_t& conn)
{
    if (m_pSubSocket) m_pDevice->DestroySubConn(conn.nNetType, m_pSubSocket, conn.nConnectID);
    m_pSubSocket = nullptr;
}
