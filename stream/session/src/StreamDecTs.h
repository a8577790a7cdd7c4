#pragma once
// 188-byte transport packets, one per call, to raw or QXAV frames through the
// TS reader.

#include "DecodedFrame.h"
#include "StreamRuv/FrameStatis.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/Ts2Frame.h"

#include <memory>

namespace Velkor {
namespace StreamRuv {

class CStreamDecTs : public CStreamParser {
public:
    CStreamDecTs(int src, int dst) : CStreamParser(src, dst), m_ts(new CTs2Frame) {}

    int Input(CMediaFrame& packet) override;
    CMediaFrame Output() override;
    void Clean() override;
    int GetStatis(TStreamStatis&) override { return 0; }
    void PrintInfo() override {}

private:
    CMediaFrame makeFrame(int len);

    std::unique_ptr<CTs2Frame> m_ts;
    int m_status = 0;
    CMediaFrame m_last;
    CQXFrame m_qx;
    CFrameStatis m_statis;
    unsigned m_out_seq = 0;
};

} // namespace StreamRuv
} // namespace Velkor
