#include "manager/SpecialChannels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"
#include "ManagerLog.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {

enum SpecialOption { kPicInPicWord = 37,
                     kAbility = 59,
                     kSpecialChannels = 80 };
const int kComposedCamera = 3; // channel type "Compose"
const int kNoStream = 9;       // stream type "None"
const int kAbilityQuery = 26; // "ABILITY_DEVALL_INFO"
const int kPicInPicWordAt = 184;

int64_t entry(int kind, int channel)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(channel)) << 32 |
                                static_cast<uint32_t>(kind));
}

// "magicBox.getProductDefinition": the definition's listed channels.
class DefinitionRequest : public IREQ {
public:
    explicit DefinitionRequest(const char* name) : IREQ("magicBox.getProductDefinition")
    {
        m_name.assign(name ? name : "", 0, name ? strnlen(name, 127) : 0);
    }
    DEF_PICINPIC_CHANNEL result{};

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["name"] = m_name;
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        // A reply without a list fails the query (the caller has a fallback for that).
        if (!root.isObject() || !root["params"].isObject() || !root["params"]["definition"].isArray()) return false;
        return deserialize(root["params"], result);
    }

private:
    std::string m_name;
};

} // namespace

bool deserialize(const DuzADE::Json::Value& params, DEF_PICINPIC_CHANNEL& out)
{
    static const DuzADE::Json::Value none;
    const bool listed = params.isObject() && params["definition"].isArray();
    const DuzADE::Json::Value& list = listed ? params["definition"] : none;
    const unsigned int count = listed ? std::min(list.size(), 255u) : 0;
    out.byChannelCount = static_cast<uint8_t>(count);
    for (unsigned int i = 0; i < count; ++i) {
        const DuzADE::Json::Value& element = list.subscript(static_cast<int>(i));
        out.wChannels[i] = static_cast<uint16_t>(CheckedJson::IntOr(CheckedJson::Member(element, "Channel")));
    }
    return true;
}

void PushBackSpecailChannel(afk_special_channel& record, const std::list<QXCameraInfo>& cameras, afk_channel_type kind)
{
    if (kind != AFK_CHANNEL_TYPE_PICINPIC && kind != AFK_CHANNEL_TYPE_LOGIC) return;
    record.nChannel = 1;
    for (const QXCameraInfo& camera : cameras) {
        if (camera.nChannelType != kComposedCamera) continue;
        const bool logic = camera.nStreamType == kNoStream;
        if (logic == (kind == AFK_CHANNEL_TYPE_LOGIC)) record.vecEntries.push_back(entry(kind, camera.nChannel));
    }
}

int QueryProductionDefinition(CManager& manager, afk_device_s* device, DEF_PICINPIC_CHANNEL& out, const char* name,
                              int waitMs)
{
    const long handle = reinterpret_cast<long>(device);
    IREQ instance("magicBox.factory.instance");
    if (!RpcMethodInstance(handle, &manager, &instance, waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const unsigned int object = instance.GetRequestInfo().nObjectId;
    DefinitionRequest request(name);
    int session = 0;
    device->get_info(device, 5, &session);
    request.SetRequestInfo({session, manager.GetPacketSequence() * 256 + 43, object});
    const int result = manager.JsonRpcCall(device, &request, waitMs, nullptr, 0, nullptr, 0);
    IREQ destroy("magicBox.destroy");
    RpcMethodDestroy(handle, &manager, &destroy, object, nullptr);
    if (result < 0) return result;
    out = request.result;
    return 0;
}

void CManager::SetSpecialChannelSources(const SpecialChannelSources& sources)
{
    m_specialSources = std::make_shared<SpecialChannelSources>(sources);
}

SpecialChannelSources CManager::GetSpecialChannelSources() const
{
    const std::shared_ptr<SpecialChannelSources> sources = m_specialSources;
    return sources ? *sources : SpecialChannelSources{};
}

int CManager::GetPicInPicAblity(afk_device_s* device, int waitTime)
{
    if (!device) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid prm, device:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    afk_special_channel record;
    device->get_info(device, kSpecialChannels, &record);
    if (record.nChannel == 0 || record.nChannel == 1) return 0;

    const std::shared_ptr<SpecialChannelSources> sources = m_specialSources;
    std::unique_ptr<char[]> ability(new char[kAbilitySize]());
    device->get_info(device, kAbility, ability.get());
    bool allZero = true;
    for (int i = 0; i < kAbilitySize && allZero; ++i) allZero = ability[i] == 0;
    if (allZero) {
        int length = 0;
        const int queried = sources && sources->queryAbility
                                ? sources->queryAbility(device, ability.get(), kAbilitySize, waitTime)
                                : ModuleHooks().GetDevFunctionInfo(reinterpret_cast<long>(device), kAbilityQuery,
                                                                   ability.get(), kAbilitySize, &length, waitTime);
        if (queried != 0) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "Query ABILITY_DEVALL_INFO error. nRet=%d", queried);
            return queried;
        }
        device->set_info(device, kAbility, ability.get());
    }
    uint32_t word = 0;
    memcpy(&word, ability.get() + kPicInPicWordAt, sizeof word);
    int wordValue = static_cast<int>(word);
    device->set_info(device, kPicInPicWord, &wordValue);

    std::list<QXCameraInfo> cameras;
    const bool camerasRead =
        sources && sources->logicCameras && sources->logicCameras(device, cameras, waitTime) >= 0;
    if (camerasRead) PushBackSpecailChannel(record, cameras, AFK_CHANNEL_TYPE_LOGIC);

    const int channelCount = device->channelcount(device);
    bool definitionFailed = false;
    if (word & 0x04) {
        DEF_PICINPIC_CHANNEL definition{};
        auto query = sources && sources->definition ? sources->definition : &QueryProductionDefinition;
        if (query(*this, device, definition, "PicInPicCom", waitTime) != 0) {
            definitionFailed = true;
            record.nChannel = 1;
            record.vecEntries.push_back(entry(AFK_CHANNEL_TYPE_PICINPIC, channelCount + 31));
        } else if (definition.byChannelCount > 0) {
            record.nChannel = 1;
            for (int i = 0; i < definition.byChannelCount; ++i)
                record.vecEntries.push_back(entry(AFK_CHANNEL_TYPE_PICINPIC, definition.wChannels[i]));
        } else if (camerasRead) {
            PushBackSpecailChannel(record, cameras, AFK_CHANNEL_TYPE_PICINPIC);
        }
    } else if (word != 0) {
        record.nChannel = 1;
        record.vecEntries.push_back(entry(AFK_CHANNEL_TYPE_PICINPIC, channelCount + 31));
    } else if (record.nChannel != 1) {
        record.nChannel = 0;
    }
    if (camerasRead || !definitionFailed) device->set_info(device, kSpecialChannels, &record);
    return 0;
}

int CManager::GetStatiscFlux(long loginHandle, long subHandle)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device || IsDeviceValid(device, 0) != 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (subHandle) {
        const std::shared_ptr<SpecialChannelSources> sources = m_specialSources;
        const int live = sources && sources->realPlayFlux ? sources->realPlayFlux(loginHandle, subHandle) : -1;
        if (live >= 0) return live;
        return sources && sources->playbackFlux ? sources->playbackFlux(loginHandle, subHandle) : -1;
    }
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 9, nullptr, &error);
    if (!channel) return error;
    int count = channel->get_info(channel, 0, nullptr);
    if (channel->close(channel) <= 0) return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
    return count < -1 ? -1 : count;
}
