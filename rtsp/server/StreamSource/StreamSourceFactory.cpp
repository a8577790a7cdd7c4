/*
 * Turns a source id text into the live or recorded stream source that will serve it. For live
 * requests the text is parsed for channel and subtype, the channel is sorted into local or remote
 * and renumbered to match, and the encrypt mark picks a plain source or one built by an encryption
 * creator. The creator makes the source first and takes its configuration afterwards, so a scheme
 * found unconfigured means destroying a source that already exists. Recorded requests skip the
 * channel work and pass the text on whole. A null result reports failure, and the reason is logged
 * where it is detected here.
 */
#include "StreamApp/StreamSourceFactory.h"

#include "../Rtsp/Server/ServerLog.h"
#include "CheckedJson.h"
#include "Component/ComPtr.h"
#include "LocalLiveStreamSource.h"
#include "LocalVodStreamSource.h"
#include "Media/ILogicDeviceManager.h"
#include "Media/MediaComponents.h"
#include "OnvifFileStreamSource.h"
#include "RemoteLiveStreamSource.h"
#include "Manager/DeviceComponent.h"
#include "Manager/IMagicBox.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/RtspUrlParser.h"
#include "StreamApp/RuvEncryptCreater.h"

#include <json/json.h>

#include <cstring>

#define RUVLOG_PATH "StreamSource/StreamSourceFactory"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;

// On these devices the local and remote channels are told apart by the logic device manager's
// camera list, not by the local channel count.
const char* const kLogicDeviceTypes[] = {"ZWRP2736-MT9K-E", "ZWRP5913-MT9J-E"};

// The values equal the digit that follows encrypt= in the source id.
enum Scheme { SchemeNone = 0, SchemeMikey = 1, SchemeNRQ = 2 };

// The mark counts only after an '&', and 1 is looked for first, so a text holding both marks gives
// SchemeMikey.
Scheme schemeOf(const char* srcId)
{
    if (std::strstr(srcId, "&encrypt=1") != nullptr)
        return SchemeMikey;
    if (std::strstr(srcId, "&encrypt=2") != nullptr)
        return SchemeNRQ;
    return SchemeNone;
}

// Any scheme but SchemeMikey gets the NRQ creator, so callers must rule out SchemeNone beforehand.
// Without a registered factory the pointer is empty, and both callers test for that.
Component::TComPtr<IRuvEncryptCreater> creatorOf(Scheme scheme)
{
    IRuvEncryptCreater::IFactory* factory =
        Media::Detail::localFactory<IRuvEncryptCreater>(scheme == SchemeMikey ? "Local.MikeyEncrypt" : "Local.NRQEncrypt");
    if (factory == nullptr)
        return Component::TComPtr<IRuvEncryptCreater>();
    return Component::TComPtr<IRuvEncryptCreater>(
        Component::Detail::CComponentHelper::makeComponentObject(factory->create()));
}

// The first scheme's configuration; false when it is not configured.
bool mikeyConfig(QXEncryptConfig& config)
{
    std::memset(&config, 0, sizeof config);
    // 3 serves as the "not filled in" mark: if keyExchangeType is still 3 after getConfig, the
    // scheme counts as not configured.
    config.encryptLevel = config.qxEncryptAlg = config.keyExchangeType = 3;
    CRtspServiceLoader::instance()->getConfig(RtspRuvConfigKOVREncrypt, &config);
    // A psk that fills its whole array still ends inside it, at the cost of its last byte.
    config.psk[sizeof config.psk - 1] = '\0';
    return config.keyExchangeType != 3;
}

// Two separate answers: the return value is the creator's own, while configured turns false only
// when mikeyConfig finds no configuration. The NRQ branch leaves configured true.
bool applyConfig(IRuvEncryptCreater& creator, Scheme scheme, DataSourceType type, bool& configured)
{
    configured = true;
    if (scheme == SchemeMikey) {
        QXEncryptConfig config;
        configured = mikeyConfig(config);
        // The short circuit keeps the psk of an unconfigured scheme from reaching the creator.
        return configured && creator.SetEncryptInfo(type, config.psk);
    }
    NRQEncryptItem item{};
    CRtspServiceLoader::instance()->getConfig(RtspRuvConfigNRQEncrypt, &item);
    return creator.SetNRQEncryptInfo(type, item.config);
}

