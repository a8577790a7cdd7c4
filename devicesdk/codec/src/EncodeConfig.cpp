/*
 * Converts video, audio and snapshot encode settings between JSON tables and the fixed
 * tagCFG_ENCODE_INFO structure. Optional fields carry a flag beside them: reading sets it from the
 * member's presence, and writing emits flagged members only. Encode_Common_Parse unwraps a reply
 * and passes each table through ParseEncode and ParseEncodeFormat to the video and audio readers;
 * Encode_Common_Packet takes the mirrored path. The word tables at the top give both directions
 * their numbers by position. The small conversion functions built on them can also be called
 * alone, as the playback and plan codecs do with ParseResolution.
 */
#include "codec/EncodeConfig.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "FixedForm.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

// The position is the number held in emCompression, so "H.264" is 7 both ways. Inserting a word in
// the middle would renumber those behind it.
const char* const kCompressions[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263",
                                     "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
const int kCompressionCount = sizeof kCompressions / sizeof kCompressions[0];
// These two arrays spell the same numbers differently and must stay in step: "G.711Mu" and "G711U"
// are both 2. The first spelling goes into JSON tables, the second serves AudioFormatStrtoInt and
// AudioFormatInttoStr.
const char* const kTableAudioWords[] = {"G.711A", "PCM", "G.711Mu", "AMR", "AAC"};
const char* const kAudioFormatWords[] = {"G711A", "PCM", "G711U", "AMR", "AAC"};
// Profile numbers run one above the position: "Main" sits at 1 and is number 2.
const char* const kProfiles[] = {"Baseline", "Main", "Extended", "High"};
const char* const kPreviewModes[] = {"SnapShot", "SplitEncode", "SplitSnap"};

// A resolution with an optional second spelling, null when there is none. Both spellings are
// accepted on reading, but only `name` is written.
struct ResolutionName {
    const char* name;
    const char* alternative;
};
// The position is the resolution number, for example 19 for "1_3M" and 32 for the last entry, so
// the order is part of the data format.
const ResolutionName kResolutions[] = {
    {"D1", nullptr},        {"HD1", nullptr},       {"BCIF", "2CIF"},       {"CIF", nullptr},
    {"QCIF", nullptr},      {"VGA", nullptr},       {"QVGA", nullptr},      {"SVCD", nullptr},
    {"QQVGA", nullptr},     {"SVGA", nullptr},      {"XVGA", nullptr},      {"WXGA", nullptr},
    {"SXGA", nullptr},      {"WSXGA", nullptr},     {"UXGA", nullptr},      {"WUXGA", nullptr},
    {"ND1", nullptr},       {"720", nullptr},       {"1080", nullptr},      {"1_3M", "1280x960"},
    {"2_5M", "1872x1408"},  {"5M", "3744x1408"},    {"3M", "2048x1536"},    {"5_0M", "2432x2048"},
    {"1_2M", "1216x1024"},  {"1408x1024", nullptr}, {"3296x2472", nullptr}, {"5_1M", "2560x1920"},
    {"960H", nullptr},      {"DV720P", nullptr},    {"2560x1600", nullptr}, {"2336x1752", nullptr},
    {"2592x2048", nullptr},
};
const int kResolutionCount = sizeof kResolutions / sizeof kResolutions[0];

// Index of `word` among `words` compared without regard to case, or -1.
template <size_t N>
int caseless(const char* const (&words)[N], const char* word)
{
    // strcasecmp needs a real string, so null is answered here as no match.
    if (!word) return -1;
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(words[i], word) == 0) return static_cast<int>(i);
    return -1;
}

// The case-sensitive counterpart of caseless: "h.264" does not match "H.264".
template <size_t N>
int exact(const char* const (&words)[N], const std::string& word)
{
    for (size_t i = 0; i < N; ++i)
        if (word == words[i]) return static_cast<int>(i);
    return -1;
}

