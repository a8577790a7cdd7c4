#pragma once
// The frame-modify component: reserves room for an on-screen-display record
// in key-frame headers built by CQXFrame.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

namespace Velkor {
namespace StreamRuv {

class IQxframeModify : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "IQxframeModify"; }
        virtual IQxframeModify* create() = 0;
    };
    virtual bool setOsdConfig(unsigned char len) = 0;
    virtual bool getOsdConfig(unsigned char& len) = 0;
    virtual bool reserved1() { return Component::Detail::unsupportedOperation(); }
    virtual bool reserved2() { return Component::Detail::unsupportedOperation(); }
    virtual bool reserved3() { return Component::Detail::unsupportedOperation(); }
    virtual bool reserved4() { return Component::Detail::unsupportedOperation(); }
    virtual bool reserved5() { return Component::Detail::unsupportedOperation(); }
    virtual bool reserved6() { return Component::Detail::unsupportedOperation(); }
};

class CQxframeModify : public IQxframeModify {
public:
    static CQxframeModify* instance();

    void destroy() override {}
    Infra::CVersion getVersion() override;
    int addRef() override { return 1; }
    int release() override { return 1; }
    bool setOsdConfig(unsigned char len) override;
    bool getOsdConfig(unsigned char& len) override;

    // Whether the component was registered (CQXFrame only then takes its length).
    static bool registered();
    // Tests only: forgets the reserved length.
    void resetForTest() { m_osdLen = 0; }

private:
    CQxframeModify() = default;
    unsigned char m_osdLen = 0;
};

void initQxframeModifyComponent();

} // namespace StreamRuv
} // namespace Velkor
