// Parses arbitrary text as SDP, composes it again and asks every query and
// the codec helper about each media.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Velkor::StreamRuv;

// Parses the input, feeds the first parser's text output to a second one, then queries the first
// parser both directly and through a helper bound to it. The per-media queries come first, the
// ones about the whole description after them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSdpParser p;
    p.attach(text.c_str());
    CSdpParser again;
    again.attach(p.getStream());
    CSdpHelper h(&p);
    char name[64];
    unsigned char buf[4096];
    // The bound is inclusive, so the last round asks about an index equal to the media total: with
    // 2 media the indexes are 0, 1 and 2.
    for (int i = 0; i <= p.getMediaTotal(); ++i) {
        int kind = -1;
        unsigned char code = 0;
        h.getEncSubType(i, kind, &code);
        h.getSample(i);
        h.getAudioToneNum(i);
        p.getPayloadName(i, name, sizeof(name));
        p.getMediaURLByIndex(i);
        p.getSendRecvAttr(i);
    }
    int index = 0, pt = 0, rate = 0, channels = 0;
    p.getVideoSubType(index);
    p.getAudioSubType(index);
    p.getfps(pt);
    RangeInfo range;
    p.getRange(range);
    char mikey[256];
    unsigned len = sizeof(mikey);
    p.getMikeyMessage(mikey, len);
    h.parseAACSdp(rate, channels);
    TH264SpsInfo sets = {};
    h.parseH264Sdp(buf, sizeof(buf), sets);
    TMpeg4VosInfo vos = {};
    h.parseMpeg4Sdp(buf, sizeof(buf), vos);
    return 0;
}
