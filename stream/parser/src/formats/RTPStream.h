#pragma once
// RTP packets of one video and one audio stream, told apart by payload
// type; each ParseData call carries exactly one whole packet.

#include "RTPContainers.h"
#include "StreamParseBase.h"

#include <memory>

namespace Velkor {
namespace StreamParser {

class CRTPStream : public CStreamParseBase, public IFrameCallBack {
public:
    int GetType() override { return 20; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    bool SetParam(const char* name, long long value) override;
    bool GetParam(const char* name, long long& value) override;
    int OnFrame(SP_FRAME_INFO*, SP_FRAME_INFO_EX*) override { return 0; }

    static CRTPMediaContainer* CreateMediaContainer(int encodeType);

protected:
    bool CheckFrameID(int) override { return true; }
    bool IsBorderID(int) override { return true; }
    bool BuildFrame(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override { return true; }
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    std::unique_ptr<CRTPMediaContainer> m_audio;
    std::unique_ptr<CRTPMediaContainer> m_video;
    int m_videoPayloadType = 0;
    int m_videoEncodeType = 0;
    int m_audioPayloadType = 0;
    int m_audioEncodeType = 0;
    int m_audioSamples = 0;
    int m_audioChannels = 0;
};

} // namespace StreamParser
} // namespace Velkor
