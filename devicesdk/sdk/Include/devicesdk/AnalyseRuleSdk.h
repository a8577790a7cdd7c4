/* The records of the analysis rules that CLIENT_ParseData fills and
 * CLIENT_PacketData reads for "VideoAnalyseRule": the rule set, whose buffer
 * holds one record per rule back to back (a 528-byte header: the event code
 * at byte 0, the size of the rule structure that follows at byte 4 and the
 * rule's tagCFG_RULE_COMM_INFO from byte 8; then the rule structure), the
 * event handler every rule carries, and the rule structure of each rule
 * type (line crossing tagCFG_CROSSLINE_INFO for code 2, fire, smoke and
 * paste detection tagCFG_FIRE_INFO for codes 12, 13 and 4, the scene and
 * traffic rules after them). */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ANALYSERULESDK_H
#define STROVIN_DEVICESDK_ANALYSERULESDK_H

#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

#endif /* STROVIN_DEVICESDK_ANALYSERULESDK_H */
