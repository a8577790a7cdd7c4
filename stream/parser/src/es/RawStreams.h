#pragma once
// Bare H.265, SVAC, MPEG-2 and MPEG-4 part 2 elementary streams. H.265 and
// SVAC find picture borders in their own pass over the kept data; MPEG-2
// and MPEG-4 use the marker loop of the parse base.

#include "FrameHelper.h"
#include "H265ESParser.h"
#include "MPEG2ESParser.h"
#include "MPEG4ESParser.h"
#include "StreamParseBase.h"
#include "SvacESParser.h"

#include <initializer_list>

namespace Velkor {
namespace StreamParser {

// Where the start-code scan of a raw stream goes on at the next push, so
// each byte is scanned once, and the bound on a picture still pending.
struct CRawStartCodeScan {
    int resume = 0;   // next byte to scan
    int lastEnd = -1; // last byte of the last start code handled
    bool dropped = false;

    int Begin(int size);
    // Keeps the bytes from the pending picture (or the last four) and moves
    // every kept position, frameStart and the given ones, to the new start.
    int End(CLogicData* window, int stop, int& frameStart, std::initializer_list<int*> positions);
    bool TakeDropped()
    {
        const bool was = dropped;
        dropped = false;
        return was;
    }
};

class CRawH265Stream : public CStreamParseBase {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int GetType() override { return 23; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override { return (static_cast<uint32_t>(value) & 0x00FFFFFF) == 1; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    CH265ESParser m_es;
    CFrameHelper m_helper;
    CRawStartCodeScan m_scan;
    int m_frameStart = -1;
    bool m_sliceSeen = false;
};

class CRawSvacStream : public CStreamParseBase {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int GetType() override { return 26; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    // The byte after the first byte equal to 1 at or after position; 0 at
    // the end of the data.
    static int GetNalType(CLogicData* window, int position);

protected:
    bool CheckFrameID(int value) override { return value == 1; }
    bool IsBorderID(int value) override { return value == 1; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    void DeliverPending(CLogicData* window, int end);
    void OnSlice(CLogicData* window, int end);

    CSvacESParser m_es;
    CFrameHelper m_helper;
    CRawStartCodeScan m_scan;
    int m_prevType = 0;
    int m_frameStart = -1;
    int m_prevStart = 0;
    int m_count = 0;
    int m_structure = 0;
    int m_subType = 0;
    svacSPS m_sps{0, 0, 0, 0};
};

class CRawMPEG2Stream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return 25; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool MarkersAreStartCodes() const override { return true; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    CMPEG2ESParser m_es;
    CFrameEndSearch m_endSearch;
};

class CRawMPEG4Stream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return 21; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool MarkersAreStartCodes() const override { return true; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    virtual bool BuildAudioFrame(CLogicData* data, int start, SP_FRAME_INFO& frame);
    virtual bool FrameLengthVerify(CLogicData* data, int start, int length);

    bool BuildAudioFrameWithHeader(CLogicData* data, int start, SP_FRAME_INFO& frame, int headerLength);

private:
    bool BuildVideoFrame(CLogicData* data, int start, SP_FRAME_INFO& frame);

    CMPEG4ESParser m_es;
    CFrameEndSearch m_endSearch;
    int m_width = 0;
    int m_height = 0;
};

// The maker's variant with 16-byte audio headers.
class CRawMPEG4StreamEx : public CRawMPEG4Stream {
protected:
    bool BuildAudioFrame(CLogicData* data, int start, SP_FRAME_INFO& frame) override;
    bool FrameLengthVerify(CLogicData*, int, int) override { return true; }
};

} // namespace StreamParser
} // namespace Velkor
