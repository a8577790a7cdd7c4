#include "rpc/JsonValueTables.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "SerialPortNames.h"
#include "CheckedJson.h"

using nametable::Case;

namespace {

// The code after the table's empty first row, or `none`.
template <size_t N>
int codeOfText(const char* const (&names)[N], const std::string& text, Case mode, int none = 0)
{
    const int found = nametable::find(names, text, mode);
    return found > 0 ? found : none;
}

const char* const kStorageErrors[] = {"", "Partition", "InitializeFS", "ReadData", "WriteData", "RaidFailed",
                                      "RaidDegraded", "ISCSIFailed"};
const char* const kRaidErrors[] = {"", "RaidFailed", "RaidDegraded"};
const char* const kSafeBelts[] = {"", "WithSafeBelt", "WithoutSafeBelt"};
const char* const kStrobeStates[] = {"", "Close", "Auto", "Manual"};
const char* const kActions[] = {"", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"};
const char* const kConfirmActions[] = {"", "Yes", "No"};
const char* const kFaceDBTypes[] = {"", "HistoryDB", "BlackListDB", "WhiteListDB", "AlarmDB"};

const int kBaudRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const int kDataBits[] = {5, 6, 7, 8};
using serialport::kParities;
using serialport::kStopBits;

template <size_t N>
unsigned char indexOfNumber(const int (&table)[N], int value)
{
    const int* found = std::find(table, table + N, value);
    return found == table + N ? 0 : static_cast<unsigned char>(found - table);
}

void writeRange(const tagRANGE& range, DuzADE::Json::Value& value, bool real)
{
    auto put = [&](const char* name, float number) {
        if (real)
            value[name] = static_cast<double>(number);
        else
            value[name] = static_cast<int>(number);
    };
    put("Max", range.fMax);
    put("Min", range.fMin);
    if (range.bHasDefault) put("Default", range.fDefault);
    if (range.bHasStep) put("Step", range.fStep);
}

} // namespace

void parseUtf8JasonToAssic(const DuzADE::Json::Value& value, char* dst, int size)
{
    if (!dst || size <= 0 || value.isNull()) return;
    const std::string text = ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(value));
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    memcpy(dst, text.data(), n);
    dst[n] = 0;
}

void packetAssicToUtf8Jason(DuzADE::Json::Value& value, const char* src, int len)
{
    if (!src || len < 0) return;
    value = ConvertAnsiToUtf8(std::string(src, strnlen(src, static_cast<size_t>(len))));
}

bool deserialize_range(const DuzADE::Json::Value& value, tagRANGE& range)
{
    memset(&range, 0, sizeof range);
    range.fMax = CheckedJson::FloatOr(value["Max"]);
    range.fMin = CheckedJson::FloatOr(value["Min"]);
    if (!value["Default"].isNull()) {
        range.bHasDefault = 1;
        range.fDefault = CheckedJson::FloatOr(value["Default"]);
    }
    if (!value["Step"].isNull()) {
        range.bHasStep = 1;
        range.fStep = CheckedJson::FloatOr(value["Step"]);
    }
    return true;
}

bool serialize_range(const tagRANGE& range, DuzADE::Json::Value& value)
{
    writeRange(range, value, false);
    return true;
}

bool serialize_range_float(const tagRANGE& range, DuzADE::Json::Value& value)
{
    writeRange(range, value, true);
    return true;
}

int Json_dimension::operator()(const DuzADE::Json::Value& value) const
{
    if (m_nShift < 0) return -1;
    if (value.isNull()) return -1;
    if (!value.isArray()) return 0;
    const int size = static_cast<int>(value.size());
    const int step = (size >> std::min(m_nShift, 30)) + 1;
    int depth = (*this)(value.subscript(0));
    for (int i = step; i < size; i += step) {
        const int element = (*this)(value.subscript(i));
        if (element == 0) return 1;
        depth = std::min(depth, element);
    }
    return depth + 1;
}

int ParseStorageError(const std::string& text)
{
    return codeOfText(kStorageErrors, text, Case::Exact);
}

