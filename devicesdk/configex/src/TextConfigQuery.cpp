#include "TextConfigQuery.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "manager/Manager.h"

namespace textconfig {

int Get(CManager& manager, long login, int channel, const char* name, int waitMs, DuzADE::Json::Value& root,
        bool& parsed)
{
    const int kReplySize = 102400;
    parsed = false;
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kReplySize]());
    if (!reply) return -1;
    char request[160];
    snprintf(request, sizeof request, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"GetConfig\"}}",
             channel + 1, name);
    int length = 0;
    const int result =
        manager.ModuleHooks().SysConfigInfo_New(manager, login, request, reply.get(), kReplySize, &length, waitMs);
    if (result < 0 || length <= 0) return result;
    parsed = DuzADE::Json::ReadText(reply.get(), strnlen(reply.get(), kReplySize), root) && root.isObject();
    return result;
}

} // namespace textconfig
