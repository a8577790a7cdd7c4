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
    int GetAnalyType(CLogicData* window);

    static IStreamAnalzyer* CreateStreamAnalyzer(int type);
    static CFileParseBase* CreateFileAnalyzer(int type);

    int JudeType(CLogicData* w, uint32_t value, int p);
    int ReJudgeType(CLogicData* w, uint32_t value, int p);
    int AnalyzerNalType(const std::vector<unsigned char>& list) const;

    static bool IsMpeg4Raw(const std::vector<unsigned char>& list);
    static bool IsMpeg2Raw(const std::vector<unsigned char>& list);
    static bool IsH264Raw(const std::vector<unsigned char>& list);
    static bool IsH265Raw(const std::vector<unsigned char>& list);
    static bool IsSVACRaw(const std::vector<unsigned char>& list);

    const std::vector<unsigned char>& StartCodes() const { return m_startCodes; }
    int TsRunCounter() const { return m_ts; }

private:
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

    std::vector<unsigned char> m_startCodes;
    int m_qxpt = 0;
    int m_oldAudio = 0;
    int m_f2 = 0;
    int m_h3c = 0;
    int m_dali = 0;
    int m_lvff = 0;
    int m_star = 0;
    int m_pu8000 = 0;
    int m_mp4 = 0;
    int m_ps = 0;
    int m_ts = 0;
    int m_jvs = 0;
    int m_dvr = 0;
    bool m_raw = false;
};

} // namespace StreamParser
} // namespace Velkor
