// The analysis-rule records as the library's configuration codec compiles them.
#include "codec/AlarmEventHandler.h"
#include "codec/AnalyseRuleTypes.h"
#include "codec/SceneRuleTypes.h"
#include "codec/TrafficRuleTypes.h"

#define LAYOUT(type) type internal_##type;
#include "layout_types_rules.inc"
