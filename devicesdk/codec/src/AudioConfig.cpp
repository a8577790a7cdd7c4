/*
 * Converts audio settings between JSON and fixed C records: audio linkage, matrix routing and
 * silence, volumes, speak formats and the input source. Nearly all go through plainframe::parse
 * and plainframe::pack, which take the record type and a lambda that moves the members; the
 * lambda's false refuses the conversion. Lists are cut to the arrays that hold them. Two records
 * point at arrays owned by the caller, whose capacity must be set before parsing.
 */
#include "codec/AudioConfig.h"

#include <algorithm>
#include <cstring>

#include "ListCounts.h"
#include "BoundedText.h"
#include "PlainFrame.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using listcounts::boundedCount;
using listcounts::arrayCount;

namespace {

// The position is the audio type number, so "AAC" is 8. The search in ConvertStringToAudioType
// runs over exactly these nine.
const char* const kAudioTypes[] = {"PCM", "ADPCM", "G.711A", "G.711Mu", "G.726", "G.729", "MPEG2", "AMR", "AAC"};

// Input channels are 16-bit: a larger number keeps its low bits.
template <size_t N>
int readChannels(const Value& channels, int16_t (&field)[N])
{
    // N is deduced from the field itself, so the limit follows the array if its size is changed.
    // Places after the count are not written.
    const int count = arrayCount(channels, N);
    // The narrowing keeps 16 bits: 65537 is stored as 1.
    for (int k = 0; k < count; ++k) field[k] = static_cast<int16_t>(CfgAsInt(channels.subscript(k)));
    return count;
}

template <size_t N>
void writeChannels(const int16_t (&field)[N], int count, Value& target)
{
    // An empty list goes out as an explicit null member, because the caller's lookup has already
    // created the key.
    if (count <= 0) {
        target = Value();
        return;
    }
    for (int k = 0; k < boundedCount(count, N); ++k) target.subscript(k) = field[k];
}

// The three volume tables: one signed byte per channel.
template <class Volume>
int volumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<Volume>(json, out, outSize, retLen, plainframe::nothingFirst,
                                     [](const Value& table, Volume& volume) {
                                         // A missing volume table is a failure, whereas the matrix
                                         // readers accept one.
                                         if (table.isNull()) return false;
                                         // The size in bytes equals the number of channels only
                                         // because each volume is one byte; a wider type would
                                         // need a division.
                                         constexpr int capacity = sizeof volume.cVolume;
                                         // Adding 0u makes the capacity unsigned like the table's
                                         // size, since std::min needs both arguments of one type.
                                         volume.nCount = static_cast<int>(std::min(table.size(), 0u + capacity));
                                         // Each value is narrowed to a signed byte, so 100 is kept
                                         // while 200 is stored as -56.
                                         for (int i = 0; i < volume.nCount; ++i)
                                             volume.cVolume[i] = static_cast<int8_t>(CfgAsInt(table.subscript(i)));
                                         return true;
                                     });
}

template <class Volume>
int volumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || inSize < sizeof(Volume)) return 0;
    return plainframe::pack<Volume>(in, inSize, json, outSize, [](const Volume& volume, Value& root) {
        // The count is bounded by the array before any volume is read, so a record claiming more
        // channels than it holds cannot run past its end. The cast widens each byte, so -56 goes
        // out as the number -56.
        for (int i = 0; i < boundedCount(volume.nCount, sizeof volume.cVolume); ++i)
            root.subscript(i) = static_cast<int>(volume.cVolume[i]);
        return true;
    });
}

} // namespace

// Matches by exact case. An unknown name returns 0, the same number as "PCM", so the caller cannot
// tell the two apart.
int ConvertStringToAudioType(const std::string& text)
{
    for (int i = 0; i < 9; ++i)
        if (text == kAudioTypes[i]) return i;
    return 0;
}

int AudioSpiritParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_AUDIO_SPIRIT>(
        json, out, outSize, retLen, plainframe::nothingFirst, [](const Value& table, tagCFG_AUDIO_SPIRIT& spirit) {
            spirit.bEnable = CfgAsInt(table["Enable"]);
            spirit.nAudioLimit = CfgAsInt(table["AudioLimit"]);
            spirit.nDelayTime = CfgAsInt(table["DelayTime"]);
            const Value& channels = table["Property"];
            // The channel array belongs to the caller. Without it, or without a "Property" list,
            // the count is set to 0 so that no stale capacity is taken for a number of results.
            if (channels.isNull() || !spirit.pstuChannels) {
                spirit.nChannelCount = 0;
            } else {
                // The count came in as the array's capacity.
                spirit.nChannelCount = std::min(std::max(spirit.nChannelCount, 0), static_cast<int>(channels.size()));
                // A capacity of 4 with 6 entries reads 4, and a capacity of 10 with 6 entries
                // reads 6. A negative capacity has become 0, so nothing is written.
                for (int i = 0; i < spirit.nChannelCount; ++i) {
                    const Value& entry = channels.subscript(i);
                    // A null entry still counts, and its slot keeps what the caller had there, so
                    // channels after it stay at their list positions.
                    if (entry.isNull()) continue;
                    tagCFG_AUDIO_SPIRIT_CHANNEL& channel = spirit.pstuChannels[i];
                    channel.nChannel = CfgAsInt(entry["Channel"]);
                    channel.nPriority = CfgAsInt(entry["Priority"]);
                    channel.nPreset = CfgAsInt(entry["Preset"]);
                }
            }
            const Value& outs = table["Linkage"]["LowerMatrix"]["Out"];
            // The record has room for 32 outputs; any beyond that are dropped.
            spirit.nLowerMatrixOutCount = outs.isNull() ? 0 : static_cast<int>(std::min(outs.size(), 32u));
            for (int k = 0; k < spirit.nLowerMatrixOutCount; ++k)
                spirit.nLowerMatrixOut[k] = CfgAsInt(outs.subscript(k));
            return true;
        });
}

int AudioSpiritPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_AUDIO_SPIRIT>(in, inSize, json, outSize,
                                                 [](const tagCFG_AUDIO_SPIRIT& spirit, Value& root) {
                                                     // The comparison sends a JSON boolean instead of the
                                                     // integer the record holds.
                                                     root["Enable"] = spirit.bEnable != 0;
                                                     root["AudioLimit"] = spirit.nAudioLimit;
                                                     root["DelayTime"] = spirit.nDelayTime;
                                                     // Here the count means the entries to send, not a
                                                     // capacity, and the caller's array must hold that
                                                     // many. A null array writes no "Property".
                                                     for (int i = 0; spirit.pstuChannels && i < spirit.nChannelCount;
                                                          ++i) {
                                                         Value& entry = root["Property"].subscript(i);
                                                         entry["Channel"] = spirit.pstuChannels[i].nChannel;
                                                         entry["Priority"] = spirit.pstuChannels[i].nPriority;
                                                         entry["Preset"] = spirit.pstuChannels[i].nPreset;
                                                     }
                                                     Value& outs = root["Linkage"]["LowerMatrix"]["Out"];
                                                     const unsigned int count = std::min(
                                                         static_cast<unsigned int>(spirit.nLowerMatrixOutCount), 32u);
                                                     // The member starts as null and becomes a list only
                                                     // when an output is added, so a count of 0 sends an
                                                     // explicit null.
                                                     outs = Value();
                                                     for (unsigned int k = 0; k < count; ++k)
                                                         outs.subscript(static_cast<int>(k)) = spirit.nLowerMatrixOut[k];
                                                     return true;
                                                 });
}

int AudioMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_AUDIO_MATRIX_CONFIG>(
        json, out, outSize, retLen, plainframe::nothingFirst,
        [](const Value& table, tagCFG_AUDIO_MATRIX_CONFIG& config) {
            // An absent table is a success and this reader changes nothing in the record.
            if (table.isNull()) return true;
            // A place in the table is the matrix's number, and at most 4 are kept. The same holds
            // for the 8 outputs inside each, so gaps must keep their positions.
            config.nMatrixCount = arrayCount(table, 4);
            for (int i = 0; i < config.nMatrixCount; ++i) {
                const Value& outputs = table.subscript(i);
                tagCFG_AUDIO_MATRIX& matrix = config.stuMatrix[i];
                // A null marks an unused matrix. It is cleared and stays invalid but still counts:
                // [null, [...]] gives a count of 2 with only the second one valid.
                if (outputs.isNull()) {
                    memset(&matrix, 0, sizeof matrix);
                    continue;
                }
                matrix.bValid = 1;
                matrix.nOutputCount = arrayCount(outputs, 8);
                for (int j = 0; j < matrix.nOutputCount; ++j) {
                    const Value& entry = outputs.subscript(j);
                    tagCFG_AUDIO_MATRIX_OUTPUT& output = matrix.stuOutput[j];
                    // The same rule one level down: an unused output is cleared, which also wipes
                    // any earlier validity mark in a reused record.
                    if (entry.isNull()) {
                        memset(&output, 0, sizeof output);
                        continue;
                    }
                    output.bValid = 1;
                    output.nInputCount = readChannels(entry["InputChannel"], output.nInputChannel);
                }
            }
            return true;
        });
}

int AudioMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_AUDIO_MATRIX_CONFIG>(
        in, inSize, json, outSize, [](const tagCFG_AUDIO_MATRIX_CONFIG& config, Value& root) {
            for (int i = 0; i < boundedCount(config.nMatrixCount, 4); ++i) {
                // The place is taken before the validity test, so an invalid matrix leaves a gap
                // and later ones keep their numbers. The parser turns such a null back into an
                // unused matrix.
                Value& outputs = root.subscript(i);
                const tagCFG_AUDIO_MATRIX& matrix = config.stuMatrix[i];
                if (matrix.bValid != 1) continue;
                for (int j = 0; j < boundedCount(matrix.nOutputCount, 8); ++j) {
                    // Likewise taken before the output's test, so a skipped output does not shift
                    // those behind it.
                    Value& entry = outputs.subscript(j);
                    const tagCFG_AUDIO_MATRIX_OUTPUT& output = matrix.stuOutput[j];
                    if (output.bValid == 1)
                        writeChannels(output.nInputChannel, output.nInputCount, entry["InputChannel"]);
                }
            }
            return true;
        });
}

int AudioMatrixSilenceParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The result count is an output and is cleared by the first callback; the second then appends
    // to it. The item array and nMaxSilence are input and must be set by the caller.
    return plainframe::parse<tagCFG_AUDIO_MATRIX_SILENCE>(
        json, out, outSize, retLen, [](tagCFG_AUDIO_MATRIX_SILENCE& silence) { silence.nRetSilence = 0; },
        [](const Value& table, tagCFG_AUDIO_MATRIX_SILENCE& silence) {
            if (table.isNull() || !silence.pstuSilence) return true;
            // A capacity of zero or less makes this limit no more than zero, so the inner loop
            // does not run.
            const int outputs = std::min(silence.nMaxSilence, 32);
            for (int i = 0; i < 4; ++i) {
                const Value& matrix = table.subscript(i);
                if (matrix.isNull()) continue;
                // The capacity is shared by all four matrices: with room for 2, two outputs found
                // in the first leave none for the rest.
                for (int j = 0; j < outputs && silence.nRetSilence < silence.nMaxSilence; ++j) {
                    const Value& entry = matrix.subscript(j);
                    if (entry.isNull()) continue;
                    // Items are stored without gaps, so the position in the array says nothing
                    // about the routing. The matrix and output numbers are therefore saved in the
                    // item, and the packer needs them to put it back.
                    tagCFG_AUDIO_MATRIX_SILENCE_ITEM& item = silence.pstuSilence[silence.nRetSilence++];
                    item.nMatrix = i;
                    item.nOutput = j;
                    item.nInputCount = readChannels(entry["InputChannel"], item.nInputChannel);
                }
            }
            return true;
        });
}

int AudioMatrixSilencePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_AUDIO_MATRIX_SILENCE>(
        in, inSize, json, outSize, [](const tagCFG_AUDIO_MATRIX_SILENCE& silence, Value& root) {
            // The packer sends nMaxSilence items and does not look at nRetSilence, so a caller
            // sending back a parsed list must set nMaxSilence to the number of filled items.
            for (int n = 0; silence.pstuSilence && n < silence.nMaxSilence; ++n) {
                const tagCFG_AUDIO_MATRIX_SILENCE_ITEM& item = silence.pstuSilence[n];
                // One item outside 4 matrices or 8 outputs refuses the whole record. Both numbers
                // become array positions below, so they must be checked first.
                if (item.nMatrix < 0 || item.nMatrix > 3 || item.nOutput < 0 || item.nOutput > 7) return false;
                // The stored numbers rebuild the nested lists: an item with matrix 1 and output 2
                // lands in the third place of the second list, whatever its place in the array.
                writeChannels(item.nInputChannel, item.nInputCount,
                              root.subscript(item.nMatrix).subscript(item.nOutput)["InputChannel"]);
            }
            return true;
        });
}

