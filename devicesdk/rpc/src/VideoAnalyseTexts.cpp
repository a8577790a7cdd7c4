#include "rpc/VideoAnalyseTexts.h"

namespace VideoAnalyse {

const char* const s_strSnapShotType[3] = {"", "Near", "Far"};
const char* const s_strReportMode[3] = {"", "all", "plate"};
const char* const s_strJudgment[4] = {"", "Lane", "Direction", "Both"};
const char* const s_strAdjustLightType[3] = {"", "Video", "Picture"};
const char* const s_strAdjustLightTime[3] = {"", "Day", "Night"};

} // namespace VideoAnalyse
