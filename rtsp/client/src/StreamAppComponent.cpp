// The component library start, shut-down and version record.
#include "StreamApp/StreamAppComponent.h"
#include "StreamApp/HttpTalkback.h"
#include "StreamApp/IStreamApp.h"
#include "StreamApp/MikeyAdapter.h"
#include "StreamApp/RtspStreamSources.h"
#include "StreamApp/SessionAliveTimer.h"

#include "StreamAppLog.h"

#include "Infra/Thread.h"
#include "Infra/Version.h"
#include "StreamRuv/Transformat.h"

namespace Velkor {
namespace StreamApp {

// Registrations of the server side that its library may not offer yet: the
// link leaves them null until it does, and they are skipped meanwhile.
void initStreamAppQXEncryptComponent() __attribute__((weak));
void initStreamAppQuickMulticastComponent() __attribute__((weak));
void initStreamAppTsMulticastServiceComponent() __attribute__((weak));
void initStreamAppUdpMulticastServiceComponent() __attribute__((weak));
void initStreamAppHttpTalkbackRuvComponent() __attribute__((weak));

namespace {
using StreamRuv::SRLOG_INFO;
const char* const kStreamAppComponentLogPath = "Src/StreamAppComponent";

void registerIfLinked(void (*registration)())
{
    if (registration != nullptr)
        registration();
}
} // namespace

int initStreamAppComponentLibrary()
{
    SALOG(kStreamAppComponentLogPath, SRLOG_INFO, "[StreamAppComponent] register all Component \n");
    initStreamAppServerComponent();
    registerIfLinked(&initStreamAppQXEncryptComponent);
    initStreamAppRtspStreamSourceComponent();
    registerIfLinked(&initStreamAppQuickMulticastComponent);
    initStreamAppHttpTalkClientComponent();
    registerIfLinked(&initStreamAppTsMulticastServiceComponent);
    registerIfLinked(&initStreamAppUdpMulticastServiceComponent);
    registerIfLinked(&initStreamAppHttpTalkbackRuvComponent);
    StreamRuv::initStreamRuvParseCreaterComponent();
    initStreamAppQXEncryptClientComponent();
    return 0;
}

void destroyStreamApp()
{
    Infra::CThread::sleep(7000);
    SALOG(kStreamAppComponentLogPath, SRLOG_INFO, "destroyStreamApp start \n");
    CSessionAliveTimer::destroyNtimer();
    SALOG(kStreamAppComponentLogPath, SRLOG_INFO, "destroyStreamApp destroyNtimer  \n");
    Infra::CThread::sleep(5000);
    SALOG(kStreamAppComponentLogPath, SRLOG_INFO, "destroyStreamApp end  \n");
}

void RegisterStreamAppVersion()
{
    SALOG(kStreamAppComponentLogPath, SRLOG_INFO, "RegisterStreamAppVersion, svnversion:%s \n", "413073");
    Infra::CVersion("StreamApp", 3, 7, 0, "413073", "Jan  6 2017").print();
}

} // namespace StreamApp
} // namespace Velkor
