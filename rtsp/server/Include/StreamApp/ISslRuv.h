#pragma once
// The device's TLS RTSP server ("ISslRuv"), made from the text the
// loader's TLS start receives and a local listening address.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/IStreamApp.h"

namespace Velkor {
namespace DudEzevorovu {
class CSslStream;
class CSockAddrStorage;
} // namespace DudEzevorovu
namespace StreamApp {

struct SessionConfig;

class ISslRuv : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "ISslRuv"; }
        // Null when it cannot listen there or the text is not usable.
        virtual ISslRuv* create(const char* config, const DudEzevorovu::CSockAddrStorage& local) = 0;
    };

    virtual void setConfig(const SessionConfig& config) = 0;
    virtual void stop(bool force) = 0;
    virtual int addNewConnect(Memory::TSharedPtr<DudEzevorovu::CSslStream>& stream, const char* head,
                              StreamRuv::AddSessionOption* option) = 0;
};

} // namespace StreamApp
} // namespace Velkor
