#include "StreamRuv/StreamSenderCreater.h"

#include "DudEzevorovu/MediaStreamSender.h"
#include "StreamRuv/PrintLog.h"

#include <cstdlib>
#include <mutex>

namespace Velkor {
namespace StreamRuv {

namespace {

CStreamSenderCreaterFactory& factory()
{
    static CStreamSenderCreaterFactory instance;
    return instance;
}

void unregisterAtExit() { factory().unregisterFactory(CStreamSenderCreater::IFactory::iid()); }

} // namespace

Infra::CVersion CStreamSenderCreater::getVersion()
{
    return Infra::CVersion("CStreamSenderCreater", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

DudEzevorovu::CMediaStreamSender* CStreamSenderCreater::CreateSender()
{
    return DudEzevorovu::CMediaStreamSender::Create();
}

void initStreamSenderCreaterComponent()
{
    SRLOG(SRLOG_INFO, "[StreamRuvComponent] initStreamRuvSenderCreaterComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        factory().registerFactory(CStreamSenderCreater::IFactory::iid());
        std::atexit(&unregisterAtExit);
    });
}

} // namespace StreamRuv
} // namespace Velkor
