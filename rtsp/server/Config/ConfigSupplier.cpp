#include "StreamApp/ConfigSupplier.h"

#include "StreamApp/ConfigTables.h"
#include "StreamApp/InterDefs.h"

#include "Infra/Error.h"
#include "Manager/DeviceComponent.h"
#include "Manager/IConfigManager.h"
#include "Manager/IMagicBox.h"
#include "Media/IDevEncoders.h"
#include "Media/ILogicDeviceManager.h"
#include "Media/MediaComponents.h"

#include "../Rtsp/Server/ServerLog.h"

#include "CheckedJson.h"

#include <json/json.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netdb.h>

#define RUVLOG_PATH "Config/ConfigSupplier"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using CheckedJson::BoolOr;
using CheckedJson::IntOr;
using CheckedJson::Member;
using CheckedJson::TextOr;
using CheckedJson::TextPtr;
using CheckedJson::ToInt;
const int kDefaultStreams = 3;
const char* const kStackedDevice = "ZWRP2736-MT9K-E";

std::atomic<int> m_default_initcfg_atomic_count(0);
bool m_validMultiRTPVA = false;

typedef void (CConfigSupplier::*Callback)(const Json::Value&, int&);

Component::TComPtr<Manager::IConfigManager> configManager()
{
    return Manager::getDeviceComponent<Manager::IConfigManager>();
}

// The larger of the video and audio input channel counts.
int inputChannels()
{
    const int video = Media::inputChannelCount<Media::IDevVideoIn>();
    const int audio = Media::inputChannelCount<Media::IDevAudioIn>();
    return video > audio ? video : audio;
}

// How a name is read and attached by initConfig.
enum ReadKind {
    readRequired,   // no table: failure, nothing attached
    readUserGlobal, // no table: "OnvifLoginCheck" false delivered, nothing attached
    readEncode,     // the alternate table first
    readAlways,     // attached whether or not a table was read
};

struct NameEntry {
    const char* name;
    Callback update;
    ReadKind kind;
    const char* readFailure;
    // Attached before the first conversion (else after it).
    bool attachFirst;
};

const NameEntry kNames[] = {
    {sm_Rtsp, &CConfigSupplier::onRtspConfigUpdate, readRequired, "get RTSP config failed \n", true},
    {sm_Qos, &CConfigSupplier::onQosConfigUpdate, readRequired, "get Qos config failed \n", true},
    {sm_Ntp, &CConfigSupplier::onNtpConfigUpdate, readRequired, "get NTP config failed \n", true},
    {sm_UserGlobal, &CConfigSupplier::onUserGlobalConfigUpdate, readUserGlobal,
     "get UserGlobal config failed ,it may be no this config yet. \n", true},
    {sm_Encode, &CConfigSupplier::onEncodeConfigUpdate, readEncode, " get encode config failed \n", true},
    {sm_RemoteChannel, &CConfigSupplier::onRemoteChannelConfigUpdate, readAlways,
     " get RemoteChannel config failed \n", false},
    {sm_RemoteDevice, &CConfigSupplier::onRemoteDeviceConfigUpdate, readAlways, " get RemoteDevice config failed \n",
     false},
    {sm_NetAutoAdaptor, &CConfigSupplier::onNetAutoAdaptorConfigUpdate, readAlways, "get NetAutoAdaptor failed\n",
     false},
};

const NameEntry* findName(const std::string& name)
{
    for (const NameEntry& entry : kNames) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

bool validPort(int port)
{
    return port >= 1025 && port <= 65534;
}

// A multicast table entry's address and port as the verify callbacks check them.
bool validGroup(const Json::Value& entry)
{
    int port = 0;
    return ToInt(Member(entry, "Port"), port) && validPort(port) &&
           CConfigSupplier::isValidMulticastAddress(TextPtr(Member(entry, "MulticastAddr")));
}

// Whether channel 0 has a talk stream: every device class but NVR, ITS and
// EVS, and an NVR whose product says "HasTalk".
TalkStream talkStream()
{
    Component::TComPtr<Manager::IMagicBox> box = Manager::getDeviceComponent<Manager::IMagicBox>();
    if (!box) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "%s:%d get IMagicBox failed \n", RUVLOG_PATH, __LINE__);
        return talkOff;
    }
    Json::Value definition;
    box->getProductDefinition(nullptr, definition);
    std::string deviceClass;
    box->getDeviceClass(deviceClass);
    const bool on = (deviceClass != "NVR" && deviceClass != "ITS" && deviceClass != "EVS") ||
                    (deviceClass == "NVR" && BoolOr(Member(definition, "HasTalk")));
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, on ? "%s:%d, talk stream enable\r\n" : "%s:%d, talk stream disable\r\n", RUVLOG_PATH,
           __LINE__);
    return on ? talkOn : talkOff;
}
} // namespace

