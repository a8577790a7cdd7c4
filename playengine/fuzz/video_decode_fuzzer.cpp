// Feeds arbitrary bytes to the H.264 and HEVC front ends (the first byte picks
// the decoder and its strategy) and to the hardware H.264 adapter's parser.
#include "QuietLog.h"
#include "QuietFfmpegLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RefFramePool.h"
#include "decoders/H264Dec.h"
#include "decoders/HevcDec.h"
#include "vda/VideoDecodeAcceleration.h"
#include "video/H264MacHWDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One control byte and at least one byte of stream are needed.
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    std::vector<uint8_t> stream(data + 1, data + size);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(32, 32);
    const size_t half = stream.size() / 2;
    // The H.264 branch decodes the stream in two pieces cut at the middle. Five stream bytes give
    // the cuts 0, 2 and 5, so the calls get two and then three bytes; a single byte gives an empty
    // first piece.
    const size_t cuts[] = {0, half, stream.size()};
    DEC_OUTPUT_PARAM out{};
    if (mode % 3 == 0) {
        H264_DEC_OPEN_PARAM param{};
        param.nThreadNum = 1;
        // Dividing by 3 first makes the strategy vary among the modes that reach this branch:
        // modes 0 and 6 give 0, mode 3 gives 16.
        param.nStrategy = (mode / 3) % 2 ? 16 : 0;  // with or without frame_num gap dropping
        H264_DEC_HANDLE* h = H264_Dec_Open(&param);
        for (int i = 0; i < 2; ++i) {
            DEC_INPUT_PARAM in{};
            in.pRef = pool.GetRefFrame(nullptr, 1);
            in.pData = stream.data() + cuts[i];
            in.nLen = int(cuts[i + 1] - cuts[i]);
            H264_Dec_Decode(h, &in, &out);
        }
        // The last call passes no input record at all, whereas the HEVC branch ends with a zeroed
        // one.
        H264_Dec_Decode(h, nullptr, &out);
        H264_Dec_Close(h);
    } else if (mode % 3 == 1) {
        HEVC_DEC_OPEN_PARAM param{1, 1, 0, 7};
        HEVC_DEC_HANDLE* h = Hevc_Dec_Open(&param);
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = stream.data();
        in.nLen = int(stream.size());
        Hevc_Dec_Decode(h, &in, &out);
        DEC_INPUT_PARAM drain{};
        Hevc_Dec_Decode(h, &drain, &out);
        Hevc_Dec_Close(h);
    } else {
        // The backend is chosen before the adapter is opened.
        VDASetSoftwareBackend(1);
        qxplay::CH264MACHWDecode decoder;
        DEC_OPEN_PARAM open{32, 32, 2};
        decoder.Open(&open);
        DEC_INPUT_PARAM in{};
        in.pData = stream.data();
        in.nLen = int(stream.size());
        // A picture is handed back only when the call returned 1 and marked it useful, and before
        // the adapter closes.
        if (decoder.Decode(nullptr, &in, &out) == 1 && out.nIsUseful == 1) decoder.ReleaseBuffer(&out);
        decoder.Close();
    }
    return 0;
}
