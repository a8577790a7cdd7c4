#pragma once
// Turns the video PES payloads of one stream into whole video frames:
// detects the coding when it is not given, asks the elementary-stream
// parser where pictures begin, joins the two fields of an interlaced
// picture, and hands each frame to its listener.

#include "DynamicBuffer.h"
#include "ParserInterfaces.h"
#include "PESParser.h"
#include "es/ESParser.h"

#include <memory>

namespace Velkor {
namespace StreamParser {

class CCutFrames {
public:
    CCutFrames();
    ~CCutFrames();
    CCutFrames(const CCutFrames&) = delete;
    CCutFrames& operator=(const CCutFrames&) = delete;

    void SetFrameListener(IFrameCallBack* listener) { m_listener = listener; }
    int InsertVideoPayload(SP_PES_PAYLOAD_INFO& info);
    // Another stream's packet arrived: a whole frame is delivered, a partial
    // one discarded.
    void RapidCallBack();
    int FlushBuffer();
    int GetEncodeType() const { return m_parser ? m_parser->GetEncodeType() : 0; }
    bool HasParser() const { return m_parser != nullptr; }

    // Set by the owner while no parser exists; 0 lets the cutter detect.
    int m_encodeType = 0;

    static int FindIFrame(const unsigned char* data, int len, int type);
    static int H264_FindIFrame(const unsigned char* data, int len);
    static int H265_FindIFrame(const unsigned char* data, int len);
    static int SVAC_FindIFrame(const unsigned char* data, int len);
    static bool SVAC_IsStartWithNewFrame(const unsigned char* data, int len);

private:
    bool CreateESParser();
    bool DetectEncodeType(const unsigned char* data, int len);
    int DetectValidTag(const unsigned char* data, int len, uint8_t& svac, uint8_t& h264, uint8_t& h265);
    bool IsTotalFrame();
    bool IsNextFrameStart(const unsigned char* data, int len);
    SP_FRAME_INFO MakeRecord();
    // Parses the held frame and delivers it once both fields (or a frame
    // picture) are collected; true when delivered.
    bool CompleteFrame(bool skipParse);
    bool Append(CDynamicBuffer& buffer, const unsigned char* data, int len);

    std::unique_ptr<CESParser> m_parser;
    IFrameCallBack* m_listener = nullptr;
    CDynamicBuffer m_frame;
    uint32_t m_fieldBits = 0;
    CDynamicBuffer m_detect;
    uint8_t m_svacSet = 0;
    uint8_t m_h264Set = 0;
    uint8_t m_h265Set = 0;
    bool m_whole = false;
};

} // namespace StreamParser
} // namespace Velkor