CConfigSupplier* CConfigSupplier::createConfigSupplier()
{
    if (!setDefaultCfg()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set default config failed\n");
        return nullptr;
    }
    return new CConfigSupplier;
}

CConfigSupplier::CConfigSupplier() : m_multicast(new CMulticastConfig) {}

CConfigSupplier::~CConfigSupplier() = default;

void CConfigSupplier::destoryConfigSupplier()
{
    std::map<std::string, Observer> observed;
    {
        Infra::CGuard guard(m_mutex);
        observed = m_observers;
    }
    for (const auto& entry : observed) {
        clearCallback(entry.first.c_str());
    }
    delete this;
}

bool CConfigSupplier::setDefaultCfg()
{
    if (m_default_initcfg_atomic_count.fetch_add(1) != 0) {
        return true;
    }
    Json::Value rtsp;
    rtsp["Enable"] = true;
    rtsp["Port"] = 554;
    rtsp["RTP"]["StartPort"] = 20000;
    rtsp["RTP"]["EndPort"] = 40000;
    Component::TComPtr<Manager::IConfigManager> config = configManager();
    if (!config) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get config manager fail\n");
        return false;
    }
    config->setDefault(sm_Rtsp, rtsp);

    Component::TComPtr<Manager::IMagicBox> box = Manager::getDeviceComponent<Manager::IMagicBox>();
    Json::Value valid;
    if (!box) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, " get IMagicBox failed \n");
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "get ValidMultiRTPVA failed\n");
    } else if (!box->getProductDefinition("ValidMultiRTPVA", valid)) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "get ValidMultiRTPVA failed\n");
    } else {
        m_validMultiRTPVA = BoolOr(valid);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "m_validMultiRTPVA is %d\n", int(m_validMultiRTPVA));
    }

    Json::Value multicast;
    Json::Value multiRtpAv;
    config->getDefault(sm_Multicast, multicast);
    if (m_validMultiRTPVA) {
        config->getDefault(sm_MultiRTPAV, multiRtpAv);
    }
    const int channels = inputChannels();
    Json::ArrayIndex k = 0;
    for (int i = 0; i < channels; ++i) {
        for (int j = 0; j < kDefaultStreams; ++j) {
            const bool encoded = Media::instanceOf<Media::IDevVideoEnc>(i, 0, j) ||
                                 Media::instanceOf<Media::IDevAudioEnc>(i, j);
            if (!encoded) {
                continue;
            }
            Json::Value ts;
            ts["Enable"] = false;
            ts["MulticastAddr"] = "224.1.2.3";
            ts["Port"] = int(20000 + 16 * k);
            ts["LocalAddr"] = "0.0.0.0";
            ts["Channel"] = i;
            ts["StreamType"] = STREAM_TYPE[j];
            ts["TTL"] = 64;
            multicast["TS"][k] = ts;
            if (m_validMultiRTPVA) {
                multiRtpAv[i]["TTL"] = 64;
                Json::Value& stream = multiRtpAv[i][STREAM_TYPE[j]];
                stream["Video"]["Enable"] = true;
                stream["Video"]["MulticastAddr"] = "224.1.2.4";
                stream["Video"]["Port"] = int(40000 + 16 * k);
                stream["Audio"]["Enable"] = true;
                stream["Audio"]["MulticastAddr"] = "224.1.2.4";
                stream["Audio"]["Port"] = int(40002 + 16 * k);
            } else {
                Json::Value rtp = ts;
                rtp["Enable"] = true;
                rtp["MulticastAddr"] = "224.1.2.4";
                rtp["Port"] = int(40000 + 16 * k);
                multicast["RTP"][k] = rtp;
            }
            ++k;
        }
    }
    config->setDefault(sm_Multicast, multicast);
    if (m_validMultiRTPVA) {
        config->setDefault(sm_MultiRTPAV, multiRtpAv);
    }
    return true;
}

