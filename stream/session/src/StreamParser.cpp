#include "StreamRuv/StreamParser.h"

#include "StreamDec.h"
#include "StreamDecRtp.h"
#include "StreamDecTs.h"
#include "StreamEnc.h"
#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

const char* streamTypeName(int type)
{
    static const char* const names[] = {"RTP",         "TS",           "PS",         "Private",
                                        "Raw Frame",   "Private Frame", "Frame Auto", "Ts Over Rtp"};
    return type >= 1 && type <= 8 ? names[type - 1] : "Unknown";
}

Memory::TSharedPtr<CStreamParser> CStreamParser::Create(int src, int dst)
{
    return Memory::TSharedPtr<CStreamParser>(New(src, dst));
}

CStreamParser* CStreamParser::New(int src, int dst)
{
    if (src == StreamType_RTP || src == StreamType_TS)
        return CStreamDec::New(src, dst);
    if (src == StreamType_Frame_Auto)
        return CStreamEnc::New(src, dst);
    SRLOG(SRLOG_ERR, "CStreamParser::Create dst_type[%d] unsupported!\n", dst);
    return nullptr;
}

CStreamParser* CStreamDec::New(int src, int dst)
{
    if (src != StreamType_RTP && src != StreamType_TS) {
        SRLOG(SRLOG_ERR, "CStreamDec::Create src_type[%s] unsupported!\n", streamTypeName(src));
        return nullptr;
    }
    if (dst != StreamType_RTP && dst != StreamType_Raw_Frame && dst != StreamType_Private_Frame) {
        SRLOG(SRLOG_ERR, "CStreamDec::Create dst_type[%s] unsupported!\n", streamTypeName(dst));
        return nullptr;
    }
    CStreamParser* parser = nullptr;
    if (src == StreamType_TS)
        parser = new CStreamDecTs(src, dst);
    else
        parser = new CStreamDecRtp(src, dst);
    SRLOG(SRLOG_INFO, "CStreamDec::Create [%s] -> [%s]\n", streamTypeName(src), streamTypeName(dst));
    return parser;
}

void CStreamParser::run_self(CStreamParser* other)
{
    if (other != nullptr)
        other->PrintInfo();
}

int CStreamParser::Input(CMediaFrame&)
{
    SRLOG(SRLOG_ERR, "InputFrame Unsup!\n");
    return 1;
}

CMediaFrame CStreamParser::Output()
{
    SRLOG(SRLOG_ERR, "OutputFrame Unsup!\n");
    return CMediaFrame();
}

#define STREAM_PARSER_UNSUPPORTED(signature, text) \
    int CStreamParser::signature                   \
    {                                              \
        SRLOG(SRLOG_ERR, text);                    \
        return 1;                                  \
    }

STREAM_PARSER_UNSUPPORTED(SetParam(TSendHeadParam&), "SetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(SetParam(TRtpSendParam&), "SetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(SetParam(TTsSendParam&), "SetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(SetParam(TPsSendParam&), "SetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(SetParam(TFrameConfig&), "SetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(GetParam(TRtpSendParam&), "GetParam Unsup!\n")
STREAM_PARSER_UNSUPPORTED(GetStatis(TStreamStatis&), "GetStatis Unsup!\n")

#undef STREAM_PARSER_UNSUPPORTED

void CStreamParser::PrintInfo() { SRLOG(SRLOG_ERR, "PrintInfo Unsup!\n"); }

} // namespace StreamRuv
} // namespace Velkor
