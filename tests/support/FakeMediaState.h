#pragma once
// What the fake device's components share (see FakeMedia.h).

#include "FakeMedia.h"
#include "Media/IAudioDec.h"
#include "Media/IEncode.h"

#include <map>
#include <mutex>

namespace FakeMedia {

struct Device::State {
    mutable std::recursive_mutex mutex;
    std::map<std::pair<int, int>, Format> formats;
    int videoInputs = 1, audioInputs = 1;
    std::vector<std::string> logicDevices;
    size_t pieceSize = 3000;
    int keyFrameRequests = 0;
    int runningEncoders = 0;
    // Held while the encode callbacks run, so a detach never returns while
    // its callback is still being called.
    std::recursive_mutex notifyMutex;
    std::vector<Velkor::Media::IEncode::RealEncodeProc> encodeProcs;
    std::vector<uint8_t> decoded;
    Velkor::Media::IAudioDec::InterruptProc interrupt;
    std::vector<Recording> recordings;
    std::string lastRecordingRequest;
};

// The recorded-media and live-stream factories (FakeMediaRecording.cpp).
void RegisterStreamSources(bool on);

} // namespace FakeMedia
