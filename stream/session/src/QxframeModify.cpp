#include "StreamRuv/QxframeModify.h"

#include "StreamRuv/PrintLog.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Velkor {
namespace StreamRuv {

namespace {

std::atomic<bool> g_registered{false};

class QxframeModifyFactory : public IQxframeModify::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IQxframeModify* create() override { return CQxframeModify::instance(); }
};

QxframeModifyFactory& qxframeModifyFactory()
{
    static QxframeModifyFactory instance;
    return instance;
}

void unregisterQxframeModifyAtExit() { qxframeModifyFactory().unregisterFactory(IQxframeModify::IFactory::iid()); }

} // namespace

CQxframeModify* CQxframeModify::instance()
{
    static CQxframeModify* object = new CQxframeModify;
    return object;
}

Infra::CVersion CQxframeModify::getVersion()
{
    return Infra::CVersion("IQxframeModify", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

bool CQxframeModify::setOsdConfig(unsigned char len)
{
    if (len > 200 || m_osdLen != 0) {
        SRLOG(SRLOG_ERR, "setOsdConfig failed, len:%d， m_osdlen:%d \n", len, m_osdLen);
        return false;
    }
    m_osdLen = uint8_t(((len + 6) / 4) * 4);
    SRLOG(SRLOG_INFO, "setOsdConfig, m_osdlen: %d \n", m_osdLen);
    return true;
}

bool CQxframeModify::getOsdConfig(unsigned char& len)
{
    len = m_osdLen;
    return true;
}

bool CQxframeModify::registered() { return g_registered.load(); }

void initQxframeModifyComponent()
{
    SRLOG(SRLOG_INFO, "[StreamRuvComponent] initQxframeModifyComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        qxframeModifyFactory().registerFactory(IQxframeModify::IFactory::iid());
        g_registered = true;
        std::atexit(&unregisterQxframeModifyAtExit);
    });
}

} // namespace StreamRuv
} // namespace Velkor