// A definition that cannot be read gives an empty text, which matches no entry of
// kLogicDeviceTypes.
std::string productText(Manager::IMagicBox& box, const char* name)
{
    Json::Value value;
    return box.getProductDefinition(name, value) ? CheckedJson::TextOr(value) : std::string();
}
} // namespace

// The library's start registers the creator through a weak reference, which
// alone would leave its object out of a static link.
__attribute__((used)) void (*const keepEncryptCreaterLinked)() = &initStreamAppQXEncryptComponent;

bool IRuvEncryptCreater::SetNRQEncryptInfo(DataSourceType, const StreamRuv::NRQEncryptConfig&)
{
    return Component::Detail::unsupportedOperation();
}

// Besides answering, this rewrites channel to its number within the local or remote group, so a
// caller that needs the requested number must save it first. The failure paths return false with
// channel untouched, and the caller then goes on as for a local channel.
bool isRemoteChannel(int& channel)
{
    bool counted = false;
    int local = Media::inputChannelCount<Media::IDevVideoIn>(&counted);
    auto box = Manager::getDeviceComponent<Manager::IMagicBox>();
    // The product definition is asked only when the video input component gave no count.
    if (!counted && box) {
        Json::Value count;
        if (!box->getProductDefinition("VideoInputChannels", count) || !CheckedJson::ToInt(count, local)) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "getProductDefinition failed \n");
            return false;
        }
    }
    const std::string device = box ? productText(*box.get(), "Device") : std::string();
    for (const char* type : kLogicDeviceTypes) {
        if (device != type)
            continue;
        auto manager = Media::objectOf<Media::ILogicDeviceManager>();
        if (!manager) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Get Logic Device Manager Failed\n");
            return false;
        }
        // Zeros make the camera loop run no rounds if the manager fills in nothing. The two counts
        // are walked as one index range.
        int first = 0, second = 0;
        manager->getVideoInputChannels(first, second);
        int firstLocal = 0;
        for (int i = 0; i < first + second; ++i) {
            Json::Value info;
            if (manager->getCameraInfo(i, info) && CheckedJson::TextOr(CheckedJson::Member(info, "Type")) == "Local") {
                firstLocal = i;
                break;
            }
        }
        // Here the remote cameras come first. Camera indexes start at 0 and channels at 1: with
        // firstLocal 4, channel 5 becomes local 1, while channel 4 stays remote 4. With no "Local"
        // camera firstLocal is 0, and every positive channel is local under its own number.
        if (channel > firstLocal) {
            channel -= firstLocal;
            return false;
        }
        return true;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "local_channel_num:%d, req_channel:%d\n", local, channel);
    // Here the local channels come first: with 4 of them, channel 6 becomes remote 2 and channel 4
    // stays local.
    if (channel > local) {
        channel -= local;
        return true;
    }
    return false;
}

