// The serial-port blocks and lists of the devices and the SDK's serial
// records, both ways. Bytes of a block the records do not model keep what
// the block held.
#pragma once

#include <cstdint>

#include "config/LegacySystemStructures.h"

namespace cfgserial {

const int kNameEntry = 20;
const int kDecoderBlock = 512, kDecoderEntry = 32, kCommEntry = 16;

// The decoder protocol list (20-byte entries, a name in the first 12
// bytes): 0, or CLIENT_ERR_BAD_REPLY (logged) for a length that is not whole entries.
// At most the 100 slots of the record are filled.
int ReadProtocolNames(const char* list, int length, QXDEV_COMM_CFG& config);
// The RS-232 function list: its 32-bit mask, then 20-byte entries named by
// mask bit. 0 with the mask, names and count, or CLIENT_ERR_BAD_REPLY (logged).
int ReadFunctionNames(const char* list, int length, uint32_t& mask, char (&names)[QX_COMM_FUNCTIONS][16],
                      uint32_t& count);
// The length check of a function list alone.
bool FunctionListLength(int length);

void ReadDecoders(const unsigned char* block, QX_DECODER_PROP* decoders);
void WriteDecoders(const QX_DECODER_PROP* decoders, unsigned char* block);
// One 16-byte RS-232 entry; the function travels as its bit in `mask`.
void ReadComm(const unsigned char* entry, uint32_t mask, QX_SERIAL_SETTING& comm);
void WriteComm(const QX_SERIAL_SETTING& comm, uint32_t mask, unsigned char* entry);

} // namespace cfgserial
