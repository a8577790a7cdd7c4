#pragma once
// Talk-back through the device SDK on a logged-in device: optionally asks
// the device for its talk formats and picks one, sets the talk modes, and
// sends packed frames with CLIENT_TalkSendData.
#include <mutex>
#include <vector>

#include "AudioTalk/Talker.h"

namespace Velkor {
namespace KQCommon {

// A talk format in the device SDK's codes (1 PCM, 2 G.711 A-law, 4 G.711
// mu-law), bits per sample and rate.
struct TalkFormat {
    int encodeType;
    int nAudioBit;
    unsigned dwSampleRate;
};

class DeviceTalker : public Talker {
public:
    DeviceTalker(void* loginHandle, bool isTalkWithChannel, int channel, bool isAutoDecideParam);
    ~DeviceTalker() override;

    int getStream() override;
    void closeStream() override;
    int sendAudioData(unsigned char* data, int reserved, int len) override;

    // The first device format equal to a row of the preferred list, in the
    // list's order; the device's first format when none is.
    static TalkFormat getPreferSupportedFormatList(const std::vector<TalkFormat>& preferred,
                                                   const std::vector<TalkFormat>& device);
    static int getEncodeTypeFromDuzADE(int deviceCode);
    static int getEncodeTypeForDuzADE(int talkerCode);
    static const std::vector<TalkFormat>& preferredFormats();

private:
    bool decideParameters();

    // Guards the talk handle against a send while the talk stops.
    std::mutex m_talkLock;
    long m_talkHandle = -1;
    long m_loginHandle;
    bool m_isTalkWithChannel;
    int m_channel;
    bool m_isAutoDecideParam;
};

void onAudioDataFromDevice(long talkHandle, char* data, unsigned int len, unsigned char flag, long user);

}  // namespace KQCommon
}  // namespace Velkor
