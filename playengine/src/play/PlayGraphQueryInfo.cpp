// The small queries about the last shown frame.
#include <cstring>

#include "play/PlayGraph.h"
#include "play/QueryTypes.h"

namespace qxplay {

namespace {

enum { FRAME_TIME_SIZE = 24, MEDIA_INFO_SIZE = 24, RENDER_TIME_SIZE = 56 };

// Answers are little-endian at fixed offsets of the caller's buffer.
void Put32(char* buffer, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) buffer[offset + i] = static_cast<char>(value >> (8 * i));
}

void Put16(char* buffer, int offset, uint16_t value)
{
    buffer[offset] = static_cast<char>(value);
    buffer[offset + 1] = static_cast<char>(value >> 8);
}

void SetAnswerLength(int* answerLength, int value)
{
    if (answerLength) *answerLength = value;
}

}  // namespace

int CPlayGraph::QueryInfo(int type, char* buffer, int length, int* answerLength)
{
    // Lengths are signed: a negative one is too short for every query. A null
    // buffer can take no answer either.
    __SF_FRAME_INFO frame;
    auto lastFrame = [&](int needed) {
        return buffer != nullptr && length >= needed && m_playMethod.GetLastFrameInfo(frame) == 1;
    };
    switch (type) {
    case QUERY_FRAME_TIME:
        SetAnswerLength(answerLength, FRAME_TIME_SIZE);
        if (!lastFrame(FRAME_TIME_SIZE)) return 0;
        std::memset(buffer, 0, static_cast<size_t>(length));
        Put32(buffer, 0, frame.nYear);
        Put32(buffer, 4, frame.nMonth);
        Put32(buffer, 8, frame.nDay);
        Put32(buffer, 12, frame.nHour);
        Put32(buffer, 16, frame.nMinute);
        Put32(buffer, 20, frame.nSecond);
        return 1;
    case QUERY_FILE_RATE:
        SetAnswerLength(answerLength, 4);
        if (!lastFrame(4)) return 0;
        Put32(buffer, 0, frame.nFrameRate);
        return 1;
    case QUERY_MEDIA_INFO: {
        if (buffer == nullptr || length < MEDIA_INFO_SIZE) return 0;
        std::memset(buffer, 0, static_cast<size_t>(length));
        if (lastFrame(MEDIA_INFO_SIZE)) {
            Put16(buffer, 0, frame.nWidth);
            Put16(buffer, 4, frame.nHeight);
            buffer[8] = static_cast<char>(frame.nFrameRate);
        }
        __SF_AUDIO_DECODE audio;
        unsigned int audioFrame = 0;
        if (m_playMethod.GetLastAudioInfo(audio, audioFrame) == 1) {
            Put32(buffer, 12, audio.nChannels);
            Put32(buffer, 16, audio.nBitsPerSample);
            Put32(buffer, 20, audio.nSampleRate);
        }
        SetAnswerLength(answerLength, MEDIA_INFO_SIZE);
        return 1;
    }
    case QUERY_RENDER_NUM:
        if (!lastFrame(4)) return 0;
        std::memset(buffer, 0, static_cast<size_t>(length));
        Put32(buffer, 0, static_cast<uint32_t>(frame.nFrameID));
        return 1;
    case QUERY_RENDER_TIME:
        if (!lastFrame(RENDER_TIME_SIZE)) return 0;
        std::memset(buffer, 0, RENDER_TIME_SIZE);
        Put32(buffer, 0, frame.nSecond);
        Put32(buffer, 4, frame.nMinute);
        Put32(buffer, 8, frame.nHour);
        Put32(buffer, 12, frame.nDay);
        Put32(buffer, 16, frame.nMonth);
        Put32(buffer, 20, frame.nYear);
        SetAnswerLength(answerLength, RENDER_TIME_SIZE);
        return 1;
    case QUERY_SRC_TIME:
        if (!lastFrame(4)) return 0;
        Put32(buffer, 0, CDateTime::MakeTime(frame.nYear, frame.nMonth, frame.nDay, frame.nHour, frame.nMinute,
                                             frame.nSecond));
        SetAnswerLength(answerLength, 4);
        return 1;
    case QUERY_CUR_RENDER_NUM:
        if (buffer == nullptr || length < 4) return 0;
        Put32(buffer, 0, m_playMethod.GetCurRenderNum());
        return 1;
    default: return 0;
    }
}

}  // namespace qxplay
