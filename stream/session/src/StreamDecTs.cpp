#include "StreamDecTs.h"

#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

namespace {
const int kTsPacket = 188;
}

int CStreamDecTs::Input(CMediaFrame& packet)
{
    if (!m_ts) {
        SRLOG_OBJ(SRLOG_ERR, "m_ts is null \n");
        return resultNoConverter;
    }
    if (m_status > 0) {
        SRLOG_OBJ(SRLOG_ERR, "m_status:%d invalid \n", m_status);
        return resultNotTaken;
    }
    if (packet.size() != unsigned(kTsPacket) || packet.getBuffer() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "transport packet of %u bytes refused\n", packet.size());
        return resultFailed;
    }
    m_status = m_ts->PutPacket(packet.getBuffer(), kTsPacket, false);
    if (m_status < 0) {
        Clean();
        return resultFailed;
    }
    if (m_status == 0)
        return resultMore;
    if (m_status == 2)
        m_last = packet;
    return resultReady;
}

CMediaFrame CStreamDecTs::makeFrame(int len)
{
    DecodedInfo info;
    info.type = m_ts->GetFrameType();
    info.pts = m_ts->GetFramePts();
    info.utc = nowSeconds();
    info.sequence = int(m_out_seq++);
    CTs2Frame* ts = m_ts.get();
    auto read = [ts](unsigned char* dst) { ts->GetFrame(dst); };
    if (dst_type != StreamType_Private_Frame)
        return makeRawFrame(len, info, read);
    m_qx.SetChannelID(0);
    m_qx.SetFrameType(uint8_t(info.type));
    m_qx.SetFrameSeq(unsigned(info.sequence));
    m_qx.SetFramePts(uint16_t(info.pts));
    m_qx.SetFrameUtc(info.utc);
    const int videoType = ts->GetVideoEncodeType();
    switch (videoType) {
    case 1: m_qx.SetQXType(1); break;
    case 2: m_qx.SetQXType(2); break;
    case 3: m_qx.SetQXType(9); break;
    default:
        SRLOG_OBJ(SRLOG_ERR, "unsported encode_type:%d\n", videoType);
        m_qx.SetQXType(videoType);
        break;
    }
    if (isKeyFrameType(info.type)) {
        m_qx.SetFrameRes(uint16_t(ts->GetVideoWidth()), uint16_t(ts->GetVideoHeight()));
        m_qx.SetFrameRate(m_statis.m_frame_rate > 0 ? uint8_t(m_statis.m_frame_rate) : 25);
    }
    return makeQxavFrame(m_qx, len, info, read);
}

CMediaFrame CStreamDecTs::Output()
{
    if (!m_ts)
        return CMediaFrame();
    if (m_status < 1) {
        SRLOG_OBJ(SRLOG_ERR, "frame not complete.\n");
        return CMediaFrame();
    }
    CMediaFrame frame;
    const int len = m_ts->GetFrameLen();
    if (len > 0) {
        frame = makeFrame(len);
        if (!frame.valid())
            SRLOG_OBJ(SRLOG_ERR, dst_type == StreamType_Private_Frame ? "CStreamDecRtp::Output frame alloc failed!\n"
                                                                       : "CStreamDecTs::Output frame alloc failed!\n");
        else
            m_statis.DoStatis(frame);
    }
    if (m_status == 2) {
        // The kept packet opened the next frame.
        CMediaFrame again = m_last;
        Clean();
        Input(again);
    } else {
        Clean();
    }
    return frame;
}

void CStreamDecTs::Clean()
{
    if (m_ts)
        m_ts->Clean();
    m_last = CMediaFrame();
    m_status = 0;
}

} // namespace StreamRuv
} // namespace Velkor
