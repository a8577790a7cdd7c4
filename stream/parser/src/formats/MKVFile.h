#pragma once
// File reader of Matroska files: walks the Segment's SeekHead, Tracks and
// Clusters, cuts every SimpleBlock and Block (lacing included) into index
// entries, and reads a frame back from its block position with the codec
// configuration or an ADTS header in front.

#include "../FileHeadReader.h"
#include "../FileParseBase.h"
#include "../FileReadWindow.h"
#include "../SPSync.h"
#include "MKVObjects.h"
#include "MP4File.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CMKVFile : public CFileParseBase {
public:
    // The scan hands no frame data to the index callback, whatever it
    // answers, so it reads of the clusters only what the index needs:
    // element headers, block heads and what types a picture. A reader made
    // not to step walks every byte of them instead: the reference the steps
    // are checked against.
    explicit CMKVFile(bool stepThroughClusters = true);
    ~CMKVFile() override;

    void OpenForScan(CSPSmartPtr<IFileManipulate>& file) override;
    int ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback) override;
    int ParseSlice(CSPSmartPtr<IFileManipulate>&, IIndexCallBack*, long long, long long) override { return 0; }
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    struct OffsetEntry {
        int64_t offset;
        uint8_t track;
        uint32_t size;
    };
    // The block at a frame offset: kept in offset order, which is the order
    // the scan finds them in.
    void RecordBlock(int64_t offset, uint8_t track, uint32_t size);
    const OffsetEntry* BlockAt(int64_t offset);
    int Fetch(SP_INDEX_INFO* index, SP_FRAME_INFO* frame);

    // Up to length bytes at position: a view of the scan window where the
    // file holds them all, else read into the read buffer (sized on first
    // need); got is the count.
    const unsigned char* ScanBytes(long long position, long long length, long long& got);
    // [offset, offset + length) for a scan that steps from head to head,
    // valid until the next glance; null past the end of the file.
    const unsigned char* Glance(long long offset, long long length);
    bool FindEbmlHeader(long long& offset);
    long long ReadSegment(long long position, bool& sizeKnown);
    // Up to 20 bytes of an element's head at position, as the walk through
    // the Segment reads them; the count.
    long long ElementHead(long long position, unsigned char (&head)[20]);
    // Where a cluster of unknown size whose children start at `children`
    // ends: at the next top-level element, else at `end`.
    long long UnknownSizeClusterEnd(long long children, long long end);
    bool ParseTracks(long long position);
    int ParseCluster(long long position, long long length);
    // Walks a cluster's elements from `at` (from the cluster's start) through
    // the cluster's bytes, window by window, the first of want bytes from
    // start (got of them at window).
    int WalkCluster(long long position, long long length, long long at, long long start, long long want,
                    const unsigned char* window, long long got);
    // Walks them reading only element headers, block heads and what types a
    // picture; false (at left where it stopped) at what only the walk
    // through the bytes can tell. rc is the indexing's result.
    bool StepThroughCluster(long long position, long long length, long long& at, int& rc);
    // Indexes the frames the cluster walk listed last, from their bytes at
    // data, the file's bytes at base.
    int IndexBlocks(long long base, const unsigned char* data);
    // Indexes one frame listed at base; without its bytes (null) it is
    // typed from what the file holds at its offset.
    int IndexFrame(const Rawdata& raw, long long base, const unsigned char* bytes);
    // A track's CodecPrivate bytes (bounded), read during the scan.
    std::vector<unsigned char> CodecPrivate(uint8_t trackNumber);
    // The codec configuration as it goes in front of key frames.
    static std::vector<unsigned char> BuildHeader(int encodeType, const std::vector<unsigned char>& codecPrivate);
    const std::vector<unsigned char>& HeaderOf(uint8_t trackNumber) const;
    // Types one video frame and copies it, with its codec header in front
    // when it needs one, into `out` (grown, never shrunk); false when it is
    // dropped. Encode types without data give true and no bytes.
    bool BuildVideo(const Track_INFO& track, const unsigned char* data, uint32_t size, SP_FRAME_INFO& frame,
                    std::vector<unsigned char>& out, unsigned char*& bytes, uint32_t& length);
    // BuildVideo's typing and length without the copy, for the scan, from
    // the frame's head (its first bytes, as many as kMeasuredHead) and
    // whether its NAL lengths cover it exactly (H.264): 1 measured, 0
    // dropped, -1 to be built (its head does not tell).
    int MeasureVideo(const Track_INFO& track, const unsigned char* head, uint32_t size, bool lengthsCover,
                     SP_FRAME_INFO& frame, uint32_t& length);
    // The same from the file, reading the head and the NAL lengths only.
    int MeasureVideoInFile(const Track_INFO& track, long long offset, uint32_t size, SP_FRAME_INFO& frame,
                           uint32_t& length);

    std::unique_ptr<CFileParseContext> m_context;
    CSPSmartPtr<IFileManipulate> m_scanFile;
    CSPSmartPtr<IFileManipulate> m_frameFile;
    long long m_fileSize = 0;
    IIndexCallBack* m_indexCallback = nullptr;
    const bool m_stepThroughClusters;
    // The scan walks the file forward through its own window, large enough
    // for a usual cluster and the element headers after it; fetches, which
    // may run beside the scan, read through theirs under the lock.
    CFileReadWindow m_scanReads;
    CFileReadWindow m_fetchReads;
    // What a scan that steps through clusters reads through (heads only).
    std::unique_ptr<CFileHeadReader> m_heads;
    // A cluster larger than the scan's window is read here, placed to agree
    // with its file offset within a cache line (the kernel's copy then runs
    // at full speed).
    ReadBuffer m_readBuffer;
    long long m_readCapacity = 0;
    std::vector<unsigned char> m_frameBuffer;
    std::map<uint8_t, std::vector<unsigned char>> m_headers;
    // The scan builds a frame only to type it; a fetched frame lives until
    // the next fetch.
    std::vector<unsigned char> m_scanCopy;
    std::vector<unsigned char> m_fetchCopy;
    // Where the last fetch found its block: fetches in index order find the
    // next one after it.
    size_t m_lastBlock = 0;
    CSPMutex m_lock;
    // Set once the scan has recorded its last block.
    std::atomic<bool> m_scanDone{false};
    long long m_segmentStart = 0;
    long long m_segmentDataStart = 0;
    long long m_tracksPosition = -1;
    bool m_tracksRead = false;
    CMKVTrackObject m_tracks;
    CMKVMetaSeekObject m_seek;
    CMKVClustersObject m_cluster;
    std::map<uint8_t, std::pair<long long, uint32_t>> m_codecPrivate;
    std::vector<OffsetEntry> m_offsets;
    uint32_t m_videoCount = 0;
    uint32_t m_audioCount = 0;
    uint32_t m_keyFrames = 0;
    uint32_t m_maxFrameSize = 0;
    uint16_t m_audioConfig = 0; // the two AudioSpecificConfig bytes
};

} // namespace StreamParser
} // namespace Velkor
