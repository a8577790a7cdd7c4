/*
 * Translates between the device's fixed byte records for one channel and the QXDEV_CHANNEL_CFG
 * structure, with no device traffic. Writers are given a record the device has just sent, because
 * bytes and bits they do not set must go back unchanged. Values without a named member in the
 * structure live in its reserved bytes, reached through Head, Tail and the gain helpers. The older
 * and the encode readers fill some of the same fields, so the one called last decides. No function
 * here checks a length: the caller must pass a complete record.
 */
#include "ChannelBlocks.h"

#include "ByteFields.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// With 8 bytes per entry there is room for three streams in each group: main entries end at 8 + 24
// = 32, and extra ones at 56, where the encode mode sits. A larger QX_STREAMS would make them
// overlap.
const int kMainEntries = 8;
const int kExtraEntries = 32;
const int kStreamEntry = 8;

// Rectangles: 32-bit device values are signed, 16-bit ones unsigned.
void readRect32(const unsigned char* p, int64_t* rect)
{
    for (int i = 0; i < 4; ++i) rect[i] = cfgbytes::Le32(p + 4 * i);
}
void readRect16(const unsigned char* p, int64_t* rect)
{
    for (int i = 0; i < 4; ++i) rect[i] = cfgbytes::Le16(p + 2 * i);
}
void writeRect32(const int64_t* rect, unsigned char* p)
{
    for (int i = 0; i < 4; ++i) cfgbytes::Put32(p + 4 * i, rect[i]);
}
void writeRect16(const int64_t* rect, unsigned char* p)
{
    for (int i = 0; i < 4; ++i) cfgbytes::Put16(p + 2 * i, rect[i]);
}

} // namespace

void cfgchannel::ReadStreamEntry(const unsigned char* entry, QX_VIDEOENC_OPT& stream)
{
    stream.byImageSize = entry[0];
    stream.byBitRateControl = entry[1];
    stream.byImageQlty = entry[2];
    stream.byFramesPerSec = entry[3];
    // Three flags share byte 4: a value of 5 means video on, audio off and reserved1 set.
    stream.byVideoEnable = entry[4] & 1;
    stream.byAudioEnable = (entry[4] >> 1) & 1;
    stream.reserved1 = (entry[4] >> 2) & 1;
    stream.byIFrameInterval = entry[5];
    stream.wLimitStream = cfgbytes::Le16(entry + 6);
}

// `entry` must already hold the device's bytes, since byte 4 is merged rather than replaced: 0xF8
// with video and audio on becomes 0xFB.
void cfgchannel::WriteStreamEntry(const QX_VIDEOENC_OPT& stream, unsigned char* entry)
{
    entry[0] = stream.byImageSize;
    entry[1] = stream.byBitRateControl;
    entry[2] = stream.byImageQlty;
    entry[3] = stream.byFramesPerSec;
    // The flag bits above the three it models stay as the device sent them.
    entry[4] = static_cast<unsigned char>((entry[4] & ~7) | (stream.byVideoEnable ? 1 : 0) |
                                          (stream.byAudioEnable ? 2 : 0) | (stream.reserved1 ? 4 : 0));
    entry[5] = stream.byIFrameInterval;
    cfgbytes::Put16(entry + 6, stream.wLimitStream);
}

namespace {

// The colour section's gain byte: bit 7 set means the gain is off.
uint8_t& gainEnable(QX_COLOR_CFG& colour) { return colour.reserved[0]; }
// Returns a reference into the reserved bytes, so assigning to the result changes the structure
// itself.
uint8_t& gain(QX_COLOR_CFG& colour) { return colour.reserved[1]; }
uint8_t& furtherAdjustment(QX_COLOR_CFG& colour) { return colour.reserved[2]; }
// The device's bit is inverted on the way in: byte 0xB2 gives gain 50 with the enable flag 0, and
// 0x32 gives gain 50 with the flag 1.
void readGain(unsigned char byte, QX_COLOR_CFG& colour)
{
    gain(colour) = byte & 0x7F;
    gainEnable(colour) = (byte & 0x80) ? 0 : 1;
}
// Reverse of readGain: gain 50 with the flag 0 gives 0xB2 again. It reads the reserved bytes
// directly because the helpers above take a non-const structure. A gain above 127 loses its top
// bit, which would otherwise be taken for the off flag.
unsigned char gainByte(const QX_COLOR_CFG& colour)
{
    return static_cast<unsigned char>((colour.reserved[1] & 0x7F) | (colour.reserved[0] ? 0 : 0x80));
}

// Shared by the colour sections and the older records, which keep these four bytes in the same
// order at different offsets.
void readColourBytes(const unsigned char* p, QX_COLOR_CFG& colour)
{
    colour.byBrightness = p[0];
    colour.byContrast = p[1];
    colour.bySaturation = p[2];
    colour.byHue = p[3];
}
void writeColourBytes(const QX_COLOR_CFG& colour, unsigned char* p)
{
    p[0] = colour.byBrightness;
    p[1] = colour.byContrast;
    p[2] = colour.bySaturation;
    p[3] = colour.byHue;
}

} // namespace

