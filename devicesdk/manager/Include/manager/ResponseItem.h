// What the modules queue for the response worker: the result of an
// asynchronous operation and the callback that receives it. The worker calls
// the callback with no manager lock held and frees the item and what it owns.
#pragma once

#include <cstdint>
#include "devicesdk/DecoderSdk.h"

class CCommunicateInfo;

static_assert(sizeof(__NET_CALLBACK_DATA) == 56, "__NET_CALLBACK_DATA crosses the interface");

using fOperateCallBack = void (*)(long kind, __NET_CALLBACK_DATA* data, long user);
using fResponseBufferCallBack = void (*)(long handle, void* buffer, int zero, long user);

// Zeroed by its producer; everything it points to is the item's.
struct afk_response_item {
    int nKind; // 4: the callback data's user data is a CCommunicateInfo
    __NET_CALLBACK_DATA* pCallbackData;
    fOperateCallBack cbOperate;
    int64_t lHandle;
    char* pBuffer; // allocated with new[]
    fResponseBufferCallBack cbBuffer;
    int64_t lUser;
};
