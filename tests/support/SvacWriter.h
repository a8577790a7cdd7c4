#pragma once
// Test-only writer of SVAC elementary streams: bit fields, Exp-Golomb codes,
// start codes with emulation prevention, and the parameter set, SEI and slice
// header syntax the decoder reads.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace svactest {

class BitWriter {
public:
    void u(int bits, uint32_t value);
    void ue(uint32_t value);
    void se(int value);
    void byte(uint8_t value) { u(8, value); }
    // Stop bit and zero bits up to the byte boundary.
    void trailing();
    bool aligned() const { return bits_ % 8 == 0; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t bits_ = 0;
};

// One unit: start code, header byte, payload with emulation prevention bytes.
std::vector<uint8_t> nal(int type, const std::vector<uint8_t>& payload, bool encrypted = false);
std::vector<uint8_t> escape(const std::vector<uint8_t>& payload);

enum UnitType { kSlice = 1, kIdr = 2, kSliceEnh = 3, kIdrEnh = 4, kSei = 5, kSps = 7, kPps = 8, kSecurity = 9 };

struct Sps {
    int sps_id = 0;
    int chroma_format = 1;
    int luma_minus8 = 0, chroma_minus8 = 0;
    int mb_width = 2, mb_height = 2;  // written minus 1
    int ref_ext_disable = 1, roi_flag = 0, svc_flag = 0;
    bool vui = false;
};
std::vector<uint8_t> sps(const Sps& fields);

struct Pps {
    int pps_id = 0, sps_id = 0;
    int cabac = 0;
    int pic_qp = 30;
    bool wide_qp = false;    // the named sequence set has 10-bit luma
    bool sps_roi = false;    // the named sequence set has regions
    bool sps_svc = false;
    std::vector<std::pair<int, int>> regions;  // top-left, bottom-right indexes
    int roi_skip = 0, roi_qp = 30;
    int fixed_pic_qp = 1, loop_filter_disable = 1;
};
std::vector<uint8_t> pps(const Pps& fields);

enum SliceType { kP = 0, kB = 1, kI = 2 };
struct SliceHeader {
    int pps_id = 0;
    int frame_num = 0;
    bool idr = false;
    bool ref_ext = false;  // the sequence set carries the reference extension flags
    int ref_ext_flag = 0, ref_mode = 0;
    int first_mb = 0;
    int slice_type = kI;
    int single_ref = 0;
    bool fixed_pic_qp = true;  // as the picture parameter set says
    int fixed_slice_qp = 1, qp_delta = 0;
    bool loop_filter = false;  // the picture parameter set leaves the filter on
    int alpha_offset = 0, beta_offset = 0;
};
// Writes the header; the caller appends slice data and trailing bits.
void slice_header(BitWriter& w, const SliceHeader& h);

struct SeiTime {
    int hour = 0, minute = 0, second = 0, fraction = 0;
    bool has_date = false;
    int year = 0, month = 0, day = 0;  // year without 2000
    int tail = 0;
};
void sei_time(BitWriter& w, const SeiTime& t);
// Kind, four header bytes, two 16-bit values, data, and the payload size to claim.
void sei_extension(BitWriter& w, int kind, const std::vector<uint8_t>& data, int claimed_count, int payload_size);

struct SecurityParameterSet {
    int encryption = 0, authentication = 0;
    int encryption_type = 2, hash_type = 3, signature_type = 0;
};
std::vector<uint8_t> security_parameter_set(const SecurityParameterSet& fields);

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts);

}  // namespace svactest
