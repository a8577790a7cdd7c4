#pragma once
// One G.711 code from a sample's sign and magnitude. The exported codecs
// code a negative sample by its one's-complement magnitude (-1 counts as 0),
// as the ITU-T G.191 tool library does; a coder whose peers expect the true
// magnitude passes that instead, and both share these segment rules.

namespace Velkor {
namespace AudioCodec {

// Magnitudes above 32767 code as full scale.
unsigned char alawCode(int magnitude, bool negative);
unsigned char ulawCode(int magnitude, bool negative);

} // namespace AudioCodec
} // namespace Velkor
