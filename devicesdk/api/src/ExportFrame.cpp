#include "ExportFrame.h"

#include <cstdarg>
#include <cstdio>

namespace apiframe {

void Leave(const Call& call, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    SetBasicInfo("zarizodu", call.line, call.level);
    SDKLogTraceOut(0, "%s", text);
}

void RejectLogin(LLONG login)
{
    API_LOG(LOG_LEVEL_ERROR, kLogInvalidHandle, "Invalid login handle:%p", Ptr(login));
    g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
}

bool BridgeOwnsService(LLONG handle, unsigned types)
{
    for (int type = 0; types >> type; ++type)
        if (((types >> type) & 1u) && g_AVDuzADEMgr.IsServiceValid(handle, type)) return true;
    return false;
}

} // namespace apiframe
