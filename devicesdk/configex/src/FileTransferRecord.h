// The life of a file transfer's record: made with one reference (the
// registry's), raised by each channel callback while it runs, destroyed by
// whoever drops the last one.
#pragma once

#include "configex/ConfigExRecords.h"

// The channel kinds a file travels on: a download from the device and an
// upgrade (or import) to it.
const int kDownloadChannelKind = 3;
const int kUpgradeChannelKind = 4;

// A cleared record with its lock, its start event (manual reset,
// unsignalled) and one reference; null when any part could not be made.
TransFileRecord* newTransferRecord();
// Drops one reference; the last closes the local file and frees the rest.
void releaseTransfer(TransFileRecord* record);
