// The download of a media file a traffic-car search found, as a record file
// of the device's store.
#pragma once

#include "Utils/TimeFunctions.h"

struct MEDIAFILE_TRAFFICCAR_INFO;

// Query kinds of a media-file record.
const int kMediaFileTrafficCar = 0;
const int kMediaFileTrafficCarEx = 6; // the same record behind a leading size

// The record file the download asks for: a picture's flag byte is 4, and
// the third flag byte carries its index.
NET_RECORDFILE_INFO RecordFileOfTrafficCar(const MEDIAFILE_TRAFFICCAR_INFO& media);
// The traffic-car record inside a media-file record of `kind`; null for
// another kind.
const MEDIAFILE_TRAFFICCAR_INFO* TrafficCarOfMediaFile(int kind, const void* media);
