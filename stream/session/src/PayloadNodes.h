#pragma once
// Small helpers of the payload functions for filling nodes.

#include "StreamRuv/RtpPackList.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

inline void setMark(RtpPackNode* node, const unsigned char* bytes, int len)
{
    std::memcpy(node->mark, bytes, size_t(len));
    node->mark_len = len;
}

inline void setBody(RtpPackNode* node, const unsigned char* body, int len)
{
    node->body = len > 0 ? body : nullptr;
    node->body_len = len > 0 ? len : 0;
}

// Appends one extension piece, growing the array; false when memory runs out.
inline bool addExt(RtpPackNode* node, const unsigned char* ptr, uint32_t len)
{
    if (node->ext_count >= node->ext_cap && alloc_ext_data(node, node->ext_count + 8) != 0)
        return false;
    node->ext[node->ext_count].ptr = ptr;
    node->ext[node->ext_count].len = len;
    ++node->ext_count;
    return true;
}

// Washes a node for refilling and forgets its old extension pieces.
inline void resetNode(RtpPackNode* node)
{
    wash_node(node);
    node->ext_count = 0;
}

// Copies the stored parameter block into the node's head.
inline void headFromParam(RtpPackNode* node, const unsigned char* param, int len)
{
    if (len > 0 && len <= int(sizeof(node->head))) {
        std::memcpy(node->head, param, size_t(len));
        node->head_len = len;
    }
}

} // namespace StreamRuv
} // namespace Velkor