// Writes `word` and its zero; -1 for a null `out`.
int copyWord(const char* word, char* out)
{
    if (!out) return -1;
    strcpy(out, word);
    return 0;
}

// "PS" is 1, everything else 0; 1 packs "PS", 0 "QXAV", others nothing.
int packingOf(const Value& value)
{
    return CheckedJson::StringOrBoolText(value) == "PS" ? 1 : 0;
}
void writePacking(int type, Value& target)
{
    if (type == 1) target = "PS";
    if (type == 0) target = "QXAV";
}

// Sets `flag` to the member's presence and, when present, reads the value.
template <class Field, class Read>
void readFlagged(const Value& parent, const char* name, unsigned char& flag, Field& field, Read read)
{
    const Value& value = CheckedJson::Member(parent, name);
    // A JSON null counts as absent. Absence clears the flag but leaves `field` as it was, so the
    // value means something only while its flag is set.
    flag = value.isNull() ? 0 : 1;
    if (flag) field = read(value);
}

const auto asInt = [](const Value& v) { return CheckedJson::IntOr(v); };
const auto asFlag = [](const Value& v) { return jsonread::truthy(v) ? 1 : 0; };

void readVideo(const Value& video, tagCFG_VIDEOENC_OPT& opt)
{
    // An unrecognised codec word still sets the flag; only the value tells that the word was not
    // known.
    readFlagged(video, "Compression", opt.abCompression, opt.emCompression, [](const Value& v) {
        const int index = exact(kCompressions, CheckedJson::StringOrBoolText(v));
        return index < 0 ? VIDEO_FORMAT_UNKNOWN : index;
    });
    readFlagged(video, "Width", opt.abWidth, opt.nWidth, asInt);
    readFlagged(video, "Height", opt.abHeight, opt.nHeight, asInt);
    // Only "VBR", in upper or lower case, selects variable rate; other words become CBR.
    readFlagged(video, "BitRateControl", opt.abBitRateControl, opt.emBitRateControl, [](const Value& v) {
        return strcasecmp(CheckedJson::StringOrBoolText(v).c_str(), "VBR") == 0 ? BITRATE_VBR : BITRATE_CBR;
    });
    readFlagged(video, "BitRate", opt.abBitRate, opt.nBitRate, asInt);
    readFlagged(video, "FPS", opt.abFrameRate, opt.fFrameRate,
                [](const Value& v) { return static_cast<float>(CheckedJson::DoubleOr(v)); });
    readFlagged(video, "GOP", opt.abIFrameInterval, opt.nIFrameInterval, asInt);
    readFlagged(video, "Quality", opt.abImageQuality, opt.nImageQuality, asInt);
    readFlagged(video, "Pack", opt.abFrameType, opt.nFrameType, packingOf);
    // ProfileStrToInt falls back to baseline, so an unknown profile word is indistinguishable from
    // "Baseline" afterwards.
    readFlagged(video, "Profile", opt.abProfile, opt.emProfile,
                [](const Value& v) { return ProfileStrToInt(CheckedJson::StringOrBoolText(v)); });
}

void readAudio(const Value& audio, tagCFG_VIDEOENC_OPT& opt)
{
    readFlagged(audio, "Compression", opt.abAudioCompression, opt.emAudioCompression,
                [](const Value& v) { return AudioCompressionStrToInt(CheckedJson::StringOrBoolText(v)); });
    readFlagged(audio, "Depth", opt.abAudioDepth, opt.nAudioDepth, asInt);
    readFlagged(audio, "Frequency", opt.abAudioFrequency, opt.nAudioFrequency, asInt);
    readFlagged(audio, "Mode", opt.abAudioMode, opt.nAudioMode, asInt);
    readFlagged(audio, "Pack", opt.abAudioFrameType, opt.nAudioFrameType, packingOf);
    readFlagged(audio, "PacketPeriod", opt.abAudioPacketPeriod, opt.nAudioPacketPeriod, asInt);
}

