#pragma once
// Log lines of the statistics reporter.
#include "KQCommon/MobileLog.h"

#define REPORT_ERROR(...) KQ_LOG(1, "ReporterComponent", __VA_ARGS__)
#define REPORT_INFO(...) KQ_LOG(3, "ReporterComponent", __VA_ARGS__)
#define REPORT_DEBUG(...) KQ_LOG(4, "ReporterComponent", __VA_ARGS__)
