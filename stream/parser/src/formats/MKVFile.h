#pragma once
// File reader of Matroska files: walks the Segment's SeekHead, Tracks and
// Clusters, cuts every SimpleBlock and Block (lacing included) into index
// entries, and reads a frame back from its block position with the codec
// configuration or an ADTS header in front.

#include "../DynamicBuffer.h"
#include "../FileParseBase.h"
#include "../SPSync.h"
#include "MKVObjects.h"
#include "MP4File.h"

#include <map>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CMKVFile : public CFileParseBase {
public:
    CMKVFile();
    ~CMKVFile() override;

    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>&, IIndexCallBack*, long long, long long) override { return 0; }
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    struct OffsetEntry {
        uint8_t track;
        uint32_t size;
    };

    bool FindEbmlHeader(long long& offset);
    long long ReadSegment(long long position, bool& sizeKnown);
    bool ParseTracks(long long position);
    int ParseCluster(long long position, long long length);
    void GetHeader(const Track_INFO& track);
    // Types and completes one video frame in place; false when it is dropped.
    bool BuildVideo(const Track_INFO& track, unsigned char* data, uint32_t size, SP_FRAME_INFO& frame,
                    std::vector<unsigned char>& out);
    long long ReadAt(long long position, unsigned char* buffer, long long length, IFileManipulate* file);

    std::unique_ptr<CFileParseContext> m_context;
    CSPSmartPtr<IFileManipulate> m_scanFile;
    CSPSmartPtr<IFileManipulate> m_frameFile;
    long long m_fileSize = 0;
    IIndexCallBack* m_indexCallback = nullptr;
    std::vector<unsigned char> m_readBuffer;
    std::vector<unsigned char> m_frameBuffer;
    std::vector<unsigned char> m_codecHeader;
    CLinkedBuffer m_handedOut;
    CSPMutex m_lock;
    long long m_segmentStart = 0;
    long long m_segmentDataStart = 0;
    long long m_tracksPosition = -1;
    bool m_tracksRead = false;
    CMKVTrackObject m_tracks;
    CMKVMetaSeekObject m_seek;
    CMKVClustersObject m_cluster;
    std::map<uint8_t, std::pair<long long, uint32_t>> m_codecPrivate;
    std::map<int64_t, OffsetEntry> m_offsets;
    uint32_t m_videoCount = 0;
    uint32_t m_audioCount = 0;
    uint32_t m_keyFrames = 0;
    uint32_t m_maxFrameSize = 0;
    uint16_t m_audioConfig = 0; // the two AudioSpecificConfig bytes
};

} // namespace StreamParser
} // namespace Velkor