void writeVideo(const tagCFG_VIDEOENC_OPT& opt, Value& entry)
{
    // Looking up entry["Video"] creates it, so the lookup waits inside a lambda until a member is
    // really written. With no video flag set, the entry gets no "Video" at all.
    const auto video = [&entry]() -> Value& { return entry["Video"]; };
    if (opt.abCompression)
        video()["Compression"] =
            opt.emCompression >= 0 && opt.emCompression < kCompressionCount ? kCompressions[opt.emCompression] : "";
    if (opt.abWidth) video()["Width"] = opt.nWidth;
    if (opt.abHeight) video()["Height"] = opt.nHeight;
    if (opt.abBitRateControl) video()["BitRateControl"] = opt.emBitRateControl == BITRATE_VBR ? "VBR" : "CBR";
    if (opt.abBitRate) video()["BitRate"] = opt.nBitRate;
    if (opt.abFrameRate) video()["FPS"] = static_cast<double>(opt.fFrameRate);
    if (opt.abIFrameInterval) video()["GOP"] = opt.nIFrameInterval;
    if (opt.abImageQuality) video()["Quality"] = opt.nImageQuality;
    // The type is tested before the call because evaluating video()["Pack"] would already add the
    // member, and writePacking leaves it unset for types other than 0 and 1.
    if (opt.abFrameType && (opt.nFrameType == 0 || opt.nFrameType == 1)) writePacking(opt.nFrameType, video()["Pack"]);
    if (opt.abProfile) video()["Profile"] = ProfileIntToStr(opt.emProfile);
}

void writeAudio(const tagCFG_VIDEOENC_OPT& opt, Value& entry)
{
    // Created on first use, like "Video" in writeVideo.
    const auto audio = [&entry]() -> Value& { return entry["Audio"]; };
    if (opt.abAudioCompression) audio()["Compression"] = AudioCompressionIntToStr(opt.emAudioCompression);
    if (opt.abAudioDepth) audio()["Depth"] = opt.nAudioDepth;
    if (opt.abAudioFrequency) audio()["Frequency"] = opt.nAudioFrequency;
    if (opt.abAudioMode) audio()["Mode"] = opt.nAudioMode;
    if (opt.abAudioFrameType && (opt.nAudioFrameType == 0 || opt.nAudioFrameType == 1))
        writePacking(opt.nAudioFrameType, audio()["Pack"]);
    if (opt.abAudioPacketPeriod) audio()["PacketPeriod"] = opt.nAudioPacketPeriod;
}

// Ties a JSON member name to the array and the count it fills, by pointers to members, so that one
// loop in each direction serves the main, extra and snapshot lists.
struct FormatList {
    const char* member;
    tagCFG_VIDEOENC_OPT (tagCFG_ENCODE_INFO::*list)[4];
    int tagCFG_ENCODE_INFO::*count;
};
const FormatList kFormatLists[] = {
    {"MainFormat", &tagCFG_ENCODE_INFO::stuMainStream, &tagCFG_ENCODE_INFO::nMainStreamNum},
    {"ExtraFormat", &tagCFG_ENCODE_INFO::stuExtraStream, &tagCFG_ENCODE_INFO::nExtraStreamNum},
    {"SnapFormat", &tagCFG_ENCODE_INFO::stuSnapFormat, &tagCFG_ENCODE_INFO::nSnapFormatNum},
};
// Must equal the array length in FormatList::list, because both loops index up to it.
constexpr int kFormatCapacity = 4;

} // namespace

