#pragma once
// The maker's older streams under one stream type: finds out which of the
// older formats (QXPT, NEW in its three layouts, HB) a stream uses and hands
// every push to that parser; until video reveals the format, the stream is
// read as audio frames with a short or a long header.

#include "../FileParseBase.h"
#include "../ParserInterfaces.h"
#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CQXOldStream : public IStreamAnalzyer {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int GetType() override { return m_parser ? m_parser->GetType() : 0; }

    // The older format the bytes at position show (3, 4, 192, 193 or 5),
    // 0 when they show none yet. Counts block ids across calls.
    int JudgeType(CLogicData* window, uint32_t value, int position);

private:
    // Where an audio pass stands, in the positions of its window.
    struct Scan {
        int next;     // the first position whose id was not examined
        int consumed; // the end of the last audio frame
        int reveal;   // the first id that showed video; -1 none
    };

    int ParseAudio(CLogicData* window, IFrameCallBack* callback);
    // Delivers the waiting frames before keepFrom, keeps the bytes from it
    // and carries the scan over to the next pass.
    int Finish(CLogicData* window, IFrameCallBack* callback, const Scan& scan, int keepFrom);
    int Dispatch(CLogicData* window, IFrameCallBack* callback, bool& created);

    // An audio frame found and not delivered yet, by its position (its
    // pointers are made again from the window when it goes out).
    struct Waiting {
        SP_FRAME_INFO frame;
        int bodyOffset;
        int start;
    };
    std::unique_ptr<IStreamAnalzyer> m_parser;
    int m_headerMode = -1; // -1 undecided, 0 short, 1 long
    uint32_t m_audioSeq = 0;
    uint32_t m_blockIds = 0;
    std::vector<Waiting> m_waiting;
    // The scan carried from the last pass, and the next position the
    // format choice judges, in the positions of the next pass's window.
    int m_next = 0;
    int m_consumed = 0;
    int m_reveal = -1;
    int m_judged = 0;
    // The three bytes at a position, kept from the last pass: a pass over a
    // push of a few bytes need not read them again before the new ones.
    struct Carried {
        int at = -1; // the position, in the next pass's window; -1 none
        uint32_t bytes = 0;
    };
    Carried m_nextBytes;   // at m_next
    Carried m_judgedBytes; // at m_judged
};

class CQXOldFile : public CFileParseBase {
public:
    CQXOldFile() : CFileParseBase(new CQXOldStream()) {}
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
};

} // namespace StreamParser
} // namespace Velkor
