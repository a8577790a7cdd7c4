/*
 * Copies the five fields of a DecodedInfo into a frame, converting the UTC seconds to double.
 */
#include "DecodedFrame.h"

namespace Velkor {
namespace StreamRuv {

void writeInfo(CMediaFrame& frame, const DecodedInfo& info)
{
    frame.setType(info.type);
    frame.setPts(info.pts);
    frame.setUtc(double(info.utc));
    frame.setSequence(info.sequence);
    frame.setChannel(info.channel);
}

} // namespace StreamRuv
} // namespace Velkor
