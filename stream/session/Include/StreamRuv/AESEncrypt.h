#pragma once
// AES-128 encryption of whole QXAV frames, in two schemes: the body after the
// header (first scheme), or a region of the payload announced by a 0x95
// extension record (second scheme).

#include "StreamRuv/MediaFrame.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct NRQEncryptConfig {
    uint8_t scheme = 0;
    int32_t level = 0;    // 0 none, 1 key frames, 2 and 3 key frames and audio
    uint16_t offset = 0;  // from the payload start
    uint32_t length = 0;  // bytes to encrypt
    unsigned char key[16] = {0};
};

class CAESEncrypt {
public:
    enum workMode { keyFramesOnly = 0, allFrames = 1 };

    static int aesEncodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const unsigned char* key, workMode mode);
    static int aesDecodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const unsigned char* key, workMode mode);
    static int aesEncodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const NRQEncryptConfig& cfg);
    static int aesDecodeQXFrame(const CMediaFrame& in, CMediaFrame& out, const NRQEncryptConfig& cfg);
    static int FindExtFlagLocate(const unsigned char* ext, int len, unsigned char tag);
};

} // namespace StreamRuv
} // namespace Velkor
