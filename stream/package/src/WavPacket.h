#pragma once
// Packer of RIFF WAVE files: a 44-byte header and the audio bytes as they
// come, the header's sizes patched at position 0 when the file ends.

#include "StreamPackage/Package.h"

namespace Velkor {
namespace StreamPackage {

class CWavPacket : public CPackage {
public:
    CWavPacket(unsigned int type, const SGCreateParam* param);

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;
    int GetFileHeader(SGOutputData*) override { return 0; }

private:
    void EmitHeader();

    uint32_t m_total = 0;
    bool m_headerWritten = false;
    bool m_firstFrame = true;
    uint32_t m_encodeType = 0; // fixed by the first accepted frame
    unsigned char m_header[44];
};

} // namespace StreamPackage
} // namespace Velkor
