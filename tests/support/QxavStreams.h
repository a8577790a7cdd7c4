#pragma once
// QXAV streams made from a media file for tests: the file's frames, split by
// our parser, written again by our QXAV writer, and the same pictures as
// protected frames. Tests that use it add stream/parser/tests to their
// include path and link the stream package and parser.

#include <cstdint>
#include <string>
#include <vector>

namespace QxavStreams {

using Bytes = std::vector<uint8_t>;

// Every frame of `sourcePath` as our QXAV writer writes it (video as H.264),
// dated from a fixed day, so the bytes are the same on every run; empty when
// nothing was written.
Bytes Rewrite(const std::string& sourcePath);

// The video frames of `sourcePath` as QXAV frames whose bodies are
// enciphered with AES-128 (ECB, by the openssl tool) under `key` after their
// first 64 bytes, each with a key-check head of `check` and the two check
// bytes. Empty when the source has no video or openssl failed.
Bytes Protect(const std::string& sourcePath, const Bytes& key, uint32_t check, uint8_t check1, uint8_t check2);

} // namespace QxavStreams
