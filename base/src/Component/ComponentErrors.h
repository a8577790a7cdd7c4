// The component layer's last-error codes; their texts are in Infra/Error.cpp.
#pragma once

namespace Velkor {
namespace Component {

constexpr int kInterfaceNotFound = 0x10030000;
constexpr int kClassNotFound = 0x10030001;
constexpr int kClientNotFound = 0x10030002;
constexpr int kClientNotExist = 0x10030003;
constexpr int kCreatingObjectFailed = 0x1003000d;
constexpr int kGettingInstanceFailed = 0x1003000e;

} // namespace Component
} // namespace Velkor
