/*
 * Turns a writer type number into a new packer object that the caller owns. Several numbers share
 * a class, so the number is passed on to the constructor for the object to tell its forms apart.
 */
#include "PackageFactory.h"

#include "AsfPacket.h"
#include "AviPacket.h"
#include "FlvPacket.h"
#include "KavPacket.h"
#include "MkvPacket.h"
#include "Mp4Packet.h"
#include "PsPacket.h"
#include "RtpPacket.h"
#include "WavPacket.h"

#include <new>

namespace Velkor {
namespace StreamPackage {

namespace {
template <class T>
CPackage* Make(unsigned int type, const SGCreateParam* param)
{
    // Null when there is no memory for the object, the same answer as for an unknown type.
    return new (std::nothrow) T(type, param);
}
} // namespace

CPackage* CreatePackage(unsigned int type, const SGCreateParam* param)
{
    switch (type) {
    case 0: case 6: case 12: case 14: case 15: return Make<CMp4Packet>(type, param);
    case 1: case 5: return Make<CAsfPacket>(type, param);
    case 2: return Make<CAviPacket>(type, param);
    case 3: return Make<CKavPacket>(type, param);
    case 4: case 8: return Make<CFlvPacket>(type, param);
    case 9: return Make<CRtpPacket>(type, param);
    case 11: case 17: case 18: return Make<CPsPacket>(type, param);
    case 13: return Make<CMkvPacket>(type, param);
    case 16: return Make<CWavPacket>(type, param);
    // Types 7 and 10 from the header also end here.
    default: return nullptr;
    }
}

} // namespace StreamPackage
} // namespace Velkor
