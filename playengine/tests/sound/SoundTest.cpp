// Sound control through the exported functions, heard on ALSA's file device:
// which ports reach it, at what volume and scaling, and the rules between
// the single and the shared sound modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "../audio/AlsaFileDevice.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlaySoundApi.h"

using namespace audiotest;

namespace {

// 16-bit mono sound at 16 kHz whose every sample is `value`, in 40 ms frames.
ParserTest::Bytes ConstantSound(int16_t value, int frames, uint32_t firstSeq)
{
    ParserTest::Bytes stream;
    for (int i = 0; i < frames; ++i) {
        ParserTest::QxavFrame sound;
        sound.type = 0xF0;
        sound.seq = firstSeq + static_cast<uint32_t>(i);
        sound.timeStamp = static_cast<uint16_t>(i * 40);
        sound.heads = ParserTest::HeadAudio(1, 16, 4);
        for (int s = 0; s < 640; ++s) {
            sound.body.push_back(static_cast<uint8_t>(value & 0xFF));
            sound.body.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
        }
        const ParserTest::Bytes frame = ParserTest::BuildFrame(sound);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

// A real-time stream port playing without a window.
int OpenSoundPort()
{
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return -1;
    const int p = static_cast<int>(port);
    if (!PLAY_OpenStream(p, nullptr, 0, 1 << 20) || !PLAY_Play(p, reinterpret_cast<void*>(-1))) return -1;
    return p;
}

void ClosePort(int port)
{
    PLAY_Stop(port);
    PLAY_CloseStream(port);
    PLAY_ReleasePort(port);
}

size_t CountSamples(const std::vector<uint8_t>& data, int16_t value)
{
    size_t n = 0;
    for (size_t i = 0; i + 1 < data.size(); i += 2)
        if (static_cast<int16_t>(data[i] | (data[i + 1] << 8)) == value) ++n;
    return n;
}

// Pushes half a second of the value and waits until the device holds `want`
// samples of `heard` (or gives up after the generous bound).
std::vector<uint8_t> PushAndListen(int port, int16_t value, const std::string& out, int16_t heard, size_t want,
                                   int seconds = 20)
{
    static uint32_t seq = 1;
    const ParserTest::Bytes sound = ConstantSound(value, 12, seq);
    seq += 12;
    EXPECT_TRUE(playtest::PushAll(port, sound, 4096));
    return waitForFile(out, [&](const std::vector<uint8_t>& d) { return CountSamples(d, heard) >= want; }, seconds);
}

TEST(Sound, PortsAreSilentUntilTurnedOnAndVolumeReachesTheDevice)
{
    const std::string out = scratchPath("sound_volume.raw");
    std::remove(out.c_str());
    useAlsaFileDevice("sound_volume", out, "/dev/zero");
    const int port = OpenSoundPort();
    ASSERT_GE(port, 0);
    // Sound off: nothing reaches the device, and a volume cannot be set.
    PushAndListen(port, 8000, out, 8000, 1, 2);
    EXPECT_EQ(CountSamples(ReadFile(out), 8000), 0u);
    EXPECT_EQ(PLAY_SetVolume(port, 16384), 0);
    EXPECT_EQ(PLAY_GetVolume(port), 0);

    ASSERT_EQ(PLAY_PlaySound(port), 1);
    EXPECT_EQ(PLAY_GetVolume(port), 65535);
    ASSERT_EQ(PLAY_SetVolume(port, 16384), 1);  // gain 0.5
    EXPECT_GE(CountSamples(PushAndListen(port, 8000, out, 4000, 4000), 4000), 4000u);
    EXPECT_EQ(PLAY_SetVolume(port, 70000), 1);
    EXPECT_EQ(PLAY_GetVolume(port), 4464);

    // Scaling by (coefficient + 100) / 100 saturates: 20000 twice is 32767.
    ASSERT_EQ(PLAY_SetVolume(port, 32768), 1);
    ASSERT_EQ(PLAY_AdjustWaveAudio(port, 100), 1);
    float ratio = 0;
    ASSERT_EQ(PLAY_GetAudioRenderScaling(port, &ratio), 1);
    EXPECT_FLOAT_EQ(ratio, 2.0f);
    EXPECT_GE(CountSamples(PushAndListen(port, 20000, out, 32767, 4000), 32767), 4000u);
    ASSERT_EQ(PLAY_SetAudioRenderScaling(port, 1.0f), 1);

    // Channel 0 not chosen: the frames still play, as silence.
    ASSERT_EQ(PLAY_ChooseAudio(port, 0, 0), 1);
    const size_t before = CountSamples(ReadFile(out), 12345);
    PushAndListen(port, 12345, out, 0, 8000);
    EXPECT_EQ(CountSamples(ReadFile(out), 12345), before);
    int state = -1;
    ASSERT_EQ(PLAY_GetAudioChooseState(port, 0, &state), 1);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(PLAY_ChooseAudio(port, 10, 1), 0);
    int channels = -1;
    ASSERT_EQ(PLAY_GetAudioChannels(port, &channels), 1);
    EXPECT_GE(channels, 0);
    EXPECT_EQ(PLAY_EnableAudioChannel(port, 2, 1), 0);
    EXPECT_EQ(PLAY_EnableAudioChannel(port, 0, 0), 1);
    EXPECT_EQ(PLAY_SetSEnhanceMode(port, 5), 0);
    EXPECT_EQ(PLAY_SetSEnhanceMode(port, -1), 1);
    EXPECT_EQ(PLAY_StopSound(), 1);
    EXPECT_EQ(PLAY_StopSound(), 0);  // none left to stop
    ClosePort(port);
}

TEST(Sound, SingleSoundMovesFromPortToPort)
{
    const std::string out = scratchPath("sound_single.raw");
    std::remove(out.c_str());
    useAlsaFileDevice("sound_single", out, "/dev/zero");
    const int first = OpenSoundPort(), second = OpenSoundPort();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_EQ(PLAY_PlaySound(first), 1);
    ASSERT_EQ(PLAY_SetVolume(first, 32768), 1);
    EXPECT_GE(CountSamples(PushAndListen(first, 1111, out, 1111, 4000), 1111), 4000u);
    // The second port takes the sound over: the first falls silent.
    ASSERT_EQ(PLAY_PlaySound(second), 1);
    ASSERT_EQ(PLAY_SetVolume(second, 32768), 1);
    PushAndListen(first, 2222, out, 2222, 1, 2);
    EXPECT_GE(CountSamples(PushAndListen(second, 3333, out, 3333, 4000), 3333), 4000u);
    EXPECT_EQ(CountSamples(ReadFile(out), 2222), 0u);
    // No shared sound while one port sounds alone.
    EXPECT_EQ(PLAY_PlaySoundShare(first), 0);
    EXPECT_EQ(PLAY_StopSound(), 1);
    ClosePort(first);
    ClosePort(second);
}

TEST(Sound, SharedSoundRules)
{
    const std::string out = scratchPath("sound_shared.raw");
    std::remove(out.c_str());
    useAlsaFileDevice("sound_shared", out, "/dev/zero");
    const int first = OpenSoundPort(), second = OpenSoundPort();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_EQ(PLAY_PlaySoundShare(first), 1);
    ASSERT_EQ(PLAY_PlaySoundShare(first), 1);  // already in: nothing more
    ASSERT_EQ(PLAY_PlaySoundShare(second), 1);
    EXPECT_EQ(PLAY_PlaySound(second), 0);  // shared mode holds
    EXPECT_EQ(PLAY_StopSound(), 0);
    ASSERT_EQ(PLAY_SetVolume(second, 32768), 1);
    EXPECT_GE(CountSamples(PushAndListen(second, 4444, out, 4444, 4000), 4444), 4000u);
    EXPECT_EQ(PLAY_StopSoundShare(second), 1);
    EXPECT_EQ(PLAY_StopSoundShare(second), 0);  // no longer included
    // Closing the last shared port ends shared mode.
    ClosePort(first);
    EXPECT_EQ(PLAY_PlaySound(second), 1);
    EXPECT_EQ(PLAY_StopSound(), 1);
    ClosePort(second);
    EXPECT_EQ(PLAY_PlaySound(-1), 0);
    EXPECT_EQ(PLAY_PlaySoundShare(512), 0);
}

}  // namespace
