/*
 * Routes the engine's log into libqxlog.so when that library can be loaded. Init resolves the
 * entries by name and installs the forwarder only after qxlog was found, which is why the
 * forwarder calls g_qxlog without a null test. Without the library or that entry, the log function
 * is left unchanged.
 */
#include "Logger.h"
#include "SFPlatform.h"

namespace qxplay {

namespace {
typedef int (*QxLogFunction)(const char* module, int level, const char* file, int line, const char* function,
                             const char* format, ...);
QxLogFunction g_qxlog = nullptr;
void* g_qxlogValist = nullptr;

void ForwardToLibrary(const char* module, int level, const char* file, int line, const char* function,
                      const char* text)
{
    // The text is finished: the library must not read it as a format again.
    g_qxlog(module, level, file, line, function, "%s", text);
}
}  // namespace

void CLogger::Init()
{
    void* library = CLoadDependLibrary::Load("libqxlog.so");
    if (library == nullptr) return;
    g_qxlog = reinterpret_cast<QxLogFunction>(CSFSystem::GetProcAddress(library, "qxlog"));
    g_qxlogValist = CSFSystem::GetProcAddress(library, "qxlog_valist");
    if (g_qxlog) SetLogFunction(&ForwardToLibrary);
}

}  // namespace qxplay
