// The search for devices of the second family ("QXDD" messages on their own
// multicast group): one counted socket, replies handed to the caller's
// callback while the search runs.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "devicesdk/DeviceSearchSdk.h"

class CManager;
class CMulticastSocket;

static_assert(sizeof(CUSTOM_DEVICE_RECORD) == 1256, "the record callers receive");

class CCustomMulticast : public IManagerModule {
public:
    explicit CCustomMulticast(CManager* manager) : m_pManager(manager) {}
    CCustomMulticast(const CCustomMulticast&) = delete;
    CCustomMulticast& operator=(const CCustomMulticast&) = delete;

    int Init() override { return 0; }
    // Ends a search still running: its socket lives on the manager's I/O
    // engine, which goes after the modules, and calls back into this module.
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // Group and port are settings.
    void SetGroup(const std::string& group, int port)
    {
        m_group = group;
        m_port = port;
    }

    long StartSearchCustomDevice(const tagNET_IN_SEARCH_PARAM* in, const tagNET_OUT_SEARCH_PARAM* out);
    int StopSearchCustomDevice(long searchHandle);
    int ReleaseMulticastSocketRef();

    // What the socket hands on: the message's records after its header.
    int OnSearchCustomDevice(const unsigned char* data, int length);
    static int cbStartSearchCustomDevice_MU(unsigned char* data, int length, void* module);

private:
    bool stopped();
    void closeSocket();

    CManager* m_pManager;
    std::string m_group = "224.0.5.128";
    int m_port = 2362;
    QXMutex m_csSocket;
    CMulticastSocket* m_pSocket = nullptr;
    fSearchCustomDevicesCB m_cbSearch = nullptr;
    void* m_pUser = nullptr;
    QXMutex m_csRefs;
    int m_nRefs = 0;
    QXMutex m_csStopped;
    int m_bStopped = 1;
};

namespace devsearch {
// The records of a "QXDD" reply's payload into `record`; false when it
// names neither a MAC nor an address.
bool ReadCustomRecords(const unsigned char* data, int length, CUSTOM_DEVICE_RECORD& record);
} // namespace devsearch
