#include "FLVFile.h"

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
    // The tag is built from the window where it fits.
    const unsigned char* data = tags.View(index->frameOffset + 11, dataSize);
    if (!data) {
        m_readBuffer.Clear();
        if (m_readBuffer.Init(dataSize) != SP_OK)
            return SP_ERR_NO_MEMORY;
        // A tag cut by the end of the file is refused.
        if (tags.ReadAt(index->frameOffset + 11, m_readBuffer.Data(), dataSize) != static_cast<long long>(dataSize))
            return SP_ERR_FILE_READ;
        data = m_readBuffer.Data();
    }

    if (frame->frameType == SP_FRAME_TYPE_AUDIO) {
        if (frame->encodeType == 26 && dataSize >= 2 && data[1] == 1) {
            unsigned char adts[7];
            CFlvStream::BuildAdts(m_flv->AacConfig(), dataSize - 2, adts);
            m_frameBuffer.AppendBuffer(adts, 7, false);
            m_frameBuffer.AppendBuffer(data + 2, static_cast<int>(dataSize - 2), false);
        } else if (dataSize >= 1) {
            // The scan delivered the bytes after the audio tag header.
            m_frameBuffer.AppendBuffer(data + 1, static_cast<int>(dataSize - 1), false);
        }
        frame->frameBody = frame->frameData = m_frameBuffer.Data();
        return SP_OK;
    }
    if (frame->frameType != SP_FRAME_TYPE_VIDEO)
        return SP_OK;
    if (frame->encodeType != 4) {
        // A copy: the caller may work on the frame in place, not on the window.
        if (dataSize >= 1)
            m_frameBuffer.AppendBuffer(data + 1, static_cast<int>(dataSize - 1), false);
        frame->frameBody = frame->frameData = dataSize >= 1 ? m_frameBuffer.Data() : nullptr;
        return SP_OK;
    }
    if (frame->frameSubType > 2 || dataSize < 5)
        return SP_OK;
    CFlvStream::BuildAvcFrame(data + 5, dataSize - 5, frame->frameSubType == 0, m_flv->SpsStore(),
                              m_flv->PpsStore(), m_frameBuffer);
    frame->frameBody = frame->frameData = m_frameBuffer.Data();
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
