// Account initialisation, network access and password reset of devices that
// are not logged in. The device's public key comes over the LAN without
// authentication, so it is taken only from the device named by the MAC, and
// passwords, codes and answers leave only encrypted and never reach the log.
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "DevInitExchange.h"
#include "ManagerLog.h"
#include "SearchReplies.h"
#include "SearchSockets.h"
#include "SizedCopy.h"
#include "Utils/AESEncryptDecrypt.h"
#include "manager/DevInit.h"
#include "manager/Manager.h"
#include "qxdvr/Net/UdpSocket.h"

namespace {

const uint16_t kAccountMulticastPort = 37810;

int multicastPort(CManager* manager)
{
    tagNET_DEVICE_SEARCH_PARAM param{};
    param.dwSize = sizeof param;
    manager->GetDeviceSearchParam(param);
    return param.wMulticastPort ? param.wMulticastPort : kAccountMulticastPort;
}

// A port from 37811 to 47810 for the exchange socket.
int randomLocalPort()
{
    static const bool seeded = (srand(static_cast<unsigned int>(time(nullptr))), true);
    (void)seeded;
    return rand() % 10000 + 37811;
}

int cbMulticast_RandomLocalPort(unsigned char* data, int length, void* user)
{
    return user ? devinit::OnExchangeDatagram(data, length, *static_cast<devinit::ExchangeWait*>(user)) : -1;
}

int cbSendInitAccountData_MU(unsigned char* data, int length, void* user)
{
    return user ? devinit::OnDockAccountDatagram(data, length, *static_cast<devinit::ExchangeWait*>(user)) : -1;
}

// Copies a caller's size-versioned input into a zeroed record of full size.
template <class Record>
bool copyIn(const Record* in, Record& local)
{
    memset(&local, 0, sizeof local);
    local.dwSize = sizeof local;
    return ParamConvert(&local, in, sizeof local);
}

// The common checks: null records and zero sizes refuse with CLIENT_ERR_INVALID_PARAM.
template <class In, class Out>
bool recordsPresent(const In* in, const Out* out, const char* inName, const char* outName)
{
    if (!in) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is null, %s = %p", inName, static_cast<const void*>(in));
        return false;
    }
    if (!out) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is null, %s = %p", outName, static_cast<const void*>(out));
        return false;
    }
    if (in->dwSize == 0 || out->dwSize == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), "dwSize error, %s->dwSize = %u, %s->dwSize = %u",
                inName, in->dwSize, outName, out->dwSize);
        return false;
    }
    return true;
}

// The caller's input copied and its texts terminated where they end.
template <class In, class Out, class... Texts>
bool takeInput(const In* in, const Out* out, In& local, const char* inName, const char* outName, Texts In::*... texts)
{
    if (!recordsPresent(in, out, inName, outName) || !copyIn(in, local)) return false;
    (((local.*texts)[sizeof(local.*texts) - 1] = '\0'), ...);
    return true;
}

bool filled(const char* text) { return text && *text; }

int badParam() { return static_cast<int>(CLIENT_ERR_INVALID_PARAM); }

DuzADE::Json::Value requestFor(const char* mac, const char* method)
{
    DuzADE::Json::Value request;
    request["mac"] = mac;
    request["method"] = method;
    request["params"]["uni"] = 1;
    return request;
}

} // namespace

