// The intelligent-event blocks and the event-service records as the library
// compiles them, for pahole to read.
#include "events/IntelliCommonInfo.h"

tagEVENT_COMM_INFO layout_comm_info;
tagEVENT_INTELLI_COMM_INFO layout_intelli_comm_info;
tagNET_PLATE_INFO layout_plate;
tagPARAM_EX layout_paths;
