// Registration of a push receiver on the device: the caller's structure,
// copied as far as its version reaches, becomes the "MobilePushNotification"
// (or, per registration and application, "MobilePushNotificationCfg")
// table. The table carries the receiver's password, certificate and key: it
// is never logged, and every buffer that held it is cleared before release.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "rpc/VersionedCopy.h"
#include "Wipe.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "qxdvr/dvrinterface.h"

namespace {

using Notify = tagNET_MOBILE_PUSH_NOTIFY;
using Settings = tagNET_MOBILE_PUSH_NOTIFY_CFG;

const VersionedMember kNotifyMembers[] = {
    VERSIONED_MEMBER(Notify, szRegisterID, true),      VERSIONED_MEMBER(Notify, emServerType, false),
    VERSIONED_MEMBER(Notify, nPeriodOfValidity, false), VERSIONED_MEMBER(Notify, szAuthServerAddr, true),
    VERSIONED_MEMBER(Notify, nAuthServerPort, false),  VERSIONED_MEMBER(Notify, szPushServerAddr, true),
    VERSIONED_MEMBER(Notify, nPushServerPort, false),  VERSIONED_MEMBER(Notify, stuPushServerMain, false),
    VERSIONED_MEMBER(Notify, stuPushRedirectServer, false), VERSIONED_MEMBER(Notify, szDevName, true),
    VERSIONED_MEMBER(Notify, szDevID, true),           VERSIONED_MEMBER(Notify, szUser, true),
    VERSIONED_MEMBER(Notify, szPassword, true),        VERSIONED_MEMBER(Notify, szCertificate, true),
    VERSIONED_MEMBER(Notify, szSecretKey, true),       VERSIONED_MEMBER(Notify, nSubscribeNum, false),
    VERSIONED_MEMBER(Notify, nReserved, false),        VERSIONED_MEMBER(Notify, pstuSubscribes, false),
};

const VersionedMember kSettingsMembers[] = {
    VERSIONED_MEMBER(Settings, szRegisterID, true),      VERSIONED_MEMBER(Settings, szAppID, true),
    VERSIONED_MEMBER(Settings, emServerType, false),     VERSIONED_MEMBER(Settings, emPushGatewayType, false),
    VERSIONED_MEMBER(Settings, nPeriodOfValidity, false), VERSIONED_MEMBER(Settings, szAuthServerAddr, true),
    VERSIONED_MEMBER(Settings, nAuthServerPort, false),  VERSIONED_MEMBER(Settings, szPushServerAddr, true),
    VERSIONED_MEMBER(Settings, nPushServerPort, false),  VERSIONED_MEMBER(Settings, szDevName, true),
    VERSIONED_MEMBER(Settings, szDevID, true),           VERSIONED_MEMBER(Settings, szUser, true),
    VERSIONED_MEMBER(Settings, szPassword, true),        VERSIONED_MEMBER(Settings, szCertificate, true),
    VERSIONED_MEMBER(Settings, szSecretKey, true),       VERSIONED_MEMBER(Settings, nSubscribeNum, false),
    VERSIONED_MEMBER(Settings, nReserved, false),        VERSIONED_MEMBER(Settings, pstuSubscribes, false),
    VERSIONED_MEMBER(Settings, stuPushServerMain, false), VERSIONED_MEMBER(Settings, stuPushRedirectServer, false),
};

const VersionedMember kNotifyDelMembers[] = {VERSIONED_MEMBER(tagNET_MOBILE_PUSH_NOTIFY_DEL, szRegisterID, true)};
const VersionedMember kSettingsDelMembers[] = {VERSIONED_MEMBER(tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL, szRegisterID, true),
                                               VERSIONED_MEMBER(tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL, szAppID, true)};

void copyIn(const Notify& from, Notify& to) { copyVersioned(&from, &to, kNotifyMembers); }
void copyIn(const Settings& from, Settings& to) { copyVersioned(&from, &to, kSettingsMembers); }

const char* wordOf(int value, const char* const* words, int count, int first)
{
    return value >= first && value < first + count ? words[value - first] : "";
}

const char* serverType(int value)
{
    static const char* const kWords[] = {"Apple", "Android", "VELKOR_CLOUD"};
    return wordOf(value, kWords, 3, 1);
}

const char* gatewayType(int value)
{
    static const char* const kWords[] = {"ApplePush", "AndroidVelkorPush", "AndroidJPush", "AndroidGCM"};
    return wordOf(value, kWords, 4, 1);
}

const char* subCode(int value)
{
    static const char* const kWords[] = {"Loss", "Cover", "Frozen", "Light", "Dark", "SceneChange"};
    return wordOf(value, kWords, 6, 0);
}

void setText(DuzADE::Json::Value& value, const char* text) { SetJsonString(value, text, true); }

// A fixed text field of the caller's item, terminated within its capacity.
template <size_t N>
void setField(DuzADE::Json::Value& value, const char (&field)[N])
{
    char text[N];
    memcpy(text, field, N);
    text[N - 1] = '\0';
    setText(value, text);
}

void setServer(DuzADE::Json::Value& value, const tagNET_PUSH_SERVER& server)
{
    setField(value["Address"], server.szAddress);
    value["Port"] = server.nPort;
}

// The four tables differ: the subscribe forms write "SubCode" only for a sub
// code that is set and accept a missing array when there is nothing to
// subscribe; the plain subscribe form leaves out the redirect server; the
// settings forms add the registration, application, gateway and each
// item's sound and unanswered-call number.
template <class Cfg>
bool packPush(const Cfg& cfg, bool subscribe, DuzADE::Json::Value& table)
{
    constexpr bool settings = std::is_same<Cfg, Settings>::value;
    if ((!subscribe || cfg.nSubscribeNum > 0) && !cfg.pstuSubscribes) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Parameters pstuSubscribes invalid");
        return false;
    }
    if constexpr (settings) {
        setText(table["RegisterID"], cfg.szRegisterID);
        setText(table["AppID"], cfg.szAppID);
        setText(table["PushGatewayType"], gatewayType(cfg.emPushGatewayType));
    }
    setText(table["ServerType"], serverType(cfg.emServerType));
    table["PeriodOfValidity"] = cfg.nPeriodOfValidity;
    setText(table["AuthServerAddr"], cfg.szAuthServerAddr);
    table["AuthServerPort"] = cfg.nAuthServerPort;
    setText(table["PushServerAddr"], cfg.szPushServerAddr);
    table["PushServerPort"] = cfg.nPushServerPort;
    setServer(table["PushServerMain"], cfg.stuPushServerMain);
    if (settings || !subscribe) setServer(table["PushRedirectServer"], cfg.stuPushRedirectServer);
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
        if (!subscribe || item.emSubCode != -1) setText(entry["SubCode"], subCode(item.emSubCode));
        const int count = item.nIndexCount > 256 ? 256 : item.nIndexCount;
        for (int k = 0; k < count; ++k) entry["Indexs"].append(item.nIndexs[k]);
        if (settings) {
            setField(entry["Sound"], item.szSound);
            setField(entry["CallNoAnswered"]["Number"], item.szCallNoAnswered);
        }
        table["Subscribes"].append(entry);
    }
    return true;
}