int CDevInit::SendReqInfoByMulticast(devinit::MulticastInfo& info, devinit::ExchangeWait& wait, unsigned int waitMs,
                                     const char* localIp, bool dock)
{
    wait.info = &info;
    wait.result = -1;
    wait.closed = false;
    CreateEventEx(wait.event, 1, 0);
    unsigned int error = 0;
    const int port = multicastPort(m_pManager);
    const int localPort = randomLocalPort();
    CMulticastSocket* socket = devsearch::MakeSocket<CMulticastSocket>(
        m_pManager->GetEngine(), "Failed to new multicast socket", localIp, &error,
        [&](CMulticastSocket& made) {
            made.SetCallBack(dock ? &cbSendInitAccountData_MU : &cbMulticast_RandomLocalPort, nullptr, &wait);
            return made.ConnectHost(localIp, localPort, m_group.c_str(), port, 0);
        },
        [](CMulticastSocket& made) { made.SetCallBack(nullptr, nullptr, nullptr); });
    if (!socket) {
        CloseEventEx(wait.event);
        return static_cast<int>(error);
    }
    std::string datagram = devsearch::MakeQxipDatagram(info.json);
    int result = -1;
    if (!datagram.empty() && socket->WriteData(&datagram[0], static_cast<int>(datagram.size())) >= 0) {
        if (WaitForSingleObjectEx(wait.event, waitMs) != 0) {
            MGR_LOG(LOG_LEVEL_ERROR, 0, "SendReqInfoByMulticast time out");
            wait.lock.Lock();
            wait.result = static_cast<int>(CLIENT_ERR_TIMEOUT);
            wait.lock.UnLock();
        }
    }
    wait.lock.Lock();
    wait.closed = true;
    result = datagram.empty() ? badParam() : wait.result;
    wait.lock.UnLock();
    socket->SetCallBack(nullptr, nullptr, nullptr);
    socket->Disconnect();
    delete socket;
    CloseEventEx(wait.event);
    return result;
}

int CDevInit::GetEncryptInfoByMulticast(const char* mac, std::string& modulus, std::string& exponent,
                                        unsigned int& ability, unsigned int waitMs, const char* localIp)
{
    if (!mac) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is null, pszMac = %p", static_cast<const void*>(mac));
        return badParam();
    }
    auto key = std::make_unique<tagENCRYPT_INFO>();
    devinit::MulticastInfo info;
    info.json = DuzADE::Json::WriteFastText(requestFor(mac, "Security.getEncryptInfo"));
    snprintf(info.mac, sizeof info.mac, "%s", mac);
    info.encrypt = key.get();
    devinit::ExchangeWait wait;
    const int result = SendReqInfoByMulticast(info, wait, waitMs, localIp);
    if (result != 0) return result;
    CParseEncryptInfo parser;
    return parser.ParseEncryptInfo(*key, modulus, exponent, ability);
}

int CDevInit::SendEncrypted(const EncryptedRequest& request, unsigned int waitMs, const char* localIp)
{
    std::string modulus, exponent;
    unsigned int ability = 0;
    const int keyResult = GetEncryptInfoByMulticast(request.mac, modulus, exponent, ability, waitMs, localIp);
    if (keyResult != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, request.keyFailureLog, keyResult);
        return keyResult;
    }
    CAESEncryptDecrypt cipher;
    if (request.keyAbility) cipher.setEncryptAbility(ability);
    NET_ENCRYPT_INFO encrypted;
    if (cipher.EncryptData(request.content, modulus, exponent, encrypted) != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "EncryptData fail");
        return static_cast<int>(CLIENT_ERR_ENCRYPT_FAILED);
    }
    DuzADE::Json::Value json = requestFor(request.mac, request.method);
    if (request.withId) json["id"] = m_pManager->GetPacketSequence();
    json["params"]["salt"] = encrypted.salt;
    json["params"]["cipher"] = encrypted.cipher;
    json["params"]["content"] = encrypted.content;
    devinit::MulticastInfo info;
    info.json = DuzADE::Json::WriteFastText(json);
    snprintf(info.mac, sizeof info.mac, "%s", request.mac);
    devinit::ExchangeWait wait;
    return SendReqInfoByMulticast(info, wait, waitMs, localIp, request.dock);
}

