// The value-name tables of the encode configurations: a code is its text's
// position. Readers of the text protocol and of the JSON-RPC table agree on
// the texts but not always on the code of an unknown text (see each user).
#pragma once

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

} // namespace encodetables