// The entry's own name: the registration, and for the settings form "+"
// and the application.
std::string memberName(const Notify& cfg) { return cfg.szRegisterID; }
std::string memberName(const Settings& cfg) { return std::string(cfg.szRegisterID) + "+" + cfg.szAppID; }

template <class Cfg>
struct PushNames;
template <>
struct PushNames<Notify> {
    static constexpr const char* config = "MobilePushNotification";
    static constexpr const char* record = "NET_MOBILE_PUSH_NOTIFY";
    static constexpr const char* notifyPacket = "MobilePushNotifyPacket";
    static constexpr const char* subscribePacket = "MobilePushNotifyPacket";
};
template <>
struct PushNames<Settings> {
    static constexpr const char* config = "MobilePushNotificationCfg";
    static constexpr const char* record = "NET_MOBILE_PUSH_NOTIFY_CFG";
    static constexpr const char* notifyPacket = "MobilePushNotifyCfgPacket";
    static constexpr const char* subscribePacket = "MobileSubscribeCfgPacket";
};

} // namespace

int CDevNewConfig::SetMobileSubscribe(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error, int* restart,
                                      int waitTime)
{
    if (!login) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "lLoginID is null");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    return WritePush(login, cfg, true, error, restart, waitTime);
}

int CDevNewConfig::SetMobilePushNotification(long login, const tagNET_MOBILE_PUSH_NOTIFY* cfg, int* error,
                                             int* restart, int waitTime)
{
    return WritePush(login, cfg, false, error, restart, waitTime);
}

