#include "TalkFormatReader.h"

#include <algorithm>
#include <cstring>

#include "config/DevStateTypes.h"

namespace {

const int kFormatHead = 32;
const int kFormatRecord = 72;

uint64_t writeDefault(QXDEV_TALKFORMAT_LIST& list)
{
    list.nSupportNum = 1;
    list.type[0].encodeType = 0;
    list.type[0].nAudioBit = 8;
    list.type[0].dwSampleRate = 8000;
    return 1;
}

} // namespace

uint64_t cfgtalk::Read(const char* answer, int length, QXDEV_TALKFORMAT_LIST& list)
{
    if (!answer || length < kFormatHead || (length - kFormatHead) % kFormatRecord != 0) return writeDefault(list);
    const int records =
        std::min({static_cast<int>(static_cast<unsigned char>(answer[0])), (length - kFormatHead) / kFormatRecord, 64});
    uint64_t mask = 0;
    list.nSupportNum = records;
    for (int i = 0; i < records; ++i) {
        const char* record = answer + kFormatHead + i * kFormatRecord;
        uint16_t encode, bits;
        uint32_t rate;
        memcpy(&encode, record, 2);
        memcpy(&bits, record + 2, 2);
        memcpy(&rate, record + 4, 4);
        list.type[i].encodeType = encode;
        list.type[i].nAudioBit = bits;
        list.type[i].dwSampleRate = rate;
        if (encode < 32) mask |= uint64_t(1) << encode;
    }
    return mask;
}
