#include "manager/CustomMulticast.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "ManagerLog.h"
#include "SearchSockets.h"
#include "manager/Manager.h"
#include "qxdvr/Net/UdpSocket.h"

namespace devsearch {

bool ReadCustomRecords(const unsigned char* data, int length, CUSTOM_DEVICE_RECORD& record)
{
    memset(&record, 0, sizeof record);
    strcpy(record.szDescription, "Wireless Transmission Device");
    bool named = false;
    // Every step moves forward and every read is checked against the data.
    for (int at = 0; data && at + 4 <= length;) {
        const int type = data[at] << 8 | data[at + 1];
        const int size = data[at + 2] << 8 | data[at + 3];
        if (type == 13) {
            at += 2;
            continue;
        }
        if (at + 4 + size > length) break;
        const unsigned char* value = data + at + 4;
        if (type == 1 && size >= 6) {
            snprintf(record.szMac, sizeof record.szMac, "%X:%X:%X:%X:%X:%X", value[0], value[1], value[2], value[3],
                     value[4], value[5]);
            named = true;
        } else if (type == 2 && size >= 4) {
            snprintf(record.szIPAddress, sizeof record.szIPAddress, "%d.%d.%d.%d", value[0], value[1], value[2],
                     value[3]);
            named = true;
        }
        at += 4 + size;
    }
    return named;
}

} // namespace devsearch

bool CCustomMulticast::stopped()
{
    m_csStopped.Lock();
    const bool result = m_bStopped != 0;
    m_csStopped.UnLock();
    return result;
}

long CCustomMulticast::StartSearchCustomDevice(const tagNET_IN_SEARCH_PARAM* in, const tagNET_OUT_SEARCH_PARAM* out)
{
    // Every member of the search record is read, the last one too: a record
    // too short to hold them all is refused before any is looked at.
    if (!in || !out || in->dwSize < sizeof *in || !out->dwSize || !in->cbFunc || in->emSearchType > 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    m_csSocket.Lock();
    if (m_pSocket) {
        const long running = reinterpret_cast<long>(m_pSocket);
        m_csSocket.UnLock();
        return running;
    }
    m_cbSearch = in->cbFunc;
    m_pUser = in->pUserData;
    unsigned int error = 0;
    CMulticastSocket* socket = devsearch::MakeSocket<CMulticastSocket>(
        m_pManager->GetEngine(), "Failed to new memory", in->szLocalIp, &error,
        [&](CMulticastSocket& made) {
            made.SetCallBack(&CCustomMulticast::cbStartSearchCustomDevice_MU, nullptr, this);
            return made.ConnectHost(in->szLocalIp, 0, m_group.c_str(), m_port, 0);
        },
        [](CMulticastSocket& made) { made.SetCallBack(nullptr, nullptr, nullptr); });
    // A start whose socket could not be made still counts.
    m_csRefs.Lock();
    ++m_nRefs;
    m_csRefs.UnLock();
    m_pSocket = socket;

    if (!socket) {
        if (!error) error = CLIENT_ERR_SEARCH_NOT_SENT;
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
    } else if (in->emSearchType != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001a), "Invalid device type");
        error = 0;
        m_csSocket.UnLock();
        m_pManager->SetLastError(error);
        return 0;
    } else {
        // Running before the request leaves: an answer may come before the send returns.
        m_csStopped.Lock();
        m_bStopped = 0;
        m_csStopped.UnLock();
        char request[14] = {'Q', 'X', 'D', 'D', 0, 1, 0, 6};
        memset(request + 8, 0xFF, 6);
        socket->WriteData(request, sizeof request);
    }
    m_csSocket.UnLock();
    if (error) {
        m_pManager->SetLastError(error);
        return 0;
    }
    return reinterpret_cast<long>(socket);
}

int CCustomMulticast::StopSearchCustomDevice(long searchHandle)
{
    if (stopped()) return 0;
    m_csSocket.Lock();
    const bool current = searchHandle && searchHandle == reinterpret_cast<long>(m_pSocket);
    m_csSocket.UnLock();
    if (!current) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90090008), "Failed to stop search device! m_Hl:%d, lSHl:%d",
                static_cast<int>(reinterpret_cast<long>(m_pSocket)), static_cast<int>(searchHandle));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    m_csStopped.Lock();
    m_bStopped = 1;
    m_csStopped.UnLock();
    ReleaseMulticastSocketRef();
    return 1;
}

int CCustomMulticast::ReleaseMulticastSocketRef()
{
    m_csRefs.Lock();
    if (m_nRefs == 0 || --m_nRefs > 0) {
        m_csRefs.UnLock();
        return 0;
    }
    m_csRefs.UnLock();
    closeSocket();
    return 1;
}

int CCustomMulticast::Uninit()
{
    m_csStopped.Lock();
    m_bStopped = 1;
    m_csStopped.UnLock();
    m_csRefs.Lock();
    m_nRefs = 0;
    m_csRefs.UnLock();
    closeSocket();
    return 0;
}

void CCustomMulticast::closeSocket()
{
    m_csSocket.Lock();
    if (m_pSocket) {
        m_pSocket->SetCallBack(nullptr, nullptr, nullptr);
        m_pSocket->Disconnect();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
    m_csSocket.UnLock();
}

int CCustomMulticast::OnSearchCustomDevice(const unsigned char* data, int length)
{
    if (!m_cbSearch || stopped()) return -1;
    CUSTOM_DEVICE_RECORD record;
    // The socket has checked the "QXDD" header and cut the message to its
    // length; a message naming no device (another client's request) is no reply.
    if (!devsearch::ReadCustomRecords(data, length, record)) return 0;
    m_cbSearch(&record, m_pUser);
    return 0;
}

int CCustomMulticast::cbStartSearchCustomDevice_MU(unsigned char* data, int length, void* module)
{
    if (module) static_cast<CCustomMulticast*>(module)->OnSearchCustomDevice(data, length);
    return 1;
}
