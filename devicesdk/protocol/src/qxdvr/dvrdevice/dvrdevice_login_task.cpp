// The asynchronous login: connect the main link, log in, give an older
// device its sub-links and ask three device queries, one short step per call
// on the manager's asynchronous-login thread.
#include <cstdio>
#include <cstring>
#include <new>

#include "../LoginCredentials.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "devicesdk/SdkCodes.h"

namespace {

const unsigned int kQueryWaitMs = 2000;
// A sub-connection not made in ten attempts fails the login; a connect under
// way is looked at on every step, and the attempts counted lie this far apart.
const int kSubConnAttempts = 10;
const unsigned int kSubConnAttemptMs = 300;

} // namespace

afk_login_task_result& CDvrDevice::loginResult()
{
    return m_stLoginTaskBlock.result;
}

int CDvrDevice::failLogin(int error)
{
    loginResult().bSucceeded = 0;
    loginResult().nError = error;
    return 1;
}

void CDvrDevice::sendSubLinkHeader(CTcpSocket* socket, uint32_t id)
{
    unsigned char header[32] = {0xF1};
    header[2] = static_cast<unsigned char>((id + 1) >> 8);
    dvrproto::putLe32(header + 8, static_cast<uint32_t>(m_nSessionId));
    header[12] = static_cast<int>(id) == m_stDeviceInfo.nChannelCount ? 2 : 1;
    header[13] = static_cast<unsigned char>(id + 1);
    socket->WriteData(reinterpret_cast<char*>(header), sizeof header);
}

void CDvrDevice::sendSubChannelAck(CTcpSocket* socket, uint32_t connectId)
{
    unsigned char packet[288] = {dvrproto::kTextRequest};
    const int length = snprintf(reinterpret_cast<char*>(packet + 32), 256,
                                "TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network."
                                "ControlConnection.AckSubChannel\r\nSessionID:%d\r\nConnectionID:%d\r\n\r\n",
                                m_nSessionId.load(), static_cast<int>(connectId & 0xFFFFFF));
    dvrproto::putLe32(packet + 4, static_cast<uint32_t>(length));
    socket->WriteData(reinterpret_cast<char*>(packet), 32 + length);
}

bool CDvrDevice::makeLoginSubSockets()
{
    const int n = m_stDeviceInfo.nChannelCount;
    const bool previewOnly = m_nLoginType == 3 || m_nLoginType == 4 || m_nLogoutSupported == 1;
    for (int id = previewOnly ? n : 0; id <= n; ++id) {
        auto* socket = new (std::nothrow) CTcpSocket(m_stStartConnectBlock.lEngine);
        if (!socket) return false;
        if (socket->CreateRecvBuf(m_stStartConnectBlock.nRecvBufSize) < 0 || socket->CreateConn() < 0) {
            delete socket;
            return false;
        }
        socket->SetIPPort(m_stStartConnectBlock.szIp, m_stStartConnectBlock.nPort);
        socket->CloseSubConn();
        socket->m_nConnId = id;
        m_csSubSockets.Write();
        m_lstSubSockets.push_back(socket);
        m_csSubSockets.UnWrite();
    }
    m_csSubSockets.Read();
    m_pTaskSubSocket = m_lstSubSockets.empty() ? nullptr : m_lstSubSockets.front();
    m_csSubSockets.UnRead();
    m_nSubConnRetry = 0;
    return true;
}

// Steps 5 and 6: one sub-link connected and acknowledged per call.
int CDvrDevice::loginTaskSubLinks()
{
    int& step = m_stLoginTaskBlock.nState;
    const unsigned int wait = static_cast<unsigned int>(m_stStartConnectBlock.nLoginWait);
    m_csSubSockets.Read();
    auto next = [&]() {
        CTcpSocket* following = nullptr;
        for (auto it = m_lstSubSockets.begin(); it != m_lstSubSockets.end(); ++it)
            if (*it == m_pTaskSubSocket) {
                following = ++it == m_lstSubSockets.end() ? nullptr : *it;
                break;
            }
        m_pTaskSubSocket = following;
        m_nSubConnRetry = 0;
    };
    int result = -1;
    for (bool again = true; again;) {
        again = false;
        if (!m_pTaskSubSocket) {
            step = 7;
            result = 0; // go on with the queries in this call
            break;
        }
        if (step == 5) {
            if (m_pTaskSubSocket->ConnectSubConn(m_stStartConnectBlock.szIp, m_stStartConnectBlock.nPort) < 0 ||
                !m_pTaskSubSocket->GetIsOnline()) {
                const unsigned int now = GetTickCountEx();
                if (m_nSubConnRetry == 0 || now - m_stLoginTaskBlock.nStepTick >= kSubConnAttemptMs) {
                    ++m_nSubConnRetry;
                    m_stLoginTaskBlock.nStepTick = now;
                }
                if (m_nSubConnRetry >= kSubConnAttempts) result = failLogin(8);
                break;
            }
            m_pTaskSubSocket->SetIsReConn(0);
            m_pTaskSubSocket->SetCallBack(nullptr, nullptr, &OnOtherPacket, &OnReceivePacket, this);
            sendSubLinkHeader(m_pTaskSubSocket, static_cast<uint32_t>(m_pTaskSubSocket->m_nConnId));
            if (m_pMainSocket->ReplyByte(9) == 8) {
                m_stLoginTaskBlock.nStepTick = GetTickCountEx();
                step = 6;
            } else {
                next();
            }
            break;
        }
        // Step 6: the device answers sub-link headers.
        if (WaitForSingleObjectEx(m_pTaskSubSocket->m_hReplyEvent, 0) == 0) {
            ResetEventEx(m_pTaskSubSocket->m_hReplyEvent);
            next();
            step = 5;
            again = true;
        } else if (GetTickCountEx() - m_stLoginTaskBlock.nStepTick >= wait) {
            result = failLogin(8);
        }
    }
    m_csSubSockets.UnRead();
    return result;
}

