// Test stand-in for the optional TIFF-writing library: writes the luma plane
// as an uncompressed 8-bit grey TIFF, which ImageMagick reads back.
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Owns the finished picture. QXS_Packet_Start hands out a pointer into `out`, so that pointer
// holds until the next Start on the handle or its Close.
struct Handle {
    int width = 0, height = 0;
    std::vector<unsigned char> out;
};

struct Input {
    const unsigned char* y;
    const unsigned char* u;
    const unsigned char* v;
    int64_t reserved;
};

struct Output {
    unsigned char* data;
    int32_t length;
};

void Put16(std::vector<unsigned char>& b, unsigned v)
{
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// Low byte first, to agree with the "II" byte-order mark at the head of the file.
void Put32(std::vector<unsigned char>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* QXS_Packet_Open(int32_t* parameters)
{
    // Only elements 1 and 2, width and height, are read, so the array needs at least three
    // elements.
    if (parameters == nullptr || parameters[1] <= 0 || parameters[2] <= 0) return nullptr;
    Handle* h = new Handle;
    h->width = parameters[1];
    h->height = parameters[2];
    return h;
}

__attribute__((visibility("default"))) int QXS_Packet_Start(void* handle, Input* in, Output* out)
{
    auto* h = static_cast<Handle*>(handle);
    if (h == nullptr || in == nullptr || out == nullptr || in->y == nullptr) return -1;
    const uint32_t pixels = static_cast<uint32_t>(h->width) * static_cast<uint32_t>(h->height);
    const uint16_t tags[9][2] = {{256, 0}, {257, 0}, {258, 8}, {259, 1}, {262, 1},
                                 {273, 0}, {277, 1}, {278, 0}, {279, 0}};
    // 8 bytes of header, 2 of entry count, 108 of entries and 4 of next-directory offset make 122,
    // where the pixels start. Adding a tag changes the 9 here, in the array and in the count
    // written below.
    const uint32_t dataOffset = 8 + 2 + 9 * 12 + 4;
    std::vector<unsigned char>& b = h->out;
    // Assigning drops the previous picture, so a handle can be started repeatedly.
    b = {'I', 'I', 42, 0};
    Put32(b, 8);
    Put16(b, 9);
    for (const auto& tag : tags) {
        uint32_t value = tag[1];
        if (tag[0] == 256) value = static_cast<uint32_t>(h->width);
        // Rows per strip equals the height: the whole picture is one strip, hence a single offset
        // and a single byte count.
        if (tag[0] == 257 || tag[0] == 278) value = static_cast<uint32_t>(h->height);
        if (tag[0] == 273) value = dataOffset;
        if (tag[0] == 279) value = pixels;
        Put16(b, tag[0]);
        Put16(b, 4);  // LONG
        // One LONG fits in the entry's own four value bytes, so no entry needs data stored
        // elsewhere.
        Put32(b, 1);
        Put32(b, value);
    }
    Put32(b, 0);
    // Video-range luma widened to the full range of a grey picture.
    for (uint32_t i = 0; i < pixels; ++i) {
        // 16 becomes 0, 126 becomes 128 and 235 becomes 255; luma outside 16 to 235 lands outside
        // the byte range and is clamped on the next line.
        const int v = (in->y[i] - 16) * 255 / 219;
        b.push_back(static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v));
    }
    out->data = b.data();
    out->length = static_cast<int32_t>(b.size());
    return 0;
}

__attribute__((visibility("default"))) void QXS_Packet_Close(void* handle) { delete static_cast<Handle*>(handle); }

}  // extern "C"
