// Sequence and picture parameter sets and the SEI unit.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "SvacContext.h"

namespace {

constexpr int kExtRecordBytes = 258;
constexpr int kExtRecordData = 14;  // the record's data bytes start here
// 258 - 14 = 244 data bytes, fewer than the 255 that a count byte can announce.
constexpr int kExtRecordCapacity = kExtRecordBytes - kExtRecordData;

void skip_bytes(SvacBitReader* br, int count)
{
    for (; count > 0; --count) svac_get_bits(br, 8);
}

// Consumes 9 bytes, or 11 when the date flag is set, before looking at s->ext, so the next SEI
// message starts at the right bit even when nobody collects the result.
void read_time(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    SvacExtInfo* ext = s->ext;
    svac_skip_bits(br, 32);
    const int hour = svac_get_bits(br, 5), minute = svac_get_bits(br, 6), second = svac_get_bits(br, 6);
    const int fraction = svac_get_bits(br, 14);
    const int has_date = svac_get_bit(br);
    int year = 0, month = 0, day = 0;
    if (has_date) {
        year = svac_get_bits(br, 7);
        month = svac_get_bits(br, 4);
        day = svac_get_bits(br, 5);
    }
    const int tail = svac_get_bits(br, 8);
    if (!ext) return;
    ext->hour = hour;
    ext->minute = minute;
    ext->second = second;
    ext->fraction = fraction;
    // Without a date in the stream, the year, month and day from an earlier message stay as they
    // were.
    if (has_date) {
        ext->year = 2000 + year;
        ext->month = month;
        ext->day = day;
    }
    ext->time_tail = tail;
    ext->flags |= SVAC_EXT_TIME;
}

// Copies one message into a fixed-layout record. Byte 5 is not read from the stream and stays
// zero, which puts the two 16-bit values at even offsets 6 and 8.
void read_extension_record(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    const int payload_size = svac_get_bits(br, 8);
    uint8_t record[kExtRecordBytes] = {};
    for (int i = 0; i < 5; ++i) record[i] = uint8_t(svac_get_bits(br, 8));
    for (int i = 6; i < 10; ++i) record[i] = uint8_t(svac_get_bits(br, 8));  // two little-endian 16-bit values
    const int count = svac_get_bits(br, 8);
    record[10] = uint8_t(count);
    for (int i = 11; i < 14; ++i) record[i] = uint8_t(svac_get_bits(br, 8));
    // The count byte may claim more than the record holds: the rest is read past.
    for (int i = 0; i < count; ++i) {
        const uint8_t byte = uint8_t(svac_get_bits(br, 8));
        if (i < kExtRecordCapacity) record[kExtRecordData + i] = byte;
    }
    // The fixed fields take 5 + 4 + 1 + 3 = 13 bytes, so whatever the payload size claims beyond
    // count + 13 is trailing data. Size 20 with count 4 leaves 3 bytes to skip. From 4 bytes on
    // the check message is printed as well, but the skip still happens.
    if (payload_size > count + 13) {
        const int extra = payload_size - count - 13;
        if (extra * 8 > 25) svac_report_check("n>0 && n<=25", "lib/bitstream", 213);
        skip_bytes(br, extra);
    }
    // Kinds 32 to 34 map to slots 0 to 2, and a later record of the same kind overwrites its slot.
    // Kind 33 fills slot 1 and sets flags 0x1002. Other kinds are parsed and dropped.
    const int kind = record[0];
    if (kind < 32 || kind > 34 || !s->ext) return;
    memcpy(s->ext->ext_record[kind - 32], record, kExtRecordBytes);
    s->ext->flags |= 0x1000 | (1 << (kind - 32));
}

bool pps_depth_wide(const SvacContext* s, int sps_id) { return s->sps_list[sps_id].bit_depth_luma_minus8 > 0; }

}  // namespace

// Walks the messages until the bits run out. Messages carry no common length field, so each known
// type must consume exactly its own layout, and an unknown type ends the unit because its end
// cannot be found. The result is 0 in either case.
int svac_decode_sei(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    while (svac_bits_left(br)) {
        const int type = svac_get_bits(br, 8);
        switch (type) {
        case 1:
            svac_skip_bits(br, 32);
            // The upper four bits count 32-bit items: a byte of 0x30 skips 3 * 32 = 96 bits.
            svac_skip_bits(br, int(svac_get_bits(br, 8) >> 4) * 32);
            break;
        case 2: {
            svac_skip_bits(br, 32);
            const int items = svac_get_bits(br, 8) >> 4;
            // Each item brings its own length byte, and the bits-left test ends the loop early
            // when the unit is cut short.
            for (int i = 0; i < items && svac_bits_left(br); ++i) skip_bytes(br, svac_get_bits(br, 8));
            break;
        }
        case 3:
            svac_skip_bits(br, 32);
            // Here the count is the upper six bits and an item has 24 bits: 0x0C skips 3 * 24 = 72
            // bits.
            svac_skip_bits(br, int(svac_get_bits(br, 8) >> 2) * 24);
            break;
        case 4:
            read_time(s);
            break;
        case 130:
            read_extension_record(s);
            break;
        default:
            return 0;
        }
    }
    return 0;
}

