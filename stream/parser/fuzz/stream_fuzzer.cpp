// Arbitrary bytes pushed through a stream handle in varying chunk sizes; every
// delivered frame's bytes are read so that a bad pointer shows at once.
#include "StreamParser/StreamParserApi.h"

#include <cstddef>
#include <cstdint>

namespace {

volatile unsigned char g_sink;

void Touch(const unsigned char* p, uint32_t length)
{
    unsigned char x = 0;
    for (uint32_t i = 0; p && i < length; ++i)
        x ^= p[i];
    g_sink = x;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const int types[] = {0, 8, 150, 0};
    const int type = types[data[0] & 3];
    const size_t chunk = 1 + (data[1] % 64) * ((data[0] >> 2) + 1);
    data += 2;
    size -= 2;
    intptr_t handle = type == 0 ? SP_CreateStreamParser(0x100000) : SP_CreateStreamParserEx(type, 0x100000);
    if (!handle)
        return 0;
    unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    SP_StreamEncryptKey(handle, 1, key, sizeof(key));
    for (size_t off = 0; off < size; off += chunk) {
        const size_t n = size - off < chunk ? size - off : chunk;
        SP_ParseData(handle, const_cast<unsigned char*>(data + off), static_cast<int>(n));
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        while (SP_GetOneFrameEx(handle, &frame, &ext) == 0) {
            Touch(frame.frameData, frame.frameDataLen);
            Touch(frame.frameBody, frame.frameBodyLen);
            Touch(frame.signData, frame.signLen);
            Touch(frame.b0Data, frame.b0DataLen);
            Touch(frame.b1Data, frame.b1DataLen);
            if (frame.frameData && frame.blockTableLen)
                Touch(frame.frameData + frame.blockTableOffset, frame.blockTableLen);
            if (frame.frameData && frame.b4TableLen)
                Touch(frame.frameData + frame.b4TableOffset, frame.b4TableLen);
        }
    }
    SP_FlushBuffer(handle);
    unsigned char* remain = nullptr;
    int remainLength = 0;
    if (SP_GetRemainData(handle, &remain, &remainLength) == 0)
        Touch(remain, static_cast<uint32_t>(remainLength));
    SP_Destroy(handle);
    return 0;
}
