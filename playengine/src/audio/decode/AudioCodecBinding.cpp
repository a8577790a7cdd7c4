/*
 * Connects the codec functions linked into the program to the static function pointers through
 * which the audio adapters call them. Each load function hands loadOnce the assignments for one
 * codec together with that codec's own flag, and answers 1. A codec's pointers stay null until its
 * load function has run, so an adapter has to load before its first call through the table.
 * Nothing here clears a pointer again, so a filled table stays filled when decoders are closed and
 * reopened.
 */
#include "audio/AudioCodecBinding.h"

#include <atomic>

namespace qxplay {

// Each pointer takes its type from the function it will hold, so a changed codec signature reaches
// the table without a second declaration to keep in step. The null values are set before any load
// function can run, which lets adapters test a pointer to see whether its codec was loaded.
decltype(&AAC_DEC_Init) AACLibrary::s_fDecInit = nullptr;
decltype(&AAC_DEC_Decode) AACLibrary::s_fDec = nullptr;
decltype(&AAC_DEC_Cleanup) AACLibrary::s_fDecCleanup = nullptr;
decltype(&amr_dec_open) AMRLibrary::s_fpAMR_Dec_Open = nullptr;
decltype(&amr_dec_write) AMRLibrary::s_fpAMR_Dec_Write = nullptr;
decltype(&amr_dec_close) AMRLibrary::s_fpAMR_Dec_Close = nullptr;
decltype(&G7221_Dec_Init) G7221Library::s_fG7221Init = nullptr;
decltype(&G7221_Dec_SetFormat) G7221Library::s_fG7221SetFormat = nullptr;
decltype(&G7221_Decode) G7221Library::s_fG7221Dec = nullptr;
decltype(&G7221_Dec_DeInit) G7221Library::s_fG7221Uninit = nullptr;
decltype(&g729ab_dec_init) G729Library::s_fpG729ab_Decode_Init = nullptr;
decltype(&g729ab_dec) G729Library::s_fpG729ab_Decode_Decode = nullptr;
decltype(&g729ab_dec_deInit) G729Library::s_fpG729ab_Decode_Exit = nullptr;
decltype(&IMA_Init) IMALibrary::s_fInit = nullptr;
decltype(&IMA_Decode) IMALibrary::s_fDecode = nullptr;
decltype(&IMA_Cleanup) IMALibrary::s_fCleanup = nullptr;
decltype(&MP2L2_dec_init) MP2Library::s_fMp2Init = nullptr;
decltype(&MP2L2_dec) MP2Library::s_fMp2Dec = nullptr;
decltype(&MP2L2_dec_deInit) MP2Library::s_fMp2Uninit = nullptr;
decltype(&MP3_dec_init) MP3Library::s_fMP3decInit = nullptr;
decltype(&MP3_dec) MP3Library::s_fMP3dec = nullptr;
decltype(&MP3_dec_deInit) MP3Library::s_fMP3DecDeInit = nullptr;
decltype(&vorbis_dec_init) OGGLibrary::s_fpOgg_Decode_Init = nullptr;
decltype(&vorbis_dec) OGGLibrary::s_fpOgg_Decode_Decode = nullptr;
decltype(&vorbis_dec_deInit) OGGLibrary::s_fpOgg_Decode_Exit = nullptr;

namespace {

// Fills a table once; the audio loaders run without a lock, as their tables
// only ever receive the same linked-in addresses.
template <class Fill>
int loadOnce(std::atomic<bool>& loaded, Fill fill) {
    // The acquire load pairs with the release store below: a thread that reads true here also sees
    // the pointers written before the flag was set.
    if (!loaded.load(std::memory_order_acquire)) {
        fill();
        // The flag has to follow the fill. Set earlier, it would let another thread skip the fill
        // and call through a pointer that is still null.
        loaded.store(true, std::memory_order_release);
    }
    // The answer is 1 whether the table was filled now or before, so an adapter may load on each
    // Open.
    return 1;
}

// One flag for each codec, so loading one leaves the tables of the others untouched.
std::atomic<bool> g_aac{false}, g_amr{false}, g_g7221{false}, g_g729{false}, g_ima{false}, g_mp2{false},
    g_mp3{false}, g_ogg{false};

}  // namespace

int LoadAACLibrary() {
    return loadOnce(g_aac, [] {
        AACLibrary::s_fDecInit = AAC_DEC_Init;
        AACLibrary::s_fDec = AAC_DEC_Decode;
        AACLibrary::s_fDecCleanup = AAC_DEC_Cleanup;
    });
}
int LoadAMRLibrary() {
    return loadOnce(g_amr, [] {
        AMRLibrary::s_fpAMR_Dec_Open = amr_dec_open;
        AMRLibrary::s_fpAMR_Dec_Write = amr_dec_write;
        AMRLibrary::s_fpAMR_Dec_Close = amr_dec_close;
    });
}
int LoadG7221Library() {
    return loadOnce(g_g7221, [] {
        G7221Library::s_fG7221Init = G7221_Dec_Init;
        G7221Library::s_fG7221SetFormat = G7221_Dec_SetFormat;
        G7221Library::s_fG7221Dec = G7221_Decode;
        G7221Library::s_fG7221Uninit = G7221_Dec_DeInit;
    });
}
int LoadG729Library() {
    return loadOnce(g_g729, [] {
        G729Library::s_fpG729ab_Decode_Init = g729ab_dec_init;
        G729Library::s_fpG729ab_Decode_Decode = g729ab_dec;
        G729Library::s_fpG729ab_Decode_Exit = g729ab_dec_deInit;
    });
}
int LoadIMALibrary() {
    return loadOnce(g_ima, [] {
        IMALibrary::s_fInit = IMA_Init;
        IMALibrary::s_fDecode = IMA_Decode;
        IMALibrary::s_fCleanup = IMA_Cleanup;
    });
}
int LoadMP2Library() {
    return loadOnce(g_mp2, [] {
        MP2Library::s_fMp2Init = MP2L2_dec_init;
        MP2Library::s_fMp2Dec = MP2L2_dec;
        MP2Library::s_fMp2Uninit = MP2L2_dec_deInit;
    });
}
int LoadMP3Library() {
    return loadOnce(g_mp3, [] {
        MP3Library::s_fMP3decInit = MP3_dec_init;
        MP3Library::s_fMP3dec = MP3_dec;
        MP3Library::s_fMP3DecDeInit = MP3_dec_deInit;
    });
}
int LoadOGGLibrary() {
    return loadOnce(g_ogg, [] {
        OGGLibrary::s_fpOgg_Decode_Init = vorbis_dec_init;
        OGGLibrary::s_fpOgg_Decode_Decode = vorbis_dec;
        OGGLibrary::s_fpOgg_Decode_Exit = vorbis_dec_deInit;
    });
}

}  // namespace qxplay
