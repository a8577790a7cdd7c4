#pragma once
// Turns the video PES payloads of one stream into whole video frames:
// detects the coding when it is not given, finds where pictures begin
// (anywhere inside a payload: an ordinary program stream packs several small
// pictures into one PES packet and splits large ones over several), joins
// the two fields of an interlaced picture, and hands each frame to its
// listener.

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
    // `pts` is the time stamp of the PES packet the payload came from, or
    // null when its header carried none; it belongs to the first picture
    // that begins inside this payload.
    int InsertVideoPayload(SP_PES_PAYLOAD_INFO& info, const unsigned long long* pts = nullptr);
    int FlushBuffer();
    // The payloads inserted while this is set were cut short: bytes of them
    // were lost, where in them is not known, so every frame that holds a
    // byte of one is delivered marked.
    void SetPayloadCut(bool cut) { m_nextCut = cut; }
    // Inside the listener: the time stamp of the frame being delivered,
    // false when no PES time stamp belongs to it.
    bool GetFramePts(unsigned long long& pts) const
    {
        pts = m_framePts;
        return m_framePtsValid;
    }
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
    SP_FRAME_INFO MakeRecord(int length);
    // Parses the first `length` held bytes and delivers them once both
    // fields (or a frame picture) are collected; true when delivered.
    bool CompleteFrame(int length, bool skipParse);
    bool Append(CDynamicBuffer& buffer, const unsigned char* data, int len);
    // Cuts the held bytes at every picture start found since the last scan.
    void CutHeldFrames(bool skipParse);
    void SetPayloadPts(const unsigned long long* pts, int offset);
    // A frame begins at held offset `at`: it takes the pending PES time
    // stamp when that packet began at or before it.
    void BeginFrame(int at);
    void ResetHeld();

    std::unique_ptr<CESParser> m_parser;
    IFrameCallBack* m_listener = nullptr;
    CDynamicBuffer m_frame;
    uint32_t m_fieldBits = 0;
    CDynamicBuffer m_detect;
    uint8_t m_svacSet = 0;
    uint8_t m_h264Set = 0;
    uint8_t m_h265Set = 0;
    bool m_whole = false;
    // Where the next start-code scan of the held bytes resumes.
    int m_scanFrom = 0;
    // The time stamp of the latest payload, until a frame takes it, and the
    // held offset at which that payload began.
    bool m_pendingPtsValid = false;
    unsigned long long m_pendingPts = 0;
    int m_pendingPtsOffset = 0;
    bool m_framePtsValid = false;
    unsigned long long m_framePts = 0;
    // The held bytes [m_cutFrom, m_cutTo) came from a payload cut short;
    // m_cutTo is -1 when no held byte did.
    bool m_nextCut = false;
    int m_cutFrom = 0;
    int m_cutTo = -1;
};

} // namespace StreamParser
} // namespace Velkor
