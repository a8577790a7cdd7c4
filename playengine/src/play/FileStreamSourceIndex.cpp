// Export and import of a file's index: callers store the index of a file and
// hand it back before the file is opened again, so that it need not be built
// anew. The buffer is the 40-byte header followed by 556-byte index records.
#include <algorithm>
#include <cstring>

#include "play/FileStreamSource.h"

namespace qxplay {

namespace {
constexpr unsigned int kHeaderSize = sizeof(FileIndexHeader);
constexpr unsigned int kRecordSize = SF_AVINDEX_INFO_SIZE;
constexpr unsigned int kKeyRecordSize = 40;

bool IsKeyFrame(const __SF_AVINDEX_INFO& entry) { return CJudgeFrame::IsKeyFrame(&entry.stFrameInfo); }

// Record i of an import; records shorter than 556 bytes fill the front.
__SF_AVINDEX_INFO ImportedRecord(const unsigned char* buffer, unsigned long long recordSize, unsigned int i)
{
    __SF_AVINDEX_INFO entry;
    std::memset(&entry, 0, sizeof entry);
    const size_t copy = static_cast<size_t>(std::min<unsigned long long>(recordSize, kRecordSize));
    std::memcpy(&entry, buffer + kHeaderSize + recordSize * i, copy);
    // Pointers written by another process mean nothing here; reading by the
    // index sets the data pointers again.
    entry.stFrameInfo.pHeader = entry.stFrameInfo.pContent = entry.stFrameInfo.pOSDInfo = nullptr;
    return entry;
}

// Program and transport streams are not played from a stored index.
bool TakesImport(const __SF_AVINDEX_INFO& entry, uint32_t firstStructSize)
{
    const int type = entry.stFrameInfo.nStreamType;
    return entry.stFrameInfo.nStructSize == firstStructSize && type != 7 && type != 12 && type != 145;
}
}  // namespace

int CFileStreamSource::GetRefValue(unsigned char* buffer, unsigned int* length)
{
    if (length == nullptr) return 0;
    const unsigned int entries = m_frameQueue.GetSize();
    if (buffer == nullptr) {
        *length = entries * kRecordSize + kHeaderSize;
        return 1;
    }
    if (*length < kHeaderSize || (*length - kHeaderSize) % kRecordSize != 0 || *length == kHeaderSize) return 0;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        std::memcpy(buffer, &m_liveHeader, kHeaderSize);
    }
    // The queue only grows: a buffer sized earlier holds the entries of then.
    const unsigned int count = std::min((*length - kHeaderSize) / kRecordSize, entries);
    for (unsigned int i = 0; i < count; ++i) {
        const __SF_AVINDEX_INFO* entry = m_frameQueue.GetAt(i);
        if (entry == nullptr) break;
        std::memcpy(buffer + kHeaderSize + static_cast<size_t>(i) * kRecordSize, entry, kRecordSize);
    }
    return 1;
}

int CFileStreamSource::SetRefValue(unsigned char* buffer, unsigned int length)
{
    if (buffer == nullptr || length <= kRecordSize || m_frameQueue.GetSize() != 0) return 0;
    m_rawAudio.IsValid(SF_FRAME_TYPE_VIDEO);
    FileIndexHeader header;
    std::memcpy(&header, buffer, kHeaderSize);
    uint32_t firstStructSize;
    std::memcpy(&firstStructSize, buffer + kHeaderSize + 32, sizeof firstStructSize);
    const unsigned long long recordSize = static_cast<unsigned long long>(firstStructSize) + 32;
    const unsigned int count = static_cast<unsigned int>((length - kHeaderSize) / recordSize);
    {
        CSFAutoMutexLock lock(m_infoMutex);
        m_refHeader = header;
    }
    m_bIndexComplete = static_cast<int32_t>(header.nIndexComplete & 0xFFFFFFFF);
    m_nBeginTime = header.nBeginTime;
    m_nEndTime = header.nEndTime;
    auto refuse = [this] {
        CSFAutoMutexLock lock(m_infoMutex);
        std::memset(&m_refHeader, 0, sizeof m_refHeader);
        m_frameQueue.Clear();
        m_bIndexComplete = 0;
        return 0;
    };
    if (m_bIndexComplete) {
        for (unsigned int i = 0; i < count; ++i) {
            __SF_AVINDEX_INFO entry = ImportedRecord(buffer, recordSize, i);
            if (!TakesImport(entry, firstStructSize)) return refuse();
            m_frameQueue.PushBack(&entry);
        }
        return 1;
    }
    // An incomplete index: the entries before its last key frame are kept,
    // and indexing goes on from that key frame.
    CFrameQueue partial(nullptr);
    for (unsigned int i = 0; i < count; ++i) {
        __SF_AVINDEX_INFO entry = ImportedRecord(buffer, recordSize, i);
        if (!TakesImport(entry, firstStructSize)) return refuse();
        partial.PushBack(&entry);
    }
    int lastKey = -1;
    for (unsigned int i = 0; i < partial.GetSize(); ++i)
        if (IsKeyFrame(*partial.GetAt(i))) lastKey = static_cast<int>(i);
    m_nResumeOffset = 0;
    if (lastKey < 0) return 1;
    for (int i = 0; i < lastKey; ++i) m_frameQueue.PushBack(partial.GetAt(static_cast<unsigned int>(i)));
    m_nResumeOffset = partial.GetAt(static_cast<unsigned int>(lastKey))->nFileOffset;
    return 1;
}

int CFileStreamSource::GetIRefValue(unsigned char* buffer, int* length)
{
    if (length == nullptr || !m_bIndexComplete) return 0;
    const long long keyFrames = m_frameQueue.GetIVideoFrames();
    if (buffer == nullptr) {
        *length = static_cast<int>(keyFrames * kKeyRecordSize);
        return 1;
    }
    const long long capacity = *length;
    if (capacity < kKeyRecordSize || capacity % kKeyRecordSize != 0 || capacity < keyFrames * kKeyRecordSize ||
        m_frameQueue.GetSize() == 0)
        return 0;
    long long written = 0;
    const unsigned int size = m_frameQueue.GetSize();
    for (unsigned int i = 0; i < size && (written + 1) * kKeyRecordSize <= capacity; ++i) {
        const __SF_AVINDEX_INFO* entry = m_frameQueue.GetAt(i);
        if (entry == nullptr || entry->stFrameInfo.nFrameType != SF_FRAME_TYPE_VIDEO ||
            entry->stFrameInfo.nFrameSubType != 0)
            continue;
        unsigned char record[kKeyRecordSize] = {};
        const int64_t offset = entry->nFileOffset;
        const uint32_t frameLength = entry->stFrameInfo.nLength;
        const int32_t frameNum = entry->nVideoFrameNum;
        const uint32_t time = entry->nTime;
        std::memcpy(record, &offset, 8);
        std::memcpy(record + 8, &frameLength, 4);
        std::memcpy(record + 12, &frameNum, 4);
        std::memcpy(record + 16, &time, 4);
        std::memcpy(buffer + written * kKeyRecordSize, record, kKeyRecordSize);
        ++written;
    }
    return 1;
}

}  // namespace qxplay
