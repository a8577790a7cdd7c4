#include "record/SegmentRecorder.h"

#include <cstdio>
#include <cstring>

#include "StreamParser/StreamParserApi.h"
#include "play/PlayRecords.h"

namespace qxplay {

std::atomic<uint64_t> CSegmentRecorder::s_rotateSize{CSegmentRecorder::kRotateSize};

CSegmentRecorder::CSegmentRecorder() : m_hParser(SP_CreateStreamParser(1024)) {}

CSegmentRecorder::~CSegmentRecorder() { Close(); }

int CSegmentRecorder::Open(char* path, int, int, IRecordEventListener*)
{
    if (path == nullptr || std::strlen(path) >= sizeof m_szPath) return 0;
    if (CreateRecordFile(m_file, path, false) != 1) return 0;
    std::strcpy(m_szPath, path);
    return 1;
}

int CSegmentRecorder::Close()
{
    m_file.CloseFile();
    if (m_hParser != 0) {
        SP_Destroy(m_hParser);
        m_hParser = 0;
    }
    return 1;
}

bool CSegmentRecorder::ContinuationName(const char* path, int n, char* out, unsigned size)
{
    const size_t length = std::strlen(path);
    int written;
    if (length >= 4 && std::strcmp(path + length - 4, ".kav") == 0)
        written = std::snprintf(out, size, "%.*s.part_%d.kav", static_cast<int>(length - 4), path, n);
    else
        written = std::snprintf(out, size, "%s.part_%d", path, n);
    return written > 0 && static_cast<unsigned>(written) < size;
}

int CSegmentRecorder::ReOpenFile()
{
    char name[kPathBuffer];
    m_file.CloseFile();
    if (!ContinuationName(m_szPath, ++m_nCounter, name, sizeof name)) return 0;
    return CreateRecordFile(m_file, name, false);
}

int CSegmentRecorder::Write(__SF_FRAME_INFO* block, DEC_OUTPUT_PARAM*, __SF_AUDIO_DECODE*)
{
    if (block == nullptr) return 1;
    if (m_hParser == 0 || m_file.GetFileStatus() != 0 || block->pHeader == nullptr) return 0;
    unsigned size = 0;
    if (m_file.SFGetFileSize(nullptr, &size) != 1) return 0;
    bool rotate = size >= s_rotateSize.load();
    SP_ParseData(m_hParser, block->pHeader, static_cast<int>(block->nLength));
    for (;;) {
        SP_FRAME_INFO parsed;
        std::memset(&parsed, 0, sizeof parsed);
        if (SP_GetOneFrame(m_hParser, &parsed) != 0) break;
        __SF_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        ConvertToSFFrameInfo(&parsed, nullptr, &frame);
        if (m_file.GetFileStatus() != 0) continue;  // the parser is still drained
        if (m_checkFrame.CheckFrame(&frame, 1) < 0) continue;
        if (rotate && CJudgeFrame::IsKeyFrame(&frame)) {
            rotate = false;
            if (ReOpenFile() != 1) continue;
        }
        if (frame.pHeader == nullptr || frame.nLength == 0) continue;
        if (m_file.WriteFile(frame.pHeader, frame.nLength) == 0) m_file.CloseFile();
    }
    return 0;
}

}  // namespace qxplay
