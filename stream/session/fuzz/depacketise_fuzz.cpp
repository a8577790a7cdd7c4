// Feeds arbitrary RTP packets to the reassembler with every depacketiser:
// the first byte chooses the encoding code, then each packet is a 2-byte
// length and its bytes. Frames that complete are read out.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Rtp2Frame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Velkor::StreamRuv;

// Turns the input into a codec choice, a payload type, a loss flag and a list of packets, then
// runs the packets through one CRtp2Frame. The second byte gives the payload type in its low seven
// bits and drop_on_loss in its top bit. A completed frame is fetched and cleaned away before the
// next packet goes in.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    if (size < 2)
        return 0;
    static const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
    const int enc = codes[data[0] % (sizeof(codes) / sizeof(codes[0]))];
    CRtp2Frame rtp;
    rtp.SetRtpParams(enc, data[1] & 0x7F, 8000, 2, 0);
    rtp.drop_on_loss = (data[1] & 0x80) != 0;
    std::vector<std::vector<uint8_t>> packets;
    for (size_t at = 2; at + 2 <= size;) {
        const size_t n = size_t(data[at] << 8 | data[at + 1]);
        at += 2;
        // A length that runs past the input is cut to what is left.
        const size_t take = n < size - at ? n : size - at;
        packets.emplace_back(data + at, data + at + take);
        at += take;
    }
    std::vector<uint8_t> frame;
    for (std::vector<uint8_t>& p : packets) {
        int r = rtp.PutPacket(p.empty() ? nullptr : p.data(), int(p.size()));
        // After putFrameBefore the waiting frame is read out and the same packet is put again; the
        // cap of 64 rounds ends the loop if that result keeps coming.
        for (int round = 0; r == CRtp2Frame::putFrameBefore && round < 64; ++round) {
            frame.resize(size_t(rtp.GetFrameLen()) + 1);
            rtp.GetFrame(frame.data());
            rtp.Clean();
            r = rtp.PutPacket(p.data(), int(p.size()));
        }
        if (r == CRtp2Frame::putFrame) {
            frame.resize(size_t(rtp.GetFrameLen()) + 1);
            rtp.GetFrame(frame.data());
            rtp.GetFrameType();
            rtp.GetVideoWidth();
            rtp.Clean();
        }
    }
    return 0;
}
