#pragma once
// The "hdrl" list of an AVI file: main header, one video and one audio
// stream list with their super indexes, the OpenDML list and the JUNK that
// keeps the list at 4096 bytes, so it can be rewritten in place.

#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamPackage {

class CAviHdrlList {
public:
    enum : uint32_t { LIST_SIZE = 4104, MAX_SUPER_ENTRIES = 62 };

    struct Stats {
        uint32_t frames = 0;
        uint64_t bytes = 0;
        uint32_t largest = 0;
    };
    struct SuperEntry {
        uint64_t position;
        uint32_t length;
        uint32_t count;
    };

    void DeclareVideo(uint32_t encodeType, uint32_t width, uint32_t height, uint32_t frameRate);
    // False when the encode type has no WAVE tag (nothing is declared).
    bool DeclareAudio(uint32_t encodeType, uint32_t channels, uint32_t bits, uint32_t sampleRate);
    bool VideoDeclared() const { return m_video; }
    bool AudioDeclared() const { return m_audio; }
    void Count(bool video, uint32_t length);
    // Room for `more` entries in both super indexes.
    bool SuperRoom(uint32_t more) const;
    void AddSuperEntry(bool video, const SuperEntry& entry);
    // The whole list, LIST_SIZE bytes.
    std::vector<unsigned char> Build() const;

private:
    bool m_video = false, m_audio = false;
    uint32_t m_videoEncode = 0, m_width = 0, m_height = 0, m_frameRate = 0;
    uint32_t m_audioEncode = 0, m_channels = 0, m_bits = 0, m_sampleRate = 0;
    uint16_t m_formatTag = 0;
    Stats m_videoStats, m_audioStats;
    std::vector<SuperEntry> m_videoSuper, m_audioSuper;
    uint32_t m_odmlFrames = 0;
};

} // namespace StreamPackage
} // namespace Velkor