// Views the start of the structure itself, not a copy, so writes through the result land in
// `config`. The layout of the head type must match those leading bytes.
QX_CHANNEL_CFG_HEAD& cfgchannel::Head(QXDEV_CHANNEL_CFG& config) { return *reinterpret_cast<QX_CHANNEL_CFG_HEAD*>(&config); }
const QX_CHANNEL_CFG_HEAD& cfgchannel::Head(const QXDEV_CHANNEL_CFG& config)
{
    return *reinterpret_cast<const QX_CHANNEL_CFG_HEAD*>(&config);
}
// Overlays the tail type on reserved2, so clearing the whole structure clears the tail too, and
// has to happen before any tail field is set.
QX_CHANNEL_CFG_TAIL& cfgchannel::Tail(QXDEV_CHANNEL_CFG& config)
{
    return *reinterpret_cast<QX_CHANNEL_CFG_TAIL*>(config.reserved2);
}
const QX_CHANNEL_CFG_TAIL& cfgchannel::Tail(const QXDEV_CHANNEL_CFG& config)
{
    return *reinterpret_cast<const QX_CHANNEL_CFG_TAIL*>(config.reserved2);
}

// Spreads one record over all streams: some values are kept per stream, while others exist once in
// the record and are copied to each of them.
void cfgchannel::ReadEncode(const unsigned char* record, bool separateExtraModes, QXDEV_CHANNEL_CFG& config)
{
    for (int i = 0; i < QX_STREAMS; ++i) {
        QX_VIDEOENC_OPT& main = config.stMainVideoEncOpt[i];
        QX_VIDEOENC_OPT& extra = config.stAssiVideoEncOpt[i];
        cfgchannel::ReadStreamEntry(record + kMainEntries + i * kStreamEntry, main);
        cfgchannel::ReadStreamEntry(record + kExtraEntries + i * kStreamEntry, extra);
        main.byEncodeMode = record[56];
        // Without separate modes the extra streams take the main mode from byte 56; with them,
        // extra stream 1 takes byte 141.
        extra.byEncodeMode = separateExtraModes ? record[140 + i] : record[56];
        for (QX_VIDEOENC_OPT* stream : {&main, &extra}) {
            stream->byAudioEncodeType = record[138];
            stream->byH264Profile = record[139];
        }
    }
    QX_CHANNEL_CFG_TAIL& tail = Tail(config);
    tail.byCoverEnable = record[57];
    readRect32(record + 60, tail.rcCover);
    memcpy(config.stTimeOSD.rgbaFrontground, record + 76, 4);
    memcpy(config.stTimeOSD.rgbaBackground, record + 80, 4);
    // The title rectangles take 8 bytes in 16-bit values, while the cover rectangle above takes 16
    // bytes in 32-bit ones.
    readRect16(record + 84, config.stTimeOSD.rcRect);
    config.stTimeOSD.bEncodeBlend = record[92];
    config.stTimeOSD.bShowWeek = record[93];
    memcpy(config.stChannelOSD.rgbaFrontground, record + 96, 4);
    memcpy(config.stChannelOSD.rgbaBackground, record + 100, 4);
    readRect16(record + 104, config.stChannelOSD.rcRect);
    config.stChannelOSD.bEncodeBlend = record[112];
    tail.byVolume = record[134];
    tail.byVolumeEnable = record[135];
    Head(config).byStreamOption = record[136];
    // Read only: WriteEncode leaves byte 137 as the device sent it.
    Head(config).byStreamCaps = record[137];
}

void cfgchannel::WriteEncode(const QXDEV_CHANNEL_CFG& config, bool separateExtraModes, unsigned char* record)
{
    for (int i = 0; i < QX_STREAMS; ++i) {
        cfgchannel::WriteStreamEntry(config.stMainVideoEncOpt[i], record + kMainEntries + i * kStreamEntry);
        cfgchannel::WriteStreamEntry(config.stAssiVideoEncOpt[i], record + kExtraEntries + i * kStreamEntry);
        // When the modes are shared, an extra stream's own mode is not written, and byte 56
        // decides for it.
        if (separateExtraModes) record[140 + i] = config.stAssiVideoEncOpt[i].byEncodeMode;
    }
    // The record has one place for each of these three values, so main stream 0 speaks for all;
    // different values in the other main streams are not sent.
    record[56] = config.stMainVideoEncOpt[0].byEncodeMode;
    record[138] = config.stMainVideoEncOpt[0].byAudioEncodeType;
    record[139] = config.stMainVideoEncOpt[0].byH264Profile;
    const QX_CHANNEL_CFG_TAIL& tail = Tail(config);
    record[57] = tail.byCoverEnable;
    writeRect32(tail.rcCover, record + 60);
    record[92] = config.stTimeOSD.bEncodeBlend;
    record[93] = config.stTimeOSD.bShowWeek;
    memcpy(record + 96, config.stChannelOSD.rgbaFrontground, 4);
    memcpy(record + 100, config.stChannelOSD.rgbaBackground, 4);
    writeRect16(config.stChannelOSD.rcRect, record + 104);
    record[112] = config.stChannelOSD.bEncodeBlend;
    record[134] = tail.byVolume;
    record[135] = tail.byVolumeEnable;
    record[136] = Head(config).byStreamOption;
}