int CDevInit::InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* in, tagNET_OUT_INIT_DEVICE_ACCOUNT* out,
                             unsigned int waitMs, const char* localIp)
{
    using In = tagNET_IN_INIT_DEVICE_ACCOUNT;
    In local;
    if (!takeInput(in, out, local, "pInitAccountIn", "pInitAccountOut", &In::szMac, &In::szUserName, &In::szPwd,
                   &In::szCellPhone, &In::szMail))
        return badParam();
    if (!filled(local.szMac) || !filled(local.szPwd)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pInitAccountIn->szMac = %s", local.szMac);
        return badParam();
    }
    DuzADE::Json::Value content;
    int netAccess = 0, mobileP2P = 0;
    devinit::GetNetAccessMobileP2P(local.byInitState, netAccess, mobileP2P);
    content["NetAccess"] = netAccess;
    content["MobileP2P"] = mobileP2P;
    content["name"] = local.szUserName;
    content["pwd"] = local.szPwd;
    if (local.byFindWays & 1)
        content["CellPhone"] = local.szCellPhone;
    else if (local.byFindWays & 2)
        content["Mail"] = local.szMail;
    return SendEncrypted({local.szMac, "DevInit.account", DuzADE::Json::WriteFastText(content), true, true, false,
                          "GetEncryptInfoByMulticast fail, ErrorCode is %d"},
                         waitMs, localIp);
}

int CDevInit::InitAccount(const tagNET_IN_INIT_ACCOUNT* in, tagNET_OUT_INIT_ACCOUNT* out, unsigned int waitMs,
                          const char* localIp)
{
    using In = tagNET_IN_INIT_ACCOUNT;
    In local;
    if (!takeInput(in, out, local, "pInitAccountIn", "pInitAccountOut", &In::szMac, &In::szUserName, &In::szPwd))
        return badParam();
    DuzADE::Json::Value content;
    content["name"] = local.szUserName;
    content["pwd"] = local.szPwd;
    if (local.nBelong == 1) content["belong"] = "SDK";
    if (local.nBelong == 2) content["belong"] = "Web";
    return SendEncrypted({local.szMac, "DevInit.dockAccount", DuzADE::Json::WriteFastText(content), true, false,
                          true, "GetEncryptInfoByMulticast fail, ErrorCode is %d"},
                         waitMs, localIp);
}

int CDevInit::SetNetAccess(const tagNET_IN_NETACCESS* in, tagNET_OUT_NETACCESS* out, unsigned int waitMs,
                           const char* localIp)
{
    using In = tagNET_IN_NETACCESS;
    In local;
    if (!takeInput(in, out, local, "pNetAccessIn", "pNetAccessOut", &In::szMac, &In::sz2DCode)) return badParam();
    if (!filled(local.szMac)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pNetAccessIn->szMac = %s", local.szMac);
        return badParam();
    }
    DuzADE::Json::Value content;
    content["Action"].append("NetAccess");
    if (filled(local.sz2DCode)) content["2DCode"] = local.sz2DCode;
    if (local.byNetAccessFlags & 0x0C) content["NetAccess"] = (local.byNetAccessFlags & 0x08) ? 1 : 0;
    return SendEncrypted({local.szMac, "DevInit.zoAction", DuzADE::Json::WriteFastText(content), false, true, false,
                          "GetEncryptInfoByMulticast fail"},
                         waitMs, localIp);
}

int CDevInit::CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* in, tagNET_OUT_CHECK_AUTHCODE* out,
                            unsigned int waitMs, const char* localIp)
{
    using In = tagNET_IN_CHECK_AUTHCODE;
    In local;
    if (!takeInput(in, out, local, "pCheckAuthCodeIn", "pCheckAuthCodeOut", &In::szMac, &In::szSecurity))
        return badParam();
    if (!filled(local.szMac) || !filled(local.szSecurity)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pCheckAuthCodeIn->szMac = %s", local.szMac);
        return badParam();
    }
    DuzADE::Json::Value content;
    content["authCode"] = local.szSecurity;
    return SendEncrypted({local.szMac, "PasswdFind.checkAuthCode", DuzADE::Json::WriteFastText(content), false,
                          true, false, "GetEncryptInfoByMulticast fail"},
                         waitMs, localIp);
}

