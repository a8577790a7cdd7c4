#pragma once
// MPEG-2 transport streams: packets are found by their sync byte, the PAT
// and PMTs read, and one channel stream per elementary PID joins the PES
// payloads into frames.

#include "DynamicBuffer.h"
#include "PESParser.h"
#include "SPBuffers.h"
#include "StreamParseBase.h"
#include "es/ESParser.h"
#include "es/FrameHelper.h"

#include <map>
#include <memory>

namespace Velkor {
namespace StreamParser {

class CTsChnStream : public CFrameHelper {
public:
    CTsChnStream(uint16_t program, uint16_t pid, int index);

    void Init(int kind, int encodeType, IFrameCallBack* listener);
    void Update(int kind, int encodeType);
    int InputPacket(uint16_t pid, const unsigned char* packet, int length, const SP_TIME& date);
    void BuildFrame(int frameRate, int timeStamp, const SP_TIME& date);
    int FlushBuffer(const SP_TIME& date);
    void Deinit() { m_parser.reset(); }
    // A packet of this PID went missing or came damaged: the frame being
    // collected (the one the next PES start completes) is delivered marked.
    // True when that frame was not marked yet.
    bool MarkDamaged();

    int Kind() const { return m_kind; }
    uint16_t Program() const { return m_program; }

private:
    void CreateParser();
    // Builds and delivers the collected frame; whole: only when the parser
    // calls it a whole picture.
    void Deliver(int frameRate, int timeStamp, const SP_TIME& date, bool whole, bool ptsRateFirst);

    bool m_started = false;
    bool m_damaged = false;
    uint16_t m_pid;
    int m_index;
    uint16_t m_program;
    int m_ptsRate = 0;
    int m_kind = 0;
    int m_encodeType = 0;
    PesInfo m_collected{0, 0, 0, 0, 0};
    PesInfo m_current{0, 0, 0, 0, 0};
    CDynamicBuffer m_frame;
    std::unique_ptr<CESParser> m_parser;
    IFrameCallBack* m_listener = nullptr;
};

class CTSStream : public CStreamParseBase, public IFrameCallBack {
public:
    CTSStream();
    ~CTSStream() override;

    int GetType() override { return 12; }
    void StartsAtLanding() override { m_landing = true; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

    // Kind (1 video, 2 audio) and encode type of a PMT stream type; 6 when
    // the type is not used.
    static int GetEncodeType(int streamType, int& kind, int& encodeType);

protected:
    bool CheckFrameID(int value) override { return (static_cast<uint32_t>(value) >> 24) == 0x47; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override { return true; }
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoInit() override { m_copies.Clear(); }
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    struct programeInfo {
        uint16_t pmtPid;
        uint16_t programNumber;
        uint32_t videoCount;
        uint32_t audioCount;
    };

    void Accept(CLogicData* window, int position);
    // The packet's continuity counter against its PID's last one: false for
    // a repeat, which is dropped; a gap is told and marks the PID's frame.
    bool CheckContinuity(const unsigned char* packet);
    // Bytes skipped before the first packet, or packets met before the
    // first program table, are told once, when the bytes are the start of
    // a stream rather than a landing: true when they are to be told now.
    bool TellLossAtStart();
    void OnTsFrame(const unsigned char* packet);
    void ParsePAT(const unsigned char* packet);
    void ParsePMT(uint16_t pid, const unsigned char* packet);
    int AddStream(uint16_t program, uint16_t pid, int kind, int encodeType, int index);
    int ClearStreamMap();
    static int SectionStart(const unsigned char* packet);

    bool m_patSeen = false;
    // A packet was taken in sync since the parser started (or the handle was
    // cleared). Before that the bytes are a landing: a jump or a join into
    // the middle of a stream, whose cut packet is normal use and is said at
    // debug level; once in sync, a cut is damage and is warned of.
    bool m_inSync = false;
    // The parser was started by a clear (a seek, a join): its first bytes
    // are a landing. A fresh parser reads a stream from its first byte, and
    // damage there is damage.
    bool m_landing = false;
    bool m_toldAtStart = false;
    int m_skippedBeforeSync = 0;
    std::map<uint16_t, uint16_t> m_pmtMap;
    std::map<uint16_t, programeInfo> m_programs;
    std::map<uint16_t, std::unique_ptr<CTsChnStream>> m_channels;
    SP_TIME m_date{0, 0, 0, 0, 0, 0, 0};
    CLinkedBuffer m_copies;
    struct Continuity {
        uint8_t counter;
        bool repeated; // the last packet was the one allowed repeat
    };
    std::map<uint16_t, Continuity> m_continuity;
};

} // namespace StreamParser
} // namespace Velkor
