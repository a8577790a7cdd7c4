#pragma once
// Packer of Flash Video: H.264 video and PCM audio. The header, metadata
// and AVC sequence header come with the first key frame; every tag is
// appended; a file (type 4) ends with an end-of-sequence tag and a header
// rewritten at position 0.

#include "StreamPackage/Package.h"

namespace Velkor {
namespace StreamPackage {

class CByteCursor;

class CFlvPacket : public CPackage {
public:
    enum : uint32_t { BUFFER_SIZE = 0x200000, HEADER_AND_METADATA = 296 };

    CFlvPacket(unsigned int type, const SGCreateParam* param);

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo*, unsigned int) override { return 0; }
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;

private:
    struct MetaData {
        double duration = 0, width = 0, height = 0, framerate = 0, videocodecid = 0;
        double audiosamplerate = 0, audiosamplesize = 0, audiocodecid = 0, filesize = 0;
        bool stereo = false;
    };

    int InputVideo(const SGFrameInfo& frame);
    int InputAudio(const SGFrameInfo& frame);
    void PutFileHeader(CByteCursor& out, uint8_t flags) const;
    void PutMetaData(CByteCursor& out) const;
    void PutSequenceHeader(CByteCursor& out) const;
    uint32_t VideoTime(uint64_t frames) const;
    void Emit(uint32_t length, uint32_t seekMode);

    bool m_file;
    CPackageBuffer m_buffer;
    bool m_headerWritten = false;
    bool m_audioSeen = false;
    unsigned char m_sps[256];
    unsigned char m_pps[256];
    uint32_t m_spsLength = 0;
    uint32_t m_ppsLength = 0;
    uint64_t m_videoFrames = 0;
    uint64_t m_audioBytesSinceVideo = 0;
    uint64_t m_total = 0;
    MetaData m_meta;
};

} // namespace StreamPackage
} // namespace Velkor
