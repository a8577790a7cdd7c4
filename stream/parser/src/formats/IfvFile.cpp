/*
 * Indexes an IFV file in one pass and later fetches single frames from it. ParseFile reads four
 * header objects in a fixed order, then walks the data segments, whose tables of 28-byte entries
 * lead to the frames. Each entry becomes a frame record that is indexed first and then reported to
 * the callback. Headers and tables come through m_reader, frame bytes through m_ownFile, so
 * fetching a frame does not go through the reader that walks the tables. GetFrameByIndex depends
 * on the index and m_ownFile that ParseFile sets up.
 */
#include "IfvFile.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>
#include <vector>

namespace Velkor {
namespace StreamParser {

const unsigned char kIfvHeaderId[16] = {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11,
                                     0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kIfvVideoId[16] = {0x41, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11,
                                    0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
const unsigned char kIfvAudioId[16] = {0xE3, 0xCB, 0x1A, 0x4B, 0x0B, 0x10, 0xD0, 0x11,
                                    0xA3, 0x9B, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
const unsigned char kIfvExtensionId[16] = {0x20, 0xDB, 0xFE, 0x4C, 0xF6, 0x75, 0xCF, 0x11,
                                        0x9C, 0x0F, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB};
const unsigned char kIfvSegmentId[16] = {0x74, 0xD4, 0x06, 0x18, 0xDF, 0xCA, 0x09, 0x45,
                                      0xA4, 0xBA, 0x9A, 0xAB, 0xCB, 0x96, 0xAA, 0xE8};
namespace {

// A frame larger than this is not read (its entry keeps no bytes).
const uint32_t kMaxIfvFrame = 64 * 1024 * 1024;

} // namespace

// Compares four characters, case included. The result 0 for other codes makes ParseHeader create
// no parser, and the frames are then reported without being parsed.
int CIfvFile::GetVideoEncodeType(const unsigned char* f)
{
    if (!std::memcmp(f, "X264", 4) || !std::memcmp(f, "H264", 4))
        return 4;
    if (!std::memcmp(f, "MP4S", 4) || !std::memcmp(f, "m4s2", 4) || !std::memcmp(f, "M4S2", 4))
        return 1;
    return 0;
}

int CIfvFile::GetAudioEncodeType(const unsigned char* f)
{
    if (!std::memcmp(f, "PCMU", 4))
        return 22;
    if (!std::memcmp(f, "PCMA", 4))
        return 14;
    return 0;
}

int CIfvFile::GetProcess(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    *percent = m_progress;
    return SP_OK;
}

void CIfvFile::UpdateProgress()
{
    // An offset of 300 in a file of 1200 bytes gives 25. An offset past the end leaves the last
    // value, so the result stays within 100.
    if (m_offset <= m_fileSize)
        m_progress = m_fileSize ? static_cast<int>(m_offset * 100 / m_fileSize) : 0;
}

// Reads the first length bytes of an object but advances by the size the object states at byte 16,
// so parts beyond out are stepped over. On failure m_offset stays put. The length must be at least
// 20 for the identifier and size to be inside out.
bool CIfvFile::ReadObject(unsigned char* out, uint32_t length, const unsigned char* identifier)
{
    if (!m_reader->SetPos(static_cast<long long>(m_offset), MOVE_BEGIN) ||
        m_reader->ReadFile(out, length) != static_cast<long long>(length) || std::memcmp(out, identifier, 16) != 0)
        return false;
    m_offset += ReadLE32(out + 16);
    return true;
}

int CIfvFile::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    if (!callback || !file)
        return SP_ERR_NO_MEMORY;
    m_progress = 0;
    m_offset = 0;
    m_callback = callback;
    m_ownFile = CFileFactory::openSameFile(file);
    if (!m_ownFile || !m_ownFile->IsOpen())
        return SP_ERR_FILE_OPEN;
    m_fileSize = static_cast<uint64_t>(m_ownFile->GetSize());
    m_info.fileLength = static_cast<uint32_t>(m_fileSize);
    if (!m_reader)
        m_reader = file;
    int rc = ParseHeader();
    if (rc == SP_OK) {
        rc = ParseDataSegment();
        // Sent even if the segment walk failed, with the totals up to that point, but not after a
        // header error.
        callback->OnFileInfo(&m_info);
    }
    m_progress = 100;
    return rc;
}

int CIfvFile::ParseHeader()
{
    if (!ReadObject(m_header, sizeof(m_header), kIfvHeaderId))
        return SP_ERR_FILE_FORMAT;
    if (m_fileSize == 0)
        m_fileSize = ReadLE32(m_header + 60);
    if (!ReadObject(m_video, sizeof(m_video), kIfvVideoId))
        return SP_ERR_FILE_FORMAT;
    m_videoEncode = GetVideoEncodeType(m_video + 36);
    if (m_videoEncode == 4 || m_videoEncode == 1)
        m_es = CreateESParser(m_videoEncode == 4 ? ES_ENCODE_H264 : ES_ENCODE_MPEG4);
    if (!ReadObject(m_audio, sizeof(m_audio), kIfvAudioId))
        return SP_ERR_FILE_FORMAT;
    m_audioEncode = GetAudioEncodeType(m_audio + 32);
    if (!ReadObject(m_extension, sizeof(m_extension), kIfvExtensionId))
        return SP_ERR_FILE_FORMAT;
    UpdateProgress();
    return SP_OK;
}

int CIfvFile::ParseDataSegment()
{
    if (!m_reader)
        return SP_ERR_NO_MEMORY;
    // The walk goes by the length in the header, not by the size of the file on disk.
    const uint64_t total = ReadLE32(m_header + 60);
    // A segment starts before the end the header gives: one that would
    // start right at it is the end of a complete file, not a short read.
    while (!m_stop && m_offset < total) {
        unsigned char segment[48];
        m_reader->SetPos(static_cast<long long>(m_offset), MOVE_BEGIN);
        if (m_reader->ReadFile(segment, sizeof(segment)) != static_cast<long long>(sizeof(segment)))
            return SP_ERR_FILE_READ;
        if (std::memcmp(segment, kIfvSegmentId, 16) != 0)
            return SP_ERR_FILE_FORMAT;
        const uint64_t size = ReadLE32(segment + 16);
        const uint64_t count = ReadLE32(segment + 28);
        // A segment must hold its own table: anything smaller would not
        // move the walk on.
        if (size < sizeof(segment) + count * 28)
            return SP_ERR_FILE_FORMAT;
        // Tested before the allocation, so a false count cannot ask for a table larger than the
        // file.
        if (count * 28 > m_fileSize)
            return SP_ERR_FILE_READ;
        std::vector<unsigned char> table(static_cast<size_t>(count * 28));
        if (!table.empty() && m_reader->ReadFile(table.data(), static_cast<long long>(table.size())) !=
                                  static_cast<long long>(table.size()))
            return SP_ERR_FILE_READ;
        for (uint64_t i = 0; i < count && !m_stop; ++i) {
            IfvIndexItem item;
            std::memcpy(item.bytes, table.data() + i * 28, 28);
            // The result is ignored on purpose of the loop: an entry whose frame cannot be read is
            // left out and the walk goes on.
            CallBackFrame(item);
        }
        // Steps over the whole segment, frame data included; frames are read by their own offsets.
        m_offset += size;
        UpdateProgress();
        // The counters hold the next sequence number, and the subtraction presumes they start at
        // 1: after 50 video frames the counter is 51.
        m_info.videoCount = m_videoCounter - 1;
        m_info.frameCount = m_videoCounter + m_audioCounter - 2;
        // Whole seconds by integer division: 110 frames at 25 per second give 4.
        m_info.fileDuration = m_lastRate ? m_info.videoCount / static_cast<uint32_t>(m_lastRate) : 0;
    }
    return SP_OK;
}

int CIfvFile::GetFramePointer(FILE_INDEX_INFO& info, bool read, CLinkedBuffer& buffer)
{
    // CallBackFrame and GetFrameByIndex both come through here, and seek and read on m_ownFile
    // must not be interleaved.
    CSPAutoMutexLock guard(m_lock);
    if (!read)
        return SP_OK;
    // Ends the life of the frame last read into this buffer. The two callers use separate buffers,
    // so a fetch does not release the frame being reported.
    buffer.Clear();
    if (!m_ownFile)
        return -1;
    const uint32_t length = info.frame.frameDataLen;
    if (length > kMaxIfvFrame)
        return SP_ERR_NO_MEMORY;
    std::vector<unsigned char> bytes(length);
    m_ownFile->SetPos(info.index.frameOffset, MOVE_BEGIN);
    if (length && m_ownFile->ReadFile(bytes.data(), length) != static_cast<long long>(length))
        return SP_ERR_FILE_READ;
    unsigned char* copy = buffer.InsertBuffer(bytes.data(), length);
    info.frame.frameData = info.frame.frameBody = copy;
    return SP_OK;
}

int CIfvFile::CallBackFrame(const IfvIndexItem& item)
{
    if (!m_callback)
        return SP_ERR_NO_MEMORY;
    FILE_INDEX_INFO info;
    std::memset(&info, 0, sizeof(info));
    SP_FRAME_INFO& frame = info.frame;
    info.index.bodyOffset = info.index.frameOffset = ReadLE32(item.bytes);
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    // An entry with 3 at byte 20 gets subtype 0, which is counted as a key frame below.
    frame.frameSubType = ReadLE32(item.bytes + 20) == 3 ? 0 : 1;
    frame.encodeType = m_videoEncode;
    frame.streamType = 140;
    frame.frameBodyLen = frame.frameDataLen = ReadLE32(item.bytes + 4);
    if (GetFramePointer(info, m_readData, m_passBuffer) != SP_OK)
        return SP_ERR_NO_MEMORY;
    const uint32_t divisor = ReadLE32(m_video + 20);
    // The divisor comes from the video header: 400000 with a divisor of 10000 gives 40. Zero is
    // caught to avoid a division by zero.
    frame.timeStamp = divisor ? static_cast<int32_t>(ReadLE32(item.bytes + 8) / divisor) : 0;
    frame.frameSeq = static_cast<int32_t>(m_videoCounter++);
    if (frame.frameData && m_es)
        m_es->Parse(frame.frameData, frame.frameDataLen, frame);
    // Set after Parse, which receives the same record and could change it; the frame rate is
    // likewise read after Parse.
    frame.deinterlace = 2;
    m_lastRate = frame.frameRate;
    if (frame.frameDataLen > m_info.maxFrameSize)
        m_info.maxFrameSize = frame.frameDataLen;
    if (frame.frameSubType == 0)
        ++m_info.keyFrameCount;
    const int rc = Index().InputFrame(&info.index, &frame, nullptr);
    if (rc != SP_OK)
        return rc;
    // A negative answer does not stop the walk. It turns off reading frame bytes, so later entries
    // are still indexed and reported, but without data.
    if (m_callback->OnIndex(&info.index, &frame, nullptr) < 0)
        m_readData = false;
    return SP_OK;
}

int CIfvFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    FILE_INDEX_INFO info;
    const int rc = Index().GetOneIndex(static_cast<int>(index->index), &info.index, &info.frame, ext);
    if (rc != SP_OK)
        return rc;
    // Passes true so the bytes are read even after a callback switched m_readData off. The
    // caller's records get the result after success, and the data lasts until the next fetch
    // clears m_fetchBuffer.
    if (GetFramePointer(info, true, m_fetchBuffer) != SP_OK) {
        frame->frameData = frame->frameBody = nullptr;
        return SP_ERR_NO_MEMORY;
    }
    *frame = info.frame;
    *index = info.index;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
