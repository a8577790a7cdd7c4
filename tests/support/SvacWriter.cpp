/*
 * Turns field values into the bytes of an elementary stream. BitWriter packs fields from the top
 * bit of each byte down. The parameter set writers return payloads already closed with their stop
 * bit, while the slice header and SEI writers append to a BitWriter the caller goes on using.
 * Payloads stay unescaped until nal() wraps them, and concat() joins the finished units. Fields
 * are written as given, so values that depend on another parameter set must be kept in step by the
 * caller.
 */
#include "SvacWriter.h"

namespace svactest {

void BitWriter::u(int bits, uint32_t value)
{
    for (int i = bits - 1; i >= 0; --i) {
        if (bits_ % 8 == 0) bytes_.push_back(0);
        if ((value >> i) & 1) bytes_.back() |= uint8_t(0x80 >> (bits_ % 8));
        ++bits_;
    }
}

// Writes value + 1 in binary behind as many zeros as it has bits after its leading one: 4 becomes
// 5, binary 101, so the bits are 00101.
void BitWriter::ue(uint32_t value)
{
    const uint64_t code = uint64_t(value) + 1;
    int len = 0;
    while ((code >> len) > 1) ++len;
    u(len, 0);
    u(len + 1 > 32 ? 32 : len + 1, uint32_t(code));
}

// Positive values take the odd codes and the rest the even ones: 3 maps to 5, -3 to 6, 0 to 0.
void BitWriter::se(int value) { ue(value > 0 ? uint32_t(2 * value - 1) : uint32_t(-2 * int64_t(value))); }

void BitWriter::trailing()
{
    u(1, 1);
    while (!aligned()) u(1, 0);
}

std::vector<uint8_t> escape(const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out;
    int zeros = 0;
    for (uint8_t b : payload) {
        // The inserted byte breaks the run, so counting restarts: 00 00 00 00 becomes 00 00 03 00
        // 00. A payload byte of 3 after two zeros is escaped too, or a reader would drop it as an
        // inserted one.
        if (zeros >= 2 && b <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        out.push_back(b);
        zeros = b == 0 ? zeros + 1 : 0;
    }
    return out;
}

std::vector<uint8_t> nal(int type, const std::vector<uint8_t>& payload, bool encrypted)
{
    // The type sits above bit 1, which marks encryption: an encrypted type 2 gives 0x0A. The start
    // code stays outside escape(), which would otherwise break it up.
    std::vector<uint8_t> out{0, 0, 1, uint8_t((type << 2) | (encrypted ? 2 : 0))};
    const auto body = escape(payload);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> sps(const Sps& f)
{
    BitWriter w;
    w.byte(0x11);  // profile
    w.byte(0x22);  // level
    w.ue(f.sps_id);
    w.u(2, f.chroma_format);
    w.ue(f.luma_minus8);
    w.ue(f.chroma_minus8);
    w.ue(f.mb_width - 1);
    w.ue(f.mb_height - 1);
    w.u(1, f.ref_ext_disable);
    w.u(1, f.roi_flag);
    w.u(1, f.svc_flag);
    w.u(1, f.vui);
    if (f.vui) {
        w.u(1, 1);  // timing
        w.u(16, 0);
        w.u(16, 1000);
        w.u(16, 0);
        w.u(16, 25000);
        w.u(1, 1);
        w.u(1, 1);  // hrd
        w.ue(1);
        w.byte(0);
        for (int i = 0; i < 2; ++i) {
            w.ue(5);
            w.ue(7);
            w.u(1, 0);
        }
        w.u(16, 0);
        w.ue(3);
    }
    w.trailing();
    return w.bytes();
}

std::vector<uint8_t> pps(const Pps& f)
{
    BitWriter w;
    w.ue(f.pps_id);
    w.ue(f.sps_id);
    w.u(1, f.cabac);
    const int qp_bits = f.wide_qp ? 7 : 6;
    w.u(qp_bits, f.pic_qp);
    if (f.sps_roi) {
        w.ue(uint32_t(f.regions.size()));
        if (!f.regions.empty()) {
            w.u(1, f.roi_skip);
            if (!f.roi_skip && f.sps_svc) w.u(1, 0);
            w.u(qp_bits, f.roi_qp);
            for (const auto& [tl, br] : f.regions) {
                w.ue(tl);
                w.ue(br);
            }
        }
    }
    w.u(1, f.fixed_pic_qp);
    w.u(1, 0);
    w.u(1, f.loop_filter_disable);
    w.trailing();
    return w.bytes();
}

void slice_header(BitWriter& w, const SliceHeader& h)
{
    w.ue(h.pps_id);
    w.u(8, h.frame_num);
    if (h.idr) w.ue(0);
    if (h.ref_ext) {
        w.u(1, h.ref_ext_flag);
        if (h.ref_ext_flag) w.u(1, h.ref_mode);
    }
    w.ue(h.first_mb);
    w.ue(h.slice_type);
    if (h.slice_type == kP || (h.slice_type == kB && h.ref_ext_flag)) w.u(1, h.single_ref);
    if (!h.fixed_pic_qp) {
        w.u(1, h.fixed_slice_qp);
        w.se(h.qp_delta);
    }
    if (h.loop_filter) {
        // One flag covers both offsets, so a single nonzero one also writes the other as zero.
        const bool offsets = h.alpha_offset || h.beta_offset;
        w.u(1, offsets);
        if (offsets) {
            w.se(h.alpha_offset);
            w.se(h.beta_offset);
        }
    }
}

void sei_time(BitWriter& w, const SeiTime& t)
{
    w.byte(4);
    w.u(16, 0);
    w.u(16, 0);
    w.u(5, t.hour);
    w.u(6, t.minute);
    w.u(6, t.second);
    w.u(14, t.fraction);
    w.u(1, t.has_date);
    // The date adds 16 bits, so the message is whole bytes with or without it.
    if (t.has_date) {
        w.u(7, t.year);
        w.u(4, t.month);
        w.u(5, t.day);
    }
    w.u(8, t.tail);
}

void sei_extension(BitWriter& w, int kind, const std::vector<uint8_t>& data, int claimed_count, int payload_size)
{
    w.byte(130);
    w.byte(uint8_t(payload_size));
    w.byte(uint8_t(kind));
    for (int i = 1; i < 5; ++i) w.byte(uint8_t(0x10 + i));
    w.byte(0x34);  // 0x1234 little-endian
    w.byte(0x12);
    w.byte(0x78);
    w.byte(0x56);
    w.byte(uint8_t(claimed_count));
    for (int i = 0; i < 3; ++i) w.byte(uint8_t(0xA0 + i));
    for (uint8_t b : data) w.byte(b);
    // 13 counts the bytes from kind up to the data. A payload_size below 13 plus the data size
    // adds no filler, and the message then claims less than it holds.
    for (int i = int(data.size()) + 13; i < payload_size; ++i) w.byte(0xEE);
}

std::vector<uint8_t> security_parameter_set(const SecurityParameterSet& f)
{
    BitWriter w;
    w.u(1, f.encryption);
    w.u(1, f.authentication);
    if (f.encryption) w.u(4, f.encryption_type);
    if (f.authentication) {
        w.u(4, f.hash_type);
        w.u(4, 0b1010);
        w.u(4, f.signature_type);
        if (f.signature_type) w.u(16, 0xBEEF);
    }
    w.trailing();
    return w.bytes();
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace svactest
