#pragma once
// Binding of the audio decoder front ends: per codec a static table of entry
// points that its loader fills once per process. The G.711, G.723.1 and
// G.726 adapters call their front ends directly.
#include "audio/AudioDecoderFrontEnds.h"
#include "audio/ImaAdpcm.h"
#include "audio/Mp2Decoder.h"

namespace qxplay {

struct AACLibrary {
    static decltype(&AAC_DEC_Init) s_fDecInit;
    static decltype(&AAC_DEC_Decode) s_fDec;
    static decltype(&AAC_DEC_Cleanup) s_fDecCleanup;
};
struct AMRLibrary {
    static decltype(&amr_dec_open) s_fpAMR_Dec_Open;
    static decltype(&amr_dec_write) s_fpAMR_Dec_Write;
    static decltype(&amr_dec_close) s_fpAMR_Dec_Close;
};
struct G7221Library {
    static decltype(&G7221_Dec_Init) s_fG7221Init;
    static decltype(&G7221_Dec_SetFormat) s_fG7221SetFormat;
    static decltype(&G7221_Decode) s_fG7221Dec;
    static decltype(&G7221_Dec_DeInit) s_fG7221Uninit;
};
struct G729Library {
    static decltype(&g729ab_dec_init) s_fpG729ab_Decode_Init;
    static decltype(&g729ab_dec) s_fpG729ab_Decode_Decode;
    static decltype(&g729ab_dec_deInit) s_fpG729ab_Decode_Exit;
};
struct IMALibrary {
    static decltype(&IMA_Init) s_fInit;
    static decltype(&IMA_Decode) s_fDecode;
    static decltype(&IMA_Cleanup) s_fCleanup;
};
struct MP2Library {
    static decltype(&MP2L2_dec_init) s_fMp2Init;
    static decltype(&MP2L2_dec) s_fMp2Dec;
    static decltype(&MP2L2_dec_deInit) s_fMp2Uninit;
};
struct MP3Library {
    static decltype(&MP3_dec_init) s_fMP3decInit;
    static decltype(&MP3_dec) s_fMP3dec;
    static decltype(&MP3_dec_deInit) s_fMP3DecDeInit;
};
struct OGGLibrary {
    static decltype(&vorbis_dec_init) s_fpOgg_Decode_Init;
    static decltype(&vorbis_dec) s_fpOgg_Decode_Decode;
    static decltype(&vorbis_dec_deInit) s_fpOgg_Decode_Exit;
};

// Each answers 1 once its table is filled (the front ends are linked in).
int LoadAACLibrary();
int LoadAMRLibrary();
int LoadG7221Library();
int LoadG729Library();
int LoadIMALibrary();
int LoadMP2Library();
int LoadMP3Library();
int LoadOGGLibrary();

}  // namespace qxplay
