#include "StreamEnc.h"

#include "StreamRuv/Frame2Ps.h"
#include "StreamRuv/Frame2Ts.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QXFrame.h"

#include <cstdlib>

namespace Velkor {
namespace StreamRuv {

namespace {

// Stream encoding codes to the codes the PS and TS writers name streams by.
int containerCode(int enc)
{
    switch (enc) {
    case 1: return 2;
    case 2: return 1;
    case 7: return 5;
    case 11: return 6;
    case 12: return 4;
    case 13: return 7;
    case 14: return 8;
    default: return enc;
    }
}

} // namespace

CStreamParser* CStreamEnc::New(int src, int dst)
{
    if (src != StreamType_Frame_Auto) {
        SRLOG(SRLOG_ERR, "CStreamEnc::Create src_type[%s] unsupported!\n", streamTypeName(src));
        return nullptr;
    }
    if (dst != StreamType_RTP && dst != StreamType_TS && dst != StreamType_PS && dst != StreamType_Ts_Over_Rtp) {
        SRLOG(SRLOG_ERR, "CStreamEnc::Create dst_type[%s] unsupported!\n", streamTypeName(dst));
        return nullptr;
    }
    CStreamEnc* enc = new CStreamEnc(src, dst);
    SRLOG(SRLOG_INFO, "CStreamEnc::Create [%s] -> [%s]\n", streamTypeName(src), streamTypeName(dst));
    return enc;
}

CStreamEnc::CStreamEnc(int src, int dst) : CStreamParser(src, dst)
{
    switch (dst) {
    case StreamType_RTP: m_writer.reset(new CFrame2Rtp); break;
    case StreamType_TS: m_writer.reset(new CFrame2Ts); break;
    case StreamType_PS: m_writer.reset(new CFrame2Ps); break;
    case StreamType_Ts_Over_Rtp:
        m_inner_ts.reset(new CFrame2Ts);
        m_writer.reset(new CFrame2Rtp);
        break;
    default: break;
    }
    if (carriesRtp())
        m_writer->SetRtpParams(m_rtp_param.ssrc, m_rtp_param.pt, m_rtp_param.seq, m_rtp_param.timestamp,
                               m_rtp_param.clock);
}

CStreamEnc::~CStreamEnc()
{
    if (m_rtp_param.ext_owned)
        std::free(m_rtp_param.ext_data);
}

int CStreamEnc::Input(CMediaFrame& frame)
{
    if (!frame.valid() || frame.size() == 0)
        return resultEmpty;
    if (!m_writer)
        return resultNoConverter;
    unsigned char* buf = frame.getBuffer();
    const int len = int(frame.size());
    int bodyLen = 0;
    const int headerLen = CQXFrame::GetHeaderLength(buf, len, bodyLen);
    int type = frame.getType();
    int code = 0;
    switch (dst_type) {
    case StreamType_RTP:
    case StreamType_Ts_Over_Rtp:
        code = m_rtp_param.enc_type;
        if (code == 5) {
            if (type == 'M')
                code = 6;
            type = CQXFrame::GetAssistFrameSubType(buf, len);
        }
        break;
    case StreamType_TS: code = type == 'A' ? m_ts_param.audio_type : m_ts_param.video_type; break;
    default: code = type == 'A' ? m_ps_param.audio_type : m_ps_param.video_type; break;
    }
    unsigned char* data = buf + headerLen;
    int dataLen = bodyLen;
    if (m_rtp_param.ext_flags & 2) {
        // The whole QXAV frame travels, header and trailer included.
        code = type == 'A' ? 15 : 9;
        data = buf;
        dataLen = len;
    }
    if (dataLen <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "frame of %d bytes has no body\n", len);
        return resultFailed;
    }
    const unsigned long long pts = frame.getPts();
    if (m_inner_ts) {
        if (m_inner_ts->PutFrame(data, dataLen, code, pts, type) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "CStreamEnc::Input parse frame error\n");
            return resultFailed;
        }
        data = m_inner_ts->GetBuffHead();
        dataLen = m_inner_ts->GetTotalLen();
        code = 4;
    }
    if (m_writer->PutFrame(data, dataLen, code, pts, type) < 0)
        return resultFailed;
    m_frame = frame;
    m_frame_type = type;
    m_statis.DoStatis(frame);
    return resultReady;
}

