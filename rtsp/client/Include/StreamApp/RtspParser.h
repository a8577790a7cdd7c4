#pragma once
// The RTSP text layer under both directions: finds where one message ends,
// tells requests from replies, reads single header values into the message
// record, copies header lines into lists and edits outgoing texts with them.

#include "StreamApp/RtspInfo.h"

#include <cstdint>
#include <list>
#include <string>

namespace Velkor {
namespace DudEzevorovu {
class CStrParser;
class CSockAddrStorage;
} // namespace DudEzevorovu

namespace StreamApp {

using DudEzevorovu::CStrParser;
using DudEzevorovu::CSockAddrStorage;

class CRtspParser {
public:
    // Method words in RtspMethod order; "RTSP/" (index 10) marks a reply.
    static const char* const m_rtsp_method[11];
    // Largest message preParse takes.
    static const int kMaxMessage = 65539;
    // Outgoing texts are written into buffers of this size.
    static const int kTextBufferSize = 32768;

    struct RepCode {
        unsigned int code;
        const char* phrase;
    };
    // Status codes with their reason phrases, ended by {0, nullptr}.
    static const RepCode sm_RepCodeStr[45];
    // The reason phrase of a status, null for one not in the table.
    static const char* reasonPhrase(unsigned int code);

    struct RtspPacketInfo {
        RtspMethod method = StreamRuv::RTSP_METHOD_UNKNOWN;
        uint32_t cseq = 0;
        uint32_t status = 0;
    };

    CRtspParser();
    virtual ~CRtspParser();
    CRtspParser(const CRtspParser&) = delete;
    CRtspParser& operator=(const CRtspParser&) = delete;

    // 0 a complete request, 1 a complete reply, 2 incomplete, 3 error; see len.
    int preParse(const char* text, int& len, RtspPacketInfo& info);
    int getBuffer(std::string& out);
    static int getIPFromUrl(const char* url, int len, CSockAddrStorage* addr);

    static int get_attr_value(CStrParser& parser, const char* name, char* dst, int size);
    static int get_simple_attr(CStrParser& parser, const char* name, char* dst, int size);
    static int get_simple_attr(CStrParser& parser, const char* name, unsigned int& out);
    static int get_simple_attr(CStrParser& parser, const char* name, int& out);
    static int get_simple_attr(CStrParser& parser, const char* name, unsigned short& out);
    static int get_simple_attr(CStrParser& parser, const char* name, double& out);
    static int get_content_len(CStrParser& parser);
    static int get_response_code(CStrParser& parser, unsigned int& code);
    static int get_session_id(CStrParser& parser, char* dst, int size);
    static int get_session_timeout(CStrParser& parser, unsigned int& timeout);
    static int get_content_info(CStrParser& parser, CRtspInfo::content_info& content);
    static int get_transport(CStrParser& parser, CRtspInfo::transport_info* transport, std::string url);
    static int get_range(CStrParser& parser, RangeInfo* range);
    static int get_rtp_info(CStrParser& parser, const std::list<CRtspInfo::setup_req>& setups,
                            std::list<CRtspInfo::rtp_info>& infos);
    static int get_url_in_line(CStrParser& parser, char* dst, int size);
    static int check_session_id(const char* text, CRtspInfo* info);

    static int get_value_pair(const char* text, int& a, int& b);
    static int get_value_pair(const char* text, double& a, double& b);
    static int get_value_pair(const char* text, int64_t& a, int64_t& b);
    static int get_utc_pair(const char* text, UtcTime& start, UtcTime& end);
    static int convert_utctime(const char* text, const char* delims, UtcTime& time);
    static int convert_ipaddr(const char* text, char* dst, int size);
    static int convert_chars(const char* text, const char* delims, char* dst, int size);
    static int convert_data(const char* text, const char* delims, unsigned int& out);
    static int convert_data(const char* text, const char* delims, int& out);
    static int convert_data(const char* text, const char* delims, int64_t& out);
    static int convert_data(const char* text, const char* delims, unsigned short& out);
    static int convert_data(const char* text, const char* delims, double& out);

    static void extract_head_field(const char* text, std::list<CRtspInfo::HeadFieldElement>& list);
    // Edits a text held in a kTextBufferSize buffer; additions that would not
    // fit are refused with a log line and the text stays whole.
    static char* modify_head_field(char* text, const std::list<CRtspInfo::HeadFieldElement>& list);

private:
    char m_buffer[kMaxMessage + 2];
    int m_length;
    int m_offset;
};

} // namespace StreamApp
} // namespace Velkor
