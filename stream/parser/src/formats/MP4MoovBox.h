#pragma once
// The movie box of an MP4 file: its header and the first video and the first
// audio track, each with its sample tables, walked sample by sample into a
// per-sample record array and interleaved by decode time into one frame list.

#include "../IndexList.h"
#include "../SPConvert.h"
#include "MP4SampleTables.h"
#include "MP4StsdBox.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Velkor {
namespace StreamParser {

enum { MP4_TRACK_VIDEO = 0, MP4_TRACK_AUDIO = 1, MP4_TRACK_HINT = 2 };

struct Mp4SampleRecord {
    int32_t subType;
    int32_t frameRate;
    uint64_t offset;
    uint32_t size;
    int32_t timeStamp;
    SP_TIME time;
    uint8_t editHidden;
};

class CTrackBox {
public:
    // Parses one trak (at trak, with every byte up to the end of the moov
    // buffer); returns the bytes it covers, 0 when it is not a usable trak.
    // Sample counts are capped by fileSize so damaged tables cannot ask for
    // more records than the file could hold.
    int Parse(const unsigned char* trak, int available, uint64_t fileSize);

    int TrackType() const { return m_trackType; }
    uint32_t FrameCount() const { return m_frameCount; }
    int EncodeType() const { return m_encodeType; }
    uint32_t TimeScale() const { return m_timeScale; }
    const CStsdBox* Stsd() const { return m_stsd.get(); }
    uint32_t MaxSampleSize() const { return m_stsz ? m_stsz->GetMaxSampleSize() : m_maxChunkSize; }
    bool HasStss() const { return m_hasStss; }

    // Decode time of the next sample in milliseconds.
    int64_t CurrentTimeStamp() const;
    // The next frame of the track (one sample; one chunk for MPEG-2 video).
    bool GetCurFrame(FILE_INDEX_INFO& info);
    // The stored record of a sample; 0, -1 (bad number) or -2 (no records).
    int FillBySample(uint32_t sample, FILE_INDEX_INFO& info) const;
    // Fills the stream-level fields (type, codec, picture or audio values).
    bool FillTrackFields(SP_FRAME_INFO& frame) const;

private:
    bool ParseMdia(const unsigned char* mdia, int length, int available);
    void ParseEdts(const unsigned char* edts, int length);
    void ParseStbl(const unsigned char* stbl, int stblLength, int available);
    void Finish();

    uint32_t m_counter = 1;
    uint64_t m_decodeTime = 0;
    uint32_t m_timeScale = 0;
    uint64_t m_creationTime = 0;
    CMp4TimeCache m_frameTimes;
    uint64_t m_duration = 0;
    int m_trackType = -1;
    uint64_t m_chunkOffset = 0;
    int64_t m_usedInChunk = 0;
    int64_t m_samplesPerChunk = 0;
    uint32_t m_frameCount = 0;
    int64_t m_nextSync = 0;
    int m_encodeType = 0;
    int m_lastRate = 0;
    bool m_hasStss = false;
    uint32_t m_maxChunkSize = 0;
    uint64_t m_fileSize = 0;
    std::unique_ptr<CSttsBox> m_stts;
    // Composition offsets ("ctts", laid out as "stts"): a picture is shown
    // at its decoding time plus its offset, less the first picture's offset,
    // so that the first picture is shown at the start of the track.
    std::unique_ptr<CSttsBox> m_ctts;
    bool m_cttsShiftKnown = false;
    int64_t m_cttsShift = 0;
    // The media time (track time scale) at which the edit list starts the
    // presentation, -1 without one. Pictures before it are only references,
    // and the video's stamps count from it.
    int64_t m_editStart = -1;
    std::unique_ptr<CStscBox> m_stsc;
    std::unique_ptr<CStszBox> m_stsz;
    std::unique_ptr<CStcoBox> m_stco;
    std::unique_ptr<CStssBox> m_stss;
    std::unique_ptr<CStsdBox> m_stsd;
    std::vector<Mp4SampleRecord> m_records;
};

class CMoovBox {
public:
    // Reads the moov box held whole in data; false when it is not usable.
    bool Init(const unsigned char* data, int length, uint64_t fileSize);
    void GetFileInfo(SP_FILE_INFO& info, uint64_t fileSize) const;

    // The next frame in decode-time order; 6 when both tracks are done.
    int GetCurFrame(FILE_INDEX_INFO& info);
    // (frame type, sample number) of index position n; false when out of range.
    bool GetListEntry(uint32_t n, int& frameType, uint32_t& sample) const;
    uint32_t ListSize() const { return static_cast<uint32_t>(m_frameList.size()); }

    CTrackBox* Video() { return m_video.get(); }
    CTrackBox* Audio() { return m_audio.get(); }
    CTrackBox* TrackOf(int frameType);
    uint32_t TotalFrames() const { return m_totalFrames; }

private:
    bool ParseMvhd(const unsigned char* box, int length);

    uint32_t m_creationTime = 0;
    CMp4TimeCache m_frameTimes;
    uint32_t m_modificationTime = 0;
    uint32_t m_timeScale = 0;
    uint32_t m_duration = 0;
    uint32_t m_nextTrackId = 0;
    uint32_t m_tracksToFind = 0;
    std::unique_ptr<CTrackBox> m_video;
    std::unique_ptr<CTrackBox> m_audio;
    uint32_t m_totalFrames = 0;
    std::vector<std::pair<int, uint32_t>> m_frameList;
};

} // namespace StreamParser
} // namespace Velkor
