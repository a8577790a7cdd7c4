// The component library start, shut-down and version record.
#include "StreamApp/StreamAppComponent.h"
#include "StreamApp/MikeyAdapter.h"
#include "StreamApp/SessionAliveTimer.h"

#include "StreamAppLog.h"

#include "Infra/Thread.h"
#include "Infra/Version.h"
#include "StreamRuv/Transformat.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_INFO;
const char* const kLogPath = "Src/StreamAppComponent";
} // namespace

int initStreamAppComponentLibrary()
{
    SALOG(kLogPath, SRLOG_INFO, "[StreamAppComponent] register all Component \n");
    StreamRuv::initStreamRuvParseCreaterComponent();
    initStreamAppQXEncryptClientComponent();
    return 0;
}

void destroyStreamApp()
{
    Infra::CThread::sleep(7000);
    SALOG(kLogPath, SRLOG_INFO, "destroyStreamApp start \n");
    CSessionAliveTimer::destroyNtimer();
    SALOG(kLogPath, SRLOG_INFO, "destroyStreamApp destroyNtimer  \n");
    Infra::CThread::sleep(5000);
    SALOG(kLogPath, SRLOG_INFO, "destroyStreamApp end  \n");
}

void RegisterStreamAppVersion()
{
    SALOG(kLogPath, SRLOG_INFO, "RegisterStreamAppVersion, svnversion:%s \n", "413073");
    Infra::CVersion("StreamApp", 3, 7, 0, "413073", "Jan  6 2017").print();
}

} // namespace StreamApp
} // namespace Velkor