int CConfigSupplier::registerConfigObserver(const char* name, const Observer& observer)
{
    if (name == nullptr || *name == '\0' || observer.empty()) {
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    m_observers[name] = observer;
    return 0;
}

int CConfigSupplier::unregisterConfigObserver(const char* name, const Observer& observer)
{
    if (name == nullptr || *name == '\0' || observer.empty()) {
        return -1;
    }
    {
        Infra::CGuard guard(m_mutex);
        auto found = m_observers.find(name);
        if (found == m_observers.end()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "can't find configName=%s\n", name);
            return -1;
        }
        m_observers.erase(found);
    }
    clearCallback(name);
    return 0;
}

int CConfigSupplier::initConfig(const char* name)
{
    if (name == nullptr) {
        return 0;
    }
    const std::string wanted(name);
    const NameEntry* entry = findName(wanted);
    if (entry == nullptr && wanted != sm_Multicast) {
        return 0;
    }
    Component::TComPtr<Manager::IConfigManager> config = configManager();
    if (!config) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               wanted == sm_Encode ? " get config manager fail, errno=%d \n" : "get config manager fail, errno=%d \n",
               Infra::getLastError());
        return -1;
    }
    Json::Value table;
    if (wanted == sm_Multicast) {
        if (config->getConfig(sm_Multicast, table)) {
            int unused = 0;
            onMulticastConfigUpdate(table, unused);
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get Multicast config failed \n");
        }
        config->attachVerify(sm_Multicast, Manager::IConfigManager::Proc(&CConfigSupplier::onMulticastConfigVerify, this));
        config->attach(sm_Multicast, Manager::IConfigManager::Proc(&CConfigSupplier::onMulticastConfigUpdate, this));
        if (m_validMultiRTPVA) {
            if (config->getConfig(sm_MultiRTPAV, table)) {
                int unused = 0;
                onMultiRTPAVConfigUpdate(table, unused);
            } else {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get MultiRTPAV config failed \n");
            }
            config->attachVerify(sm_MultiRTPAV,
                                 Manager::IConfigManager::Proc(&CConfigSupplier::onMultiRTPAVConfigVerify, this));
            config->attach(sm_MultiRTPAV, Manager::IConfigManager::Proc(&CConfigSupplier::onMultiRTPAVConfigUpdate, this));
        }
        return 0;
    }
    bool read = entry->kind == readEncode && config->getAlternateConfig(name, table);
    read = read || config->getConfig(name, table);
    const Manager::IConfigManager::Proc update(entry->update, this);
    int unused = 0;
    if (!read) {
        RUVLOG(RUVLOG_PATH, entry->kind == readUserGlobal ? SRLOG_INFO : SRLOG_ERR, "%s", entry->readFailure);
        if (entry->kind == readUserGlobal) {
            Json::Value off;
            off["OnvifLoginCheck"] = false;
            onUserGlobalConfigUpdate(off, unused);
            return 0;
        }
        if (entry->kind == readAlways) {
            config->attach(name, update);
            return 0;
        }
        return -1;
    }
    if (entry->attachFirst) {
        config->attach(name, update);
    }
    (this->*entry->update)(table, unused);
    if (!entry->attachFirst) {
        config->attach(name, update);
    }
    return 0;
}

int CConfigSupplier::setStreamSourceChannel(int channel)
{
    if (channel < 0) {
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    m_streamSourceChannel = channel;
    return 0;
}

bool CConfigSupplier::getDeviceLocalChannelRange(int& first, int& count)
{
    Component::TComPtr<Manager::IMagicBox> box = Manager::getDeviceComponent<Manager::IMagicBox>();
    if (!box) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, " get IMagicBox failed \n");
        return false;
    }
    Json::Value device;
    box->getProductDefinition("Device", device);
    if (TextOr(device) != kStackedDevice) {
        first = 0;
        count = inputChannels();
        return true;
    }
    Component::TComPtr<Media::ILogicDeviceManager> logic = Media::instanceOf<Media::ILogicDeviceManager>();
    if (!logic) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Get Logic Device Manager Failed\n");
        return false;
    }
    int local = 0;
    int remote = 0;
    logic->getVideoInputChannels(local, remote);
    count = local + remote;
    for (int i = 0; i < count; ++i) {
        Json::Value info;
        if (logic->getCameraInfo(i, info) && TextOr(Member(info, "Type")) == "Local") {
            first = i;
            break;
        }
    }
    return true;
}