int CDevNewConfig::SetMobileSubscribeCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG* cfg, int* error,
                                         int* restart, int waitTime)
{
    return WritePush(login, cfg, true, error, restart, waitTime);
}

int CDevNewConfig::SetMobilePushNotificationCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG* cfg, int* error,
                                                int* restart, int waitTime)
{
    return WritePush(login, cfg, false, error, restart, waitTime);
}

template <class Cfg>
int CDevNewConfig::WritePush(long login, const Cfg* cfg, bool subscribe, int* error, int* restart, int waitTime)
{
    if (!cfg || cfg->dwSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pstuCfg is null or dwSize is zero");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    waitTime = DevInfoWait(login, waitTime);
    std::unique_ptr<Cfg> own(new (std::nothrow) Cfg());
    if (!own) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "new %s failed", PushNames<Cfg>::record);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    own->dwSize = sizeof *own;
    copyIn(*cfg, *own);
    // The subscribe form is one member of the configuration, named by the
    // entry; the notify form is a configuration of its own, named after it.
    const std::string member = memberName(*own);
    DuzADE::Json::Value root;
    const bool packed = packPush(*own, subscribe, subscribe ? root[member] : root);
    std::string name = subscribe ? std::string(PushNames<Cfg>::config)
                                 : std::string(PushNames<Cfg>::config) + "." + member;
    wipe(own.get(), sizeof *own);
    if (!packed) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "%s failed",
                 subscribe ? PushNames<Cfg>::subscribePacket : PushNames<Cfg>::notifyPacket);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::string text = DuzADE::Json::WriteFastText(root);
    root = DuzADE::Json::Value();
    const int result = SetDevConfig(login, &name[0], -1, &text[0], static_cast<unsigned int>(text.size() + 1), error,
                                    restart, waitTime);
    wipe(text);
    return result;
}

int CDevNewConfig::DeletePush(long login, std::string name, tagNET_OUT_DELETECFG* out, int waitTime)
{
    tagNET_IN_DELETECFG request{sizeof request, &name[0]};
    return DeleteDevConfig(login, &request, out, waitTime);
}

int CDevNewConfig::DelMobilePushNotify(long login, const tagNET_MOBILE_PUSH_NOTIFY_DEL* in, tagNET_OUT_DELETECFG* out,
                                       int waitTime)
{
    if (!in || in->dwSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pInParam is null or dwSize is zero");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_MOBILE_PUSH_NOTIFY_DEL own{};
    own.dwSize = sizeof own;
    copyVersioned(in, &own, kNotifyDelMembers);
    return DeletePush(login, std::string("MobilePushNotification.") + own.szRegisterID, out, waitTime);
}

int CDevNewConfig::DelMobilePushNotifyCfg(long login, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* in,
                                          tagNET_OUT_DELETECFG* out, int waitTime)
{
    if (!in || in->dwSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pInParam is null or dwSize is zero");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL own{};
    own.dwSize = sizeof own;
    copyVersioned(in, &own, kSettingsDelMembers);
    return DeletePush(login, std::string("MobilePushNotificationCfg.") + own.szRegisterID + "+" + own.szAppID, out,
                      waitTime);
}