void CDvrDevice::AdoptDescription(const afk_dvrdevice_info& info)
{
    m_csAlarmCounts.Write();
    const bool countsKnown = m_stDeviceInfo.bAlarmCountsKnown != 0;
    m_stDeviceInfo = info;
    m_stDeviceInfo.bAlarmCountsKnown = countsKnown ? 1 : 0;
    m_csAlarmCounts.UnWrite();
    m_csCaptureChannels.Write();
    if (m_vecCaptureChannels.empty() && m_stDeviceInfo.nChannelCount > 0)
        m_vecCaptureChannels.assign(static_cast<size_t>(m_stDeviceInfo.nChannelCount), nullptr);
    m_csCaptureChannels.UnWrite();
}

void CDvrDevice::takeLoginReply()
{
    // The reply the task judged: a later packet may have written the area since.
    unsigned char* reply = m_taskReply.bytes;
    afk_login_task_result& result = loginResult();
    afk_parse_logpacket_info info{};
    if (parse_login_respond(reply, m_taskReply.length, info.stuDevInfo, &info.nError,
                            &info.nProtocolVer, &info.nExtFlag, &info.nReplyByte1, &info.nReplyByte20, nullptr,
                            &info.authInfo, &info.byReplyByte23, nullptr)) {
        m_nSessionId = static_cast<int>(dvrproto::getLe32(reply + 16));
        AdoptDescription(info.stuDevInfo);
        device_set_info(1, &info.nProtocolVer);
        device_set_info(8, &info.nExtFlag);
        device_set_info(15, &info.nReplyByte1);
        device_set_info(29, &info.nReplyByte20);
        device_set_info(36, &info.authInfo);
        device_set_info(75, &info.byReplyByte23);
        int keepAlive[2] = {info.stuDevInfo.bDeviceKeepAlive, info.stuDevInfo.nKeepAliveSeconds};
        device_set_info(79, keepAlive);
    } else {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010015), "Failed to parse login response in login task.");
    }
    keepSubLinkAlive(m_pMainSocket);
    memcpy(result.devInfo, &m_stDeviceInfo, sizeof result.devInfo);
    result.nProtocolVersion = m_nProtocolVersion;
    result.nRecordCount = 0;
    result.byReplyByte23 = reply[23];
    m_pMainSocket->SetIsReConn(m_nStartConnectValue);
    ResetEventEx(m_pMainSocket->m_hReplyEvent);
}

