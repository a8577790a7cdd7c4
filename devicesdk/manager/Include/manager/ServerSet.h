// The alarm server: devices push alarm packets to a TCP server of the
// client. One server runs at a time; each accepted connection has a client
// whose buffer cuts the byte stream into packets (a 32-byte header, then as
// many bytes as its offset 4 says); the old binary packets and the newer
// key-value texts become records for the application's service callback.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"

class CManager;

// One device connection of the alarm server and its receive buffer.
class CAlarmClient {
public:
    static const int kBufferSize = 16384;

    CAlarmClient(const char* address, unsigned short port);
    virtual ~CAlarmClient() = default;
    CAlarmClient(const CAlarmClient&) = delete;
    CAlarmClient& operator=(const CAlarmClient&) = delete;

    // Appends received bytes (dropped, and logged, when they cannot fit); 1.
    int PutData(const char* data, int length);
    // The next whole packet into `out`: its length; 0 when none is whole
    // yet; -1 when the next one was longer than `outLength` and was passed
    // over, so that it cannot hold up the ones behind it.
    int GetData(char* out, int outLength);
    // 0 when the client is already being destroyed, else the new count.
    int AddRef();
    // Releases a reference; the last one deletes the client.
    void Release();

    const char* Address() const { return m_szIp; }
    unsigned short Port() const { return m_nPort; }

private:
    std::atomic<int> m_nRef{1};
    char m_szIp[64] = {};
    unsigned short m_nPort;
    int m_nWritePos = 0;
    int m_nReadPos = 0;
    char m_buffer[kBufferSize] = {};
    QXMutex m_lock;
};

class CServerSet : public IManagerModule {
public:
    using fServiceCallBack = int (*)(long serverHandle, char* address, unsigned short port, int command,
                                     void* record, unsigned int recordLen, long long user);

    explicit CServerSet(CManager* manager) : m_pManager(manager) {}
    ~CServerSet() override;

    // 1 for success, 0 for failure, as the manager expects of this module.
    int Init() override { return 1; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // The server handle, or 0 with the last error set; the time-out is not used.
    long StartServer(unsigned short port, char* ip, fServiceCallBack callback, unsigned int timeout, long long user);
    // 1, or 0 with CLIENT_ERR_INVALID_HANDLE when `handle` is not the running server's.
    int StopServer(long handle);
    // The running server's handle (0 while stopped), as its heartbeat needs it.
    long ServerHandle() const { return m_lHandle; }

    // The connector's events: 1 connected, 2 data, 4 closed.
    static int ServiceCallBack(long handle, int connectionId, char* address, unsigned short port, int event,
                               void* data, unsigned int length, long user);
    void AddTcpServerConnect(int id, CAlarmClient* client);
    void FindTcpServerConnect(int id, char* data, int length);
    void DelTcpServerConnect(int id);
    void DealTcpServerConnect(int) {}

    // One packet of each form, from the client at `address` and `port`; 1
    // (old form), or -1 / 0 (new form: bad arguments, else 0).
    int DealAlarmPacket(char* address, int port, char* packet, int length);
    int DealNewAlarmPacket(char* address, int port, char* packet, int length);
    // A key's value in a text of "key:value\r\n" lines, unterminated: its
    // length; 0 when it does not fit; -1 no such key; -2 bad arguments; -3
    // the key stands nowhere at a line's start or its line is not ended.
    static int GetValueFormNewPacket(const char* text, const char* key, char* out, int outLength);

private:
    void deliver(char* address, int port, int command, void* record, unsigned int length);
    void releaseClients();

    std::atomic<long> m_lHandle{0};
    std::atomic<fServiceCallBack> m_cbService{nullptr};
    std::atomic<long long> m_nUser{0};
    QXMutex m_lock;
    std::map<int, CAlarmClient*> m_clients;
    CManager* m_pManager;
};
