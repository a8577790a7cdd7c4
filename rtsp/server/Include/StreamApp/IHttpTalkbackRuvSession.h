#pragma once
// The server side of a talk-back connection ("/videotalk"), a component
// made per connection; it frees itself when the talk ends.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "StrovinExport.h"

namespace Velkor {
namespace StreamApp {

class IHttpTalkbackRuvSession : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "HttpTalkbackRuvSession"; }
        // Null without a loudspeaker or any talk encoder.
        virtual IHttpTalkbackRuvSession* create() = 0;
    };

    // Takes the connection and the bytes read so far. A descriptor of 1 or
    // more is the session's whatever the result: a failed session closes it.
    virtual bool init(int sock, const char* buf, int len) = 0;
};

// Registers the factory once per process.
STROVIN_API void initStreamAppHttpTalkbackRuvComponent();

} // namespace StreamApp
} // namespace Velkor
