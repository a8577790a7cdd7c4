#pragma once
// The names a device's requests and events give its streams, by stream type:
// 0 the main stream, 1-3 the extra streams, 4 the snapshot stream.

namespace Velkor {
namespace StreamApp {

const char* const kStreamTypes[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};

} // namespace StreamApp
} // namespace Velkor
