// Transparent serial channels: raw bytes to and from a serial port of a
// logged-in device. A record is shared between its list entry and the
// channel's running data callbacks; the last to let go frees it.
#include <new>

#include "ControlRecords.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrinterface.h"

namespace {

struct OutgoingBytes {
    const char* data;
    int length;
};

void release(st_TransCom_Info* info)
{
    if (--info->references == 0) delete info;
}

} // namespace

// The channel's data callback, on a network thread.
int CDevControl::TransComFunc(void* channel, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* info = static_cast<st_TransCom_Info*>(user);
    if (!info) return -1;
    ++info->references;
    info->lock.Lock();
    int result = 0;
    auto* ch = static_cast<afk_channel_s*>(channel);
    afk_device_s* device = ch && ch->get_device ? ch->get_device(ch) : nullptr;
    if (device) {
        if (info->cbTransCom)
            info->cbTransCom(reinterpret_cast<long>(device), reinterpret_cast<long>(ch), reinterpret_cast<char*>(data),
                             length, info->dwUser);
        result = 1;
    }
    info->lock.UnLock();
    release(info);
    return result;
}

long CDevControl::CreateTransComChannel(long lLoginID, int TransComType, unsigned int baudrate, unsigned int databits,
                                        unsigned int stopbits, unsigned int parity, fCtrlTransComCallBack cbTransCom,
                                        long long dwUser)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return 0;
    }
    auto* info = new (std::nothrow) st_TransCom_Info;
    if (!info) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        return 0;
    }
    info->device = device;
    info->nTransComType = TransComType;
    info->cbTransCom = cbTransCom;
    info->dwUser = dwUser;
    afk_trans_channel_param_s block{};
    block.fnCallback = &CDevControl::TransComFunc;
    block.pUser = info;
    block.nTransType = TransComType;
    block.lineSettings[0] = static_cast<unsigned char>(baudrate);
    block.lineSettings[1] = static_cast<unsigned char>(databits);
    block.lineSettings[2] = static_cast<unsigned char>(stopbits);
    block.lineSettings[3] = static_cast<unsigned char>(parity);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 10, &block, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        delete info;
        return 0;
    }
    info->channel = channel;
    m_lstTransCom.lock.Lock();
    m_lstTransCom.items.push_back(info);
    m_lstTransCom.lock.UnLock();
    return reinterpret_cast<long>(channel);
}

int CDevControl::SendTransComData(long lTransComChannel, char* pBuffer, unsigned int dwBufSize)
{
    if (!pBuffer || dwBufSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* channel = reinterpret_cast<afk_channel_s*>(lTransComChannel);
    m_lstTransCom.lock.Lock();
    for (st_TransCom_Info* info : m_lstTransCom.items) {
        if (info->channel != channel) continue;
        OutgoingBytes bytes{pBuffer, static_cast<int>(dwBufSize)};
        const int sent = channel->set_info(channel, info->nTransComType, &bytes);
        m_lstTransCom.lock.UnLock();
        return sent ? 0 : static_cast<int>(CLIENT_ERR_SERIAL_SEND_FAILED);
    }
    m_lstTransCom.lock.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CDevControl::DestroyTransComChannel(long lTransComChannel)
{
    auto* channel = reinterpret_cast<afk_channel_s*>(lTransComChannel);
    m_lstTransCom.lock.Lock();
    for (auto it = m_lstTransCom.items.begin(); it != m_lstTransCom.items.end(); ++it) {
        st_TransCom_Info* info = *it;
        if (info->channel != channel) continue;
        // The channel's close waits for a data callback that is running, so
        // the record's own lock is not held across it.
        if (!channel->close(channel)) {
            m_lstTransCom.lock.UnLock();
            return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        }
        m_lstTransCom.items.erase(it);
        m_lstTransCom.lock.UnLock();
        release(info);
        return 0;
    }
    m_lstTransCom.lock.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}
