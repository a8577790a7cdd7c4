#include "InfoStateReaders.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "Utils/NameTables.h"
#include "config/LanguageNames.h"
#include "rpc/JsonRead.h"
#include "devicesdk/SdkCodes.h"
#include "CheckedText.h"

namespace cfginfo {

namespace {

bool sameWord(const std::string& a, const char* b)
{
    return _stricmp(a.c_str(), b) == 0;
}

// The values of one capability piece ("WORD:v:v..."), its first word apart.
std::vector<long> valuesOf(const std::vector<cfgtext::Piece>& words)
{
    std::vector<long> values;
    for (size_t i = 1; i < words.size(); ++i) values.push_back(strtol(words[i].str().c_str(), nullptr, 10));
    return values;
}

void snapshotEntry(const cfgtext::Piece& item, QXDEV_SNAPSHOT_CHANNEL_CAPS& entry)
{
    struct Array {
        const char* word;
        int& count;
        uint8_t* values;
        int most;
    };
    const Array arrays[] = {{"FREQUENCE", entry.nFrequencyNum, entry.byFrequencies, sizeof entry.byFrequencies},
                            {"MODE", entry.nModeNum, entry.byModes, sizeof entry.byModes},
                            {"FORMAT", entry.nFormatNum, entry.byFormats, sizeof entry.byFormats},
                            {"QUALITY", entry.nQualityNum, entry.byQualities, sizeof entry.byQualities}};
    for (const cfgtext::Piece& piece : cfgtext::Split(item.at, item.length, "::")) {
        const std::vector<cfgtext::Piece> words = cfgtext::Split(piece.at, piece.length, ":");
        const std::string word = words[0].str();
        if (words.size() == 1) {
            entry.nValue = CheckedText::IntOf(word.c_str());
            continue;
        }
        const std::vector<long> values = valuesOf(words);
        if (sameWord(word, "SIZE")) {
            for (long v : values)
                if (v >= 0 && v < 32) entry.dwSizeMask |= 1u << v;
            continue;
        }
        for (const Array& array : arrays) {
            if (!sameWord(word, array.word)) continue;
            array.count = std::min(static_cast<int>(values.size()), array.most);
            for (int i = 0; i < array.count; ++i) array.values[i] = static_cast<uint8_t>(values[i]);
        }
    }
}

} // namespace

int Languages(const std::string& text, unsigned char* record)
{
    const std::string first = cfgtext::Split(text.c_str(), strlen(text.c_str()), "&&")[0].str();
    if (first.empty()) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    QXDEV_LANGUAGE_LIST list{};
    int& count = list.nLanguageNum;
    for (const cfgtext::Piece& word : cfgtext::Split(first, "|")) {
        const std::string name = word.str();
        for (size_t index = 0; index < std::size(kDeviceLanguages) && count < static_cast<int>(sizeof list.byLanguages);
             ++index) {
            if (!sameWord(name, kDeviceLanguages[index])) continue;
            list.byLanguages[count++] = static_cast<uint8_t>(index);
            break;
        }
    }
    cfgbytes::PutRecord(record, list);
    return 0;
}

int VideoStandards(const std::string& text)
{
    const char kKey[] = "SupportItem:";
    int mask = 0;
    for (const char* at = text.c_str(); (at = strstr(at, kKey)) != nullptr;) {
        char value[64];
        const char* found = GetProtocolValue(at, kKey, "\r\n", value, sizeof value);
        // A value too long for the read is another standard as well.
        if (!found) return 3;
        if (_stricmp(value, "PAL") == 0) mask |= 1;
        else if (_stricmp(value, "NTSC") == 0) mask |= 2;
        else return 3;
        at = found;
    }
    return mask ? mask : 3;
}

void SerialPorts(const std::string& answer, unsigned char* ports)
{
    const size_t kRecord = 32;
    if (answer.empty() || answer.size() % kRecord != 0) return;
    for (size_t at = 0; at < answer.size(); at += kRecord) {
        const auto port = static_cast<unsigned char>(answer[at]);
        if (port <= 31) ports[port] = static_cast<unsigned char>(answer[at + 1]);
    }
}

int SnapshotCaps(const std::string& text, unsigned char* record)
{
    auto caps = std::make_unique<QXDEV_SNAPSHOT_CAPS>();
    // "SNAP", a second item, then one item per channel.
    const size_t kMostItems = 2 + std::size(caps->stuChannels);
    std::vector<cfgtext::Piece> items = cfgtext::Split(text.c_str(), strlen(text.c_str()), "&");
    if (items.size() > kMostItems) items.resize(kMostItems);
    if (items.size() < 3 || !sameWord(items[0].str(), "SNAP")) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    caps->nChannelNum = static_cast<int>(items.size()) - 2;
    for (int k = 0; k < caps->nChannelNum; ++k) snapshotEntry(items[2 + static_cast<size_t>(k)], caps->stuChannels[k]);
    cfgbytes::PutRecord(record, *caps);
    return 0;
}

int SmartRecords(const std::string& answer, unsigned char* record)
{
    const size_t kHead = 248, kSmart = 208, kMostRecords = 30;
    if (answer.size() < kHead || (answer.size() - kHead) % kSmart != 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    memcpy(record + 8, answer.data(), kHead);
    const size_t records = std::min((answer.size() - kHead) / kSmart, kMostRecords);
    memcpy(record + 256, answer.data() + kHead, records * kSmart);
    return 0;
}

int IpcTypes(const std::string& text, unsigned char* record)
{
    const char* at = text.c_str();
    if (!*at) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    memset(record, 0, kIpcTypes);
    int count = 0;
    for (const cfgtext::Piece& word : cfgtext::Split(at, strlen(at), "|")) {
        if (word.length == 0) continue;
        if (count == 128) break;
        record[4 + count++] = TranslateIPCType(word.str().c_str());
    }
    cfgbytes::Put32(record, count);
    return 0;
}

int SplitModes(const std::string& text, unsigned char* record)
{
    char value[256] = {};
    memset(record, 0, kSplitModes);
    if (!GetProtocolValue(text.c_str(), "SupportSliptMode:", "\r\n", value, sizeof value)) return 0;
    if (!value[0]) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    int count = 0;
    for (const cfgtext::Piece& mode : cfgtext::Split(value, strlen(value), "|")) {
        if (count == 52) break;
        cfgbytes::Put32(record + 4 + 4 * count++, CheckedText::IntOf(mode.str().c_str()));
    }
    cfgbytes::Put32(record, count);
    return 0;
}

int WifiChannels(const std::string& text, unsigned char* record)
{
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text.c_str(), strlen(text.c_str()), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    auto list = std::make_unique<QXDEV_WIFI_CHANNELS>();
    const DuzADE::Json::Value none;
    const DuzADE::Json::Value& route = CheckedJson::Has(root, "WIFIRoute") ? root["WIFIRoute"] : none;
    const DuzADE::Json::Value& countries = CheckedJson::Has(route, "Country") ? route["Country"] : none;
    int& count = list->nCountryNum;
    if (countries.isObject()) {
        for (const std::string& name : countries.getMemberNames()) {
            const DuzADE::Json::Value& member = countries[name];
            const DuzADE::Json::Value& valid = CheckedJson::Has(member, "ValidChn") ? member["ValidChn"] : none;
            if (!valid.isArray() || valid.empty()) continue;
            if (count == static_cast<int>(std::size(list->stuCountries))) break;
            QXDEV_WIFI_COUNTRY_CHANNELS& entry = list->stuCountries[count++];
            memcpy(entry.szCountry, name.data(), std::min(name.size(), sizeof entry.szCountry - 1));
            entry.nChannelNum = std::min(static_cast<int>(valid.size()), static_cast<int>(std::size(entry.nChannels)));
            for (int i = 0; i < entry.nChannelNum; ++i)
                entry.nChannels[i] = CheckedJson::IntOr(valid[static_cast<DuzADE::Json::ArrayIndex>(i)]);
        }
    }
    cfgbytes::PutRecord(record, *list);
    return 0;
}

} // namespace cfginfo
