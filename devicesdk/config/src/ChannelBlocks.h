// One channel's configuration as the device keeps it: the encode record
// (type 127), the colour record (type 126) and, on devices of protocol
// version 4 or below, the older records of types 4 and 128. Readers fill
// the fields they carry; writers change them in the record as read.
#pragma once

#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"

namespace cfgchannel {

const int kEncodeType = 127;
const int kEncodeRecord = 180;
const int kColourRecord = 40;
const int kOlderRecord = 36;
const int kOlderOsdRecord = 120;
const int kMaxChannels = 16;

// One 8-byte stream entry of the encode record (image size, bit-rate
// control, quality, frame rate, flags, GOP, bit-rate limit).
void ReadStreamEntry(const unsigned char* entry, QX_VIDEOENC_OPT& stream);
void WriteStreamEntry(const QX_VIDEOENC_OPT& stream, unsigned char* entry);

// The bytes the structure's own header leaves reserved.
QX_CHANNEL_CFG_HEAD& Head(QXDEV_CHANNEL_CFG& config);
const QX_CHANNEL_CFG_HEAD& Head(const QXDEV_CHANNEL_CFG& config);
QX_CHANNEL_CFG_TAIL& Tail(QXDEV_CHANNEL_CFG& config);
const QX_CHANNEL_CFG_TAIL& Tail(const QXDEV_CHANNEL_CFG& config);

// `separateExtraModes`: the device keeps the extra streams' encode modes apart.
void ReadEncode(const unsigned char* record, bool separateExtraModes, QXDEV_CHANNEL_CFG& config);
void WriteEncode(const QXDEV_CHANNEL_CFG& config, bool separateExtraModes, unsigned char* record);
void ReadColour(const unsigned char* record, QXDEV_CHANNEL_CFG& config);
void WriteColour(const QXDEV_CHANNEL_CFG& config, unsigned char* record);
// `withOsd`: the type-128 record, which also carries the titles' show flags and rectangles.
void ReadOlder(const unsigned char* record, bool withOsd, QXDEV_CHANNEL_CFG& config);
void WriteOlder(const QXDEV_CHANNEL_CFG& config, bool withOsd, unsigned char* record);

} // namespace cfgchannel