bool CConfigSupplier::isValidMulticastAddress(const char* address)
{
    if (address == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "multicast address is NULL\n");
        return false;
    }
    if (strchr(address, ':') != nullptr) {
        // Numeric only: a configuration check never waits on a name server.
        addrinfo hints{};
        hints.ai_family = AF_INET6;
        hints.ai_flags = AI_NUMERICHOST;
        addrinfo* found = nullptr;
        bool valid = getaddrinfo(address, nullptr, &hints, &found) == 0 && found != nullptr &&
                     reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr.s6_addr[0] == 0xff;
        if (found != nullptr) {
            freeaddrinfo(found);
        }
        if (!valid) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid ipv6 multicast address %s\n", address);
        }
        return valid;
    }
    in_addr ipv4{};
    if (inet_pton(AF_INET, address, &ipv4) != 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "inet_pton Not in presentation format\n");
        return false;
    }
    if ((ntohl(ipv4.s_addr) >> 28) != 0xe) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid multicast address %s\n", address);
        return false;
    }
    return true;
}

void CConfigSupplier::clearCallback(const char* name)
{
    if (name != nullptr) {
        detachName(name);
    }
}

void CConfigSupplier::detachName(const std::string& name)
{
    Component::TComPtr<Manager::IConfigManager> config = configManager();
    if (!config) {
        return;
    }
    typedef Manager::IConfigManager::Proc Proc;
    if (name == sm_Multicast) {
        config->detachVerify(sm_Multicast, Proc(&CConfigSupplier::onMulticastConfigVerify, this));
        config->detach(sm_Multicast, Proc(&CConfigSupplier::onMulticastConfigUpdate, this));
        if (m_validMultiRTPVA) {
            config->detachVerify(sm_MultiRTPAV, Proc(&CConfigSupplier::onMultiRTPAVConfigVerify, this));
            config->detach(sm_MultiRTPAV, Proc(&CConfigSupplier::onMultiRTPAVConfigUpdate, this));
        }
    } else if (name == sm_RemoteChannel || name == sm_RemoteDevice) {
        config->detach(sm_RemoteChannel, Proc(&CConfigSupplier::onRemoteChannelConfigUpdate, this));
        config->detach(sm_RemoteDevice, Proc(&CConfigSupplier::onRemoteDeviceConfigUpdate, this));
    } else if (const NameEntry* entry = findName(name)) {
        config->detach(entry->name, Proc(entry->update, this));
    }
}

void CConfigSupplier::onMulticastConfigVerify(const Json::Value& table, int& result)
{
    if (table.isNull()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid configinfo \n");
        result = -1;
        return;
    }
    const struct {
        const char* list;
        const char* message;
    } lists[] = {
        {"RTP", "input rtp config[%d] multicast address %s, port = %d\n"},
        {"TS", "input ts config[%d] multicast address %s, port = %d\n"},
        {"UDP", "input udp config[%d] multicast address %s, port = %d\n"},
    };
    for (const auto& list : lists) {
        const Json::Value& entries = Member(table, list.list);
        for (Json::ArrayIndex i = 0; entries.isArray() && i < entries.size(); ++i) {
            if (!validGroup(entries[i])) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, list.message, int(i), TextOr(Member(entries[i], "MulticastAddr")).c_str(),
                       IntOr(Member(entries[i], "Port")));
                result = -1;
                return;
            }
        }
    }
    result = 0;
}

