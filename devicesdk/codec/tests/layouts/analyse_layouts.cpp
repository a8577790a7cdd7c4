// The analysis rule codec's records as the library compiles them, for
// pahole to read.
#include "codec/AnalyseGlobal.h"
#include "codec/AnalyseRuleTypes.h"
#include "codec/AnalyseUtils.h"
#include "codec/CalibrateArea.h"

tagCFG_ANALYSERULES_INFO layout_rule_set;
tagCFG_RULE_INFO layout_rule_header;
tagCFG_RULE_GENERAL_INFO layout_rule_general;
tagCFG_SIZEFILTER_INFO layout_size_filter;
tagCFG_CROSSLINE_INFO layout_cross_line;
tagCFG_CROSSFENCEDETECTION_INFO layout_cross_fence;
tagCFG_CROSSREGION_INFO layout_cross_region;
tagCFG_IVS_CLIMBDETECTION_INFO layout_climb;
tagCFG_CALIBRATEAREA_INFO layout_calibrate_area;
tagCFG_TIME_PERIOD_INFO layout_time_period;
tagCFG_CALIBRATEAREA_GROUP_INFO layout_calibrate_group;
tagOVERSPEED_INFO layout_over_speed;
