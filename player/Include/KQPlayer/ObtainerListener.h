#pragma once
// The contract between a stream obtainer (RTSP session, HLS client) and the
// player it feeds. An obtainer never deletes its listener.
namespace Velkor {
namespace KQCommon {

class CCamera;

class CObtainerListener {
public:
    virtual void onData(const char* data, int size) = 0;
    // An event of the stream source, in the obtainer's codes.
    virtual void onMessage(int message) = 0;
    virtual CCamera* getCameraEx() = 0;

protected:
    ~CObtainerListener() = default;
};

}  // namespace KQCommon
}  // namespace Velkor
