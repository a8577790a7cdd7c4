#pragma once
// Packer of the maker's QXAV frame stream: 24-byte header, extension headers,
// the payload unchanged and an 8-byte tail, one output chunk per frame.

#include "StreamPackage/DynamicBuffer.h"
#include "StreamPackage/Package.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

class CKavPacket : public CPackage {
public:
    CKavPacket(unsigned int type, const SGCreateParam* param);

    int Init() override;
    int Deinit() override;
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, Memory::CPacket& packet) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;

private:
    struct VideoInfo {
        uint32_t encodeType = 0, deinterlace = 0, width = 0, height = 0, frameRate = 0;
        bool seen = false;
    };
    struct AudioInfo {
        uint32_t encodeType = 0, channels = 0, sampleRate = 0, bitsPerSample = 0, bitRate = 0;
    };
    typedef std::vector<unsigned char> Kav_ExHeader;

    int Dispatch(SGFrameInfo* frame);
    int InputVideo(const SGFrameInfo& frame);
    int InputOther(const SGFrameInfo& frame, uint8_t typeByte, uint8_t subTypeByte);
    void BuildExHeaders(const SGFrameInfo& frame, bool withImageInfo);
    int WriteFrame(const SGFrameInfo& frame, uint8_t typeByte, uint8_t subTypeByte, uint32_t sequence,
                   uint16_t timeStamp, uint32_t dateTime);

    VideoInfo m_video;
    AudioInfo m_audio;
    uint32_t m_videoSeq = 1;
    uint32_t m_audioSeq = 1;
    uint32_t m_baseTime = 0;
    uint32_t m_runningTime = 0;
    uint16_t m_lastVideoStamp = 0;
    std::vector<Kav_ExHeader> m_exHeaders;
    CDynamicBuffer m_buffer;
    Memory::CPacket* m_packet = nullptr; // the caller's packet while the packet form is in use
    uint64_t m_totalBytes = 0;
};

} // namespace StreamPackage
} // namespace Velkor
