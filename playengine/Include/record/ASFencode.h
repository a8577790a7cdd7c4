#pragma once
// The ASF file builder of the ASF recorder: a fixed 768-byte header, 2076-byte
// data packets of one payload each, and a simple index of the key frames.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "DecoderRecords.h"
#include "FrameInfo.h"
#include "audio/AudioDecode.h"

namespace qxplay {

struct _FILE_PROPERTIES {
    uint32_t nVideoEncodeType;
    uint32_t nAudioFormat;  // 0: no audio
    uint32_t nFrameRate;
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nChannels;
    uint32_t nBitsPerSample;
    uint32_t nSampleRate;
};

constexpr unsigned ASF_PACKET_SIZE = 2076, ASF_PAYLOAD_SIZE = 2048, ASF_HEADER_SIZE = 768, ASF_DATA_START = 818;

struct ASF_INFO {
    unsigned char data[ASF_PACKET_SIZE];
    unsigned int length;
};

// Packet nodes: queued packets and recycled ones.
template <typename Node>
class CFrameList {
public:
    // A zeroed node, recycled or new; null when memory is short.
    Node* GetFreeNote()
    {
        Node* node = nullptr;
        if (!m_free.empty()) {
            node = m_free.front().release();
            m_free.pop_front();
        } else {
            node = new (std::nothrow) Node;
        }
        if (node) *node = Node{};
        return node;
    }
    void AddToDataList(Node* node) { m_data.emplace_back(node); }
    Node* GetDataNote()
    {
        if (m_data.empty()) return nullptr;
        Node* node = m_data.front().release();
        m_data.pop_front();
        return node;
    }
    void AddToFreeList(Node* node) { m_free.emplace_back(node); }
    void Reset()
    {
        while (Node* node = GetDataNote()) AddToFreeList(node);
    }

private:
    std::deque<std::unique_ptr<Node>> m_free;
    std::deque<std::unique_ptr<Node>> m_data;
};

struct _ASF_INDEX_ENTRY {
    uint32_t nPacketNumber;
    uint16_t nPacketCount;
};

// A header or index built in the header buffer.
struct ASF_HEAD {
    unsigned char* data;
    unsigned int length;
};

class CASFencode {
public:
    static constexpr unsigned kHeaderBuffer = 2 * 1024 * 1024;
    static constexpr uint64_t kTimeNotSet = 4294967295ull;

    CASFencode();
    virtual ~CASFencode();
    CASFencode(const CASFencode&) = delete;
    CASFencode& operator=(const CASFencode&) = delete;

    void ASF_init();
    ASF_HEAD* get_asf_head(const _FILE_PROPERTIES& properties) { return update_asf_head(properties); }
    ASF_HEAD* update_asf_head(const _FILE_PROPERTIES& properties);
    int ASF_video_init(unsigned encodeType, unsigned width, unsigned height, unsigned frameRate);
    int ASF_audio_init(unsigned format, unsigned bits, unsigned sampleRate, unsigned channels);
    int ASF_reinit(unsigned char* buffer, unsigned& length, unsigned withAudio);
    int InputData(__SF_FRAME_INFO* frame);
    int ASF_packet_payload(unsigned stream, unsigned key, unsigned char* data, unsigned length,
                           __SF_FRAME_INFO* frame);
    ASF_INFO* get_asf_nextframe() { return m_packets.GetDataNote(); }
    void free_asf_frame(ASF_INFO* node) { m_packets.AddToFreeList(node); }
    ASF_HEAD* get_asf_end_head();
    void ASF_end();

    uint64_t GetPacketCount() const { return m_nPackets; }
    unsigned GetIndexEntries() const { return static_cast<unsigned>(m_index.size()); }
    // Entries the index object can take in the header buffer.
    static constexpr unsigned kMaxIndexEntries = (kHeaderBuffer - 56) / 6;

private:
    int PutPackets(unsigned stream, bool keyOrAudio, const unsigned char* payload, unsigned length,
                   uint32_t time, unsigned mediaObject);
    bool VideoTime(__SF_FRAME_INFO* frame, bool key, unsigned length);

    CFrameList<ASF_INFO> m_packets;
    std::unique_ptr<unsigned char[]> m_pHeaderBuffer;
    ASF_HEAD m_head{nullptr, 0};
    int m_nHeaderObjects = 0;
    uint32_t m_nInterval = 40;
    uint64_t m_nVideoTime = kTimeNotSet;
    uint64_t m_nAudioTime = 0;
    uint64_t m_nPackets = 0;
    uint32_t m_nVideoObjects = 0, m_nAudioObjects = 0;
    uint32_t m_nLastVideoSeq = 0, m_nLastAudioSeq = 0;
    uint32_t m_nKeyFrameRate = 0;
    std::vector<_ASF_INDEX_ENTRY> m_index;
    uint32_t m_nMaxPacketCount = 0;
    uint32_t m_nIndexSize = 56;
    bool m_bIndexFullLogged = false;
    int m_bAudio = 0;
    int m_bStarted = 0;
    // The stream properties as last set up.
    unsigned m_videoType = 0, m_width = 352, m_height = 288;
    unsigned m_audioFormat = 0, m_bits = 0, m_rate = 0, m_channels = 0;
    bool m_bVideoValid = false;
    CAudioDecode m_audioDecode;
};

}  // namespace qxplay
