#pragma once
// Picks the decoder for a source stream type (RTP or TS).

namespace Velkor {
namespace StreamRuv {

class CStreamParser;

class CStreamDec {
public:
    static CStreamParser* New(int src, int dst);
};

} // namespace StreamRuv
} // namespace Velkor