int svac_decode_sps(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    // Parsed into a local copy, so the error returns ahead of the store leave the set already held
    // under this id untouched.
    SvacSps sps{};
    sps.present = 1;
    sps.profile_idc = svac_get_bits(br, 8);
    sps.level_idc = svac_get_bits(br, 8);
    const int sps_id = svac_get_ue(br);
    if (sps_id < 0 || sps_id >= kSvacMaxSps) {
        Velkor::Infra::printDiagnostic(2, "svac decoder error: sps, sps_id(%d)\n", sps_id);
        return -5;
    }
    sps.chroma_format = svac_get_bits(br, 2);
    sps.bit_depth_luma_minus8 = svac_get_ue(br);
    sps.bit_depth_chroma_minus8 = svac_get_ue(br);
    // Both sides are coded minus one: 119 means 120 macroblocks. The range test below runs on the
    // raw values, before the one is added.
    const int w = svac_get_ue(br), h = svac_get_ue(br);
    sps.ref_ext_disable = svac_get_bit(br);
    sps.roi_flag = svac_get_bit(br);
    sps.svc_flag = svac_get_bit(br);
    sps.vui_flag = svac_get_bit(br);
    if (w < 0 || w >= kSvacMaxMbSide || h < 0 || h >= kSvacMaxMbSide) {
        Velkor::Infra::printDiagnostic(2, "svac decoder error: mb_width(%d), mb_height(%d)\n", w + 1, h + 1);
        return -5;
    }
    sps.mb_width = w + 1;
    sps.mb_height = h + 1;
    // The VUI values are read and dropped. Nothing after them is taken from the unit, so they do
    // not affect the stored set.
    if (sps.vui_flag) {
        if (svac_get_bit(br)) {
            svac_skip_bits(br, 64);  // two 32-bit timing values, each as two 16-bit halves
            svac_get_bit(br);
        }
        if (svac_get_bit(br)) {
            const int count = svac_get_ue(br);
            svac_get_bits(br, 8);
            // The count is coded minus one, hence <=. A negative count reads no entry, and running
            // out of bits stops a large one.
            for (int i = 0; i <= count && svac_bits_left(br); ++i) {
                svac_get_ue(br);
                svac_get_ue(br);
                svac_get_bit(br);
            }
            svac_skip_bits(br, 16);
        }
        svac_get_ue(br);
    }
    // The comparison is with the last stored set, whatever its id, and starts once last_sps_id is
    // no longer negative. Only the region flag, the layer flag and the picture size force a
    // reinit; a changed chroma format or bit depth passes.
    if (s->last_sps_id >= 0) {
        const SvacSps& old = s->sps_list[s->last_sps_id];
        if (old.roi_flag != sps.roi_flag || old.svc_flag != sps.svc_flag || old.mb_width != sps.mb_width ||
            old.mb_height != sps.mb_height) {
            Velkor::Infra::printDiagnostic(2, "SVAC parameters change, must reinit. (%d %d %d %d) -> (%d %d %d %d)\n", old.roi_flag,
                                           old.svc_flag, old.mb_width, old.mb_height, sps.roi_flag, sps.svc_flag, sps.mb_width,
                                           sps.mb_height);
            return -5;
        }
    }
    s->sps_list[sps_id] = sps;
    s->last_sps_id = sps_id;
    return sps.bit_depth_luma_minus8 != sps.bit_depth_chroma_minus8 ? -5 : 0;
}

