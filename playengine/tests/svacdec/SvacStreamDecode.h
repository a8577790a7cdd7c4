#pragma once
// Decodes units through the decoder's exports and keeps copies of the
// pictures it hands back, in the writer's picture layout.
#include <ostream>
#include <string>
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
    // The layer's newest reference picture (the last I or P picture decoded).
    Picture newest_reference(int layer = 0) { return reference(layer, 0); }
    Picture reference(int layer, int which);

private:
    void* handle_;
};

Picture copy_picture(const SvacPicture& p);
void PrintTo(const Picture& p, std::ostream* os);
// Where two pictures first differ ("" when equal), for failure messages.
std::string first_difference(const Picture& a, const Picture& b);

}  // namespace svactest
