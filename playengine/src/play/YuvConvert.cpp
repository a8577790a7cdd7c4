#include <cstring>

#include "play/RecordServices.h"

namespace qxplay {

int CYuvConvert::Convert(DEC_OUTPUT_PARAM* p)
{
    if (p == nullptr) return 0;
    uint8_t* planes[3] = {p->pY, p->pU, p->pV};
    const int strides[3] = {p->nStrideY, p->nStrideU, p->nStrideV};
    const int widths[3] = {p->nWidthY, p->nWidthU, p->nWidthV};
    const int heights[3] = {p->nHeightY, p->nHeightU, p->nHeightV};
    size_t total = 0;
    for (int i = 0; i < 3; ++i) {
        if (widths[i] < 0 || heights[i] < 0 || (widths[i] > 0 && (planes[i] == nullptr || strides[i] < widths[i])))
            return 0;
        total += size_t(widths[i]) * size_t(heights[i]);
    }
    if (total != m_buffer.size()) {
        try {
            m_buffer.assign(total, 0);
        } catch (...) {
            m_buffer.clear();
            m_nWidth = m_nHeight = 0;
            return 0;
        }
    }
    unsigned char* out = m_buffer.data();
    for (int i = 0; i < 3; ++i) {
        for (int row = 0; row < heights[i]; ++row) {
            std::memcpy(out, planes[i] + size_t(row) * strides[i], widths[i]);
            out += widths[i];
        }
    }
    m_nWidth = widths[0];
    m_nHeight = heights[0];
    return 1;
}

}  // namespace qxplay
