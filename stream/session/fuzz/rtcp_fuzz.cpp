// Walks arbitrary bytes as a compound RTCP packet, with and without the
// rule that a report comes first.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/RtcpParser.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Velkor::StreamRuv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    std::vector<uint8_t> copy(data, data + size);
    CRtcpParser parser(1);
    bool bye = false;
    for (bool srFirst : {true, false}) {
        parser.parseData(copy.data(), unsigned(copy.size()), bye, srFirst);
        for (const RtcpPacketRecord& r : parser.getPacketList())
            (void)(r.type() + r.count() + r.length() + (r.length() > 4 ? r.body[r.length() - 5] : 0));
    }
    return 0;
}
