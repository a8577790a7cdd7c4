#pragma once
// The error codes the device SDK's tests expect and the wait most of them
// allow a reply, defined once: a folder's tests then compile together in
// one unit without each defining its own copy.
namespace sdktest {

inline constexpr int kBadParam = static_cast<int>(0x80000007);
inline constexpr int kBadReply = static_cast<int>(0x80000015);
inline constexpr int kUnusableReply = kBadReply;
inline constexpr int kNotBuilt = static_cast<int>(0x80000017);  // no family registered for the call
inline constexpr int kNotOffered = static_cast<int>(0x8000004F);  // the device does not offer it
inline constexpr int kBadSize = static_cast<int>(0x800001a7);
inline constexpr int kWait = 5000;  // ms

} // namespace sdktest
