// The nine exports of the SVAC decoder and the instance's lifecycle.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "SvacContext.h"
#include "SvacDsp.h"
#include "SvacMacroblock.h"
#include "SvacSecurity.h"

namespace {

// Set by the library initialisation and not cleared on de-initialisation; opening an instance
// fails while it is 0.
uint8_t lib_init = 0;
char svac_dec_ver[64];

// Coded sizes are whole macroblocks; four common sizes report their display height.
enum class Correction { Decode, LastFrame };

// Matches width and height together, so an unlisted size passes unchanged. For 640x368, which is
// 23 macroblock rows, Decode gives 360 while LastFrame keeps 368.
int display_height(const SvacContext* s, int width, int height, Correction which)
{
    if (width == 640 && height == 368) return which == Correction::Decode ? 360 : 368;
    if (width == 960 && height == 544) return which == Correction::Decode ? 540 : 544;
    if (width == 1280 && height == 736) {
        if (which == Correction::Decode) return 720;
        // Only a scalable stream keeps 736 here; without an active sequence set the answer is 720.
        return s->sps && s->sps->svc_flag == 1 ? 736 : 720;
    }
    if (width == 1920 && height == 1088) return 1080;
    return height;
}

// Hands out pointers into the frame and copies no samples, so the picture is readable only as long
// as the frame's memory is. Planes the frame lacks become null with stride 0. Chroma format and
// bit depth come from the active sequence set, not from the frame, and fall back to 0 and 8
// without one.
void fill_picture(const SvacContext* s, const SvacFrame* f, int layer, Correction which, SvacPicture* picture)
{
    for (int p = 0; p < 3; ++p) {
        picture->plane[p] = p < f->planes ? f->plane[p] : nullptr;
        picture->stride[p] = p < f->planes ? f->stride[p] : 0;
    }
    picture->width = f->width;
    picture->height = display_height(s, f->width, f->height, which);
    picture->got_picture = 1;
    picture->layer = layer;
    picture->chroma_format = s->sps ? s->sps->chroma_format : 0;
    picture->bit_depth = s->sps ? s->sps->bit_depth_luma_minus8 + 8 : 8;
}

}  // namespace

// Expects zero-filled memory, as the open call allocates it, and sets the fields whose idle value
// differs from zero, such as the -1 that marks a type as not opened.
void QX_SVACDEC_svac_init(SvacContext* s)
{
    for (SvacLayer& layer : s->layers) {
        layer.picture_done = 1;
        layer.last_output_poc = -1;
        svac_reset_motion_cache(&layer);
    }
    s->cipher = nullptr;
    s->encryption_type = -1;
    s->hash[0] = s->hash[1] = nullptr;
    s->signature = nullptr;
    s->cipher_type = s->hash_type = s->signature_type = -1;
    memset(s->key, 0, sizeof(s->key));
    s->key_length = 0;
    s->prev_frame_num = -1;
    s->last_sps_id = -1;
    s->ref_mode = -1;
    s->mb_layer = {decode_mb_i, decode_mb_p, decode_mb_b};
    s->residual.add_block = svac_add_residual;
}

// Frame references go back before their pool is torn down, and everything reached through the
// instance is released before the instance itself, which comes last.
void QX_SVACDEC_svac_end(SvacContext* s)
{
    for (SvacLayer& layer : s->layers) {
        QX_SVACDEC_frame_put(&layer.output);
        QX_SVACDEC_frame_put(&layer.current);
        QX_SVACDEC_frame_put(&layer.ref0);
        QX_SVACDEC_frame_put(&layer.ref1);
        QX_SVACDEC_frame_pool_uninit(&layer.pool);
        svac_free_top_lines(&layer);
    }
    QX_SVACDEC_svac_freep(&s->inter_layer_line);
    QX_SVACDEC_svac_freep(&s->coefficients);
    QX_SVACDEC_svac_freep(&s->edge_emu);
    QX_SVACDEC_svac_freep(&s->payload);
    svac_release_pps_tables(s);
    svac_security_close(s);
    QX_SVACDEC_svac_free(s);
}

const char* QX_SVACDEC_svac_dec_version()
{
    // All callers share this one static buffer: each call rewrites it and returns the same
    // pointer, which must not be freed.
    snprintf(svac_dec_ver, sizeof(svac_dec_ver), "%d.%d.%s (%s %s)", 0, 1, "Unversioned directory", __DATE__,
             __TIME__);
    return svac_dec_ver;
}