// Parses straight into the slot of pps_id, so a failure partway clears present again to keep a
// half-read set from counting as valid. Returns -6 for bad values and -1 when a table cannot be
// allocated. The sequence set must have arrived first.
int svac_decode_pps(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    const int pps_id = svac_get_ue(br);
    if (pps_id < 0 || pps_id >= kSvacMaxPps) {
        Velkor::Infra::printDiagnostic(2, "svac decoder error: pps,pps_id(%d)\n", pps_id);
        return -6;
    }
    const int sps_id = svac_get_ue(br);
    if (sps_id < 0 || sps_id >= kSvacMaxSps) {
        Velkor::Infra::printDiagnostic(2, "svac decoder error: pps,sps_id(%d)\n", sps_id);
        return -6;
    }
    // Region tables are sized from the named sequence set: without it there is
    // nothing to size them by.
    const SvacSps& sps = s->sps_list[sps_id];
    if (!sps.present) return -6;
    SvacPps& pps = s->pps_list[pps_id];
    pps.present = 1;
    pps.sps_id = sps_id;
    pps.cabac_flag = svac_get_bit(br);
    // Samples deeper than 8 bits need the larger quantiser range, so both quantiser fields of this
    // set grow from 6 to 7 bits.
    const int qp_bits = pps_depth_wide(s, sps_id) ? 7 : 6;
    pps.pic_qp = svac_get_bits(br, qp_bits);
    // Defaults for a picture without regions; roi_count also stays 0 if the corner loop below
    // fails.
    pps.roi_count = 0;
    pps.roi_skip_flag = 0;
    pps.roi_qp = pps.pic_qp;
    if (sps.roi_flag) {
        const int count = svac_get_ue(br);
        if (count > 0) {
            const int mbs = sps.mb_width * sps.mb_height;
            // One region per two macroblocks: 120 x 68 gives 8160 macroblocks and 4080 entries. A
            // one-macroblock picture gets 0 entries, so any region is refused before an allocation
            // of size zero.
            const int entries = mbs / 2;
            // More regions than the tables hold cannot be kept.
            if (count > entries) {
                pps.present = 0;
                return -6;
            }
            // Tables stay with the slot and are reused by later sets under the same id;
            // table_entries remembers the size they were made for.
            if (!pps.roi_tl) {
                pps.roi_tl = static_cast<int32_t*>(QX_SVACDEC_svac_mallocz(sizeof(int32_t) * entries));
                pps.roi_br = static_cast<int32_t*>(QX_SVACDEC_svac_mallocz(sizeof(int32_t) * entries));
                pps.table_entries = entries;
            }
            if (sps.svc_flag && !pps.el_roi_tl) {
                pps.el_roi_tl = static_cast<int32_t*>(QX_SVACDEC_svac_mallocz(sizeof(int32_t) * entries));
                pps.el_roi_br = static_cast<int32_t*>(QX_SVACDEC_svac_mallocz(sizeof(int32_t) * entries));
            }
            if (!pps.roi_tl || !pps.roi_br || (sps.svc_flag && (!pps.el_roi_tl || !pps.el_roi_br))) {
                pps.present = 0;
                return -1;
            }
            // Tables made for a smaller picture of another sequence set cannot hold these regions.
            if (count > pps.table_entries) {
                pps.present = 0;
                return -6;
            }
            pps.roi_skip_flag = svac_get_bit(br);
            if (!pps.roi_skip_flag && sps.svc_flag) svac_get_bit(br);
            pps.roi_qp = svac_get_bits(br, qp_bits);
            for (int i = 0; i < count; ++i) {
                const int tl = svac_get_ue(br), bottom_right = svac_get_ue(br);
                // A corner outside the picture names no macroblock.
                if (tl < 0 || tl >= mbs || bottom_right < 0 || bottom_right >= mbs) {
                    pps.present = 0;
                    return -6;
                }
                pps.roi_tl[i] = tl;
                pps.roi_br[i] = bottom_right;
            }
            pps.roi_count = count;
        }
    }
    pps.fixed_pic_qp_flag = svac_get_bit(br);
    svac_get_bit(br);
    pps.loop_filter_disable = svac_get_bit(br);
    // Reached only by an accepted set: both layers start again with the full region count, and the
    // slice and size state of the previous picture is cleared.
    s->layers[0].regions_left = s->layers[1].regions_left = pps.roi_count;
    s->slice_count = 0;
    for (SvacLayer& layer : s->layers) layer.saved_top_left_slice = 0;
    s->bl_mb_width = s->bl_mb_height = s->bl_width = s->bl_height = s->bl_mb_count = 0;
    s->el_mb_width = s->el_mb_height = s->el_width = s->el_height = s->el_mb_count = 0;
    return 0;
}

// Visits every slot regardless of present, because a refused set can still own tables.
void svac_release_pps_tables(SvacContext* s)
{
    for (SvacPps& pps : s->pps_list) {
        QX_SVACDEC_svac_freep(&pps.roi_tl);
        QX_SVACDEC_svac_freep(&pps.roi_br);
        QX_SVACDEC_svac_freep(&pps.el_roi_tl);
        QX_SVACDEC_svac_freep(&pps.el_roi_br);
    }
}
