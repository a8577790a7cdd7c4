#include "qxdvr/ParseErrorCode.h"

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace {

struct ErrorRow {
    unsigned int device;
    unsigned int sdk;
};

const ErrorRow aErrorCode[] = {
    {0x01003007, CLIENT_ERR_PASSWORD_REFUSED_8},   {0x0100300f, CLIENT_ERR_AUTH_REQUIRED},
    {0x11020402, CLIENT_ERR_DEVICE_11020402},      {0x11030001, CLIENT_ERR_INVALID_PARAM},
    {0x11030002, CLIENT_ERR_DEVICE_11030002},      {0x11030003, CLIENT_ERR_DEVICE_11030003},
    {0x11030004, CLIENT_ERR_NO_RECORD_FOUND},      {0x110f0000, CLIENT_ERR_DEVICE_110F0000},
    {0x110f0001, CLIENT_ERR_DEVICE_110F0001},      {0x110f0002, CLIENT_ERR_DEVICE_110F0002},
    {0x110f0003, CLIENT_ERR_DEVICE_110F0003},      {0x110f000c, CLIENT_ERR_REFUSED},
    {0x11100000, CLIENT_ERR_DEVICE_11100000},      {0x11100001, CLIENT_ERR_DEVICE_11100001},
    {0x11100002, CLIENT_ERR_USER_REFUSED_4},       {0x11100003, CLIENT_ERR_PASSWORD_REFUSED_8},
    {0x11100004, CLIENT_ERR_DEVICE_11100004},      {0x11100005, CLIENT_ERR_DEVICE_11100005},
    {0x11100006, CLIENT_ERR_DEVICE_11100006},      {0x11100007, CLIENT_ERR_DATA_LINK_REFUSED},
    {0x11100008, CLIENT_ERR_DEVICE_11100008},      {0x11160001, CLIENT_ERR_DEVICE_11160001},
    {0x111d0000, CLIENT_ERR_DEVICE_111D0000},      {0x111d0001, CLIENT_ERR_DEVICE_111D0001},
    {0x111d0002, CLIENT_ERR_DEVICE_111D0002},      {0x11010029, CLIENT_ERR_REFUSED},
    {0x1101002c, CLIENT_ERR_ACCOUNT_INIT_REFUSED}, {0x1101002d, CLIENT_ERR_ACCOUNT_INIT_REFUSED_2},
    {0x11230001, CLIENT_ERR_DEVICE_11230001},      {0x11230005, CLIENT_ERR_DECRYPT_FAILED},
    {0x11230009, CLIENT_ERR_DEVICE_11230009},      {0x1123000a, CLIENT_ERR_DEVICE_1123000A},
    {0x1123000b, CLIENT_ERR_DEVICE_1123000B},      {0x11010022, CLIENT_ERR_DEVICE_11010022},
};
static_assert(sizeof aErrorCode / sizeof aErrorCode[0] == 34, "the fixed table");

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
    if (!reply.isObject()) return CLIENT_ERR_BAD_REPLY;
    const ::Json::Value* error = reply.find("error", &"error"[5]);
    if (!error || !error->isObject()) return CLIENT_ERR_BAD_REPLY;
    const ::Json::Value* code = error->find("code", &"code"[4]);
    // Read as a 32-bit code; anything but an integer (a fraction, a text, a
    // number beyond 64 bits) is no code of the table.
    if (!code || !code->isIntegral()) return CLIENT_ERR_BAD_REPLY;
    const unsigned int device = code->isInt64() ? static_cast<unsigned int>(CheckedJson::Int64Or(*code))
                                                : static_cast<unsigned int>(CheckedJson::UInt64Or(*code));
    unsigned int sdk = CLIENT_ERR_BAD_REPLY;
    return ParseErrorCode(device, sdk) ? sdk : CLIENT_ERR_BAD_REPLY;
}