void cfgchannel::ReadColour(const unsigned char* record, QXDEV_CHANNEL_CFG& config)
{
    for (int s = 0; s < QX_COLOR_SECTIONS; ++s) {
        // Sections are 16 bytes apart after the 8-byte start: section 0 at byte 8, section 1 at
        // byte 24. Two of them end exactly at the 40 bytes of a colour record.
        const unsigned char* p = record + 8 + 16 * s;
        QX_COLOR_CFG& colour = config.stColorCfg[s];
        // The enable flag comes first in the structure but last, at byte 6, in the record.
        colour.stSect = {p[6], p[0], p[1], p[2], p[3], p[4], p[5]};
        readColourBytes(p + 8, colour);
        readGain(p[12], colour);
        furtherAdjustment(colour) = p[13];
    }
}

void cfgchannel::WriteColour(const QXDEV_CHANNEL_CFG& config, unsigned char* record)
{
    for (int s = 0; s < QX_COLOR_SECTIONS; ++s) {
        unsigned char* p = record + 8 + 16 * s;
        const QX_COLOR_CFG& colour = config.stColorCfg[s];
        const tagQX_TSECT& sect = colour.stSect;
        // Listed in the record's order, so the loop below can copy by index; changing the order
        // here would change what is sent.
        const int times[7] = {sect.iBeginHour, sect.iBeginMin, sect.iBeginSec, sect.iEndHour,
                              sect.iEndMin,    sect.iEndSec,   sect.iEnable};
        for (int i = 0; i < 7; ++i) p[i] = static_cast<unsigned char>(times[i]);
        writeColourBytes(colour, p + 8);
        p[12] = gainByte(colour);
        p[13] = colour.reserved[2];
    }
}

// Fills main stream 0 and colour section 0 only, since the older records describe a single stream.
void cfgchannel::ReadOlder(const unsigned char* record, bool withOsd, QXDEV_CHANNEL_CFG& config)
{
    QX_VIDEOENC_OPT& main = config.stMainVideoEncOpt[0];
    main.byImageSize = record[8];
    main.byEncodeMode = record[9];
    main.byBitRateControl = record[10];
    // The top bit of the quality byte is not part of the quality; WriteOlder preserves it.
    main.byImageQlty = record[11] & 0x7F;
    main.byFramesPerSec = record[12];
    // The type-4 record has no video flag, so video counts as enabled there.
    main.byVideoEnable = withOsd ? record[39] : 1;
    main.byAudioEnable = record[17] ? 1 : 0;
    readColourBytes(record + 13, config.stColorCfg[0]);
    readGain(record[18], config.stColorCfg[0]);
    QX_CHANNEL_CFG_TAIL& tail = Tail(config);
    tail.byCoverEnable = record[19];
    readRect32(record + 20, tail.rcCover);
    // A type-4 record is 36 bytes long, so the offsets from 36 on would already be in the next
    // channel's record.
    if (!withOsd) return;
    config.stTimeOSD.bEncodeBlend = record[36];
    config.stChannelOSD.bEncodeBlend = record[37];
    readRect16(record + 40, config.stTimeOSD.rcRect);
    readRect16(record + 48, config.stChannelOSD.rcRect);
}

void cfgchannel::WriteOlder(const QXDEV_CHANNEL_CFG& config, bool withOsd, unsigned char* record)
{
    const QX_VIDEOENC_OPT& main = config.stMainVideoEncOpt[0];
    record[8] = main.byImageSize;
    record[9] = main.byEncodeMode;
    record[10] = main.byBitRateControl;
    // Keeps the device's top bit and replaces the lower seven: 0x83 with quality 5 becomes 0x85.
    record[11] = static_cast<unsigned char>((record[11] & 0x80) | (main.byImageQlty & 0x7F));
    record[12] = main.byFramesPerSec;
    record[17] = main.byAudioEnable ? 1 : 0;
    writeColourBytes(config.stColorCfg[0], record + 13);
    record[18] = gainByte(config.stColorCfg[0]);
    const QX_CHANNEL_CFG_TAIL& tail = Tail(config);
    record[19] = tail.byCoverEnable;
    writeRect32(tail.rcCover, record + 20);
    // Without this stop, writing a type-4 record would overwrite the start of the next channel's.
    if (!withOsd) return;
    record[36] = config.stTimeOSD.bEncodeBlend;
    record[37] = config.stChannelOSD.bEncodeBlend;
    record[39] = main.byVideoEnable;
    writeRect16(config.stTimeOSD.rcRect, record + 40);
    writeRect16(config.stChannelOSD.rcRect, record + 48);
}
