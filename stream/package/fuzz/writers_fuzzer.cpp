// Every writer type, and the TS packer under its component number 10, fed
// arbitrary payloads and frame fields.

#include "QuietLog.h"
#include "StreamPackage/StreamPackageApi.h"
#include "StreamPackage/TsPackage.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Discard(SGOutputData* out, void*)
{
    // Touch the chunk so an overread of the packer shows.
    volatile unsigned char sink = 0;
    for (uint32_t i = 0; i < out->nDataLen; ++i)
        sink ^= out->pData[i];
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pfnDataCallback = &Discard;
    const unsigned type = data[0] % 20;
    void* handle = type == 10 ? Velkor::StreamPackage::CreateTsPackage(&param) : SG_CreateHandle(type, &param);
    if (!handle)
        return 0;
    SGHeaderInfo header;
    std::memset(&header, 0, sizeof(header));
    header.dwSize = sizeof(header);
    SG_CreateHeader(handle, &header);
    if (size >= 6) {
        // RTP handles: packet limit, custom prefix, header extension and delivery from the input.
        static const unsigned char filler[16] = {0x24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        SGRtpPackageParam rtp;
        std::memset(&rtp, 0, sizeof(rtp));
        rtp.nMaxPacketLength = (data[1] | data[2] << 8) % 3000;
        rtp.pCustomData = const_cast<unsigned char*>(filler);
        rtp.cCustomLen = static_cast<int8_t>(data[3] % 8);
        rtp.pExtensionData = const_cast<unsigned char*>(filler);
        rtp.nExtensionLen = data[4] % 16;
        rtp.nOutputAllFlag = data[5] & 1;
        rtp.nAudioSample = 8000;
        SG_SetParam(handle, 0, &rtp, sizeof(rtp));
    }
    size_t at = 1;
    // Each frame: a field record (frame fields taken from the input) then a payload.
    const size_t fieldBytes = 84;
    while (at + fieldBytes + 2 <= size) {
        SGFrameInfo frame;
        std::memset(&frame, 0, sizeof(frame));
        std::memcpy(reinterpret_cast<unsigned char*>(&frame) + 12, data + at, 68); // nDataLen .. reserved
        std::memcpy(&frame.nSliceFlag, data + at + 68, 12);                        // slice flag, rows, cols
        std::memcpy(&frame.nRotation, data + at + 80, 4);
        frame.nSliceRows %= 5;
        frame.nSliceCols %= 5;
        std::vector<SGSliceBlock> blocks(frame.nSliceRows * frame.nSliceCols + 1);
        frame.pSliceBlocks = blocks.data();
        at += fieldBytes;
        const size_t payload = (data[at] | data[at + 1] << 8) % (size - at - 1);
        at += 2;
        std::vector<unsigned char> bytes(data + at, data + at + payload);
        at += payload;
        frame.dwSize = sizeof(frame);
        frame.nFrameType = frame.nFrameType % 5;
        frame.nDataLen = static_cast<uint32_t>(bytes.size());
        frame.pData = bytes.empty() ? nullptr : bytes.data();
        SG_InputFrame(handle, &frame);
        SGOutputData backup;
        SG_GetBackup(handle, &backup);
    }
    SG_CreateTailer(handle, nullptr);
    SG_DestroyHandle(handle);
    return 0;
}
