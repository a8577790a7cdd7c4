#pragma once
// Stream parser of RIFF WAVE audio: reads the format block, finds the "data"
// chunk and cuts its samples into frames of a fixed size.

#include "../FileParseBase.h"
#include "../LogicData.h"
#include "../ParserInterfaces.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CWavStream : public IStreamAnalzyer {
public:
    int GetType() override { return 17; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;

    bool PrevParse(CLogicData* window);
    int SearchToDataBlock(CLogicData* window);
    int NormalParse(CLogicData* window, IFrameCallBack* callback);
    bool BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext);
    void FillAudioInfo(SP_FRAME_INFO& frame);

private:
    struct Format {
        uint32_t chunkSize;
        uint16_t formatTag;
        uint16_t channels;
        uint32_t sampleRate;
        uint32_t byteRate;
        uint16_t blockAlign;
        uint16_t bitsPerSample;
    } m_format{};
    bool m_headerRead = false;
    bool m_dataFound = false;
    bool m_startAtData = true;
    int m_dataStart = 0;
    uint32_t m_frameSize = 4096;
    uint32_t m_dataSize = 0xFFFFFFFFu;
    uint32_t m_cut = 0;
    int m_frameCounter = 0;
};

class CWavFile : public CFileParseBase {
public:
    CWavFile() : CFileParseBase(new CWavStream()) {}
};

} // namespace StreamParser
} // namespace Velkor
