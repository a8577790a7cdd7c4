#pragma once
// The "StreamPackage" component: the stream packers behind the runtime's
// component model. Frames come in with a map of named integer properties,
// the packed bytes go out as a data object. Created by format name ("PS",
// "RTP", ...) once initStreamPackageComponentLibrary() has run.

#include "StrovinExport.h"

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/String.h"
#include "Memory/SharedPtr.h"

#include <map>

extern "C" STROVIN_API void initStreamPackageComponentLibrary();

namespace Velkor {
namespace Memory {
class CPacket;
}
namespace StreamPackage {

typedef std::map<Infra::CString, long long> PackageProperties;

// Bytes of one output chunk; they belong to the packer (or the caller's packet).
class IStreamPackageData {
public:
    virtual ~IStreamPackageData() {}
    virtual void* getBuffer() = 0;
    virtual unsigned int getLen() = 0;
};

// Reserved interface operations: last error 0x10030010 and false.
#define STROVIN_PACKAGE_RESERVED(n) \
    virtual bool rev_func##n() { return Component::Detail::unsupportedOperation(); }

class IStreamPackage : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamPackage"; }
        virtual IStreamPackage* create(const char* formatName) = 0;
    };

    virtual bool inputFrame(const void* data, unsigned int length, const PackageProperties& properties) = 0;
    virtual bool getPacket(Memory::TSharedPtr<IStreamPackageData>& out) = 0;
    virtual bool inputFrameEx(const void* data, unsigned int length, const PackageProperties& properties,
                              Memory::CPacket& packet) = 0;
    virtual bool setParam(const char* name, long long value) = 0;
    virtual bool getParam(const char* name, long long& value) = 0;
    virtual bool setExtInfo(const char* name, const void* data, unsigned int length) = 0;
    virtual bool getExtInfo(const char* name, Memory::TSharedPtr<IStreamPackageData>& out) = 0;
    STROVIN_PACKAGE_RESERVED(1) STROVIN_PACKAGE_RESERVED(2) STROVIN_PACKAGE_RESERVED(3) STROVIN_PACKAGE_RESERVED(4)
    STROVIN_PACKAGE_RESERVED(5) STROVIN_PACKAGE_RESERVED(6) STROVIN_PACKAGE_RESERVED(7) STROVIN_PACKAGE_RESERVED(8)
    STROVIN_PACKAGE_RESERVED(9) STROVIN_PACKAGE_RESERVED(10) STROVIN_PACKAGE_RESERVED(11) STROVIN_PACKAGE_RESERVED(12)
    STROVIN_PACKAGE_RESERVED(13) STROVIN_PACKAGE_RESERVED(14) STROVIN_PACKAGE_RESERVED(15) STROVIN_PACKAGE_RESERVED(16)
    STROVIN_PACKAGE_RESERVED(17) STROVIN_PACKAGE_RESERVED(18) STROVIN_PACKAGE_RESERVED(19) STROVIN_PACKAGE_RESERVED(20)
    STROVIN_PACKAGE_RESERVED(21) STROVIN_PACKAGE_RESERVED(22) STROVIN_PACKAGE_RESERVED(23) STROVIN_PACKAGE_RESERVED(24)
};

#undef STROVIN_PACKAGE_RESERVED

} // namespace StreamPackage
} // namespace Velkor
