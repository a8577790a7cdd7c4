// Registration of a push receiver on the device: the caller's structure,
// copied as far as its version reaches, becomes the "MobilePushNotification"
// table. The table carries the receiver's password, certificate and key: it
// is never logged, and every buffer that held it is cleared before release.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "Wipe.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/ConfigMembers.h"
#include "newconfig/MobilePush.h"
#include "qxdvr/dvrinterface.h"

namespace {

struct Member {
    size_t offset;
    size_t size;
    bool text;
};

#define PUSH_MEMBER(m, t) {offsetof(tagNET_MOBILE_PUSH_NOTIFY, m), sizeof(tagNET_MOBILE_PUSH_NOTIFY::m), t}
const Member kNotifyMembers[] = {
    PUSH_MEMBER(szRegisterID, true),    PUSH_MEMBER(emServerType, false),    PUSH_MEMBER(nPeriodOfValidity, false),
    PUSH_MEMBER(szAuthServerAddr, true), PUSH_MEMBER(nAuthServerPort, false), PUSH_MEMBER(szPushServerAddr, true),
    PUSH_MEMBER(nPushServerPort, false), PUSH_MEMBER(stuPushServerMain, false), PUSH_MEMBER(stuPushRedirectServer, false),
    PUSH_MEMBER(szDevName, true),       PUSH_MEMBER(szDevID, true),          PUSH_MEMBER(szUser, true),
    PUSH_MEMBER(szPassword, true),      PUSH_MEMBER(szCertificate, true),    PUSH_MEMBER(szSecretKey, true),
    PUSH_MEMBER(nSubscribeNum, false),  PUSH_MEMBER(nReserved, false),       PUSH_MEMBER(pstuSubscribes, false),
};
#undef PUSH_MEMBER

// Member by member, as far as both sizes reach; texts stay terminated.
void copyVersioned(const tagNET_MOBILE_PUSH_NOTIFY& from, tagNET_MOBILE_PUSH_NOTIFY& to)
{
    if (from.dwSize == 0 || to.dwSize == 0) return;
    const auto* src = reinterpret_cast<const char*>(&from);
    auto* dst = reinterpret_cast<char*>(&to);
    for (const Member& m : kNotifyMembers) {
        const size_t end = m.offset + m.size;
        if (from.dwSize < end) return;
        if (to.dwSize < end) continue;
        if (m.text) {
            const size_t length = strnlen(src + m.offset, m.size - 1);
            memcpy(dst + m.offset, src + m.offset, length);
            dst[m.offset + length] = '\0';
        } else {
            memcpy(dst + m.offset, src + m.offset, m.size);
        }
    }
}

const char* wordOf(int value, const char* const* words, int count, int first)
{
    return value >= first && value < first + count ? words[value - first] : "";
}

const char* serverType(int value)
{
    static const char* const kWords[] = {"Apple", "Android", "VELKOR_CLOUD"};
    return wordOf(value, kWords, 3, 1);
}

const char* subCode(int value)
{
    static const char* const kWords[] = {"Loss", "Cover", "Frozen", "Light", "Dark", "SceneChange"};
    return wordOf(value, kWords, 6, 0);
}

void setText(DuzADE::Json::Value& value, const char* text) { SetJsonString(value, text, true); }

void setServer(DuzADE::Json::Value& value, const tagNET_PUSH_SERVER& server)
{
    char address[sizeof server.szAddress];
    memcpy(address, server.szAddress, sizeof address);
    address[sizeof address - 1] = '\0';
    setText(value["Address"], address);
    value["Port"] = server.nPort;
}

// The two forms differ: the subscribe form writes "SubCode" only for a sub
// code that is set, leaves out the redirect server and accepts a missing
// array when there is nothing to subscribe.
enum class PushForm { Notify, Subscribe };

bool packPush(const tagNET_MOBILE_PUSH_NOTIFY& cfg, PushForm form, DuzADE::Json::Value& table)
{
    const bool notify = form == PushForm::Notify;
    if ((notify || cfg.nSubscribeNum > 0) && !cfg.pstuSubscribes) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Parameters pstuSubscribes invalid");
        return false;
    }
    setText(table["ServerType"], serverType(cfg.emServerType));
    table["PeriodOfValidity"] = cfg.nPeriodOfValidity;
    setText(table["AuthServerAddr"], cfg.szAuthServerAddr);
    table["AuthServerPort"] = cfg.nAuthServerPort;
    setText(table["PushServerAddr"], cfg.szPushServerAddr);
    table["PushServerPort"] = cfg.nPushServerPort;
    setServer(table["PushServerMain"], cfg.stuPushServerMain);
    if (notify) setServer(table["PushRedirectServer"], cfg.stuPushRedirectServer);
    setText(table["DevName"], cfg.szDevName);
    setText(table["DevID"], cfg.szDevID);
    setText(table["User"], cfg.szUser);
    setText(table["Password"], cfg.szPassword);
    setText(table["Certificate"], cfg.szCertificate);
    setText(table["SecretKey"], cfg.szSecretKey);
    for (int i = 0; i < cfg.nSubscribeNum; ++i) {
        const tagNET_PUSH_SUBSCRIBE_ITEM& item = cfg.pstuSubscribes[i];
        DuzADE::Json::Value entry;
        char code[64] = {};
        CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(item.nCode, code, sizeof code);
        setText(entry["Code"], code);
        if (notify || item.emSubCode != -1) setText(entry["SubCode"], subCode(item.emSubCode));
        const int count = item.nIndexCount > 256 ? 256 : item.nIndexCount;
        for (int k = 0; k < count; ++k) entry["Indexs"].append(item.nIndexs[k]);
        table["Subscribes"].append(entry);
    }
    return true;
}

} // namespace

