#pragma once
// The libavcodec half the H.264 and HEVC front ends share: one codec context
// decoding into pool frames, its packet, the pictures it has finished, and
// whether it has been drained. The front ends keep what differs: their input
// cutting, their options and what a call returns.
#include <functional>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "PoolFrameBinding.h"
#include "ReadyPictures.h"

namespace qxplay {

struct LavcDecoder {
    const AVCodec* codec = nullptr;
    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    PoolFrameBinding binding;
    ReadyPictures ready;
    bool draining = false;

    // Finds, allocates, configures and opens the decoder while holding `lock`
    // (each codec serialises creating, opening and freeing its contexts).
    // False, with no context left, when any step fails.
    bool OpenCodec(std::mutex& lock, AVCodecID id, const char* bufferFailText,
                   const std::function<void(AVCodecContext*)>& configure);
    // Frees the context under `lock`, letting its pool frames go, then the packet.
    void Free(std::mutex& lock);
    // Starts a drained decoder afresh for new input.
    void Restart();
    // Bookkeeping after one packet went in (`sent` from avcodec_send_packet):
    // collects the finished pictures; the send's error, else the collection's,
    // else `consumed`.
    int AfterSend(int sent, int consumed);
    // Tells the decoder once that the input has ended; the result of that
    // send, 0 when it was told before.
    int SendEndOfStream();
};

}  // namespace qxplay
