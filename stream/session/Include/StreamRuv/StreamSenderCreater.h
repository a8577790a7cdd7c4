/*
 * A factory, known by the interface id "ISenderCreateFactory" and the class id "Local", allocates
 * a new creater on each create call, and the creater's virtual CreateSender returns the senders.
 */
#pragma once
// The component that hands media stream senders to the RTSP server.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

namespace Velkor {
namespace DudEzevorovu {
class CMediaStreamSender;
}
namespace StreamRuv {

class CStreamSenderCreater : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "ISenderCreateFactory"; }
        virtual CStreamSenderCreater* create() = 0;
    };

    // Frees the object itself, so it must come from new, as in the factory's create, and must not
    // be touched afterwards.
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    virtual DudEzevorovu::CMediaStreamSender* CreateSender();
};

class CStreamSenderCreaterFactory : public CStreamSenderCreater::IFactory {
public:
    const char* clsid() override { return "Local"; }
    CStreamSenderCreater* create() override { return new CStreamSenderCreater; }
};

void initStreamSenderCreaterComponent();

} // namespace StreamRuv
} // namespace Velkor
