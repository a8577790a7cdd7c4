// Arbitrary frame records and raw blocks through every record type. The
// first byte picks the type (4: the AVI conversion re-encoding at a size);
// then each record is a kind byte (raw block or frame), a frame header of
// type, sub-type, encode type, sequence step, size and rate, a 16-bit length
// and that many bytes of body. Files go to /dev/null, so only the recorders'
// own bookkeeping and the decoders and writers they drive are exercised.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "record/Recorder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int choice = data[0] % 5;
    qxplay::CRecorder recorder;
    char path[] = "/dev/null";
    recorder.Open(choice == 4 ? 1 : choice, path, choice == 4 ? 32 : 0, choice == 4 ? 32 : 0, nullptr);
    std::vector<unsigned char> picture(64 * 64 * 3 / 2, 0x80);
    int32_t seq = 0;
    size_t at = 1;
    while (at + 10 <= size) {
        const uint8_t* h = data + at;
        const size_t length = h[8] | static_cast<size_t>(h[9]) << 8;
        at += 10;
        const size_t take = length < size - at ? length : size - at;
        std::vector<unsigned char> body(data + at, data + at + take);
        at += take;
        if (h[0] & 1) {
            recorder.Write(body.data(), static_cast<unsigned>(body.size()));
            continue;
        }
        __SF_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        frame.nFrameType = h[1] % 4;
        frame.nFrameSubType = h[2] % 24;
        frame.nEncodeType = h[3];
        seq += h[4] % 4;
        frame.nFrameID = seq;
        frame.nWidth = static_cast<uint16_t>(h[5] * 8);
        frame.nHeight = static_cast<uint16_t>(h[6] * 8);
        frame.nFrameRate = h[7] % 61;
        frame.nSamplesPerSec = (h[5] % 4) * 8000;
        frame.nBitsPerSample = static_cast<uint8_t>(h[6] % 3 * 8);
        frame.nChannels = h[7] % 3;
        frame.nMultiAudioTotalChannels = h[2] % 3;
        frame.nMultiAudioCurChannel = h[3] % 2;
        frame.pHeader = frame.pContent = body.empty() ? nullptr : body.data();
        frame.nLength = frame.nFrameBodyLength = static_cast<uint32_t>(body.size());
        DEC_OUTPUT_PARAM decoded;
        std::memset(&decoded, 0, sizeof decoded);
        decoded.pY = picture.data();
        decoded.pU = picture.data() + 64 * 64;
        decoded.pV = picture.data() + 64 * 64 * 5 / 4;
        decoded.nStrideY = decoded.nWidthY = decoded.nHeightY = 64;
        decoded.nStrideU = decoded.nStrideV = decoded.nWidthU = decoded.nWidthV = 32;
        decoded.nHeightU = decoded.nHeightV = 32;
        __SF_AUDIO_DECODE audio;
        std::memset(&audio, 0, sizeof audio);
        audio.pPCM = frame.pContent;
        audio.nPCMLen = frame.nLength;
        recorder.Write(&frame, &decoded, &audio);
    }
    return 0;
}
