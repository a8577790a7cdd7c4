// AES decryption of protected frames by the play graph (block by block, as
// the frame path does it) against one bulk EVP AES-ECB call over the same
// bytes. Prints MiB per second of both and their ratio, per key length.
//
// Usage: strovin_bench_play_aes
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "play/PlayGraph.h"

using namespace qxplay;

namespace {

constexpr unsigned int kFrameBytes = 256 * 1024;  // a large key frame, encrypted whole
constexpr int kFrames = 200, kRounds = 5;

template <typename Run>
double MiBPerSecond(Run run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return double(kFrames) * kFrameBytes / (1024.0 * 1024.0) / best;
}

}  // namespace

int main()
{
    unsigned char key[32];
    for (int i = 0; i < 32; ++i) key[i] = static_cast<unsigned char>(0x5A ^ i);
    std::vector<unsigned char> body(kFrameBytes);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<unsigned char>(i * 13);
    std::vector<unsigned char> out(kFrameBytes + 32);
    const EVP_CIPHER* ciphers[] = {EVP_aes_128_ecb(), EVP_aes_256_ecb()};
    CPlayGraph graph(450);
    for (int k = 0; k < 2; ++k) {
        const unsigned int keyLen = k ? 32u : 16u;
        if (graph.SetSecurityKey(key, keyLen) != 1) return 1;
        __SF_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        frame.nFrameType = SF_FRAME_TYPE_VIDEO;
        frame.nEncryptType = 1;
        frame.nEncryptLen = kFrameBytes;
        frame.pContent = body.data();
        frame.nFrameBodyLength = kFrameBytes;
        const double ours = MiBPerSecond([&] { graph.ProcessAes(&frame); });

        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex(ctx, ciphers[k], nullptr, key, nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        const double evp = MiBPerSecond([&] {
            int len = 0;
            EVP_DecryptUpdate(ctx, out.data(), &len, body.data(), static_cast<int>(kFrameBytes));
        });
        EVP_CIPHER_CTX_free(ctx);
        std::printf("AES-%u frame decryption: ours %.0f MiB/s, bulk EVP %.0f MiB/s, ours / EVP = %.2f\n", keyLen * 8,
                    ours, evp, ours / evp);
    }
    return 0;
}