int QX_SVACDEC_svac_dec_init(int)
{
    QX_SVACDEC_dct_init();
    QX_SVACDEC_quant_init();
    QX_SVACDEC_predict_init(0);
    QX_SVACDEC_mc_init();
    QX_SVACDEC_loopfilter_init(0);
    QX_SVACDEC_security_init(0);
    // Raised after the tables are set up, since an instance may be opened as soon as it is 1.
    lib_init = 1;
    return 0;
}

int QX_SVACDEC_svac_dec_deinit() { return 0; }

SvacContext* QX_SVACDEC_svac_dec_open()
{
    if (!lib_init) {
        Velkor::Infra::printDiagnostic(2, "lib not init\n");
        return nullptr;
    }
    auto* s = static_cast<SvacContext*>(QX_SVACDEC_svac_mallocz(sizeof(SvacContext)));
    if (!s) return nullptr;
    QX_SVACDEC_svac_init(s);
    return s;
}

void QX_SVACDEC_svac_dec_close(SvacContext* s)
{
    if (s) QX_SVACDEC_svac_end(s);
}

// All pointers must be valid. The caller's extension record is stored in the instance for the
// parsers to fill, with its flags cleared first so that none survive from the previous call.
int QX_SVACDEC_svac_dec_decode(SvacContext* s, const SvacInputUnit* input, SvacPicture* picture, SvacExtInfo* ext)
{
    s->layer_mask = input->layer_mask;
    s->ext = ext;
    ext->flags = 0;
    int got = 0;
    const int r = svac_decode_frame(s, &got, input->data, input->size);
    // Without a picture only got_picture is written; the other fields keep their former contents.
    if (!got) {
        picture->got_picture = 0;
        return r;
    }
    fill_picture(s, s->layers[s->current_layer].output, s->current_layer, Correction::Decode, picture);
    return r;
}

extern "C" {

const char* QX_SVAC_Dec_GetVersion() { return QX_SVACDEC_svac_dec_version(); }
int QX_SVAC_Dec_GetCPUCaps() { return 0; }
int QX_SVAC_Dec_Init(int cpu_caps) { return QX_SVACDEC_svac_dec_init(cpu_caps); }
int QX_SVAC_Dec_DeInit() { return QX_SVACDEC_svac_dec_deinit(); }
void* QX_SVAC_Dec_Open() { return QX_SVACDEC_svac_dec_open(); }
void QX_SVAC_Dec_Close(void* instance) { QX_SVACDEC_svac_dec_close(static_cast<SvacContext*>(instance)); }

int QX_SVAC_Dec_Decode(void* instance, const SvacInputUnit* input, SvacPicture* picture, SvacExtInfo* extension)
{
    return QX_SVACDEC_svac_dec_decode(static_cast<SvacContext*>(instance), input, picture, extension);
}

int QX_SVAC_Get_LastFrame(void* instance, int layer_index, SvacPicture* picture)
{
    picture->got_picture = 0;
    // The unsigned cast turns -1 into 4294967295, so one comparison rejects negative indexes too.
    if (unsigned(layer_index) > 1) return -2;
    auto* s = static_cast<SvacContext*>(instance);
    SvacLayer& layer = s->layers[layer_index];
    // Picture order counts advance by 2 and wrap at 512: after 510 comes 0, and the initial -1
    // leads to 1.
    const int next = (layer.last_output_poc + 2) & 0x1FF;
    const SvacFrame* chosen = nullptr;
    if (next == layer.ref0_poc && layer.ref0) {
        chosen = layer.ref0;
        layer.last_output_poc = next;
    } else if (next == layer.ref1_poc && layer.ref1) {
        chosen = layer.ref1;
        layer.last_output_poc = next;
    } else if (layer.ref0_poc == 0 && layer.ref0) {
        // A reference with count 0 is accepted even out of sequence, and the count resumes from
        // there: after 36 the expected value is 38, but 0 is taken.
        chosen = layer.ref0;
        layer.last_output_poc = 0;
    } else {
        return 0;
    }
    fill_picture(s, chosen, layer_index, Correction::LastFrame, picture);
    return 0;
}

int QX_SVAC_Set_Key(void* instance, const uint8_t* key, unsigned int length)
{
    auto* s = static_cast<SvacContext*>(instance);
    // A length of 80 stores 64 bytes and records 64; a length of 0 copies nothing, so the key
    // pointer is not read.
    const unsigned n = length < unsigned(kSvacKeyBytes) ? length : unsigned(kSvacKeyBytes);
    if (n) memcpy(s->key, key, n);
    s->key_length = int32_t(n);
    return 0;
}
}
