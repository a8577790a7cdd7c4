// Frame stores of the H.26L decoder: padded planes carved from the pool at
// open, the reference list rebuilt before every picture, and the border
// replication that completes a reference picture.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

uint8_t* Plane(H26LImageContext* img, int stride, int rows, int border)
{
    uint8_t* p = static_cast<uint8_t*>(H26L_ID_GetMem(&img->pool->slot[2], int64_t(stride) * rows, 16));
    return p ? p + border * stride + border : nullptr;
}

void ExtendBorder(uint8_t* plane, int stride, int width, int height, int border)
{
    for (int y = 0; y < height; ++y) {
        uint8_t* row = plane + y * stride;
        std::memset(row - border, row[0], border);
        std::memset(row + width, row[width - 1], border);
    }
    const int full = width + 2 * border;
    for (int y = 1; y <= border; ++y) {
        std::memcpy(plane - y * stride - border, plane - border, full);
        std::memcpy(plane + (height - 1 + y) * stride - border, plane + (height - 1) * stride - border, full);
    }
}

}  // namespace

int H26L_init_frame_buffers(H26LImageContext* img)
{
    H26LMemSlot* slot = &img->pool->slot[2];
    H26LFrameList* fb = static_cast<H26LFrameList*>(H26L_ID_GetMem(slot, sizeof(H26LFrameList), 16));
    if (fb == nullptr) {
        Velkor::Infra::printDiagnostic(2, "H26L_init_frame_buffers: fb->picbuf_shor!\n");
        return -2;
    }
    img->fb = fb;
    const int n = img->frame_store_count;
    fb->picbuf_short = static_cast<H26LFrameStore**>(H26L_ID_GetMem(slot, int64_t(n) * sizeof(void*), 16));
    H26LFrameStore* stores = fb->picbuf_short ? static_cast<H26LFrameStore*>(H26L_ID_GetMem(slot, int64_t(n) * sizeof(H26LFrameStore), 16)) : nullptr;
    if (stores == nullptr) {
        Velkor::Infra::printDiagnostic(2, "H26L_init_frame_buffers: fb->picbuf_short\n");
        return -2;
    }
    for (int i = 0; i < n; ++i) {
        H26LFrameStore* s = &stores[i];
        fb->picbuf_short[i] = s;
        s->luma = Plane(img, img->luma_stride, img->height + 2 * H26L_LUMA_BORDER, H26L_LUMA_BORDER);
        s->chroma[0] = Plane(img, img->chroma_stride, img->chroma_height + 2 * H26L_CHROMA_BORDER, H26L_CHROMA_BORDER);
        s->chroma[1] = Plane(img, img->chroma_stride, img->chroma_height + 2 * H26L_CHROMA_BORDER, H26L_CHROMA_BORDER);
        if (!s->luma || !s->chroma[0] || !s->chroma[1]) return -2;
        s->long_term_id = -1;
    }
    fb->short_capacity = n;
    return 0;
}

void H26L_init_mref(H26LImageContext* img)
{
    H26LFrameList* fb = img->fb;
    const int n = fb->short_filled;
    int k = 0;
    auto take = [&](H26LFrameStore* s) {
        img->ref_luma[k] = s->luma;
        img->ref_chroma[k] = s->chroma;
        ++k;
    };
    if (!img->field_coding || img->frame_kind == 0) {
        for (int i = 0; i < n; ++i) take(fb->picbuf_short[i]);
    } else if (img->picture_type == H26L_B || img->picture_type == H26L_B_MULTI) {
        for (int i = 0; i < n; ++i)
            if (fb->picbuf_short[i]->first_field == img->first_field_flag) take(fb->picbuf_short[i]);
    } else {
        for (int i = 1; i < n; i += 2) take(fb->picbuf_short[i]);
    }
    // Long-term stores are never created, so none are appended.
    img->ref_count = k;
}

int H26L_reorder_mref(H26LImageContext* img)
{
    // The format carries no reordering commands: the list is built afresh.
    H26L_init_mref(img);
    // A picture whose references are not there (a stream starting with a P or
    // B frame, or after failures) cannot be predicted: it fails instead of
    // reading stores that hold no picture.
    const int t = img->picture_type;
    const int needed = t == H26L_I ? 0 : (t == H26L_B || t == H26L_B_MULTI) ? 2 : 1;
    if (img->ref_count < needed) {
        Velkor::Infra::printDiagnostic(2, "H26L_reorder_mref: %d reference pictures needed, %d present\n", needed, img->ref_count);
        return -1;
    }
    return 0;
}

void H26L_get_ref_field(H26LImageContext* img)
{
    H26LFrameStore* s = img->fb->picbuf_short[0];
    s->first_field = img->first_field_flag != 1 ? 1 : 0;
    ExtendBorder(s->luma, img->luma_stride, img->width, img->height, H26L_LUMA_BORDER);
    for (uint8_t* plane : s->chroma)
        ExtendBorder(plane, img->chroma_stride, img->chroma_width, img->chroma_height, H26L_CHROMA_BORDER);
}

int H26L_copy2fb(H26LImageContext* img)
{
    H26L_get_ref_field(img);
    return 0;
}
