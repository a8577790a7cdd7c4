#include "codec/MatrixCompose.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "DisplayNames.h"
#include "PlainFrame.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using boundedtext::keyText;

namespace {

// A member name into a key field: cut to the field, always terminated.
template <size_t N>
void readKey(const std::string& name, char (&field)[N])
{
    readText(Value(name), field);
}

unsigned int unsignedBound(int count, unsigned int capacity)
{
    return std::min(static_cast<unsigned int>(count), capacity);
}

// Records of a buffer: as many as it holds, each taken from the member of
// the same index in the table's member order.
template <class Record, class Fill>
unsigned int fillKeyed(const Value& table, void* out, unsigned int outSize, Fill fill)
{
    if (!table.isObject()) return 0;
    const auto names = table.getMemberNames();
    const unsigned int count = std::min<unsigned int>(outSize / sizeof(Record), names.size());
    Record* records = static_cast<Record*>(out);
    for (unsigned int k = 0; k < count; ++k) {
        readKey(names[k], records[k].szKey);
        fill(table[names[k].c_str()], records[k]);
    }
    return count;
}

void readMatrix(const Value& entry, tagCFG_ANALOG_MATRIX_INFO& matrix)
{
    readText(entry["Name"], matrix.szName);
    readText(entry["Model"], matrix.szModel);
    readText(entry["UserName"], matrix.szUserName);
    readText(entry["PassWord"], matrix.szPassword);
    matrix.nInputChannelCount = CfgAsInt(entry["InputChannelCount"]);
    matrix.nOutputChannelCount = CfgAsInt(entry["OutputChannelCount"]);
    readText(entry["Protocol"], matrix.szProtocol);
    if (CheckedJson::Has(entry, "CommPort")) {
        const Value& port = entry["CommPort"];
        matrix.nPortIndex = CfgAsInt(port["PortIndex"]);
        matrix.nAddress = CfgAsInt(port["Address"]);
        if (CheckedJson::Has(port, "Attribute")) ParseCommAttr(port["Attribute"], matrix.stuCommAttr);
    }
    const Value& sources = entry["InputChannelSource"];
    if (!sources.isArray() || sources.size() == 0) return;
    matrix.nRetInputSources = std::min(static_cast<int>(sources.size()), std::max(matrix.nMaxInputSources, 0));
    for (int i = 0; matrix.pstuInputSources && i < matrix.nRetInputSources; ++i) {
        const Value& element = sources.subscript(i);
        if (element.isNull()) continue;
        tagCFG_ANALOG_MATRIX_INPUT_SOURCE& source = matrix.pstuInputSources[i];
        readText(element["Name"], source.szName);
        readText(element["ControlID"], source.szControlID);
        source.bActive = CfgAsInt(element["Active"]);
        source.emFormat = ConvertInputChannlSourceFormat(CheckedJson::StringOrBoolText(element["Format"]).c_str());
    }
}

void writeMatrix(const tagCFG_ANALOG_MATRIX_INFO& matrix, Value& entry)
{
    setText(entry["Name"], matrix.szName);
    setText(entry["Model"], matrix.szModel);
    setText(entry["UserName"], matrix.szUserName);
    setText(entry["PassWord"], matrix.szPassword);
    entry["InputChannelCount"] = matrix.nInputChannelCount;
    entry["OutputChannelCount"] = matrix.nOutputChannelCount;
    setText(entry["Protocol"], matrix.szProtocol);
    Value& port = entry["CommPort"];
    port["PortIndex"] = matrix.nPortIndex;
    port["Address"] = matrix.nAddress;
    PacketCommAttr(matrix.stuCommAttr, port["Attribute"]);
    Value& sources = entry["InputChannelSource"];
    sources = Value();
    for (int i = 0; matrix.pstuInputSources && i < matrix.nMaxInputSources; ++i) {
        const tagCFG_ANALOG_MATRIX_INPUT_SOURCE& source = matrix.pstuInputSources[i];
        Value& element = sources.subscript(i);
        setText(element["Name"], source.szName);
        setText(element["ControlID"], source.szControlID);
        element["Active"] = source.bActive != 0;
        element["Format"] = ConvertInputChannlSourceFormat(source.emFormat);
    }
}

} // namespace

int ConvertInputChannlSourceFormat(const char*)
{
    return 0;
}

const char* ConvertInputChannlSourceFormat(int)
{
    return "VGA";
}

int AnalogMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_ANALOG_MATRIX_INFO)) return 0;
    if (retLen) *retLen = 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const unsigned int count =
        fillKeyed<tagCFG_ANALOG_MATRIX_INFO>(codecframe::table(root), out, outSize, readMatrix);
    if (retLen) *retLen = count * sizeof(tagCFG_ANALOG_MATRIX_INFO);
    return 1;
}

int AnalogMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!json || outSize == 0) return 0;
    Value root;
    const auto* matrices = static_cast<const tagCFG_ANALOG_MATRIX_INFO*>(in);
    for (unsigned int i = 0; matrices && i < inSize / sizeof *matrices; ++i)
        writeMatrix(matrices[i], root[keyText(matrices[i].szKey).c_str()]);
    return codecframe::copyText(root, json, outSize) ? 1 : 0;
}

int AnalogMatrixProtocolParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_ANALOG_MATRIX_PROTOCOL)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const unsigned int count = fillKeyed<tagCFG_ANALOG_MATRIX_PROTOCOL>(
        codecframe::table(root), out, outSize,
        [](const Value& entry, tagCFG_ANALOG_MATRIX_PROTOCOL& protocol) { readText(entry["Protocol"], protocol.szProtocol); });
    if (retLen) *retLen = count * sizeof(tagCFG_ANALOG_MATRIX_PROTOCOL);
    return 1;
}

int AnalogMatrixProtocolPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!json || outSize == 0) return 0;
    Value root;
    const auto* protocols = static_cast<const tagCFG_ANALOG_MATRIX_PROTOCOL*>(in);
    for (unsigned int i = 0; protocols && i < inSize / sizeof *protocols; ++i) {
        const std::string key = keyText(protocols[i].szKey);
        if (!key.empty()) setText(root[key.c_str()]["Protocol"], protocols[i].szProtocol);
    }
    return codecframe::copyText(root, json, outSize) ? 1 : 0;
}

int LowerMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_LOWER_MATRIX_LIST>(
        json, out, outSize, retLen, [](tagCFG_LOWER_MATRIX_LIST& list) { memset(&list, 0, sizeof list); },
        [](const Value& table, tagCFG_LOWER_MATRIX_LIST& list) {
            list.nMatrixCount = static_cast<int>(std::min(table.size(), 16u));
            for (int i = 0; i < list.nMatrixCount; ++i) {
                const Value& outputs = table.subscript(i);
                tagCFG_LOWER_MATRIX_INFO& matrix = list.stuMatrix[i];
                matrix.nOutputCount = static_cast<int>(std::min(outputs.size(), 32u));
                for (int j = 0; j < matrix.nOutputCount; ++j) {
                    const Value& entry = outputs.subscript(j);
                    tagCFG_LOWER_MATRIX_OUTPUT& output = matrix.stuOutput[j];
                    readText(entry["Name"], output.szName);
                    output.emSplitMode = displaynames::splitModeOf(CheckedJson::StringOrBoolText(entry["Mode"]));
                    const Value& inputs = entry["In"];
                    output.nInputChannelCount = static_cast<int>(std::min(inputs.size(), 64u));
                    for (int k = 0; k < output.nInputChannelCount; ++k)
                        output.nInputChannels[k] = CfgAsInt(inputs.subscript(k));
                }
            }
            return true;
        });
}

int LowerMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_LOWER_MATRIX_LIST>(
        in, inSize, json, outSize, [](const tagCFG_LOWER_MATRIX_LIST& list, Value& root) {
            if (list.nMatrixCount == 0) return true;
            for (unsigned int i = 0; i < unsignedBound(list.nMatrixCount, 16); ++i) {
                Value& outputs = root.subscript(static_cast<int>(i));
                const tagCFG_LOWER_MATRIX_INFO& matrix = list.stuMatrix[i];
                for (unsigned int j = 0; j < unsignedBound(matrix.nOutputCount, 32); ++j) {
                    const tagCFG_LOWER_MATRIX_OUTPUT& output = matrix.stuOutput[j];
                    Value& entry = outputs.subscript(static_cast<int>(j));
                    Value& inputs = entry["In"];
                    for (unsigned int k = 0; k < unsignedBound(output.nInputChannelCount, 64); ++k)
                        inputs.subscript(static_cast<int>(k)) = output.nInputChannels[k];
                    setText(entry["Name"], output.szName);
                    entry["Mode"] = displaynames::splitNameOf(output.emSplitMode);
                }
            }
            return true;
        });
}

int ComposeChannelParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_COMPOSE_CHANNEL>(
        json, out, outSize, retLen, plainframe::nothingFirst, [](const Value& table, tagCFG_COMPOSE_CHANNEL& compose) {
            compose.emSplitMode = displaynames::splitModeOf(CheckedJson::StringOrBoolText(table["Split"]));
            const Value& channels = table["ChannelCombination"];
            compose.nChannelCount = static_cast<int>(std::min(channels.size(), 256u));
            for (int k = 0; k < compose.nChannelCount; ++k)
                compose.nChannelCombination[k] = CfgAsInt(channels.subscript(k));
            return true;
        });
}

int ComposeChannelPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_COMPOSE_CHANNEL>(
        in, inSize, json, outSize, [](const tagCFG_COMPOSE_CHANNEL& compose, Value& root) {
            root["Split"] = displaynames::splitNameOf(compose.emSplitMode);
            for (unsigned int k = 0; k < unsignedBound(compose.nChannelCount, 256); ++k)
                root["ChannelCombination"].subscript(static_cast<int>(k)) = compose.nChannelCombination[k];
            return true;
        });
}
