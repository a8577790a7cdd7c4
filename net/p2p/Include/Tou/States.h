#pragma once
// The state machines of the tunnel; their texts live in CStateHelp. Each has
// int beneath it, so a number out of its range (from a peer or a caller) is
// still a value the text look-ups can refuse.

namespace Velkor {
namespace Tou {

enum ProxyState : int { proxyStateUnauthorized = 0, proxyStateForbidden = 1, proxyStateOffline = 2, proxyStateOnline = 3 };

enum P2PChannelState : int { p2pChannelInit = 0, p2pChannelActive = 1, p2pChannelNonExist = 2 };

// The direct P2P link.
enum ChannelState : int {
    channelInit = 0,
    channelWaitStun = 1,
    channelStunStart = 2,
    channelStunSucess = 3,
    channelStunFail = 4,
    channelWaitIce = 5,
    channelIceStart = 6,
    channelIceSucess = 7,
    channelIceFail = 8,
    channelException = 9,
    channelFinish = 10,
};

enum ProxyChannelState : int { proxyChannelInit = 0, proxyChannelDisconnect = 1, proxyChannelConnSucess = 2 };

enum P2PState : int {
    p2pStateInit = 0,
    p2pStateConfig = 1,
    p2pStateOffLine = 2,
    p2pStateLogin = 3,
    p2pStateUnauthorized = 4,
    p2pStateForbidden = 5,
    p2pStateOnline = 6,
};

enum SessionState : int {
    sessionInit = 0,
    sessionConn = 1,
    sessionConnRepeatId = 2,
    sessionConnFail = 3,
    sessionConnTimeout = 4,
    sessionConnSucess = 6,
    sessionDisConnect = 7,
};

enum RelayChannelState : int {
    relayChannelInit = 0,
    relayChannelGetRelayStart = 1,
    relayChannelGetRelaySuccess = 2,
    relayChannelGetRelayFail = 3,
    relayChannelAgentStart = 4,
    relayChannelAgentSuccess = 5,
    relayChannelAgentFail = 6,
    relayChannelStunStart = 7,
    relayChannelStunSuccess = 8,
    relayChannelStunFail = 9,
    relayChannelBindTokenStart = 10,
    relayChannelBindTokenSuccess = 11,
    relayChannelBindTokenFail = 12,
    relayChannelWaitStartInfo = 13,
    relayChannelBindSucess = 14,
    relayChannelIceWaitConfig = 16,
    relayChannelIceStart = 17,
    relayChannelIceSucess = 18,
    relayChannelIceFail = 19,
};

enum LocalChannelState : int { localChannelInit = 0, localChannelWait = 1, localChannelSuccess = 2, localChannelFail = 3 };

enum PtcpChannelState : int {
    ptcpChannelInit = 0,
    ptcpChannelConnStart = 1,
    ptcpChannelConnFail = 2,
    ptcpChannelConnSuccess = 3,
    ptcpChannelDisconnect = 4,
};

}  // namespace Tou
}  // namespace Velkor
