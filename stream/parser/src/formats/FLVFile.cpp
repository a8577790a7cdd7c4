#include "FLVFile.h"

#include "../FileHeadReader.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

CFLVFile::CFLVFile() : CFLVFile(new CFlvStream()) {}

CFLVFile::CFLVFile(CFlvStream* stream) : CFileParseBase(stream), m_flv(stream)
{
    // The index keeps offsets and sizes; frames are built when read back.
    m_flv->DeliverWithoutData();
}

bool CFLVFile::StepThroughFile(const CSPSmartPtr<IFileManipulate>& file)
{
    CFileHeadReader reader(file);
    long long size = reader.FileSize();
    // A recording still being written grows while it is scanned: where the
    // size taken at the start runs out, the file is asked whether it goes on.
    const auto reaches = [&](long long end) {
        if (end <= size)
            return true;
        if (!reader.At(end - 1, 1))
            return false;
        size = end;
        return true;
    };
    // Tags are found and taken as the stream parser's pass finds them: a
    // byte that starts no tag header is stepped over, and a tag (with its
    // PreviousTagSize) that runs past the end of the file ends the scan.
    long long at = 0;
    while (!m_stop && reaches(at + 13)) {
        const unsigned char* head = reader.At(at, 11);
        if (!head)
            break;
        TAGHEADER header;
        if (!CFlvStream::IsTagHeader(head, header)) {
            ++at;
            continue;
        }
        const long long tagEnd = at + 11 + header.dataSize;
        if (!reaches(tagEnd + 4))
            break;
        // A frame may point into its tag until it is indexed, and any later
        // read may refill the reader: a tag held whole is read with its
        // PreviousTagSize. Only a frame typed from a tag's head (it holds no
        // pointer into the tag) leaves that size to a read of its own.
        const unsigned char* tag = nullptr;
        const unsigned char* previous = nullptr;
        bool typedFromHead = false;
        if (header.dataSize > kTagHead) {
            tag = reader.At(at, 11 + kTagHead);
            if (!tag)
                break;
            typedFromHead = m_flv->TypesFromHead(tag, 11 + kTagHead);
        }
        if (!typedFromHead) {
            tag = reader.At(at, tagEnd + 4 - at);
            if (!tag)
                break;
            previous = tag + (tagEnd - at);
        }
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof(frame));
        frame.streamType = 18;
        m_flv->ParseTag(tag, frame);
        if (!previous)
            previous = reader.At(tagEnd, 4);
        if (!previous)
            break;
        if (!CFlvStream::PreviousSizeMatches(previous, header.dataSize))
            frame.frameStatus = SP_FRAME_STATUS_BORDER;
        if (frame.frameType == SP_FRAME_TYPE_VIDEO || frame.frameType == SP_FRAME_TYPE_AUDIO)
            IndexFrameAt(&frame, nullptr, at, at, true);
        at = tagEnd + 4;
        m_progress = static_cast<int>(at * 100.0 / size);
    }
    return true;
}

int CFLVFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    m_frameBuffer.Clear();
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    if (!m_flv)
        return SP_ERR_NO_MEMORY;
    SP_FRAME_INFO_EX ext;
    const int rc = Index().GetOneIndex(static_cast<int>(index->index), index, frame, &ext);
    if (rc != SP_OK && rc != SP_ERR_NULL_PARAM)
        return rc;
    // Tags fetched in index order follow each other: one window serves them.
    CFileReadWindow& tags = ReadBack();
    if (!tags.IsAttached())
        return SP_ERR_FILE_READ;
    unsigned char head[11];
    if (tags.ReadAt(index->frameOffset, head, 11) != 11)
        return SP_ERR_FILE_READ;
    const uint32_t dataSize = (static_cast<uint32_t>(head[1]) << 16) | (head[2] << 8) | head[3];
    const long long dataAt = index->frameOffset + 11;
    // A tag that fits the window is handed out from there: the few bytes
    // that differ from the file's are patched in place (the window puts them
    // back before its next read). A larger one is read into a buffer of its own.
    const unsigned char* tag = tags.View(index->frameOffset, 11 + static_cast<long long>(dataSize));
    const unsigned char* data = tag ? tag + 11 : nullptr;
    if (!data) {
        m_readBuffer.Clear();
        if (m_readBuffer.Init(dataSize) != SP_OK)
            return SP_ERR_NO_MEMORY;
        // A tag cut by the end of the file is refused.
        if (tags.ReadAt(dataAt, m_readBuffer.Data(), dataSize) != static_cast<long long>(dataSize))
            return SP_ERR_FILE_READ;
        data = m_readBuffer.Data();
    }
    // The index gives the lengths; a tag that no longer matches it (the
    // file rewritten since the scan) is never handed out past its own bytes.
    const auto handOut = [frame](const unsigned char* bytes, uint32_t length) {
        frame->frameBody = frame->frameData = const_cast<unsigned char*>(bytes);
        if (frame->frameDataLen > length)
            frame->frameDataLen = length;
        if (frame->frameBodyLen > length)
            frame->frameBodyLen = length;
        return SP_OK;
    };

    if (frame->frameType == SP_FRAME_TYPE_AUDIO) {
        if (frame->encodeType == 26 && dataSize >= 2 && data[1] == 1) {
            // The ADTS header takes the place of the tag's last header bytes.
            unsigned char adts[7];
            CFlvStream::BuildAdts(m_flv->AacConfig(), dataSize - 2, adts);
            if (tag && tags.Patch(dataAt - 5, adts, 7))
                return handOut(data - 5, dataSize + 5);
            m_frameBuffer.AppendBuffer(adts, 7, false);
            m_frameBuffer.AppendBuffer(data + 2, static_cast<int>(dataSize - 2), false);
            return handOut(m_frameBuffer.Data(), static_cast<uint32_t>(m_frameBuffer.Used()));
        }
        // The scan delivered the bytes after the audio tag header.
        if (dataSize >= 1)
            return handOut(data + 1, dataSize - 1);
        frame->frameBody = frame->frameData = nullptr;
        return SP_OK;
    }
    if (frame->frameType != SP_FRAME_TYPE_VIDEO)
        return SP_OK;
    if (frame->encodeType != 4) {
        if (dataSize >= 1)
            return handOut(data + 1, dataSize - 1);
        frame->frameBody = frame->frameData = nullptr;
        return SP_OK;
    }
    if (frame->frameSubType > 2 || dataSize < 5)
        return SP_OK;
    const unsigned char* nal = data + 5;
    const uint32_t length = dataSize - 5;
    const bool key = frame->frameSubType == 0;
    if (!tag || CFlvStream::TakesStoredSets(nal, length, key)) {
        CFlvStream::BuildAvcFrame(nal, length, key, m_flv->SpsStore(), m_flv->PpsStore(), m_frameBuffer);
        return handOut(m_frameBuffer.Data(), static_cast<uint32_t>(m_frameBuffer.Used()));
    }
    // Start codes over the lengths, up to the last whole unit (as a copy
    // would be built).
    uint32_t pos = 0;
    while (pos + 4 <= length) {
        const uint32_t n = ReadBE32(nal + pos);
        if (n > length - pos - 4)
            break;
        tags.Patch(dataAt + 5 + pos, kStartCode, 4);
        pos += 4 + n;
    }
    return handOut(nal, pos);
}

} // namespace StreamParser
} // namespace Velkor
