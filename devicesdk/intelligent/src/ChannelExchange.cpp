#include "ChannelExchange.h"

#include <memory>
#include <new>

#include "Platform/osIndependent.h"
#include "qxdvr/dvrinterface.h"

unsigned int SessionOf(afk_device_s* device)
{
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    return session;
}

int WaitedChannelExchange(afk_device_s* device, int kind, int sequence, const char* text, int length,
                          const ChannelExchange& how, int wait)
{
    std::unique_ptr<char[]> reply;
    if (how.replyBytes > 0) {
        reply.reset(new (std::nothrow) char[static_cast<size_t>(how.replyBytes) + 4]());
        if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    COSEvent wake;
    CreateEventEx(wake, 1, 0);
    int received = 0;
    afk_json_channel_param param{};
    param.fnCallback = how.callback;
    param.pUser = how.user;
    param.nSequence = sequence;
    param.pJson = const_cast<char*>(text);
    param.nJsonLength = length;
    param.nKind = kind;
    param.pReplyBuffer = reply.get();
    param.nReplyBufferSize = reply ? how.replyBytes : 0;
    param.pReplyLength = &received;
    param.nLastChunk = -1;
    param.pWait = &wake;
    param.pError = how.result;
    param.pDeviceStatus = how.status;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, kind, &param, &openError);
    if (!channel) {
        CloseEventEx(wake);
        return openError;
    }
    const bool answered = WaitForSingleObjectEx(wake, static_cast<unsigned int>(wait)) == 0;
    channel->close(channel);
    ResetEventEx(wake);
    CloseEventEx(wake);
    if (!answered) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    return how.result && *how.result != 0 ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : 0;
}

int UnwaitedChannelRequest(afk_device_s* device, int kind, int sequence, const char* text, int length)
{
    afk_json_channel_param param{};
    param.nSequence = sequence;
    param.pJson = const_cast<char*>(text);
    param.nJsonLength = length;
    param.nKind = kind;
    param.nLastChunk = -1;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, kind, &param, &openError);
    if (!channel) return openError;
    channel->close(channel);
    return 0;
}
