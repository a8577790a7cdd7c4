// The text-protocol and test-function state types: backup flag, device
// names, trade and exception types, SIP registration, Wi-Fi link,
// sub-module versions and hard key state from the decoder module's text
// queries, and the results of the device's test functions.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "StateQueries.h"
#include "TextStateReaders.h"
#include "config/DevConfig.h"
#include "config/SecretBuffer.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkCodes.h"

int CDevConfig::queryTextState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                               int waitTime)
{
    (void)bufferLength; // every type's minimum was checked before
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    std::string answer;
    *returned = 0;
    switch (type) {
    case 24: {
        cfgbytes::Put32(out, 0);
        const int result = cfgstate::TextQuery(*this, device, 281, nullptr, 1024, waitTime, answer);
        if (result < 0) return result;
        int flag = 0;
        if (!cfgtextstate::BackupFlag(answer, flag)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        cfgbytes::Put32(out, flag);
        *returned = 4;
        return result;
    }
    case 25: {
        const int result = cfgstate::TextQuery(*this, device, 300, nullptr, 4096, waitTime, answer);
        if (result < 0) return result;
        cfgtextstate::DeviceNames(answer, out);
        *returned = cfgtextstate::kDeviceNames;
        return result;
    }
    case 28: {
        const int result = cfgstate::TextQuery(*this, device, 305, nullptr, 262144, waitTime, answer);
        if (result < 0) return result;
        cfgtextstate::TradeTypes(answer, out);
        *returned = cfgtextstate::kTradeTypes;
        return result;
    }
    case 29: {
        // States past the record's 128 have no room: the count says how many it holds.
        const int channels = std::min(std::max(device->channelcount(device), 0), cfgtextstate::kMostSipChannels);
        memset(out, 0, cfgtextstate::kSipStates);
        for (int i = 0; i < channels; ++i) {
            int channel = i;
            const int result = cfgstate::TextQuery(*this, device, 319, &channel, 1024, waitTime, answer);
            if (result < 0) return result;
            const int state = cfgtextstate::SipState(answer);
            if (state < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            out[offsetof(QXDEV_SIP_REGISTRATION, byStates) + i] = static_cast<unsigned char>(state);
        }
        cfgbytes::PutHost32(out + offsetof(QXDEV_SIP_REGISTRATION, nChannelNum), static_cast<uint32_t>(channels));
        *returned = cfgtextstate::kSipStates;
        return 1;
    }
    case 30: {
        const int result = cfgstate::TextQuery(*this, device, 320, nullptr, 1024, waitTime, answer);
        if (result < 0) return result;
        const int read = cfgtextstate::WifiLink(answer, out);
        return read < 0 ? read : 1;
    }
    case 31: case 33: case 40: {
        unsigned char result[32] = {};
        int length = 0;
        const int asked = QueryTestFunInfo(device, type == 31 ? 1 : type == 33 ? 2 : 3, reinterpret_cast<char*>(result),
                                           sizeof result, &length, type == 40 ? buffer : nullptr, waitTime);
        if (asked < 0) return asked;
        if (length < 1) return cfgstate::EmptyAnswer();
        // The third test's block is the device's own: its result lies at byte 376.
        const size_t resultAt = type == 40 ? 376 : offsetof(QXDEV_TEST_RESULT, nResult);
        cfgbytes::PutHost32(out + resultAt, static_cast<uint32_t>(cfgtextstate::TestResult(result)));
        *returned = type == 40 ? 476 : static_cast<int>(sizeof(QXDEV_TEST_RESULT));
        return 0;
    }
    case 35: {
        const int result = cfgstate::TextQuery(*this, device, 336, nullptr, 1024, waitTime, answer);
        if (result < 0) return result;
        if (!cfgtextstate::SubModules(answer, out)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        *returned = cfgtextstate::kSubModules;
        return 1;
    }
    case 49: {
        const int result = cfgstate::TextQuery(*this, device, 338, nullptr, 1024, waitTime, answer);
        if (result < 0) return result;
        int state = 0;
        if (!cfgtextstate::HardKeyState(answer, state)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        cfgbytes::PutHost32(out + offsetof(QXDEV_HARD_KEY_STATE, nState), static_cast<uint32_t>(state));
        *returned = sizeof(QXDEV_HARD_KEY_STATE);
        return 1;
    }
    case 57: {
        using Test = QXDEV_REMOTE_SERVER_TEST;
        memset(out + offsetof(Test, nResult), 0, offsetof(Test, szMessage) - offsetof(Test, nResult));
        // The request carries the caller's password: it lives in a buffer wiped when it goes.
        cfgsecret::Buffer<char> request(cfgtextstate::kServerRequest);
        if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        if (!cfgtextstate::ServerTestRequest(out, request.get())) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        unsigned char reply[128] = {};
        int length = 0;
        const int result = QueryTestFunInfo(device, 4, reinterpret_cast<char*>(reply), sizeof reply, &length,
                                            request.get(), waitTime);
        if (result < 0) return result;
        if (length < 1) return cfgstate::EmptyAnswer();
        cfgtextstate::ServerTestAnswer(reply, length, out);
        *returned = cfgtextstate::kServerTest;
        return 0;
    }
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}
