#include "qxdvr/ParseErrorCode.h"

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

namespace {

struct ErrorRow {
    unsigned int device;
    unsigned int sdk;
};

const ErrorRow aErrorCode[] = {
    {0x01003007, 0x80000096}, {0x0100300f, 0x80000207}, {0x11020402, 0x80000186}, {0x11030001, 0x80000007},
    {0x11030002, 0x80000198}, {0x11030003, 0x80000199}, {0x11030004, 0x80000018}, {0x110f0000, 0x8000019a},
    {0x110f0001, 0x8000019b}, {0x110f0002, 0x8000019c}, {0x110f0003, 0x8000019d}, {0x110f000c, 0x80000019},
    {0x11100000, 0x800001a0}, {0x11100001, 0x800001a1}, {0x11100002, 0x80000093}, {0x11100003, 0x80000096},
    {0x11100004, 0x800001a2}, {0x11100005, 0x800001a3}, {0x11100006, 0x800001a4}, {0x11100007, 0x80000154},
    {0x11100008, 0x800001a5}, {0x11160001, 0x800001a8}, {0x111d0000, 0x800003f4}, {0x111d0001, 0x800003f5},
    {0x111d0002, 0x800003f6}, {0x11010029, 0x80000019}, {0x1101002c, 0x800003f8}, {0x1101002d, 0x800003f9},
    {0x11230001, 0x800003fa}, {0x11230005, 0x800003fe}, {0x11230009, 0x800003fb}, {0x1123000a, 0x800003fc},
    {0x1123000b, 0x800003ff}, {0x11010022, 0x80000208},
};
static_assert(sizeof aErrorCode / sizeof aErrorCode[0] == 34, "the fixed table");

const unsigned int kUnusableReply = 0x80000015;

} // namespace

bool ParseErrorCode(unsigned int deviceCode, unsigned int& sdkCode)
{
    for (const ErrorRow& row : aErrorCode) {
        if (row.device != deviceCode) continue;
        sdkCode = row.sdk;
        return true;
    }
    return false;
}

unsigned int ParseErrorCode(const DuzADE::Json::Value& reply)
{
    if (!reply.isObject()) return kUnusableReply;
    const ::Json::Value* error = reply.find("error", &"error"[5]);
    if (!error || !error->isObject()) return kUnusableReply;
    const ::Json::Value* code = error->find("code", &"code"[4]);
    // Read as a 32-bit code; anything but an integer (a fraction, a text, a
    // number beyond 64 bits) is no code of the table.
    if (!code || !code->isIntegral()) return kUnusableReply;
    const unsigned int device = code->isInt64() ? static_cast<unsigned int>(CheckedJson::Int64Or(*code))
                                                : static_cast<unsigned int>(CheckedJson::UInt64Or(*code));
    unsigned int sdk = kUnusableReply;
    return ParseErrorCode(device, sdk) ? sdk : kUnusableReply;
}
