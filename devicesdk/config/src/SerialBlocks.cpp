#include "SerialBlocks.h"

#include <algorithm>
#include <cstring>

#include "BlockReads.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "config/SerialFunctions.h"

using cfgbytes::Le16;
using cfgbytes::Le32;
using cfgbytes::Put16;
using cfgbytes::Put32;

namespace {

const int kProtocolNameWidth = 12;
const int kDataBitsBase = 5;

} // namespace

int cfgserial::ReadProtocolNames(const char* list, int length, QXDEV_COMM_CFG& config)
{
    if (length < 0 || length % kNameEntry != 0) {
        cfgblock::LogLength(length, kNameEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int count = std::min(length / kNameEntry, QX_DECODER_PROTOCOLS);
    config.dwDecProListNum = static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i) {
        memset(config.DecProName[i], 0, sizeof config.DecProName[i]);
        memcpy(config.DecProName[i], list + i * kNameEntry, kProtocolNameWidth);
    }
    return 0;
}

bool cfgserial::FunctionListLength(int length) { return length >= 4 && (length - 4) % kNameEntry == 0; }

int cfgserial::ReadFunctionNames(const char* list, int length, uint32_t& mask, char (&names)[QX_COMM_FUNCTIONS][16],
                                 uint32_t& count)
{
    if (!FunctionListLength(length)) {
        cfgblock::LogLength(length, kNameEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    mask = static_cast<uint32_t>(Le32(reinterpret_cast<const unsigned char*>(list)));
    GetMaskedFuncName(list + 4, length - 4, mask, &names[0][0], QX_COMM_FUNCTIONS, &count);
    return 0;
}

void cfgserial::ReadDecoders(const unsigned char* block, QX_DECODER_PROP* decoders)
{
    for (int i = 0; i < QX_DECODERS; ++i) {
        const unsigned char* entry = block + i * kDecoderEntry;
        QX_DECODER_PROP& decoder = decoders[i];
        decoder.byDataBit = static_cast<uint8_t>(entry[12] - kDataBitsBase);
        decoder.byStopBit = entry[14];
        decoder.byParity = entry[13];
        decoder.byBaudRate = static_cast<uint8_t>(ChangeBaudRate(static_cast<uint32_t>(Le32(entry + 8))));
        decoder.byProtocol = static_cast<uint8_t>(Le16(entry + 18));
        decoder.byAddress = static_cast<uint8_t>(Le16(entry + 16));
        decoder.byMartixID = entry[23];
        decoder.reserved = entry[24];
    }
}

void cfgserial::WriteDecoders(const QX_DECODER_PROP* decoders, unsigned char* block)
{
    for (int i = 0; i < QX_DECODERS; ++i) {
        unsigned char* entry = block + i * kDecoderEntry;
        const QX_DECODER_PROP& decoder = decoders[i];
        Put16(entry + 16, decoder.byAddress);
        Put16(entry + 18, decoder.byProtocol);
        entry[23] = decoder.byMartixID;
        entry[24] = decoder.reserved;
        Put32(entry + 8, ChangeBaudRate(decoder.byBaudRate));
        entry[12] = static_cast<unsigned char>(decoder.byDataBit + kDataBitsBase);
        entry[13] = decoder.byParity;
        entry[14] = decoder.byStopBit;
    }
}

void cfgserial::ReadComm(const unsigned char* entry, uint32_t mask, QX_SERIAL_SETTING& comm)
{
    GetMaskedFuncIndex(&comm.byProtocol, entry[8], mask);
    comm.byDataBit = static_cast<uint8_t>(entry[9] - kDataBitsBase);
    comm.byStopBit = entry[10];
    comm.byParity = entry[11];
    comm.byBaudRate = static_cast<uint8_t>(ChangeBaudRate(static_cast<uint32_t>(Le32(entry + 12))));
}

void cfgserial::WriteComm(const QX_SERIAL_SETTING& comm, uint32_t mask, unsigned char* entry)
{
    Put32(entry + 12, ChangeBaudRate(comm.byBaudRate));
    entry[9] = static_cast<unsigned char>(comm.byDataBit + kDataBitsBase);
    entry[11] = comm.byParity;
    entry[10] = comm.byStopBit;
    GetMaskedFuncIndex2Dev(&entry[8], comm.byProtocol, mask);
}