int CDevInit::ResetPwd(const tagNET_IN_RESET_PWD* in, tagNET_OUT_RESET_PWD* out, unsigned int waitMs,
                       const char* localIp)
{
    using In = tagNET_IN_RESET_PWD;
    In local;
    if (!takeInput(in, out, local, "pResetPwdIn", "pResetPwdOut", &In::szMac, &In::szUserName, &In::szPwd,
                   &In::szSecurity))
        return badParam();
    if (!filled(local.szMac) || !filled(local.szPwd) || !filled(local.szSecurity)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pResetPwdIn->szMac = %s", local.szMac);
        return badParam();
    }
    DuzADE::Json::Value content;
    content["user"] = local.szUserName;
    content["pwd"] = local.szPwd;
    content["auth"] = local.szSecurity;
    return SendEncrypted({local.szMac, "PasswdFind.resetPassword", DuzADE::Json::WriteFastText(content), false,
                          true, false, "GetEncryptInfoByMulticast fail"},
                         waitMs, localIp);
}

int CDevInit::GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* in,
                                        tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* out, unsigned int waitMs,
                                        const char* localIp)
{
    using In = tagNET_IN_DESCRIPTION_FOR_RESET_PWD;
    In local;
    if (!takeInput(in, out, local, "pDesIn", "pDesOut", &In::szMac, &In::szUserName)) return badParam();
    if (!filled(local.szMac)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is null, pDesIn->szMac = %s", local.szMac);
        return badParam();
    }
    // The output's buffer members lie beyond its first 104 bytes.
    if (out->dwSize < sizeof *out || !out->pQrCode || out->nQrCodeLen <= 0) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pDesOut->pQrCode = %p, pDesOut->nQrCodeLen = %d",
                out->dwSize < sizeof *out ? nullptr : static_cast<void*>(out->pQrCode),
                out->dwSize < sizeof *out ? 0 : out->nQrCodeLen);
        return badParam();
    }
    std::unique_ptr<char[]> description(new (std::nothrow) char[static_cast<size_t>(out->nQrCodeLen)]);
    if (!description) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Failed to new QR code memory");
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    memset(description.get(), 0, static_cast<size_t>(out->nQrCodeLen));
    DuzADE::Json::Value request = requestFor(local.szMac, "PasswdFind.getDescript");
    request["params"]["name"] = local.szUserName;
    devinit::MulticastInfo info;
    info.json = DuzADE::Json::WriteFastText(request);
    snprintf(info.mac, sizeof info.mac, "%s", local.szMac);
    info.description = description.get();
    info.descriptionSize = out->nQrCodeLen;
    devinit::ExchangeWait wait;
    const int result = SendReqInfoByMulticast(info, wait, waitMs, localIp);
    if (result == 0) {
        out->nQrCodeRetLen = info.descriptionLength;
        const size_t n = strnlen(description.get(), static_cast<size_t>(out->nQrCodeLen) - 1);
        memcpy(out->pQrCode, description.get(), n);
        out->pQrCode[n] = '\0';
        snprintf(out->szMail, sizeof out->szMail, "%s", info.mail);
        snprintf(out->szCellPhone, sizeof out->szCellPhone, "%s", info.cellPhone);
    }
    return result;
}

int CDevInit::GetPwdSpecification(const tagNET_IN_PWD_SPECI* in, tagNET_OUT_PWD_SPECI* out, unsigned int waitMs,
                                  const char* localIp)
{
    using In = tagNET_IN_PWD_SPECI;
    In local;
    if (!takeInput(in, out, local, "pPwdSpeciIn", "pPwdSpeciOut", &In::szMac)) return badParam();
    if (!filled(local.szMac)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is illegal, pPwdSpeciIn->szMac = %s", local.szMac);
        return badParam();
    }
    tagNET_OUT_PWD_SPECI rules{};
    rules.dwSize = sizeof rules;
    devinit::MulticastInfo info;
    info.json = DuzADE::Json::WriteFastText(requestFor(local.szMac, "userManager.getCaps"));
    snprintf(info.mac, sizeof info.mac, "%s", local.szMac);
    info.speci = &rules;
    devinit::ExchangeWait wait;
    const int result = SendReqInfoByMulticast(info, wait, waitMs, localIp);
    ParamConvert(out, &rules, sizeof rules);
    return result;
}
