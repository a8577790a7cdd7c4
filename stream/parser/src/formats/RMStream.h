#pragma once
// Stream parser of RealMedia data: scans the header chunks once for the
// RealAudio and RealVideo stream properties, then walks the data packets:
// stream 1 packets are audio frames, stream 0 sub-packets are put together
// into video frames.

#include "../DynamicBuffer.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/FrameHelper.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CRMStream : public CStreamParseBase, public CFrameHelper {
public:
    CRMStream();
    int GetType() override { return 30; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;

    bool PreParse(CLogicData* window);
    int ParseFileHeader(CLogicData* window, int position);
    int ParseFileProperty(CLogicData* window, int position);
    int ParseMediaProperty(CLogicData* window, int position);
    int ParseAudioStreamInfo(unsigned char* data, unsigned int length);
    int ParseVideoStreamInfo(unsigned char* data, unsigned int length);
    bool ParsePacket(CLogicData* window);
    // The RealVideo variable-length number; -1 when the bytes run out.
    static int get_num(unsigned char*& cursor, int* remaining);
    static int GetVideoEncodeType(uint32_t fourcc);
    static int GetAudioEncodeType(uint32_t fourcc);

protected:
    bool CheckFrameID(int) override { return true; }
    bool IsBorderID(int) override { return false; }
    bool BuildFrame(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override { return true; }
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    // Bytes of a chunk or packet that lie beyond the held data and are
    // skipped when they arrive.
    int TakeSkip(CLogicData* window, int position);

    bool m_headerDone = false;
    // Stream numbers of the audio and video data packets: taken from the
    // media properties when they name them, else 1 and 0.
    int m_audioStream = 1;
    int m_videoStream = 0;
    int m_packetPos = 0;
    int64_t m_skip = 0;
    int m_audioEncodeType = 0;
    int m_audioSampleRate = 0;
    int m_audioBits = 0;
    int m_audioChannels = 0;
    CDynamicBuffer m_audioPrivate;
    int m_videoEncodeType = 0;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    int m_videoRate = 0;
    CDynamicBuffer m_videoFrame;
    CLinkedBuffer m_delivered;
    CDynamicBuffer m_videoPrivate;
};

} // namespace StreamParser
} // namespace Velkor
