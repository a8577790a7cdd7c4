#include "StreamRuv/StreamSenderCreater.h"

#include "DudEzevorovu/MediaStreamSender.h"
#include "StreamRuv/PrintLog.h"

#include <cstdlib>
#include <mutex>

namespace Velkor {
namespace StreamRuv {

namespace {

CStreamSenderCreaterFactory& senderCreaterFactory()
{
    static CStreamSenderCreaterFactory instance;
    return instance;
}

void unregisterSenderCreaterAtExit() { senderCreaterFactory().unregisterFactory(CStreamSenderCreater::IFactory::iid()); }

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
        senderCreaterFactory().registerFactory(CStreamSenderCreater::IFactory::iid());
        std::atexit(&unregisterSenderCreaterAtExit);
    });
}

} // namespace StreamRuv
} // namespace Velkor
