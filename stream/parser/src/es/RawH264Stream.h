#pragma once
// Bare H.264 Annex B streams: frames are cut where a new picture begins,
// with the two fields of an interlaced picture kept together.

#include "FrameHelper.h"
#include "H264ESParser.h"
#include "StreamParseBase.h"

#include <vector>

namespace Velkor {
namespace StreamParser {

class CRawH264Stream : public CStreamParseBase {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int GetType() override { return 22; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;

protected:
    bool CheckFrameID(int value) override { return value == 1; }
    bool IsBorderID(int value) override { return value == 1; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    void ResetPicture(int position);
    void OnSliceUnit(CLogicData* window, int position, int type, int header);

    CH264ESParser m_es;
    CFrameHelper m_helper;
    int m_resume = 0;
    int m_frameStart = 0;
    int m_prevStart = 0;
    int m_prevType = 0;
    bool m_started = false;
    // Before the start: the first of the SEI and delimiter units met since
    // the last other unit (-1 when none); they lead into the first picture.
    int m_leadStart = -1;
    int m_accStructure = 0;
    int m_latestStructure = 0;
    int m_latestFrameNum = 0;
    bool m_repeat = false;
    bool m_frameNumChanged = false;
    std::vector<int> m_sliceTypes;
    int m_width = 0;
    int m_height = 0;
    int m_frameRate = 0;
};

} // namespace StreamParser
} // namespace Velkor
