#pragma once
// Shape checks of the HIK private stream's group and block headers, shared by
// stream-type detection.

namespace Velkor {
namespace StreamParser {

// A 48-byte group header. For a picture-size code the old file header's
// video standard decides the size; without one (standard 0) a code is not a
// valid size. Sets width and height when the group states them.
bool IsHikGroupHeader(const unsigned char* header, unsigned int& width, unsigned int& height,
                      unsigned int videoStandard);
// A 20-byte block header that fits a picture of width x height.
bool IsHikBlockHeader(const unsigned char* header, unsigned int width, unsigned int height);

} // namespace StreamParser
} // namespace Velkor
