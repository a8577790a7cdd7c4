// The legacy network block (88 bytes) a device answers the network
// configuration query with, as a UDP or multicast login and the stream
// address queries read it: the device's address at byte 24, its UDP port at
// byte 72, the multicast group at byte 76 and the group's port at byte 80,
// ports little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace devsdktest {

constexpr size_t kLegacyNetworkBlockBytes = 88;
constexpr int kLegacyNetworkUdpPort = 37778;
constexpr int kLegacyNetworkGroupPort = 36666;
constexpr std::array<unsigned char, 4> kLegacyNetworkGroup = {239, 1, 2, 3};

// The block for a device at `device`; a block of another size than the
// whole one (a short answer) is all zeros.
inline std::string LegacyNetworkBlock(const std::array<unsigned char, 4>& device,
                                      size_t size = kLegacyNetworkBlockBytes)
{
    std::string block(size, '\0');
    if (size < kLegacyNetworkBlockBytes) return block;
    const auto port = [&](size_t at, int value) {
        block[at] = static_cast<char>(value & 0xFF);
        block[at + 1] = static_cast<char>(value >> 8);
    };
    std::memcpy(&block[24], device.data(), device.size());
    port(72, kLegacyNetworkUdpPort);
    std::memcpy(&block[76], kLegacyNetworkGroup.data(), kLegacyNetworkGroup.size());
    port(80, kLegacyNetworkGroupPort);
    return block;
}

}  // namespace devsdktest