int CDevNewConfig::SetMobileSubscribe(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error, int* restart,
                                      int waitTime)
{
    if (!login) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "lLoginID is null");
        return static_cast<int>(0x80000004);
    }
    return WritePush(login, cfg, true, error, restart, waitTime);
}

int CDevNewConfig::SetMobilePushNotification(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error,
                                             int* restart, int waitTime)
{
    return WritePush(login, cfg, false, error, restart, waitTime);
}

int CDevNewConfig::WritePush(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, bool subscribe, int* error,
                             int* restart, int waitTime)
{
    if (!cfg || cfg->dwSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pstuCfg is null or dwSize is zero");
        return ncfg::kBadParam;
    }
    if (waitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(login), &net);
        waitTime = net.nGetDevInfoTime;
    }
    std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY> own(new (std::nothrow) tagNET_MOBILE_PUSH_NOTIFY());
    if (!own) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "new NET_MOBILE_PUSH_NOTIFY failed");
        return ncfg::kNoMemory;
    }
    own->dwSize = sizeof *own;
    copyVersioned(*cfg, *own);
    // The subscribe form is one member of "MobilePushNotification" named by
    // the registration identifier; the notify form is a configuration of
    // its own, named after it.
    DuzADE::Json::Value root;
    const bool packed = subscribe ? packPush(*own, PushForm::Subscribe, root[own->szRegisterID])
                                  : packPush(*own, PushForm::Notify, root);
    std::string name = subscribe ? std::string("MobilePushNotification")
                                 : std::string("MobilePushNotification.") + own->szRegisterID;
    wipe(own.get(), sizeof *own);
    if (!packed) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "MobilePushNotifyPacket failed");
        return ncfg::kBadParam;
    }
    std::string text = DuzADE::Json::WriteFastText(root);
    root = DuzADE::Json::Value();
    const int result = SetDevConfig(login, &name[0], -1, &text[0], static_cast<unsigned int>(text.size() + 1), error,
                                    restart, waitTime);
    wipe(text);
    return result;
}

int CDevNewConfig::DelMobilePushNotify(long login, const tagNET_MOBILE_PUSH_NOTIFY_DEL* in, tagNET_OUT_DELETECFG* out,
                                       int waitTime)
{
    if (!in || in->dwSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pInParam is null or dwSize is zero");
        return ncfg::kBadParam;
    }
    tagNET_MOBILE_PUSH_NOTIFY_DEL own{};
    own.dwSize = sizeof own;
    if (in->dwSize >= sizeof own) {
        memcpy(own.szRegisterID, in->szRegisterID, sizeof own.szRegisterID - 1);
    }
    std::string name = std::string("MobilePushNotification.") + own.szRegisterID;
    tagNET_IN_DELETECFG request{sizeof request, &name[0]};
    return DeleteDevConfig(login, &request, out, waitTime);
}