bool ParseEncodeFormat(const Value& entry, tagCFG_VIDEOENC_OPT& opt)
{
    readFlagged(entry, "VideoEnable", opt.abVideoEnable, opt.bVideoEnable, asFlag);
    readFlagged(entry, "AudioEnable", opt.abAudioEnable, opt.bAudioEnable, asFlag);
    readFlagged(entry, "SnapEnable", opt.abSnapEnable, opt.bSnapEnable, asFlag);
    // Video has no flag of its own, so readVideo runs unconditionally and settles each member's
    // flag separately.
    readVideo(CheckedJson::Member(entry, "Video"), opt);
    const Value& audio = CheckedJson::Member(entry, "Audio");
    // abAudioFormat stands for the whole "Audio" object. When it is 0 the single audio flags are
    // not refreshed, so they count only after this one has been tested, as PacketEncodeFormat
    // does.
    opt.abAudioFormat = audio.isNull() ? 0 : 1;
    if (opt.abAudioFormat) readAudio(audio, opt);
    return true;
}

bool PacketEncodeFormat(const tagCFG_VIDEOENC_OPT& opt, Value& entry)
{
    if (opt.abVideoEnable) entry["VideoEnable"] = opt.bVideoEnable != 0;
    if (opt.abAudioEnable) entry["AudioEnable"] = opt.bAudioEnable != 0;
    if (opt.abSnapEnable) entry["SnapEnable"] = opt.bSnapEnable != 0;
    writeVideo(opt, entry);
    if (opt.abAudioFormat) writeAudio(opt, entry);
    return true;
}

// Fills the three format lists from one table. A list that is missing or not an array is skipped,
// leaving its count and entries as they were.
bool ParseEncode(const Value& table, tagCFG_ENCODE_INFO& info)
{
    for (const FormatList& list : kFormatLists) {
        const Value& formats = CheckedJson::Member(table, list.member);
        if (!formats.isArray()) continue;
        // The count records the size of the JSON array, while at most four entries are filled: six
        // formats give a count of 6 and four entries. Code that walks the list has to cap the
        // count, as PacketEncode does.
        info.*list.count = static_cast<int>(formats.size());
        const int filled = std::min<int>(static_cast<int>(formats.size()), kFormatCapacity);
        for (int i = 0; i < filled; ++i) ParseEncodeFormat(formats.subscript(i), (info.*list.list)[i]);
    }
    return true;
}

bool PacketEncode(const tagCFG_ENCODE_INFO& info, Value& table)
{
    for (const FormatList& list : kFormatLists) {
        // A zero or negative count skips the loop, and then the list's member is not created in
        // the table.
        const int count = std::min(info.*list.count, kFormatCapacity);
        for (int i = 0; i < count; ++i) {
            // An entry with no flag set stays null in its array.
            Value& entry = table[list.member].subscript(i);
            PacketEncodeFormat((info.*list.list)[i], entry);
        }
    }
    return true;
}

int AudioCompressionStrToInt(const std::string& word)
{
    // No match gives -1, which max lifts to 0, the number of "G.711A"; "AAC" gives 4.
    return std::max(exact(kTableAudioWords, word), 0);
}

std::string AudioCompressionIntToStr(int format)
{
    // The 5 is the length of the word table. Zero and numbers outside the range share the first
    // word.
    return format > 0 && format < 5 ? kTableAudioWords[format] : kTableAudioWords[0];
}

int ProfileStrToInt(const std::string& word)
{
    const int index = exact(kProfiles, word);
    // "High" sits at position 3 and becomes 4; ProfileIntToStr subtracts the one again.
    return index < 0 ? PROFILE_BASELINE : index + 1;
}

std::string ProfileIntToStr(int profile)
{
    return profile >= PROFILE_MAIN && profile <= PROFILE_HIGH ? kProfiles[profile - 1] : kProfiles[0];
}

// Looks a name up without regard to case, trying both spellings of each resolution.
// CAPTURE_SIZE_NR is the answer for null and for unknown names.
int ParseResolution(const char* name)
{
    if (!name) return CAPTURE_SIZE_NR;
    for (int i = 0; i < kResolutionCount; ++i) {
        const ResolutionName& entry = kResolutions[i];
        if (strcasecmp(entry.name, name) == 0 || (entry.alternative && strcasecmp(entry.alternative, name) == 0))
            return i;
    }
    return CAPTURE_SIZE_NR;
}

