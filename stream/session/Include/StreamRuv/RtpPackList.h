#pragma once
// The payload functions' shared list: one fixed-size node per RTP payload,
// describing it as a gather list (head, mark, extension pieces, body) that
// points into frames or packets instead of copying them. Nodes come in
// blocks of 16 that are freed together when the list's owner goes.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct RtpPackExt {
    const unsigned char* ptr;
    uint32_t len;
};

struct RtpPackNode {
    unsigned char head[1024];
    int32_t head_len;
    unsigned char mark[16];
    int32_t mark_len;
    RtpPackExt* ext;
    int32_t ext_cap;
    int32_t ext_count;
    const unsigned char* body;
    int32_t body_len;
    const unsigned char* data;
    int32_t data_len;
    RtpPackNode* next;
    void* block;
};

extern const unsigned char h264_cut_mark[4];
extern const unsigned char h265_cut_mark[4];
// Four DHT segments with the ITU-T T.81 Annex K.3 tables (luminance DC, AC,
// chrominance DC, AC).
extern const unsigned char jpeg_std_huffman_tables[432];

int buflen(const RtpPackNode* node);
int makebuf(const RtpPackNode* node, unsigned char* dst, int* used_head);
int expand_list(RtpPackNode* node);
int delete_list(RtpPackNode* node);
int washup_list(RtpPackNode* node);
int wash_node(RtpPackNode* node);
int alloc_ext_data(RtpPackNode* node, int n);

// Producers' step to the next node: grows the list when needed; null when
// memory runs out.
RtpPackNode* next_node(RtpPackNode* node);

struct RtpPackOp {
    int (*buflen)(const RtpPackNode*);
    int (*makebuf)(const RtpPackNode*, unsigned char*, int*);
    int (*expand_list)(RtpPackNode*);
    int (*delete_list)(RtpPackNode*);
    int (*washup_list)(RtpPackNode*);
    int (*wash_node)(RtpPackNode*);
    int (*alloc_ext_data)(RtpPackNode*, int);
};
extern const RtpPackOp _velkor_sp_rtppack_op;

} // namespace StreamRuv
} // namespace Velkor
