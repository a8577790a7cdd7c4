#pragma once
// The stream-convertor binding: how the download module reaches a stream
// converter (a file target of a conversion type, the device's stream bytes
// put in, the end of input, the close). The layer that carries a converter
// binds it at initialisation; while nothing is bound, downloads write the
// device's stream as it comes.

namespace StreamConvertorAPI {

struct Ops {
    // A converter writing conversion `scType` into `path`, or null.
    void* (*openFile)(int scType, const char* path);
    // False when the converter refused the bytes.
    bool (*input)(void* handle, const unsigned char* data, unsigned int length);
    void (*endInput)(void* handle);
    void (*close)(void* handle);
};

// Binds `ops` (which must outlive the binding); null unbinds.
void Bind(const Ops* ops);
// The bound operations, or null.
const Ops* Bound();

} // namespace StreamConvertorAPI