int CDvrDevice::ExecuteLoginTask()
{
    int& step = m_stLoginTaskBlock.nState;
    unsigned int& tick = m_stLoginTaskBlock.nStepTick;
    const afk_connect_param_t& connect = m_stStartConnectBlock;
    const unsigned int wait = static_cast<unsigned int>(connect.nLoginWait);
    CTcpSocket* link = m_pMainSocket;
    afk_login_task_result& result = loginResult();
    // The answer the steps read, copied once its event is taken: the device
    // may send more (a duplicate, one not asked for) while they read it.
    const unsigned char* reply = m_taskReply.bytes;
    auto answered = [&] {
        if (WaitForSingleObjectEx(link->m_hReplyEvent, 0) != 0) return false;
        ResetEventEx(link->m_hReplyEvent);
        m_taskReply = link->CopyReply();
        return true;
    };
    for (;;) {
        if (step >= 2 && step <= 14 && !link->GetIsOnline()) {
            // What the peer sent before it hung up names the fault better than the loss.
            if ((step == 3 || step == 13) && link->LoginFaultNoted() == CTcpSocket::kLoginNotDevice)
                return failLogin(CLIENT_LOGIN_FAIL_NOT_A_DEVICE);
            return 0;
        }
        switch (step) {
        case 0:
            link->SetIPPort(connect.szIp, connect.nPort);
            link->CloseSubConn();
            tick = GetTickCountEx();
            step = 1;
            continue;
        case 1:
            if (link->ConnectSubConn(const_cast<char*>(connect.szIp), connect.nPort) >= 0 && link->GetIsOnline()) {
                step = 2;
                link->SetIsReConn(m_nStartConnectValue);
                link->SetIsDetectDisconn(1);
                link->SetCallBack(&OnDisconnect, &OnReConnect, &OnOtherPacket, &OnReceivePacket, this);
                link->SetTcpNoDelay(1);
                return -1;
            }
            // A refused connect ends the login as the synchronous one ends, at once.
            if (link->ConnectFailed()) return failLogin(CLIENT_LOGIN_FAIL_DISCONNECTED);
            if (GetTickCountEx() - tick >= connect.nConnTimeout) return failLogin(CLIENT_LOGIN_FAIL_DISCONNECTED);
            return -1;
        case 2:
            sendRelogin(kEncrypted);
            tick = GetTickCountEx();
            step = 3;
            return -1;
        case 3:
        case 13:
            if (!answered()) {
                // Bytes no device sends end the wait as a loss does.
                if (link->LoginFaultNoted() == CTcpSocket::kLoginNotDevice)
                    return failLogin(CLIENT_LOGIN_FAIL_NOT_A_DEVICE);
                return GetTickCountEx() - tick >= wait ? failLogin(3) : -1;
            }
            step = step == 3 ? 4 : 14;
            continue;
        case 4: {
            if (reply[8] == 0) {
                int one = 1;
                device_set_info(78, &one);
                step = 14;
                return -1;
            }
            const int e = reply[9];
            if (e == 10) {
                result.nOtherProtocolPort = static_cast<uint16_t>(reply[21] | reply[22] << 8);
                return -2;
            }
            int encrypted = 1;
            if (e == 14) {
                if (!sendRelogin(kDigest)) {
                    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010015), "Failed to parse login response in login task.");
                    return failLogin(-1);
                }
            } else if (DvrPlainLoginFallbackAllowed()) {
                sendRelogin(kPlain);
                encrypted = 0;
            } else {
                // The password does not travel in the clear unless allowed;
                // the caller still learns the logins left.
                result.byFailByte = reply[29];
                return failLogin(e + 1);
            }
            device_set_info(78, &encrypted);
            tick = GetTickCountEx();
            step = 13;
            return -1;
        }
        case 14:
            if (reply[8] != 0) {
                result.bSucceeded = 0;
                result.nError = reply[9] + 1;
                result.byFailByte = reply[29];
                if (result.nError == 11) {
                    result.nOtherProtocolPort = static_cast<uint16_t>(reply[21] | reply[22] << 8);
                    return -2;
                }
                return 1;
            }
            takeLoginReply();
            if (m_nProtocolVersion > 5 || m_nLoginType == 6) {
                step = 7;
                return -1;
            }
            if (!makeLoginSubSockets()) return failLogin(8);
            step = 5;
            continue;
        case 5:
        case 6: {
            const int sub = loginTaskSubLinks();
            if (sub != 0) return sub;
            continue;
        }
        case 7:
        case 9:
        case 11: {
            unsigned char query[32] = {dvrproto::kSystemInfo};
            query[8] = static_cast<unsigned char>(step == 7 ? 1 : step == 9 ? 7 : 2);
            link->WriteData(reinterpret_cast<char*>(query), sizeof query);
            tick = GetTickCountEx();
            ++step;
            return -1;
        }
        case 8:
        case 10:
        case 12: {
            const bool answer = answered();
            if (!answer && GetTickCountEx() - tick < kQueryWaitMs) return -1;
            // A refused query is over as an unanswered one is, at once.
            const bool got = answer && link->m_nDeviceAnswerStatus == 0;
            if (got && step == 8) {
                int value = reply[34];
                device_set_info(6, &value);
                value = reply[35];
                device_set_info(9, &value);
                SetDeviceInfo(1, reply[32]);
                SetDeviceInfo(2, reply[33]);
                result.devInfo[2] = reply[32];
                result.devInfo[3] = reply[33];
            }
            if (got && step == 10) {
                memset(result.szQuery7, 0, sizeof result.szQuery7);
                memcpy(result.szQuery7, reply + 36, strnlen(reinterpret_cast<const char*>(reply + 36), 47));
            }
            if (step == 12) {
                result.nRecordCount = got ? reply[28] : 0;
                result.bSucceeded = 1;
                return 1;
            }
            ++step;
            if (!answer) return -1; // the unanswered query is skipped at the next call
            continue;
        }
        default:
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010016), "Invalid task type:%d", step);
            return -1;
        }
    }
}
