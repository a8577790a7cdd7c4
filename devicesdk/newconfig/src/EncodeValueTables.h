// The value-name tables of the encode configurations (a code is its text's
// position) and the pieces of an "Encode" table both of its protocols share.
// Readers of the text protocol and of the JSON-RPC table agree on the texts
// but not always on the code of an unknown text (see each user).
#pragma once

#include <cstddef>

#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/EncodeOsdConverters.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace encodetables {

inline const char* const kVideoCompression[] = {"MPEG4", "MS-MPEG4",  "MPEG2", "MPEG1", "H.263",
                                                "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
// One past the table: what an unknown compression text reads as.
const int kUnknownVideoCompression = 10;
inline const char* const kBitRateControl[] = {"CBR", "VBR"};
const int kUnknownBitRateControl = 2;
inline const char* const kVideoPack[] = {"", "QXAV", "PS"};
inline const char* const kProfile[] = {"", "Baseline", "Main", "Extended", "High"};
const int kUnknownProfile = 5;
// The text protocol knows the first six; the JSON-RPC table all of them.
inline const char* const kAudioCompression[] = {"",    "G.711A", "PCM",   "G.711Mu",      "AMR",
                                                "AAC", "G.726",  "G.729", "ADPCM",        "MPEG2",
                                                "MPEG2-Layer2", "OGG", "MP3", "G.722.1"};
const int kTextAudioCompressions = 6;
inline const char* const kAudioPack[] = {"QXAV", "PS"};

// The position of a text exactly as written, or `notFound`; a member that
// is no text (missing ones included) is not found, never the empty name
// some tables hold at position 0.
template <size_t N>
int lookup(const DuzADE::Json::Value& value, const char* const (&names)[N], int notFound)
{
    if (!value.isString()) return notFound;
    const int at = nametable::find(names, CheckedJson::TextOr(value));
    return at >= 0 ? at : notFound;
}
// The text of codes from `first` to the table's end, else the empty text.
template <size_t N>
const char* textOf(const char* const (&names)[N], int code, int first)
{
    return code >= first ? nametable::at(names, code) : "";
}

// The stream entry of a format type 1-6 ("MainFormat" or "ExtraFormat"),
// or null.
inline const DuzADE::Json::Value* formatEntry(const DuzADE::Json::Value& encode, int type)
{
    char name[16] = {};
    int index = 0;
    return GetJFormat(encode, name, &index, type) ? &encode[name].subscript(index) : nullptr;
}
// For writing: the entry is created when missing.
inline DuzADE::Json::Value* formatEntry(DuzADE::Json::Value& encode, int type)
{
    char name[16] = {};
    int index = 0;
    return GetJFormat(encode, name, &index, type) ? &encode[name].subscript(index) : nullptr;
}

// The snapshot entry of a type from 1, null for none.
inline const DuzADE::Json::Value& snapEntry(const DuzADE::Json::Value& encode, int type)
{
    return type >= 1 ? encode["SnapFormat"].subscript(type - 1) : DuzADE::Json::Value::null;
}

// The snapshot entry of a type to write into, null past the entries: a
// write never adds one.
inline DuzADE::Json::Value* existingSnapEntry(DuzADE::Json::Value& encode, int type)
{
    DuzADE::Json::Value& snaps = encode["SnapFormat"];
    if (type < 1 || !snaps.isArray() || static_cast<unsigned>(type) > snaps.size()) return nullptr;
    return &snaps.subscript(type - 1);
}

// The members a snapshot entry's "Video" holds in both protocols but its rate.
inline void readSnapVideo(const DuzADE::Json::Value& video, tagNET_ENCODE_SNAP_INFO& info)
{
    info.emCompression = lookup(video["Compression"], kVideoCompression, kUnknownVideoCompression);
    info.nWidth = CheckedJson::IntOr(video["Width"]);
    info.nHeight = CheckedJson::IntOr(video["Height"]);
    info.nQualityRange = CheckedJson::IntOr(video["QualityRange"]);
    info.nQuality = CheckedJson::IntOr(video["Quality"]);
}
inline void writeSnapVideo(DuzADE::Json::Value& video, const tagNET_ENCODE_SNAP_INFO& info)
{
    video["Compression"] = textOf(kVideoCompression, info.emCompression, 0);
    video["Width"] = info.nWidth;
    video["Height"] = info.nHeight;
    video["QualityRange"] = info.nQualityRange;
    video["Quality"] = info.nQuality;
}

} // namespace encodetables