void CConfigSupplier::onMultiRTPAVConfigVerify(const Json::Value& table, int& result)
{
    if (table.isNull()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "onMultiRTPAVConfigVerify, invalid configinfo \n");
        result = -1;
        return;
    }
    for (Json::ArrayIndex i = 0; table.isArray() && i < table.size(); ++i) {
        for (const char* type : STREAM_TYPE) {
            const Json::Value& stream = Member(table[i], type);
            if (stream.isNull()) {
                continue;
            }
            const Json::Value& video = Member(stream, "Video");
            const Json::Value& audio = Member(stream, "Audio");
            if (!validGroup(video) || !validGroup(audio)) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR,
                       "input MultiRTPAV %s videoMulticastAddr %s, videoPort = %d, audioMulticastAddr %s, audioPort "
                       "%d\n",
                       type, TextOr(Member(video, "MulticastAddr")).c_str(), IntOr(Member(video, "Port")),
                       TextOr(Member(audio, "MulticastAddr")).c_str(), IntOr(Member(audio, "Port")));
                result = -1;
                return;
            }
        }
    }
    result = 0;
}

void CConfigSupplier::deliver(const char* name, const Memory::TSharedPtr<IConfigItems>& record)
{
    Infra::CGuard guard(m_mutex);
    auto found = m_observers.find(name);
    if (found != m_observers.end()) {
        found->second(found->first, record);
    }
}

void CConfigSupplier::onRtspConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_Rtsp, Memory::TSharedPtr<IConfigItems>(rtspConfigFromTable(table).release()));
}

void CConfigSupplier::onQosConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_Qos, Memory::TSharedPtr<IConfigItems>(qosConfigFromTable(table).release()));
}

void CConfigSupplier::onUserGlobalConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_UserGlobal, Memory::TSharedPtr<IConfigItems>(userGlobalConfigFromTable(table).release()));
}

void CConfigSupplier::onNtpConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_Ntp, Memory::TSharedPtr<IConfigItems>(ntpConfigFromTable(table).release()));
}

void CConfigSupplier::onRemoteChannelConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_RemoteChannel, Memory::TSharedPtr<IConfigItems>(remoteChannelsFromTable(table).release()));
}

void CConfigSupplier::onRemoteDeviceConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_RemoteDevice, Memory::TSharedPtr<IConfigItems>(remoteDevicesFromTable(table).release()));
}

void CConfigSupplier::onNetAutoAdaptorConfigUpdate(const Json::Value& table, int&)
{
    deliver(sm_NetAutoAdaptor, Memory::TSharedPtr<IConfigItems>(netAutoAdaptorFromTable(table).release()));
}

void CConfigSupplier::onMulticastConfigUpdate(const Json::Value& table, int&)
{
    Infra::CGuard guard(m_mutex);
    auto found = m_observers.find(sm_Multicast);
    if (found == m_observers.end()) {
        return;
    }
    mergeMulticastTable(table, m_validMultiRTPVA, *m_multicast);
    found->second(found->first, Memory::TSharedPtr<IConfigItems>(m_multicast));
}

void CConfigSupplier::onMultiRTPAVConfigUpdate(const Json::Value& table, int&)
{
    Infra::CGuard guard(m_mutex);
    auto found = m_observers.find(sm_Multicast);
    if (found == m_observers.end() || !m_validMultiRTPVA) {
        return;
    }
    if (mergeMultiRtpAvTable(table, *m_multicast)) {
        found->second(found->first, Memory::TSharedPtr<IConfigItems>(m_multicast));
    }
}

void CConfigSupplier::onEncodeConfigUpdate(const Json::Value& table, int&)
{
    int channel;
    {
        Infra::CGuard guard(m_mutex);
        channel = m_streamSourceChannel;
    }
    if (channel >= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "notifySingleEncodeConfig, channel:%d\n", channel);
        notifySingleEncodeConfig(table, channel, sm_Encode);
        return;
    }
    int channels = inputChannels();
    const int listed = table.isArray() ? int(table.size()) : 0;
    channels = channels < listed ? channels : listed;
    for (int c = 0; c < channels; ++c) {
        notifySingleEncodeConfig(table, c, sm_Encode);
    }
}

void CConfigSupplier::notifySingleEncodeConfig(const Json::Value& table, int channel, const char* name)
{
    std::unique_ptr<CEncodeConfig> record(new CEncodeConfig);
    const TalkStream talk = channel == 0 ? talkStream() : talkOff;
    if (encodeConfigFromTable(table, channel, talk, *record)) {
        deliver(name, Memory::TSharedPtr<IConfigItems>(record.release()));
    }
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
