#pragma once
// Packer of Matroska files with one video track (H.264 or MPEG-4 part 2):
// a head of fixed layout with reserved room, one cluster per second of
// video, and the track entry, seek positions, cues and sizes written over
// the reserved room when the file ends. Times come from the frame count and
// the frame rate, not from the frames' time stamps.

#include "StreamPackage/Package.h"
#include "StreamPackage/SGMutex.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

class CByteCursor;

class CMkvPacket : public CPackage {
public:
    enum : uint32_t {
        BUFFER_SIZE = 2097152,
        MAX_CLUSTERS = 102400,
        // Cues are built in the work buffer at the end: 23 bytes each behind a 12-byte head.
        MAX_CUES = (BUFFER_SIZE - 12) / 23,
        MAX_CODEC_PRIVATE = 258,
    };

    CMkvPacket(unsigned int type, const SGCreateParam* param);

    int Init() override;
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;
    int GetFileHeader(SGOutputData*) override { return 0; }

private:
    struct Cluster {
        uint64_t position;
        uint32_t time;
        uint64_t blocks; // bytes of its SimpleBlocks
    };
    struct CuePoint {
        uint32_t clusterPosition;
        uint32_t time;
        uint16_t relative;
    };

    int InputVideo(const SGFrameInfo& frame);
    // The payload to store: H.264 with length prefixes, MPEG-4 without the
    // configuration cut from the first key frame. Null when unusable.
    const unsigned char* Payload(const SGFrameInfo& frame, uint32_t& length, bool starting);
    void KeepParameterSets(const unsigned char* avc, uint32_t length);
    uint64_t NextClusterPosition() const;
    void StartCluster();
    void Emit(const unsigned char* data, uint32_t length, uint64_t position);
    void PutTrackEntry(CByteCursor& out) const;
    uint64_t ClustersLength() const;

    CSGMutex m_mutex;
    CPackageBuffer m_buffer;
    CPackageBuffer m_frame; // converted H.264 payload
    bool m_initialised = false;
    uint64_t m_position = 0;
    bool m_started = false;
    uint32_t m_encodeType = 0, m_frameRate = 0, m_width = 0, m_height = 0;
    uint64_t m_frames = 0;
    std::vector<unsigned char> m_codecPrivate;
    std::vector<unsigned char> m_sps, m_pps;
    bool m_avccFilled = false;
    std::vector<Cluster> m_clusters;
    std::vector<CuePoint> m_cues;
};

} // namespace StreamPackage
} // namespace Velkor
