#pragma once
// The server's encryption creator ("IRuvEncryptCreater"): class id
// "Local.MikeyEncrypt" for the first stream-encryption scheme,
// "Local.NRQEncrypt" for the second. It makes the encrypted live, playback
// and remote live sources and takes the scheme's configuration.

#include "StrovinExport.h"

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/StreamSource.h"

namespace Velkor {
namespace StreamApp {

class CEncryptDecoder;

// The kind of data source a configuration is meant for.
enum DataSourceType { DataSourceLive = 0, DataSourceVod = 1 };

class IRuvEncryptCreater : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "IRuvEncryptCreater"; }
        virtual IRuvEncryptCreater* create() = 0;
    };

    virtual StreamRuv::ILiveStreamSource* CreateLiveStreamSourece(int channel, int subtype, const char* srcId) = 0;
    virtual StreamRuv::IVodStreamSource* CreateVodStreamSourece(const char* srcId) = 0;
    virtual StreamRuv::ILiveStreamSource* CreateRemoteLiveStreamSourece(int channel, int subtype, const char* srcId) = 0;
    // The first scheme's key text.
    virtual bool SetEncryptInfo(DataSourceType type, char* config) = 0;
    virtual CEncryptDecoder* CreateEncryptDecoder() = 0;
    // The second scheme's configuration; a creator without it answers false
    // with the last error set.
    virtual bool SetNRQEncryptInfo(DataSourceType type, const StreamRuv::NRQEncryptConfig& config);
};

// Registers the factory of the "Local.MikeyEncrypt" creator, once.
STROVIN_API void initStreamAppQXEncryptComponent();

} // namespace StreamApp
} // namespace Velkor
