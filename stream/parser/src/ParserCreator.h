#pragma once
// Recognises the stream type of a byte window from the markers and header
// shapes of the formats, falling back to start-code statistics for raw
// elementary streams, and builds the stream parser or file reader of a type.

#include "LogicData.h"
#include "ParserInterfaces.h"

#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CFileParseBase;

class CParserCreator {
public:
    // atEnd: no more bytes will come, so checks that wait for bytes fail.
    int GetAnalyType(CLogicData* window, bool atEnd = false);
    // Forgets every byte judged so far: the caller starts a new window.
    void Restart();

    static IStreamAnalzyer* CreateStreamAnalyzer(int type);
    static CFileParseBase* CreateFileAnalyzer(int type);

    int JudeType(CLogicData* w, uint32_t value, int p);
    int ReJudgeType(CLogicData* w, uint32_t value, int p);
    int AnalyzerNalType(const std::vector<unsigned char>& list) const;

    static bool IsMpeg4Raw(const std::vector<unsigned char>& list);
    static bool IsMpeg2Raw(const std::vector<unsigned char>& list);
    // A sequence header followed by its extension or a group of pictures.
    static bool HasMpeg2Sequence(const std::vector<unsigned char>& list);
    static bool IsH264Raw(const std::vector<unsigned char>& list);
    static bool IsH265Raw(const std::vector<unsigned char>& list);
    static bool IsSVACRaw(const std::vector<unsigned char>& list);

    const std::vector<unsigned char>& StartCodes() const { return m_startCodes; }
    int TsRunCounter() const { return m_counts.ts; }

private:
    // Bounded reads for the checks: a read past the bytes pushed so far
    // marks the position as waiting for more (see GetAnalyType).
    const unsigned char* Peek(CLogicData* w, int64_t p, int length);
    bool Within(int64_t q);
    uint32_t BE32At(CLogicData* w, int64_t p);
    bool Has4(CLogicData* w, int64_t p);
    bool AtStreamStart(int64_t p) const;

    int JudgeNewPositions(CLogicData* window);
    int TailRules(CLogicData* w, uint32_t value, int p);
    int HikGroupRule(CLogicData* w, int p);

    bool checkRIFF(CLogicData* w, int p, int& answer);
    bool checkASF(CLogicData* w, int p);
    bool checkIFV(CLogicData* w, int p);
    bool checkRM(CLogicData* w, uint32_t value, int p);
    bool checkTS(CLogicData* w, int p);
    int checkPS(CLogicData* w, int p);
    bool checkAudio(CLogicData* w, int p);
    bool checkNewVariant(CLogicData* w, uint32_t value, int p, int variant);
    bool checkNew(CLogicData* w, uint32_t value, int p) { return checkNewVariant(w, value, p, 0); }
    bool checkNewEx(CLogicData* w, uint32_t value, int p) { return checkNewVariant(w, value, p, 1); }
    bool checkNewEx1(CLogicData* w, uint32_t value, int p) { return checkNewVariant(w, value, p, 2); }
    bool checkQXPT(CLogicData* w, uint32_t value, int p);
    bool cheackSSAV(CLogicData* w, int p);
    bool checkDali(CLogicData* w, int p);
    bool checkSANLI(CLogicData* w, int p);
    bool checkLC(CLogicData* w, int p);
    bool checkTDWY(CLogicData* w, int p);
    bool checkMDVRX(CLogicData* w, int p);
    bool checkPU8000(CLogicData* w, int p);

    struct Counters {
        int qxpt = 0;
        int oldAudio = 0;
        int f2 = 0;
        int h3c = 0;
        int dali = 0;
        int lvff = 0;
        int star = 0;
        int pu8000 = 0;
        int mp4 = 0;
        int ps = 0;
        int ts = 0;
        int jvs = 0;
        int dvr = 0;
    };
    // A program-stream scan is a walk over the stream that depends on the
    // bytes alone: from a unit it always takes the same way. Positions stored
    // here are counted from the start of the stream.
    //
    // Where the scan of a position waiting for bytes stopped: the byte to
    // read next, the first byte a start code may begin at (the scan went
    // there by a unit's length), the system header entry it waited for (-1:
    // none), the unit count, and the memo group of its steps.
    struct PsScan {
        int64_t position = -1;
        int64_t q = 0;
        int64_t from = 0;
        int64_t entry = -1;
        int ps = 0;
        int group = -1;
    };
    // Scans from different positions soon meet at a unit and take the same
    // way from there on. Every unit a scan stepped over with all its bytes
    // there and without finding the next unit belongs to a group; the group
    // knows where the last scan through it stopped (its next byte, first
    // start-code byte and entry), so a later scan that comes to one of its
    // units goes on from there: every step in between read bytes that were
    // there and a later scan reaches farther, so it would take the same way.
    // A unit that found the next one, or a step that met a byte not pushed
    // yet, is never passed over: a later scan takes it itself.
    struct PsGroup {
        int parent;
        int64_t q;
        int64_t from;
        int64_t entry;
    };
    int PsFind(int group);
    int PsMember(int64_t unit) const;
    void PsRecord(int64_t unit, int& group);
    void PsIndexCodes(CLogicData* w, int64_t base);
    int64_t PsNextCode(int64_t at);
    void PsPrune();
    std::vector<unsigned char> m_startCodes;
    Counters m_counts;
    PsScan m_psScan;
    std::vector<PsGroup> m_psGroups;
    size_t m_psGroupLimit = 4096;    // the group count that prunes groups no unit needs
    std::vector<int32_t> m_psMembers; // group of each unit, from m_psMemberBase on; -1: none
    int64_t m_psMemberBase = 0;
    // Where every program-stream start code begins (00 00 01 BA-FF), in
    // stream order, from m_psCodeFront on and up to the scan's reach: a scan
    // finds the next one without reading the bytes in between again.
    std::vector<int64_t> m_psCodes;
    size_t m_psCodeFront = 0;
    int64_t m_psIndexed = 0;          // the next byte to index
    uint32_t m_psRoll = 0xFFFFFFFF;   // the last bytes indexed
    int64_t m_judged = -3;   // next position of the window to judge; the first values start before it
    int64_t m_position = -3; // the same position counted from the start of the stream
    uint32_t m_head = 0;     // the stream's first four bytes
    bool m_headKnown = false;
    int64_t m_size = 0;
    bool m_atEnd = false;
    bool m_short = false; // the position being judged needs bytes not pushed yet
};

} // namespace StreamParser
} // namespace Velkor