int CStreamEnc::writePacket(unsigned char* dst)
{
    unsigned char* packet = m_head.head_enable ? dst + 4 : dst;
    const int n = m_writer->GetPack(packet);
    m_writer->NextPack();
    if (n <= 0)
        return 0;
    if (!m_head.head_enable)
        return n;
    dst[0] = m_head.magic;
    dst[1] = m_head.channel;
    dst[2] = uint8_t(n >> 8);
    dst[3] = uint8_t(n);
    return n + 4;
}

CMediaFrame CStreamEnc::Output()
{
    if (!m_writer || m_writer->GetPackLen() <= 0)
        return CMediaFrame();
    const int room = m_head.pack_all ? m_writer->GetTotalLen() + (m_writer->GetPackCount() + 1) * kPackOverhead
                                     : m_writer->GetPackLen() + kPackOverhead;
    CMediaFrame out(unsigned(room), CMediaFrame::memPacket);
    if (!out.valid() || !out.resize(unsigned(room))) {
        SRLOG_OBJ(SRLOG_ERR, "CStreamEnc::Output frame alloc failed!\n");
        return CMediaFrame();
    }
    int used = 0;
    do {
        const int need = m_writer->GetPackLen() + kPackOverhead;
        if (used + need > room)
            break;
        used += writePacket(out.getBuffer() + used);
    } while (m_head.pack_all && m_writer->GetPackLen() > 0);
    out.resize(unsigned(used));
    out.setType(m_frame_type);
    out.setPts(m_frame.getPts());
    out.setSequence(m_frame.getSequence());
    out.setChannel(m_frame.getChannel());
    return out;
}

int CStreamEnc::SetParam(TSendHeadParam& param)
{
    m_head = param;
    return 0;
}

int CStreamEnc::SetParam(TRtpSendParam& param)
{
    if (!carriesRtp())
        return CStreamParser::SetParam(param);
    if (param.ext_flags & 1)
        m_writer->SetRtpParamsEx(param.ext_flags, param.ext_data);
    else
        m_writer->SetRtpParams(param.ssrc, param.pt, param.seq, param.timestamp, param.clock);
    if (m_rtp_param.ext_owned && m_rtp_param.ext_data != param.ext_data)
        std::free(m_rtp_param.ext_data);
    m_rtp_param = param;
    return 0;
}

int CStreamEnc::GetParam(TRtpSendParam& param)
{
    if (!carriesRtp())
        return CStreamParser::GetParam(param);
    param = m_rtp_param;
    // The caller gets a view: the encoder keeps the extension data it owns.
    param.ext_owned = 0;
    unsigned char pt = 0;
    m_writer->GetRtpParams(param.ssrc, pt, param.seq, param.timestamp, param.clock);
    param.pt = pt;
    return 0;
}

int CStreamEnc::SetParam(TTsSendParam& param)
{
    CFrame2Ts* ts = dst_type == StreamType_TS ? static_cast<CFrame2Ts*>(m_writer.get()) : m_inner_ts.get();
    if (ts == nullptr)
        return CStreamParser::SetParam(param);
    ts->SetPackParams(containerCode(param.video_type), containerCode(param.audio_type), param.packs);
    m_ts_param = param;
    return 0;
}

int CStreamEnc::SetParam(TPsSendParam& param)
{
    if (dst_type != StreamType_PS)
        return CStreamParser::SetParam(param);
    static_cast<CFrame2Ps*>(m_writer.get())
        ->SetPackParams(containerCode(param.video_type), containerCode(param.audio_type), param.max_pes,
                        param.bit_rate);
    m_ps_param = param;
    return 0;
}

int CStreamEnc::GetStatis(TStreamStatis& statis)
{
    statis.bit_rate = m_statis.m_bit_rate;
    statis.frame_rate = m_statis.m_frame_rate;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
