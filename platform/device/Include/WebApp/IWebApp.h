#pragma once
// The device's web server as a component ("WebApp"): it asks the RTSP
// server whether the first bytes of a connection on its own port are an RTSP
// request (0 yes, -1 no, -2 more bytes needed) and then hands the connection
// over (descriptor, bytes read, their length); the connection is then the
// server's.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"

namespace Velkor {
namespace WebApp {

class IWebApp : public Component::IUnknown {
public:
    typedef Infra::TFunction3<int, int, const char*, int> HandOverProc;
    typedef Infra::TFunction2<int, const char*, int> RequestTestProc;

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "WebApp"; }
        virtual IWebApp* instance() = 0;
    };

    virtual bool attachRtspProc(const HandOverProc& handOver, const RequestTestProc& test) = 0;
};

} // namespace WebApp
} // namespace Velkor
