/*
 * Turns encoded audio frames into PCM through one codec adapter at a time, chosen by the frame's
 * encode type. Decode compares that type with the remembered one and, when they differ, lets
 * CreateDecode close the old adapter and open a new one. The adapter writes into a buffer this
 * object owns and reuses, so a caller must take the PCM before the next Decode.
 */
#include "audio/AudioDecode.h"

#include <new>

#include "Logger.h"
#include "audio/AudioDecoderAdapters.h"

namespace qxplay {

CAudioDecode::~CAudioDecode() { DestroyDecode(); }

void CAudioDecode::DestroyDecode() {
    if (!m_pDecode) return;
    // Every adapter is closed before it goes, so no codec instance is left
    // behind when the encode type changes.
    try {
        m_pDecode->Close();
    } catch (...) {
        // The exception stops here so that the delete below still runs.
        QXPLAY_LOG(2, "CAudioDecode Close occur Exception.");
    }
    delete m_pDecode;
    m_pDecode = nullptr;
}

int CAudioDecode::CreateDecode(int encodeType) {
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__);
    trace.out("nEncodeType:%d", encodeType);
    if (!m_pPCMBuf) {
        m_pPCMBuf.reset(new (std::nothrow) unsigned char[kPCMBufferBytes]);
        if (!m_pPCMBuf) return 0;
    }
    DestroyDecode();
    m_pDecode = CreateAudioDecoderAdapter(encodeType);
    if (!m_pDecode) return 0;
    int opened = -1;
    try {
        opened = m_pDecode->Open();
    } catch (...) {
        opened = -1;
    }
    if (opened < 0) {
        QXPLAY_LOG(2, "m_pDecode->Open() fail");
        delete m_pDecode;
        m_pDecode = nullptr;
        return 0;
    }
    return 1;
}

int CAudioDecode::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!frame || !out) return -1;
    if (frame->nEncodeType != m_nEncodeType) {
        if (!CreateDecode(frame->nEncodeType)) {
            QXPLAY_LOG(2, "Create AudioDecode Failed. nEncodeType:%d", frame->nEncodeType);
            // Forgetting the type makes the next frame try to create the adapter again.
            m_nEncodeType = -1;
            return -1;
        }
        m_nEncodeType = frame->nEncodeType;
    }
    // Reached when the frame's own type equals the remembered one but no adapter exists, as with
    // type -1 after Close.
    if (!m_pDecode) {
        QXPLAY_LOG(2, "Create AudioDecode Failed. nEncodeType:%d", frame->nEncodeType);
        return -1;
    }
    // Defaults from the frame; an adapter may overwrite them, as G.726 does with the bits per
    // sample.
    out->nSampleRate = static_cast<uint32_t>(frame->nSamplesPerSec);
    out->nBitsPerSample = frame->nBitsPerSample;
    out->nChannels = frame->nChannels;
    out->pPCM = m_pPCMBuf.get();
    out->nBufSize = kAdvertisedBytes;
    int result;
    try {
        result = m_pDecode->Decode(frame, out);
    } catch (...) {
        QXPLAY_LOG(2, "Audio decode occur exception. nEncodeType:%d", frame->nEncodeType);
        return -1;
    }
    // Adapters answer a byte count or 1, so a decode that yields 0 bytes also counts as failed.
    return result < 1 ? -2 : 0;
}

int CAudioDecode::Close() {
    DestroyDecode();
    m_nEncodeType = -1;
    return 0;
}

}  // namespace qxplay
