// An all-in-one screen's file-processing push as a device sends it: the
// first two bytes are the JSON length and binary length the packet header
// claims, the rest the packet body (JSON text, then binary part); odd first
// bytes go to the screen-name reply reader instead.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "peripheral/AIOManagerRequests.h"
#include "peripheral/AIONotification.h"

namespace {

void onNotify(long, tagNET_CB_AIOFILEPROC* info, int, long)
{
    // Touch every byte the record says is there.
    volatile unsigned char sum = 0;
    for (int i = 0; i < info->nDataLen; ++i) sum = sum + static_cast<unsigned char>(info->pData[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    // An exact-size copy, so a read past the body is seen.
    std::vector<char> body(data + 2, data + size);
    const int length = static_cast<int>(body.size());
    if (data[0] & 1) {
        CReqAIOManagerScreen reply;
        reply.Deserialize(body.data(), length);
        tagNET_OUT_AIO_SCREEN out;
        memset(&out, 0, sizeof out);
        out.dwSize = sizeof out;
        InterfaceParamConvert(&reply.GetOutput(), &out);
        return 0;
    }
    CAIONotification holder(nullptr, onNotify, 0);
    holder.m_nBinaryOffset = data[0] * 4 - 256;
    holder.m_nBinaryLength = data[1] * 4 - 256;
    holder.OnNotifyRespond(body.data(), length);
    return 0;
}
