// Feeds one outside text to every legacy text reader of the device SDK: the
// first byte picks the reader, the rest is the device's text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/Ipv6Text.h"
#include "Utils/LegacyConfigStrings.h"
#include "Utils/LegacyUserTexts.h"
#include "Utils/TimeFunctions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t selector = data[0] % 14;
    // An exact-size copy, so the sanitizers see any read past the given length.
    std::vector<char> text(data + 1, data + size);
    char* input = text.empty() ? nullptr : text.data();
    const int length = static_cast<int>(text.size());
    unsigned int count = 0, flags = 0, version = 0;
    int special = 0;
    switch (selector) {
    case 0: {
        QXDEV_MULTI_DDNS_CFG config;
        ParseMultiDdnsString(input, length, &config, &flags);
        char out[4096];
        int outLength = sizeof out;
        BuildMultiDdnsString(&config, out, &outLength, flags);
        break;
    }
    case 1: {
        QXDEV_URL_CFG config{};
        ParseUrlCfgString(input, length, &config);
        break;
    }
    case 2: {
        QXDEV_TRANSFER_STRATEGY_CFG transfer{};
        ParseTransStrategyCfgString(input, length, &transfer);
        QXDEV_DOWNLOAD_STRATEGY_CFG download{};
        ParseDownloadStrategyCfgString(input, length, &download);
        ParseVersionString(input, length, &version);
        break;
    }
    case 3: {
        std::vector<char> names(256 * 4);
        ParseChannelNameBuf(input, length, names.data(), static_cast<int>(names.size()), 256);
        break;
    }
    case 4: {
        std::vector<_OPR_RIGHT> rights(100);
        ParseListInfo(0, input, length, rights.data(), &count, nullptr);
        break;
    }
    case 5: {
        std::vector<_USER_GROUP_INFO> groups(20);
        ParseListInfo(1, input, length, groups.data(), &count, nullptr);
        break;
    }
    case 6: {
        std::vector<_USER_INFO> users(200);
        ParseListInfo(2, input, length, users.data(), &count, &special);
        break;
    }
    case 7: {
        std::vector<_OPR_RIGHT_NEW> rights(64);
        ParseRightItemEx(input, length, rights.data(), &count, 0, 64);
        break;
    }
    case 8: {
        std::vector<_USER_GROUP_INFO_EX2> groups(20);
        ParseGroupItemEx(input, length, groups.data(), &count, 200, 5000);
        std::vector<USER_GROUP_INFO_EX2_BAK> old(20);
        ParseGroupItemEx(input, length, old.data(), &count, 64, 400);
        break;
    }
    case 9: {
        std::vector<_USER_INFO_NEW> users(200);
        ParseUserItemEx(input, length, users.data(), &count, &special, 200, 200, 5000);
        break;
    }
    case 10: {
        std::vector<USER_INFO_NEW_BAK> users(200);
        ParseUserItemEx(input, length, users.data(), &count, &special, 64, 64, 400);
        break;
    }
    case 11: {
        const std::string terminated(text.begin(), text.end());
        char address[16], mask[16], out[64];
        if (ParseFromString(terminated.c_str(), address, mask)) ParseToString(address, mask, out, sizeof out);
        break;
    }
    case 12: {
        _QXDEVTIME packed{};
        ConvertTimeType(input, length, &packed);
        QX_3G_TIMESECT section{};
        Convert3GDateType(input, length, &section);
        break;
    }
    default: {
        std::string terminated(text.begin(), text.end());
        Cut_UTF8_Tail(reinterpret_cast<unsigned char*>(&terminated[0]), static_cast<int>(size % 64));
        break;
    }
    }
    return 0;
}
