/*
 * Answers codec questions about one CSdpParser's media through a helper whose only state is a
 * pointer to that parser. Instance methods are const and start from that pointer, while the static
 * ones work on their arguments without a helper. The helper has no destructor of its own and so
 * never deletes the parser, which must outlive it and any copy of it.
 */
#pragma once
// Codec facts read out of an SDP parser's media: kind and encoding code,
// clock rate, channel count and the fmtp codec configuration.

#include <string>

namespace Velkor {
namespace StreamRuv {

class CSdpParser;

// Holds bare pointers and has no destructor, so it frees nothing; a plain local starts with
// indeterminate fields.
struct TH264SpsInfo {
    unsigned char* sps;
    unsigned short spsLen;
    unsigned char* pps;
    unsigned short ppsLen;
};

struct TMpeg4VosInfo {
    unsigned char* config;
    int configLen;
};

class CSdpHelper {
public:
    explicit CSdpHelper(CSdpParser* parser) : m_parser(parser) {}

    int getMediaTotal() const;
    int getPayloadType(int index) const;
    int getRtpmapAudioToneNum(int index) const;
    int getSendRecvAttr(int index) const;
    int getTotalNumByMediaType(int type) const;
    static const char* getPayloadTypeName(int payloadType);
    static int getFreq(int payloadType);
    int getEncSubType(int index, int& kind, unsigned char* code) const;
    static int getVideoType(const std::string& name, unsigned char& code);
    static int getAudioType(const char* name, unsigned char& code);
    int getRtpmapSample(int index) const;
    int getSample(int index) const;
    int getAudioToneNum(int index) const;
    int parseAACSdp(int& sampleRate, int& channels) const;
    static int getAACsample(unsigned char index, int& rate);
    int parseH264Sdp(unsigned char* buf, int size, TH264SpsInfo& info) const;
    int parseMpeg4Sdp(unsigned char* buf, int size, TMpeg4VosInfo& info) const;

private:
    CSdpParser* m_parser;
};

} // namespace StreamRuv
} // namespace Velkor