// The reverse overload, chosen by the int argument. It gives the main spelling, so "2CIF" reads as
// 2 and comes back as "BCIF".
std::string ParseResolution(int size)
{
    return size >= 0 && size < kResolutionCount ? kResolutions[size].name : "";
}

int AudioFormatStrtoInt(const char* word)
{
    // Null and unknown words both end as 0, the number of "G711A".
    return std::max(caseless(kAudioFormatWords, word), 0);
}

// Returns copyWord's result: 0 when written, -1 for a null `out`. The longest word takes six bytes
// with its zero.
int AudioFormatInttoStr(int format, char* out)
{
    return copyWord(format > 0 && format < 5 ? kAudioFormatWords[format] : kAudioFormatWords[0], out);
}

int BitRateControlStrtoInt(const char* word)
{
    return word && strcasecmp(word, "VBR") == 0 ? BITRATE_VBR : BITRATE_CBR;
}

// Reports the opposite way from its neighbours: 1 when written and 0 for a null `out`.
int BitRateControlInttoStr(int control, char* out)
{
    return copyWord(control == BITRATE_VBR ? "VBR" : "CBR", out) == 0 ? 1 : 0;
}

// Ignores case, whereas packingOf accepts only the exact "PS" from a table.
int FrameTypeStrtoInt(const char* word)
{
    return word && strcasecmp(word, "PS") == 0 ? 1 : 0;
}

int FrameTypeInttoStr(int type, char* out)
{
    // Types other than 1 become "QXAV" here, while writePacking writes nothing for types other
    // than 0 and 1.
    return copyWord(type == 1 ? "PS" : "QXAV", out);
}

int PreviewModeStrToEm(const char* word)
{
    // Adding one turns the -1 of an unknown or null word into 0 and numbers the modes from 1, so
    // "SplitSnap" is 3.
    return caseless(kPreviewModes, word) + 1;
}

// Returns 1 on success and 0 on failure, with the bytes filled in the optional retLen. The output
// is not cleared here, so fields whose members are absent keep what the caller put there.
int Encode_Common_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_ENCODE_INFO);
    if (!json || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_ENCODE_INFO* records = static_cast<tagCFG_ENCODE_INFO*>(out);
    unsigned int filled = 0;
    // A null table is still a success, with a length of 0.
    if (!table.isNull()) {
        const int channel = CheckedJson::IntOr(CheckedJson::Member(root, "channel"));
        // A channel of zero or more means the table belongs to that one channel and fills the
        // first record. A negative one means the table is an array with one entry per channel.
        if (channel >= 0) {
            records[0].nFillMark = 3;
            records[0].nChannelID = channel;
            // The mark and channel are set and a full record is reported even when the table is
            // not an object.
            if (table.isObject()) ParseEncode(table, records[0]);
            filled = S;
        } else {
            if (!table.isArray()) return 0;
            // Capped by the whole records that fit: room for two and a half records takes two
            // entries at most.
            const unsigned int count = std::min(outSize / S, table.size());
            for (unsigned int i = 0; i < count; ++i) {
                records[i].nFillMark = 3;
                records[i].nChannelID = static_cast<int>(i);
                ParseEncode(table.subscript(static_cast<int>(i)), records[i]);
            }
            filled = count * S;
        }
    }
    if (retLen) *retLen = filled;
    return 1;
}

int Encode_Common_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize == 0 || outSize == 0) return 0;
    memset(out, 0, outSize);
    Value root;
    // A null root is left when the input holds less than one record; otherwise PacketEncode runs
    // for the records that pack hands over.
    fixedform::pack<tagCFG_ENCODE_INFO>(in, inSize, sizeof(tagCFG_ENCODE_INFO) + 1, root,
                                        [](const tagCFG_ENCODE_INFO& info, Value& target) { PacketEncode(info, target); });
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
