// The two login exchanges over a connected main link, run on the caller's
// thread; each reply reaches it through the link's reply event.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "Utils/PasswordUtils.h"
#include "qxdvr/Des.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrlogin.h"
#include "LoginCredentials.h"
#include "devicesdk/LoginSdk.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kInvalidParam = static_cast<int>(0x90000001);
const int kLoginFailed = static_cast<int>(0x90010002);
const int kMaxCredential = 63;
const int kProcedureBuffer = 512;

std::mutex g_settingsLock;
// Ten characters, so that the cipher runs in its two-key form.
std::string g_loginKey = "QxLoginKey";
std::atomic<bool> g_plainFallback{false};

std::string loginKey()
{
    std::lock_guard<std::mutex> lock(g_settingsLock);
    return g_loginKey;
}

struct Exchange {
    CTcpSocket* link;
    int waitMs;
    unsigned char packet[kProcedureBuffer];
    CTcpSocket::ReplyCopy reply{};

    Exchange(CTcpSocket* socket, int wait) : link(socket), waitMs(wait), packet{} { link->BeginLoginWait(); }
    ~Exchange()
    {
        link->EndLoginWait();
        std::memset(packet, 0, sizeof packet);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // The failure number of a fault the link noted, 0 for none.
    int fault() const
    {
        switch (link->LoginFaultNoted()) {
        case CTcpSocket::kLoginLinkEnded: return CLIENT_LOGIN_FAIL_DISCONNECTED;
        case CTcpSocket::kLoginNotDevice: return CLIENT_LOGIN_FAIL_NOT_A_DEVICE;
        default: return 0;
        }
    }

    // Sends the packet built last and waits for the reply: 0 when one came,
    // else the login's failure number. A link that ends, or answers what no
    // device sends, ends the wait at once; a reply that came first counts.
    int run(bool pause, unsigned int extLen)
    {
        if (pause) usleep(50000);
        const unsigned int replies = link->LoginReplies();
        const int sent = link->WriteData(reinterpret_cast<char*>(packet), 32 + static_cast<int>(extLen));
        if (sent < 0) DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "WriteData failed:%d", sent);
        int failure = fault();
        const int waited =
            failure ? 0 : WaitForSingleObjectEx(link->m_hReplyEvent, static_cast<unsigned int>(waitMs));
        ResetEventEx(link->m_hReplyEvent);
        if (link->LoginReplies() != replies) return 0;
        if (!failure) failure = fault();
        if (failure) {
            DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "%s before the login reply, ip:%s",
                    failure == CLIENT_LOGIN_FAIL_DISCONNECTED ? "Connection ended" : "Not a device's answer",
                    link->peerIp());
            return failure;
        }
        if (waited != 0) {
            DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Wait for result err:%d", waited);
            return CLIENT_LOGIN_FAIL_NO_REPLY;
        }
        return 0;
    }

    // Reads the reply last waited for from a copy, kept in `reply` for the
    // bytes read after it: the device may send more while they are read.
    int parse(afk_parse_logpacket_info* info, bool challenge)
    {
        reply = link->CopyReply();
        return parse_login_respond(reply.bytes, reply.length, info->stuDevInfo, &info->nError,
                                   &info->nProtocolVer, &info->nExtFlag, &info->nReplyByte1, &info->nReplyByte20,
                                   &info->nThirdPort, &info->authInfo, &info->byReplyByte23,
                                   challenge ? &info->cloudParam : nullptr);
    }

    // The final reply of an exchange: 1 accepted, else 0 with the error number.
    int finish(afk_parse_logpacket_info* info, int* error)
    {
        if (parse(info, false)) return 1;
        *error = info->nError + 1;
        DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Parse login response err:%d", info->nError);
        return 0;
    }
};

// Checks the arguments and starts the result record: the random value is now.
bool startLogin(CTcpSocket* socket, afk_parse_logpacket_info* info, const char* user, const char* password,
                int* error)
{
    if (!socket || !info || !user || !password || !error) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidParam, "Invalid param, param1:%p, param2:%p", static_cast<void*>(socket),
                static_cast<void*>(info));
        return false;
    }
    info->nRandom = static_cast<int>(static_cast<uint32_t>(std::time(nullptr)));
    info->bEncrypted = 0;
    return true;
}

} // namespace

int hideCredential(const char* text, char (&out)[9])
{
    char plain[kMaxCredential + 1] = {};
    std::strncpy(plain, text, kMaxCredential);
    const int length = static_cast<int>(std::strlen(plain));
    char cipher[kMaxCredential + 9] = {};
    const std::string key = loginKey();
    if (length > 0) DesEncrypt(cipher, plain, length, key.data(), static_cast<int>(key.size()), nullptr);
    std::memcpy(out, cipher, 8);
    out[8] = '\0';
    std::memset(plain, 0, sizeof plain);
    return length > 0 ? 8 : 0;
}

std::string digestOf(const std::string& text, bool lowerCase)
{
    char hex[33] = {};
    if (lowerCase)
        md5_hexstr_Low(text.data(), text.size(), hex);
    else
        md5_hexstr(text.data(), text.size(), hex);
    return hex;
}


void SetDvrLoginKey(const char* key)
{
    if (!key || !*key) return;
    std::lock_guard<std::mutex> lock(g_settingsLock);
    g_loginKey = key;
}

void SetDvrPlainLoginFallback(bool allowed)
{
    g_plainFallback = allowed;
}

