#pragma once
// Decodes units through the decoder's exports and keeps copies of the
// pictures it hands back, in the writer's picture layout.
#include <vector>

#include "SvacEncoder.h"
#include "decoders/SvacDec.h"

namespace svactest {

class StreamDecoder {
public:
    StreamDecoder();
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Decodes one buffer; returns the decoder's result and appends a picture when one came out.
    int decode(const std::vector<uint8_t>& units, int layer_mask = 3);
    std::vector<Picture> pictures;
    std::vector<int> layers;  // the layer of each picture
    void* handle() { return handle_; }

private:
    void* handle_;
};

Picture copy_picture(const SvacPicture& p);

}  // namespace svactest
