// The records of a video-analysis rule's template images: read from and
// written to the device with the image bytes beside the text. Apart from the
// other analysis records so that they can be seen without the PTZ location
// record those define.
#pragma once

#include <cstdint>
#include "devicesdk/AnalysisStatisticsRecordsSdk.h"