int sendlogpacket(CTcpSocket* socket, int, const char* user, const char* password, int mode, void* extra, int* error,
                  int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info)
{
    if (mode == CLIENT_LOGIN_TYPE_CLOUD || mode == CLIENT_LOGIN_TYPE_CLOUD_FORM)
        return sendlogpacket_cloud(socket, user, password, mode, extra, error, waitMs, byte29, byte24, info);
    return sendlogpacket_DesEncrypt(socket, user, password, mode, extra, error, waitMs, byte29, byte24, info);
}

int sendlogpacket_DesEncrypt(CTcpSocket* socket, const char* user, const char* password, int mode, void* extra,
                             int* error, int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info)
{
    if (!startLogin(socket, info, user, password, error)) return 0;
    Exchange exchange(socket, waitMs);
    unsigned int extLen = 0;
    {
        char hiddenUser[9];
        char hiddenPassword[9];
        // Cipher bytes may be 0: the lengths are given, not measured.
        const int userLength = hideCredential(user, hiddenUser);
        const int passwordLength = hideCredential(password, hiddenPassword);
        build_login_packet(exchange.packet, hiddenUser, hiddenPassword, mode, extra, &extLen, info->nRandom, byte29,
                           byte24, 0, 1, userLength, passwordLength);
    }
    if (const int failure = exchange.run(true, extLen)) {
        *error = failure;
        return 0;
    }
    exchange.parse(info, true);
    const unsigned char refused = exchange.reply.bytes[8];

    if (info->nError == 14) {
        // The device asks for a digest under its realm and random.
        const std::string name = user;
        const std::string ha1 = digestOf(name + ":" + info->cloudParam.szRealm + ":" + password, false);
        const std::string response = digestOf(name + ":" + info->cloudParam.szRandom + ":" + ha1, false);
        signed char shortDigest[9] = {};
        char plain[kMaxCredential + 1] = {};
        std::strncpy(plain, password, kMaxCredential);
        QX_Superencipherment(shortDigest, reinterpret_cast<unsigned char*>(plain));
        std::memset(plain, 0, sizeof plain);
        const std::string second = digestOf(
            name + ":" + info->cloudParam.szRandom + ":" + std::string(reinterpret_cast<char*>(shortDigest), 8), false);
        const std::string answer = response + second;
        info->bEncrypted = 1;
        build_login_packet(exchange.packet, user, answer.c_str(), mode, extra, &extLen, info->nRandom, 0, byte24, 0,
                           8, -1, -1);
        if (const int failure = exchange.run(false, extLen)) {
            *error = failure;
            return 0;
        }
        return exchange.finish(info, error);
    }
    if ((info->nError == 0 || info->nError == 1) && refused != 0) {
        // The reply was read for a challenge, which skips the logins left.
        if (info->nError == 0) info->stuDevInfo.nLoginFailByte = exchange.reply.bytes[29];
        if (!g_plainFallback) {
            *error = info->nError + 1;
            DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Parse login response err:%d", info->nError);
            return 0;
        }
        build_login_packet(exchange.packet, user, password, mode, extra, &extLen, info->nRandom, byte29, byte24, 0,
                           0, -1, -1);
        if (const int failure = exchange.run(true, extLen)) {
            *error = failure;
            return 0;
        }
        const int accepted = exchange.finish(info, error);
        if (accepted) info->bEncrypted = 0;
        return accepted;
    }
    if (info->nError == 10 && refused != 0) {
        info->nThirdPort = exchange.reply.bytes[21] | exchange.reply.bytes[22] << 8;
        *error = CLIENT_LOGIN_FAIL_THIRD_PROTOCOL;
        DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Third protocol login only");
        return 0;
    }
    if (refused == 0) {
        info->bEncrypted = 1;
        return 1;
    }
    *error = info->nError + 1;
    DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Parse login response err:%d", info->nError);
    return 0;
}

int sendlogpacket_cloud(CTcpSocket* socket, const char* user, const char* password, int mode, void* extra,
                        int* error, int waitMs, unsigned char byte29, int byte24, afk_parse_logpacket_info* info)
{
    if (!startLogin(socket, info, user, password, error)) return 0;
    Exchange exchange(socket, waitMs);
    unsigned int extLen = 0;
    build_login_packet(exchange.packet, user, "", mode, extra, &extLen, info->nRandom, byte29, byte24, 0, 1, -1, -1);
    if (const int failure = exchange.run(true, extLen)) {
        *error = failure;
        return 0;
    }
    exchange.parse(info, true);
    if (info->nError != 13) {
        *error = CLIENT_LOGIN_FAIL_NO_CHALLENGE;
        DVR_LOG(LOG_LEVEL_ERROR, kLoginFailed, "Parse login response err:%d", info->nError);
        return 0;
    }
    const std::string name = user;
    const std::string ha1 = digestOf(name + ":" + info->cloudParam.szRealm + ":" + password, true);
    const std::string response = digestOf(name + ":" + info->cloudParam.szRandom + ":" + ha1, true);
    build_login_packet(exchange.packet, user, response.c_str(), mode, extra, &extLen, info->nRandom, 0, byte24, 0, 1,
                       -1, -1);
    if (const int failure = exchange.run(true, extLen)) {
        *error = failure;
        return 0;
    }
    return exchange.finish(info, error);
}

bool DvrPlainLoginFallbackAllowed()
{
    return g_plainFallback.load();
}
