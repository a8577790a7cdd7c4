#pragma once
// The pictures and sound of the fake device's encoders and recordings: short
// clips made once per build by ffmpeg (25 pictures a second, a key picture
// every 25), cut into frames, and written as the device writes them: QXAV
// frames, video ones delivered in pieces that carry their frame information.

#include "Memory/Packet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FakeMedia {

using Bytes = std::vector<uint8_t>;

enum class VideoCodec { H264, H265, MJPEG, MPEG4 };
enum class AudioCodec { G711U, G711A, AAC };

struct VideoClip {
    std::string path;           // the elementary stream ffmpeg wrote
    std::vector<Bytes> frames;  // one picture each, parameter sets kept with key pictures
    std::vector<bool> key;
    int qxCode = 0;             // QXAV video encode type
    int width = 0, height = 0;
    bool ok = false;
};

struct AudioClip {
    std::string path;
    std::vector<Bytes> frames;  // AAC: ADTS frames
    int qxCode = 0;             // QXAV audio encode type
    int rate = 0, channels = 1;
    int frameMs = 40;
    bool ok = false;
};

const int kPictureMs = 40;
const int kClipPictures = 50;

// Made on first use; `ok` false when ffmpeg failed.
const VideoClip& Video(VideoCodec codec, int width = 320, int height = 240);
const AudioClip& Audio(AudioCodec codec);
// ffmpeg's input arguments naming a clip's file with its format.
std::string InputArgs(const VideoClip& clip);
std::string InputArgs(const AudioClip& clip);

// Picture `index` of the clip (looping) as one QXAV frame; its header's
// millisecond clock is ptsMs, as an encoder stamps it.
Bytes QxavPicture(const VideoClip& clip, size_t index, uint32_t sequence, uint64_t ptsMs);
Bytes QxavSound(const AudioClip& clip, size_t index, int audioChannel, uint32_t sequence, uint64_t ptsMs);

// Frame information of a whole frame or piece, as encoders attach it.
struct PieceInfo {
    char kind = 'V';          // 'V', 'A' or 'X'
    int frameType = 'P';      // 'I', 'P', 'J', 'A', ...
    bool begin = true, end = true;
    int newFormat = 0;
    uint32_t frameLength = 0; // of the whole frame
    uint64_t ptsMs = 0;
    uint32_t sequence = 0;
};
// A packet holding `len` bytes with the frame information as extra data.
Velkor::Memory::CPacket MakePacket(const uint8_t* data, size_t len, const PieceInfo& info);
// The frame cut into pieces of at most `pieceSize` bytes (0: whole).
std::vector<Velkor::Memory::CPacket> Pieces(const Bytes& frame, size_t pieceSize, PieceInfo info);

} // namespace FakeMedia
