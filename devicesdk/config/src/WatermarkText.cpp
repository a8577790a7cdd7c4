/*
 * Converts between watermark structures and the device's item text. Read walks the items and
 * writes those in the wanted channel range into the caller's array, while Item builds the text for
 * one channel. In both directions nKey decides where the payload lives: szStr for 1, the bytes
 * reached through Data for 2. Read clears nothing beforehand, so the caller must hand it prepared
 * structures.
 */
#include "WatermarkText.h"

#include <cstdlib>
#include <cstring>

#include "Platform/NumberRange.h"
#include "Platform/StringFunctions.h"
#include "config/LegacyOverlayStructures.h"
#include "CheckedText.h"

namespace {

const int kMaxText = 128;
// A text converted to the device's UTF-8 fills at most this many bytes.
const size_t kMaxUtf8Text = 257;

// The item's five fields; the payload is the rest of the item.
bool splitItem(const std::string& item, std::string fields[5])
{
    size_t from = 0;
    // Four separators are consumed and no more, so a payload that contains "::" stays whole; an
    // item with fewer than four fails.
    for (int i = 0; i < 4; ++i) {
        const size_t at = item.find("::", from);
        if (at == std::string::npos) return false;
        fields[i] = item.substr(from, at - from);
        from = at + 2;
    }
    fields[4] = item.substr(from);
    return true;
}

} // namespace

char* cfgwatermark::Data(__QXDEV_WATERMAKE_CFG& config) { return reinterpret_cast<char*>(config.reserved); }
const char* cfgwatermark::Data(const __QXDEV_WATERMAKE_CFG& config)
{
    return reinterpret_cast<const char*>(config.reserved);
}

bool cfgwatermark::Read(const char* text, int length, int first, int count, __QXDEV_WATERMAKE_CFG* configs)
{
    const std::string whole(text, strnlen(text, static_cast<size_t>(length)));
    if (whole.empty()) return false;
    size_t from = 0;
    while (from <= whole.size()) {
        size_t end = whole.find("&&", from);
        if (end == std::string::npos) end = whole.size();
        std::string fields[5];
        // An item that does not split ends the walk, and configurations filled from earlier items
        // stay.
        if (!splitItem(whole.substr(from, end - from), fields)) break;
        // With `first` 3, an item numbered 5 gives 5 - 1 - 3 = 1 and goes to configs[1]. The sum
        // is done in long long so that an extreme number cannot overflow int.
        const long long index = static_cast<long long>(TextToInt(fields[0].c_str())) - 1 - first;
        if (index >= 0 && index < count) {
            __QXDEV_WATERMAKE_CFG& config = configs[index];
            config.nStream = CheckedText::IntOf(fields[1].c_str());
            config.nEnable = CheckedText::IntOf(fields[2].c_str());
            config.nKey = CheckedText::IntOf(fields[3].c_str());
            if (config.nKey == 2) {
                // Cutting at 4095 leaves a place for the zero written below, so the area behind
                // Data must hold 4096 bytes.
                const size_t kept = std::min(fields[4].size(), static_cast<size_t>(kMaxData));
                memcpy(Data(config), fields[4].data(), kept);
                Data(config)[kept] = 0;
            } else if (config.nKey == 1 && fields[4].size() < static_cast<size_t>(kMaxText)) {
                ConvertUtf8ToAnsi(fields[4].c_str(), static_cast<int>(fields[4].size()) + 1, config.szStr, kMaxText);
                config.szStr[kMaxText - 1] = 0;
            }
        }
        from = end + 2;
    }
    return true;
}

bool cfgwatermark::Item(const __QXDEV_WATERMAKE_CFG& config, int channel, std::string& item)
{
    std::string payload;
    if (config.nKey == 1) {
        payload = ConvertAnsiToUtf8(std::string(config.szStr, strnlen(config.szStr, kMaxText)));
        if (payload.size() > kMaxUtf8Text) payload.resize(kMaxUtf8Text);
    } else if (config.nKey == 2) {
        // The data is treated as text and ends at its first zero byte.
        payload.assign(Data(config), strnlen(Data(config), kMaxData));
    } else {
        return false;
    }
    // Channel 0 with stream 1, enable 1 and key 2 gives "1::1::1::2::" followed by the payload.
    item = std::to_string(channel + 1) + "::" + std::to_string(config.nStream) + "::" + std::to_string(config.nEnable) +
           "::" + std::to_string(config.nKey) + "::" + payload;
    return true;
}
