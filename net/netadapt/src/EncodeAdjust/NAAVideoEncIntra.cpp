#include "NAAVideoEncIntra.h"

#include "../NAALog.h"
#include "Manager/DeviceComponent.h"
#include "Manager/IConfigManager.h"
#include "Media/IDevEncoders.h"
#include "Media/IEncode.h"
#include "Media/MediaComponents.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

typedef Component::Detail::TSingletonFactory<CNAAVideoEncIntra::STag, CNAAVideoEncIntra, CNAAVideoEncIntra::SKey>
    AdapterTable;

#define VE_UI static_cast<const void*>(this), m_key.channel(), m_key.stream()
#define VE_FMT "obj:%p UI[%d:%d]"
#define REQUIRE(cond)                                   \
    do {                                                \
        if (!(cond)) {                                  \
            NAA_LOG(NAA_ERROR, "%s field.\n", #cond);   \
            return false;                               \
        }                                               \
    } while (0)

bool unsignedMember(const Json::Value& object, const char* name, uint32_t& value)
{
    if (!object.isObject() || !object.isMember(name) || !object[name].isUInt())
        return false;
    value = object[name].asUInt();
    return true;
}

// The encode table's format list and element for a stream; false for a stream it has none for.
bool formatPlace(int stream, const char*& list, Json::Value::ArrayIndex& index)
{
    if (stream == 0) {
        list = "MainFormat";
        index = 0;
        return true;
    }
    if (stream >= 1 && stream <= 3) {
        list = "ExtraFormat";
        index = static_cast<Json::Value::ArrayIndex>(stream - 1);
        return true;
    }
    return false;
}

// entry[list][index] when it is there, else null.
const Json::Value* formatElement(const Json::Value& entry, const char* list, Json::Value::ArrayIndex index)
{
    if (!entry.isObject() || !entry.isMember(list) || !entry[list].isArray() || entry[list].size() <= index)
        return nullptr;
    const Json::Value& element = entry[list][index];
    return element.isObject() && element.isMember("Video") ? &element : nullptr;
}

} // namespace

bool CNAAVideoEncIntra::SKey::same_as(Component::IUnknown* object) const
{
    const CNAAVideoEncIntra* adapter = dynamic_cast<CNAAVideoEncIntra*>(object);
    return adapter != nullptr && adapter->key().channel() == m_channel && adapter->key().stream() == m_stream;
}

Component::TComPtr<INAAVideoEnc> CNAAVideoEncIntra::instance(const UserInfo& user)
{
    return Component::TComPtr<INAAVideoEnc>(AdapterTable::create(SKey(user.ChannelId, user.StreamType)));
}

CNAAVideoEncIntra* CNAAVideoEncIntra::create(const SKey& key)
{
    CNAAVideoEncIntra* adapter = new CNAAVideoEncIntra(key);
    if (!adapter->init()) {
        adapter->destroy();
        return nullptr;
    }
    return adapter;
}

CNAAVideoEncIntra::CNAAVideoEncIntra(const SKey& key) : m_key(key) {}

CNAAVideoEncIntra::~CNAAVideoEncIntra() = default;

void CNAAVideoEncIntra::destroy() { delete this; }

Infra::CVersion CNAAVideoEncIntra::getVersion()
{
    return Infra::CVersion("NetAutoAdaptor", 4, 0, 0, "415785", "Jan 13 2017");
}

bool CNAAVideoEncIntra::init()
{
    m_videoEnc = Media::instanceOf<Media::IDevVideoEnc>(m_key.channel(), 0, m_key.stream());
    if (m_videoEnc.get() == nullptr) {
        NAA_LOG(NAA_ERROR, VE_FMT "getComponentInstance<Media::IDevVideoEnc> failed.\n", VE_UI);
        return false;
    }
    m_configMgr = Manager::getDeviceComponent<Manager::IConfigManager>();
    if (m_configMgr.get() == nullptr) {
        NAA_LOG(NAA_ERROR, VE_FMT "getComponentInstance<Manager::IConfigManager> failed.\n", VE_UI);
        return false;
    }
    m_encode = Media::instanceOf<Media::IEncode>();
    if (m_encode.get() == nullptr) {
        NAA_LOG(NAA_ERROR, VE_FMT "getComponentInstance<Media::IEncode> failed.\n", VE_UI);
        return false;
    }
    return true;
}

bool CNAAVideoEncIntra::readFormat(const Json::Value& format, EncodeArgs& args) const
{
    EncodeArgs read = {};
    if (!unsignedMember(format, "BitRate", read.BitRate) || !unsignedMember(format, "FPS", read.FPS)) {
        NAA_LOG(NAA_ERROR, VE_FMT "%s\n", VE_UI, format.toStyledString().c_str());
        return false;
    }
    args = read;
    return true;
}

