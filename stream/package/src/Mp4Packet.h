#pragma once
// Packer of the MP4 family: MP4, MOV, both with 64-bit offsets, and MP4
// written without seeking back. Samples are written as they come; the movie
// index is built at the end (or, on request, as a backup).

#include "StreamPackage/Package.h"
#include "StreamPackage/SGMutex.h"

#include <memory>

namespace Velkor {
namespace StreamPackage {

class CBox_ftyp;
class CBox_free;
class CBox_moov;
class CBox_mdat;

class CMp4Packet : public CPackage {
public:
    enum : uint32_t { WORK_BUFFER_SIZE = 0x300000 };

    CMp4Packet(unsigned int type, const SGCreateParam* param);
    ~CMp4Packet() override;

    int Init() override;
    int Deinit() override;
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;
    int GetFileHeader(SGOutputData* out) override;

private:
    int InputVideo(const SGFrameInfo& frame);
    int InputAudio(const SGFrameInfo& frame);
    int InputExtension(const SGFrameInfo& frame);
    // Indexes a sample placed in the work buffer (after the variant's own mdat
    // header room) or taken from the frame, then emits it.
    int WriteSample(unsigned kind, const unsigned char* data, uint32_t length, uint32_t subType, bool inWorkBuffer);
    void Emit(const unsigned char* data, uint32_t length, uint64_t position);
    void DeleteBoxes();
    // Keeps `buffer` at least `size` bytes, through the creator's callbacks.
    bool Reserve(unsigned char*& buffer, uint32_t& capacity, uint32_t size);
    uint32_t SampleHeaderRoom() const;

    int m_variant;
    unsigned char* m_work = nullptr;
    uint64_t m_position = 0;
    uint64_t m_freePosition = 0;
    uint64_t m_mdatPosition = 0;
    uint64_t m_moovPosition = 0;
    bool m_videoStarted = false;
    uint32_t m_videoEncode = 0;
    bool m_audioStarted = false;
    uint32_t m_audioEncode = 0;
    bool m_extensionStarted = false;
    unsigned char* m_backup = nullptr;
    uint32_t m_backupSize = 0;
    unsigned char* m_moovBuffer = nullptr;
    uint32_t m_moovBufferSize = 0;
    std::unique_ptr<CBox_ftyp> m_ftyp;
    std::unique_ptr<CBox_free> m_free;
    std::unique_ptr<CBox_moov> m_moov;
    std::unique_ptr<CBox_mdat> m_mdat;
    CSGMutex m_mutex;
};

} // namespace StreamPackage
} // namespace Velkor