// The input, output and mix volumes differ only in their record type, so a change to volumeParse
// or volumePacket reaches all three.
int AudioInputVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return volumeParse<tagCFG_AUDIO_INPUT_VOLUME>(json, out, outSize, retLen);
}
int AudioInputVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return volumePacket<tagCFG_AUDIO_INPUT_VOLUME>(in, inSize, json, outSize);
}
int AudioOutputVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return volumeParse<tagCFG_AUDIO_OUTPUT_VOLUME>(json, out, outSize, retLen);
}
int AudioOutputVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return volumePacket<tagCFG_AUDIO_OUTPUT_VOLUME>(in, inSize, json, outSize);
}
int AudioMixVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return volumeParse<tagCFG_AUDIO_MIX_VOLUME>(json, out, outSize, retLen);
}
int AudioMixVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return volumePacket<tagCFG_AUDIO_MIX_VOLUME>(in, inSize, json, outSize);
}

int Speak_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // These settings make the frame accept an empty text and read the "caps" member instead of the
    // usual table; they must be passed as the last argument to take effect.
    plainframe::ParseRules rules;
    rules.emptyTextRefused = false;
    rules.member = "caps";
    return plainframe::parse<tagCFG_SPEAK_CAPS>(
        json, out, outSize, retLen, plainframe::nothingFirst,
        [](const Value& caps, tagCFG_SPEAK_CAPS& out) {
            // Without caps the reader succeeds and leaves the record alone; the clearing comes
            // after this test for that reason.
            if (caps.isNull()) return true;
            memset(&out, 0, sizeof out);
            const Value& formats = caps["SupportedAudioFormat"];
            // At most 16 formats are kept, each with up to 32 properties; further ones are
            // dropped.
            out.nFormatCount = static_cast<int>(std::min(formats.size(), 16u));
            for (int i = 0; i < out.nFormatCount; ++i) {
                const Value& entry = formats.subscript(i);
                tagCFG_SPEAK_AUDIO_FORMAT& format = out.stuFormat[i];
                // A format without a name keeps the 0 from the clearing, which is also the number
                // of "PCM" and of any unknown name.
                if (!entry["Format"].isNull()) format.emAudioType = ConvertStringToAudioType(CheckedJson::StringOrBoolText(entry["Format"]));
                const Value& properties = entry["Property"];
                format.nPropertyCount = arrayCount(properties, 32);
                for (int j = 0; j < format.nPropertyCount; ++j) {
                    const Value& property = properties.subscript(j);
                    tagCFG_SPEAK_AUDIO_PROPERTY& target = format.stuProperty[j];
                    // Each member is optional, and an absent one stays 0 from the clearing above,
                    // so 0 here means not stated.
                    if (!property["BitRate"].isNull()) target.nBitRate = CfgAsInt(property["BitRate"]);
                    if (!property["SampleBit"].isNull()) target.nSampleBit = CfgAsInt(property["SampleBit"]);
                    if (!property["SampleRate"].isNull()) target.nSampleRate = CfgAsInt(property["SampleRate"]);
                }
            }
            return true;
        },
        rules);
}

int AudioInputParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_AUDIO_INPUT>(json, out, outSize, retLen, plainframe::nothingFirst,
                                                 [](const Value& table, tagCFG_AUDIO_INPUT& input) {
                                                     GetJsonString(table["AudioSource"], input.szAudioSource,
                                                                   sizeof input.szAudioSource, true);
                                                     return true;
                                                 });
}

// Unlike the other packers this one accepts fewer bytes than the full record, since the source
// name is the only thing read. It therefore builds the JSON itself instead of going through
// plainframe::pack.
int AudioInputPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!json || outSize == 0) return 0;
    // With no input the root keeps its null value and is still written out, so a missing name is
    // not an error.
    Value root;
    // The name is read no further than the bytes handed in.
    if (in && inSize != 0)
        setBoundedText(root["AudioSource"], static_cast<const char*>(in),
                       std::min<size_t>(inSize, sizeof(tagCFG_AUDIO_INPUT)));
    // The return value reflects whether copyText succeeded in putting the text into the caller's
    // buffer.
    return codecframe::copyText(root, json, outSize) ? 1 : 0;
}
