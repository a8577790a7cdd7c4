#pragma once
// One tunnel between the client and a device: a reliable stream over one
// link carrying any number of sessions in tou messages. The base of both
// ends: message checks and senders, the session table, the state taken from
// the stream, and the job that reads the sessions' local connections in turn.
#include <map>

#include "Infra/Mutex.h"
#include "Infra/ReadWriteMutex.h"
#include "Memory/SharedPtr.h"
#include "Tou/ProxySession.h"
#include "Tou/ProxyThreadPool.h"
#include "Tou/PtcpChannel.h"
#include "Tou/TouMessage.h"

namespace Velkor {
namespace Tou {

// The client uses 0-8, the device end 0 and 3-5, 9-15.
enum SwitchState {
    switchStateInit = 0,
    switchStateIceCheck = 1,
    switchStateConnect = 2,
    switchStatePause = 3,
    switchStatePauseAck = 4,
    switchStateResume = 5,
    switchStateResumeAckTimeout = 6,
    switchStateResumeRelay = 7,
    switchStateSwitch = 8,
    switchStatePauseAckSwitch = 9,
    switchStateResumeSwitch = 10,
    switchStateWaitSwitchAgain = 11,
    switchStateSwitchAgain = 12,
    switchStateResumeAckSwitch = 13,
    switchStateResumeAck = 14,
    switchStateResumeSuccess = 15,
};

class CProxyChannel {
public:
    CProxyChannel();
    virtual ~CProxyChannel();
    CProxyChannel(const CProxyChannel&) = delete;
    CProxyChannel& operator=(const CProxyChannel&) = delete;

    virtual bool sendKeepAlive();
    virtual bool sendResume(unsigned int v);
    // One received message; `consumed` false leaves session data queued.
    virtual void onTouPacket(Memory::CPacket& packet, bool& consumed) = 0;

    void startRecvData();
    void stopRecvData();
    ProxyChannelState getState();
    void setState(ProxyChannelState state);
    SwitchState getSwitchState();
    void setSwitchState(SwitchState state);
    void transferState();
    void query(MapPortStat& stat);
    void query(MapPortRate& rate);
    unsigned short getLocalPort();
    unsigned int queryBuf();
    unsigned int sendData(Memory::CPacket& packet);
    unsigned int writev(Memory::CPacket* packets, int count, int& sent);
    Memory::TSharedPtr<CProxySession> createSession(unsigned int id, int mtu, const char* ip, unsigned short port);
    static bool isSessionData(Memory::CPacket& packet);
    static bool checkTouPacket(Memory::CPacket& packet);
    bool sendPause();
    bool sendResumeSuccess();
    bool sendPauseAck(unsigned int v);
    bool sendResumeAck(unsigned int v);
    bool sendSyn(unsigned int id, const char* ip, unsigned short port);
    bool sendAck(unsigned int id, TouState state);
    size_t sessionCount();

protected:
    // The stream a receive pass for `channelId` reads; called under the read lock.
    virtual CPtcpChannel* streamFor(unsigned int channelId);
    // The receive path of both ends: held-back data first, then every queued
    // message until one for a session that cannot take it.
    void receive(unsigned int channelId);
    // Data and acknowledgements go to their session; unknown ids are dropped.
    void toSession(Memory::CPacket& packet, bool& consumed);
    bool sendChecked(Memory::CPacket packet);
    // The reading job: every session in turn, the one that found the tunnel full first next time.
    bool recvSessionData();
    // Writes held-back data of every session first; true when some is still held.
    bool flushPendingSessions();
    // Sessions erased by `ended` (state 2, 3, 4, 7) with their logs; the
    // caller releases them outside the session mutex.
    void checkSessions(std::vector<Memory::TSharedPtr<CProxySession>>& ended);
    // Tells the peer "DISC" for sessions in state 7 and erases them.
    void reportDisconnected();
    bool keepAliveDue();
    // Ends the stream's deliveries to this channel; for destructors.
    void detachChannel();

    Infra::CMutex m_stateLock;
    ProxyChannelState m_state = proxyChannelInit;
    Infra::CMutex m_switchLock;
    SwitchState m_switchState = switchStateInit;
    unsigned long long m_createTime;
    unsigned int m_keepAliveTicks = 0;
    unsigned int m_startSession = 0;
    Infra::CReadWriteMutex m_channelLock;
    Memory::TSharedPtr<CPtcpChannel> m_channel;
    Infra::CMutex m_sessionLock;
    std::map<unsigned int, Memory::TSharedPtr<CProxySession>> m_sessions;
    // One receive pass at a time, whether the stream or a retry started it.
    Infra::CMutex m_recvLock;

private:
    // What the reading job reads: the sockets of its connected sessions,
    // unless the tunnel was full at the last pass (then it tries again).
    class JobInput : public IProxyJobInput {
    public:
        explicit JobInput(CProxyChannel& channel) : m_channel(channel) {}
        bool jobInput(std::vector<int>& fds) override;

    private:
        CProxyChannel& m_channel;
    };

    ProxyJob m_job;
    JobInput m_jobInput{*this};
    Infra::CMutex m_jobLock;
    bool m_jobAttached = false;
    bool m_tunnelFull = false;  // at the last reading pass; under m_sessionLock
};

}  // namespace Tou
}  // namespace Velkor