bool CNAAVideoEncIntra::getTemporaryFormat(EncodeArgs& args)
{
    REQUIRE(m_videoEnc.get() != NULL);
    Json::Value format;
    if (!m_videoEnc->getTemporaryFormat(format)) {
        NAA_LOG(NAA_ERROR, VE_FMT "getTemporaryFormat failed.\n", VE_UI);
        return false;
    }
    if (!readFormat(format, args))
        return false;
    m_lastFormat = format;
    return true;
}

bool CNAAVideoEncIntra::setTemporaryFormat(EncodeArgs& args)
{
    REQUIRE(m_videoEnc.get() != NULL);
    Json::Value format = m_lastFormat;
    format["BitRate"] = args.BitRate;
    format["FPS"] = args.FPS;
    if (!m_videoEnc->setTemporaryFormat(format)) {
        NAA_LOG(NAA_ERROR, VE_FMT "setTemporaryFormat failed.\n", VE_UI);
        return false;
    }
    return true;
}

bool CNAAVideoEncIntra::restorePresetFormat()
{
    REQUIRE(m_videoEnc.get() != NULL);
    if (!m_videoEnc->restorePresetFormat()) {
        NAA_LOG(NAA_ERROR, VE_FMT "restorePresetFormat failed.\n", VE_UI);
        return false;
    }
    return true;
}

bool CNAAVideoEncIntra::readCaps(const char* list, Json::Value::ArrayIndex index, const Json::Value& entry,
                                 uint32_t& low)
{
    Json::Value asked(Json::arrayValue);
    asked.append(entry);
    Json::Value caps;
    if (!m_encode->getConfigCaps(m_key.channel(), m_key.stream(), asked, caps)) {
        NAA_LOG(NAA_ERROR, VE_FMT "getConfigCaps failed.\n", VE_UI);
        return false;
    }
    const Json::Value* element =
        caps.isArray() && caps.size() == 1 ? formatElement(caps[0u], list, index) : nullptr;
    const Json::Value* video = element != nullptr && (*element)["Video"].isObject() ? &(*element)["Video"] : nullptr;
    const Json::Value* options =
        video != nullptr && video->isMember("BitRateOptions") ? &(*video)["BitRateOptions"] : nullptr;
    if (options == nullptr || !options->isArray() || options->size() != 2 || !(*options)[0u].isUInt()) {
        NAA_LOG(NAA_ERROR, VE_FMT "table error.\n", VE_UI);
        return false;
    }
    low = (*options)[0u].asUInt();
    return true;
}

bool CNAAVideoEncIntra::getFormatRange(EncodeArgs& min, EncodeArgs& max)
{
    REQUIRE(m_configMgr.get() != NULL && m_encode.get() != NULL);
    Json::Value table;
    if (!m_configMgr->getConfig("Encode", table) || table.isNull()) {
        NAA_LOG(NAA_ERROR, VE_FMT "getConfig failed.\n", VE_UI);
        return false;
    }
    const char* list = nullptr;
    Json::Value::ArrayIndex index = 0;
    if (!formatPlace(m_key.stream(), list, index)) {
        NAA_LOG(NAA_ERROR, VE_FMT "Unsupported stream:%d\n", VE_UI, m_key.stream());
        return false;
    }
    const int channel = m_key.channel();
    const bool hasEntry = table.isArray() && channel >= 0 && static_cast<Json::Value::ArrayIndex>(channel) < table.size();
    const Json::Value& entry = hasEntry ? table[static_cast<Json::Value::ArrayIndex>(channel)] : Json::Value::nullSingleton();
    const Json::Value* element = formatElement(entry, list, index);
    if (element == nullptr) {
        NAA_LOG(NAA_ERROR, VE_FMT "table error.\n", VE_UI);
        return false;
    }
    EncodeArgs configured = {};
    uint32_t low = 0;
    if (!readFormat((*element)["Video"], configured) || !readCaps(list, index, entry, low))
        return false;
    if (low == 0 || low > configured.BitRate || configured.FPS == 0) {
        NAA_LOG(NAA_ERROR, VE_FMT "min(%u, %u),max(%u, %u).\n", VE_UI, 1u, low, configured.FPS, configured.BitRate);
        return false;
    }
    min.BitRate = low;
    min.FPS = 1;
    max = configured;
    return true;
}

} // namespace NetAutoAdaptor
} // namespace Velkor

#undef REQUIRE
#undef VE_FMT
#undef VE_UI
