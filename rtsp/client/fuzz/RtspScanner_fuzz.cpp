// Received RTSP text through the scanner, the header readers and the
// header-field list copy and re-application.

#include "QuietStreamLog.h"
#include "StreamApp/RtspParser.h"

#include "DudEzevorovu/StrParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Velkor::StreamApp;

// Drives one arbitrary input through the packet scanner, then the single-header readers, and last
// the header-field list. The readers share one string parser built over the same text, and the
// fields taken from the input are re-applied to a fixed OPTIONS request. Results are ignored and
// the return is 0 whatever the calls report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    // Built on the first run and kept for the process, so any state preParse leaves in it carries
    // over to the next input.
    static CRtspParser* scanner = new CRtspParser();
    CRtspParser::RtspPacketInfo info;
    int len = static_cast<int>(size);
    scanner->preParse(text.c_str(), len, info);

    Velkor::DudEzevorovu::CStrParser parser(text.c_str());
    char value[256];
    unsigned code = 0, timeout = 0;
    CRtspParser::get_response_code(parser, code);
    CRtspParser::get_session_id(parser, value, sizeof(value));
    CRtspParser::get_session_timeout(parser, timeout);
    CRtspParser::get_url_in_line(parser, value, sizeof(value));
    CRtspInfo record;
    record.setup_reqs.resize(1);
    record.setup_reqs.front().control = "trackID=0";
    CRtspParser::get_content_info(parser, record.describe_rsp.content);
    CRtspInfo::transport_info transport;
    CRtspParser::get_transport(parser, &transport, "rtsp://127.0.0.1/live");
    CRtspParser::get_range(parser, &record.play_rsp.range);
    CRtspParser::get_rtp_info(parser, record.setup_reqs, record.play_rsp.rtp_infos);
    CRtspParser::check_session_id(text.c_str(), &record);

    CRtspInfo::HeadFieldList fields;
    CRtspParser::extract_head_field(text.c_str(), fields);
    // The zero fill matters: string::copy writes no terminator, so the bytes after the copied
    // request must already be zero.
    std::vector<char> request(CRtspParser::kTextBufferSize, '\0');
    std::string base = "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    base.copy(request.data(), base.size());
    // The length of the value picks the operation letter, so the input steers the edit: a 5-byte
    // value gives index 1, 'a'.
    for (auto& field : fields)
        field.op = "rapl"[field.value.size() % 4];
    CRtspParser::modify_head_field(request.data(), fields);
    return 0;
}
