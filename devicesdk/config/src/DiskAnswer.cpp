#include "DiskAnswer.h"

#include <cstring>

#include "ByteFields.h"

namespace cfgdisk {

uint32_t DiskCount(const unsigned char* answer, int length)
{
    return answer && length >= 4 ? static_cast<uint32_t>(cfgbytes::Le32(answer)) : 0;
}

int HeadLength(const unsigned char* answer, int length, Fit fit)
{
    const uint64_t count = DiskCount(answer, length);
    for (int head : {144, 288}) {
        // A head the answer cannot hold is never taken, whatever the division says.
        if (length < head) continue;
        const uint64_t tail = static_cast<uint64_t>(length - head);
        const bool fits = fit == Fit::Exact ? tail == count * kEntrySize : tail / kEntrySize == count;
        if (fits) return head;
    }
    return 0;
}

qxtime PackedAt(const unsigned char* at)
{
    const uint32_t word = static_cast<uint32_t>(cfgbytes::Le32(at));
    qxtime time{};
    time.second = word & 0x3F;
    time.minute = (word >> 6) & 0x3F;
    time.hour = (word >> 12) & 0x1F;
    time.day = (word >> 17) & 0x1F;
    time.month = (word >> 22) & 0xF;
    time.year = (word >> 26) & 0x3F;
    return time;
}

DiskEntry Entry(const unsigned char* answer, int head, uint32_t k)
{
    const unsigned char* entry = answer + head + static_cast<size_t>(k) * kEntrySize;
    DiskEntry disk{};
    disk.number = static_cast<uint32_t>(cfgbytes::Le32(entry));
    disk.state = entry[4];
    disk.firstStart = PackedAt(entry + 12);
    disk.firstEnd = PackedAt(entry + 16);
    disk.secondRange = cfgbytes::Le32(entry + 20) != 0;
    disk.secondStart = PackedAt(entry + 24);
    disk.secondEnd = PackedAt(entry + 28);
    disk.volume = static_cast<uint32_t>(cfgbytes::Le32(entry + 32));
    disk.freeSpace = static_cast<uint32_t>(cfgbytes::Le32(entry + 36));
    disk.reportedFull = cfgbytes::Le32(entry + 40) == 1;
    disk.attributes = static_cast<uint32_t>(cfgbytes::Le32(entry + 44));
    return disk;
}

bool IsValid(const qxtime& time)
{
    return time.month != 0 && time.day != 0;
}

void Unpack(const qxtime& time, unsigned char* fields)
{
    const uint32_t values[6] = {time.year + 2000u, time.month, time.day, time.hour, time.minute, time.second};
    for (int i = 0; i < 6; ++i) cfgbytes::Put32(fields + 4 * i, values[i]);
}

Attributes AttributesOf(uint32_t a)
{
    const uint32_t high = (a >> 16) & 0xFF;
    const uint32_t middle = (a >> 8) & 0xFF;
    return {static_cast<uint8_t>(high ? high : a & 0xF), static_cast<uint8_t>(middle ? middle - 1 : (a >> 4) & 0x7),
            static_cast<uint8_t>((a >> 7) & 1)};
}

} // namespace cfgdisk