int ParseRaidError(const std::string& text)
{
    return codeOfText(kRaidErrors, text, Case::Exact);
}

int ParseSafeBeltStatue(std::string text)
{
    return codeOfText(kSafeBelts, text, Case::Exact);
}

bool ParseSeatBelt(const DuzADE::Json::Value& value, unsigned char& out)
{
    out = static_cast<unsigned char>(codeOfText(kSafeBelts, CheckedJson::StringOrBoolText(value), Case::Ignore));
    return true;
}

bool ParseStrobeState(const DuzADE::Json::Value& value, unsigned char& out)
{
    out = static_cast<unsigned char>(codeOfText(kStrobeStates, CheckedJson::StringOrBoolText(value), Case::Ignore));
    return true;
}

int ActionToInt(const char* text)
{
    return text ? codeOfText(kActions, text, Case::Ignore) : 0;
}

bool ParseConfirmAction(const DuzADE::Json::Value& value, tagNET_MISSION_CONFIRM_TYPE& out)
{
    out.emConfirm = static_cast<unsigned char>(codeOfText(kConfirmActions, CheckedJson::StringOrBoolText(value), Case::Ignore));
    return out.emConfirm != 0;
}

bool ParseFaceDBType(const DuzADE::Json::Value& value, int& type)
{
    const int code = codeOfText(kFaceDBTypes, CheckedJson::StringOrBoolText(value), Case::Ignore);
    if (code == 0) return false;
    type = code;
    return true;
}

bool PacketFaceDBType(DuzADE::Json::Value& value, int type)
{
    if (type < 1 || type > 4) return false;
    value = kFaceDBTypes[type];
    return true;
}

void GetJsonLogType(const DuzADE::Json::Value& names, int* codes, int count, int& found)
{
    if (!codes || names.isNull()) return;
    // In order of precedence: the first word a name contains decides.
    static const struct {
        const char* word;
        int code;
    } kRules[] = {{"Playback", 8}, {"Record", 5}, {"Log", 7},     {"RemoteDevice", 9}, {"Storage", 3},
                  {"Event", 4},    {"Account", 6}, {"System", 1}, {"Config", 2}};
    found = 0;
    const int n = std::min(count, names.isArray() ? static_cast<int>(names.size()) : 0);
    for (int i = 0; i < n; ++i) {
        const std::string name = CheckedJson::StringOrBoolText(names.subscript(i));
        for (const auto& rule : kRules) {
            if (name.find(rule.word) == std::string::npos) continue;
            if (std::find(codes, codes + found, rule.code) == codes + found) codes[found++] = rule.code;
            break;
        }
    }
}

bool ParseCommAttr(const DuzADE::Json::Value& value, QX_COMM_PROP& prop)
{
    memset(&prop, 0, sizeof prop);
    if (!value.isArray() || value.size() < 4) return false;
    prop.byBaudRate = indexOfNumber(kBaudRates, CheckedJson::IntOr(value.subscript(0)));
    prop.byDataBit = indexOfNumber(kDataBits, CheckedJson::IntOr(value.subscript(1)));
    prop.byParity = static_cast<unsigned char>(std::max(0, nametable::find(kParities, CheckedJson::StringOrBoolText(value.subscript(2)))));
    prop.byStopBit = static_cast<unsigned char>(std::max(0, nametable::find(kStopBits, CheckedJson::StringOrBoolText(value.subscript(3)))));
    return true;
}

bool PacketCommAttr(const QX_COMM_PROP& prop, DuzADE::Json::Value& value)
{
    if (prop.byBaudRate < 10) value.subscript(0) = kBaudRates[prop.byBaudRate];
    if (prop.byDataBit < 4) value.subscript(1) = kDataBits[prop.byDataBit];
    if (prop.byParity < 5) value.subscript(2) = kParities[prop.byParity];
    if (prop.byStopBit < 3) value.subscript(3) = kStopBits[prop.byStopBit];
    return true;
}
