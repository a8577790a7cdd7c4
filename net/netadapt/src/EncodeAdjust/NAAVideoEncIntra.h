#pragma once
// The built-in video encoder adapter: the encoder adjustment's view of the
// device's own encoder, configuration manager and encode capability service
// (components only a camera or recorder has). One adapter per (channel,
// stream), shared by every consumer of that encoder stream.

#include <json/value.h>

#include "Component/ComPtr.h"
#include "Component/ObjectTable.h"
#include "NetAutoAdaptor/NAATypes.h"
#include "NetAutoAdaptor/NAAVideoEnc.h"

namespace Velkor {
namespace Media {
class IDevVideoEnc;
class IEncode;
} // namespace Media
namespace Manager {
class IConfigManager;
} // namespace Manager

namespace NetAutoAdaptor {

class CNAAVideoEncIntra : public INAAVideoEnc {
public:
    struct STag {};
    class SKey : public Component::Detail::key_base {
    public:
        SKey(int channel, int stream) : m_channel(channel), m_stream(stream) {}
        bool same_as(Component::IUnknown* object) const override;
        int channel() const { return m_channel; }
        int stream() const { return m_stream; }

    private:
        int m_channel;
        int m_stream;
    };

    // The adapter of (ChannelId, StreamType); empty when the device lacks a
    // component it needs.
    static Component::TComPtr<INAAVideoEnc> instance(const UserInfo& user);
    // The singleton table's creator: a new, initialised adapter or null.
    static CNAAVideoEncIntra* create(const SKey& key);

    void destroy() override;
    Infra::CVersion getVersion() override;
    bool getTemporaryFormat(EncodeArgs& args) override;
    bool setTemporaryFormat(EncodeArgs& args) override;
    bool restorePresetFormat() override;
    bool getFormatRange(EncodeArgs& min, EncodeArgs& max) override;
    const SKey& key() const { return m_key; }

private:
    explicit CNAAVideoEncIntra(const SKey& key);
    ~CNAAVideoEncIntra() override;
    bool init();
    // "BitRate" and "FPS" of a format object into args; false (logged) when missing.
    bool readFormat(const Json::Value& format, EncodeArgs& args) const;
    bool readCaps(const char* list, Json::Value::ArrayIndex index, const Json::Value& entry, uint32_t& low);

    SKey m_key;
    Component::TComPtr<Media::IDevVideoEnc> m_videoEnc;
    Component::TComPtr<Manager::IConfigManager> m_configMgr;
    Component::TComPtr<Media::IEncode> m_encode;
    Json::Value m_lastFormat; // the last temporary format read: a write changes only BitRate and FPS
};

} // namespace NetAutoAdaptor
} // namespace Velkor
