#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RecordBlocks.h"

#include "ByteFields.h"


#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"

namespace {

const int kDaysAt = 8;
const int kSectionEntry = 8;
const int kPreRecordAt = 344;
const int kOptionAAt = 345;
const int kFlagAt = 6;
// Mask bit i of a section travels as flag bit kFlagBits[i].
const int kFlagBits[3] = {2, 3, 1};
const unsigned char kFlagMask = (1 << 1) | (1 << 2) | (1 << 3);

// The record's option A and B bytes follow its pre-record byte.
uint8_t& optionA(QXDEV_RECORD_CFG& config) { return config.reserved0; }
uint8_t optionA(const QXDEV_RECORD_CFG& config) { return config.reserved0; }



} // namespace

void cfgrecord::UnpackOld(const unsigned char* record, QXDEV_RECORD_CFG& config)
{
    for (int day = 0; day < QX_WEEK_DAYS; ++day)
        for (int section = 0; section < QX_DAY_SECTIONS; ++section) {
            const unsigned char* entry = record + kDaysAt + (day * QX_DAY_SECTIONS + section) * kSectionEntry;
            tagQX_TSECT& sect = config.stSect[day][section];
            sect.iBeginHour = entry[0];
            sect.iBeginMin = entry[1];
            sect.iBeginSec = entry[2];
            sect.iEndHour = entry[3];
            sect.iEndMin = entry[4];
            sect.iEndSec = entry[5];
            sect.iEnable = 0;
            for (int bit = 0; bit < 3; ++bit)
                if (entry[kFlagAt] & (1 << kFlagBits[bit])) sect.iEnable |= 1 << bit;
        }
    config.byPreRecord = record[kPreRecordAt];
    optionA(config) = record[kOptionAAt];
}

void cfgrecord::PackOld(const QXDEV_RECORD_CFG& config, unsigned char* record)
{
    for (int day = 0; day < QX_WEEK_DAYS; ++day)
        for (int section = 0; section < QX_DAY_SECTIONS; ++section) {
            unsigned char* entry = record + kDaysAt + (day * QX_DAY_SECTIONS + section) * kSectionEntry;
            const tagQX_TSECT& sect = config.stSect[day][section];
            const int values[6] = {sect.iBeginHour, sect.iBeginMin, sect.iBeginSec,
                                   sect.iEndHour,   sect.iEndMin,   sect.iEndSec};
            for (int i = 0; i < 6; ++i) entry[i] = static_cast<unsigned char>(values[i]);
            unsigned char flag = entry[kFlagAt] & ~kFlagMask;
            for (int bit = 0; bit < 3; ++bit)
                if (sect.iEnable & (1 << bit)) flag |= static_cast<unsigned char>(1 << kFlagBits[bit]);
            entry[kFlagAt] = flag;
        }
    record[kPreRecordAt] = config.byPreRecord;
    record[kOptionAAt] = optionA(config);
}

void cfgrecord::UnpackOptions(const unsigned char* record, QXDEV_RECORD_CFG& config)
{
    config.byPreRecord = static_cast<uint8_t>(cfgbytes::Le32(record));
    optionA(config) = static_cast<uint8_t>(cfgbytes::Le32(record + 4));
    config.byStreamType = record[13];
}

void cfgrecord::PackOptions(const QXDEV_RECORD_CFG& config, unsigned char* record)
{
    cfgbytes::Put32(record, config.byPreRecord);
    cfgbytes::Put32(record + 4, optionA(config));
    record[13] = config.byStreamType;
}
