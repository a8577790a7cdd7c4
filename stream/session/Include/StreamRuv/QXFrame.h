#pragma once
// Builds the header and trailer of a QXAV frame around a payload the caller
// has already placed (main header, extension records, "qxav" trailer).

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CQXFrame {
public:
    CQXFrame();

    void SetChannelID(unsigned char channel);
    void SetFrameType(unsigned char type);
    void SetSubType(int subType);
    void SetFrameSeq(unsigned seq);
    void SetFramePts(unsigned short pts);
    void SetFrameUtc(unsigned long long seconds);
    void SetFrameCodec(int codec);
    void SetFrameRes(unsigned short width, unsigned short height);
    void SetFrameRate(unsigned char rate);
    void SetQXType(int type);
    void SetAudioParams(unsigned char param1, unsigned char param2);
    void SetAudioChannel(unsigned char param1, unsigned char param2);
    int setOptimizingFlag(int flag);

    void GetChannelID(unsigned char& channel) const;
    void GetFrameType(unsigned char& type) const;
    void GetFrameSeq(unsigned& seq) const;
    void GetFramePts(unsigned short& pts) const;
    void GetFrameUtc(unsigned long long& seconds) const;
    void GetFrameCodec(int& codec) const;
    void GetFrameRes(unsigned short& width, unsigned short& height) const;
    void GetFrameRate(unsigned char& rate) const;
    void GetQXType(int& type) const;
    void GetAudioParams(unsigned char& param1, unsigned char& param2) const;

    int Parse(unsigned char* buf, int len, int& used);

    // Fixes the extension and header length for the frame type; returns the total length.
    int SetLength(int payloadLen, int& headerLen);
    // Writes header and trailer around the payload at buf + headerLen; returns the header length.
    int Make(unsigned char* buf, int total);

    static int GetHeaderLength(unsigned char* buf, int len, int& payloadLen);
    static int GetAssistFrameSubType(unsigned char* buf, int len);

private:
    bool isKeyFrame() const { return m_head[4] == 0xFD || m_head[4] == 0xFB; }
    bool isAudio() const { return m_head[4] == 0xF0; }
    bool compactResolution() const;

    unsigned char m_head[24];
    int m_codec = 0;
    unsigned short m_width = 0;
    unsigned short m_height = 0;
    unsigned char m_rate = 0;
    int m_qxType = 0;
    unsigned char m_audio[2] = {0, 0};
    unsigned char m_audioChannel[2] = {0, 0};
    int m_payloadLen = 0;
    int m_extLen = 0;
    int m_optimizing = 0;
    unsigned char m_osdLen = 0;
};

} // namespace StreamRuv
} // namespace Velkor