StreamRuv::ILiveStreamSource* defaultLiveStreamSourceCreateProc(const char* srcId)
{
    if (srcId == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        return nullptr;
    }
    CRtspUrlParser parser;
    if (!parser.parseContent(srcId)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parse srcId(%s) failed\n", srcId);
        return nullptr;
    }
    CRtspUrlParser::KeyInfo key = {};
    if (parser.getKeyInfo(key) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get key info from srcId(%s) failed\n", srcId);
        return nullptr;
    }
    // Kept before isRemoteChannel renumbers channel: the source is opened by the new number but
    // told the requested one through SetChannelNo.
    const int requested = key.channel;
    int channel = key.channel;
    const int subtype = key.subtype;
    const bool remote = isRemoteChannel(channel);
    const Scheme scheme = schemeOf(srcId);
    if (remote) {
        // A remote channel has no second-scheme source: answering a plain
        // stream to a client that asked for encryption would pass it in the clear.
        if (scheme == SchemeNRQ) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, subtype:%d> encrypt=2 is not offered for remote channels\n",
                   channel, subtype);
            return nullptr;
        }
        if (scheme == SchemeNone) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create remote live stream source ,channel=%d, stream=%d\n", channel, subtype);
            CRemoteLiveStreamSource* source = CRemoteLiveStreamSource::create(channel, subtype);
            if (source != nullptr)
                source->SetChannelNo(requested);
            return source;
        }
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create encrypt remote live stream source, channel=%d, stream=%d\n", channel,
               subtype);
    } else if (scheme == SchemeNone) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create local live stream source, channel=%d, stream=%d\n", channel, subtype);
        CLocalLiveStreamSource* source = CLocalLiveStreamSource::create(channel, subtype);
        if (source != nullptr)
            source->SetChannelNo(requested);
        return source;
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create encrypt live stream source, channel=%d, stream=%d\n", channel, subtype);
    }
    // Only encrypted requests get this far: SchemeMikey for remote channels, either scheme for
    // local ones.
    auto creator = creatorOf(scheme);
    if (!creator) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, subtype:%d> createComponentObject<IRuvEncryptCreater>  failed!\n",
               channel, subtype);
        return nullptr;
    }
    StreamRuv::ILiveStreamSource* source = remote ? creator->CreateRemoteLiveStreamSourece(channel, subtype, srcId)
                                                  : creator->CreateLiveStreamSourece(channel, subtype, srcId);
    if (source == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               remote ? "<channel:%d, subtype:%d> create encrypt remote live streamsource failed!\n"
                      : "<channel:%d, subtype:%d> create encrypt live streamsource failed!\n",
               channel, subtype);
        return nullptr;
    }
    // The configuration goes to the creator, not to the source, and only after the source was
    // created. From here on each failure must destroy the source before returning null.
    bool configured = true;
    applyConfig(*creator.get(), scheme, DataSourceLive, configured);
    if (!configured) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               remote ? "unsupport encrypt for remote live streamsource<channel:%d, subtype:%d>\n"
                      : "unsupport encrypt for live streamsource<channel:%d, subtype:%d>\n",
               channel, subtype);
        source->destroy();
        return nullptr;
    }
    if (remote) {
        // The creator returns the bare interface, while SetChannelNo is called on the concrete
        // class. A source of another class cannot be told its channel and is given up.
        auto* relay = dynamic_cast<CRemoteLiveStreamSource*>(source);
        if (relay == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "dynamic_cast get CRemoteLiveStreamSource error.\n");
            source->destroy();
            return nullptr;
        }
        relay->SetChannelNo(requested);
        return source;
    }
    CLocalLiveStreamSource* local = dynamic_cast<CLocalLiveStreamSource*>(source);
    if (local == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               scheme == SchemeMikey ? "dynamic_cast get encrypt=1 CLocalLiveStreamSource error.\n"
                                     : "dynamic_cast get encrypt=2 CLocalLiveStreamSource error.\n");
        source->destroy();
        return nullptr;
    }
    local->SetChannelNo(requested);
    return source;
}

StreamRuv::IVodStreamSource* defaultVodStreamSourceCreateProc(const char* srcId)
{
    if (srcId == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        return nullptr;
    }
    // No channel or subtype is read for recorded streams; the scheme and the token test below are
    // both plain searches in the text.
    const Scheme scheme = schemeOf(srcId);
    if (scheme != SchemeNone) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create encrypt vod stream source, srcId=%s\n", srcId);
        auto creator = creatorOf(scheme);
        if (!creator) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR,
                   scheme == SchemeMikey ? "<srcId=%s> createComponentObject<IRuvEncryptCreater>  failed!\n"
                                         : "<srcId=%s> createComponentObject<IRuvEncryptCreater> failed!\n",
                   srcId);
            return nullptr;
        }
        StreamRuv::IVodStreamSource* source = creator->CreateVodStreamSourece(srcId);
        if (source == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create encrypt vod stream source failed, srcId=%s\n", srcId);
            return nullptr;
        }
        bool configured = true;
        applyConfig(*creator.get(), scheme, DataSourceVod, configured);
        if (!configured) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport encrypt for live streamsource, srcId=%s\n", srcId);
            source->destroy();
            return nullptr;
        }
        return source;
    }
    // Reached only without an encrypt mark, so an id with both a mark and a token goes to the
    // encryption creator instead.
    if (std::strstr(srcId, "token=") != nullptr)
        return COnvifFileStreamSource::create(srcId);
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create local vod stream source, srcId=%s\n", srcId);
    return CLocalVodStreamSource::create(srcId);
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
