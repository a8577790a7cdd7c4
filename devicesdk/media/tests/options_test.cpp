// The picture watermark check and the render registry.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MediaTestSupport.h"

namespace {

std::string picture(uint32_t a, uint32_t b, uint32_t l, const std::string& first, const std::string& second,
                    size_t size = 2400)
{
    std::string bytes(size, '\xAA');
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    put(1946, a);
    put(1950, b);
    put(1954, l);
    if (!first.empty()) bytes.replace(1946 + a, first.size(), first);
    if (!second.empty()) bytes.replace(2202 + b, second.size(), second);
    return bytes;
}

int verdictOf(const std::string& bytes)
{
    const std::string path = mediatest::BuildDir() + "/watermark.jpg";
    mediatest::Run("mkdir -p '" + mediatest::BuildDir() + "'");
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return -2;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    int verdict = -1;
    EXPECT_EQ(0, CRealPlay::WatermarkVerifyForPicture(path.c_str(), &verdict));
    return verdict;
}

} // namespace

TEST(Watermark, CopiesAreComparedWithinTheirBounds)
{
    EXPECT_EQ(0, verdictOf(picture(20, 30, 8, "MARKMARK", "MARKMARK")));
    EXPECT_EQ(1, verdictOf(picture(20, 30, 8, "MARKMARK", "MARKMARX"))); // last byte differs
    EXPECT_EQ(1, verdictOf(std::string(1945, 'x')));
    EXPECT_EQ(1, verdictOf(picture(0, 30, 8, "", "")));
    EXPECT_EQ(1, verdictOf(picture(2048, 30, 8, "", "")));
    EXPECT_EQ(1, verdictOf(picture(20, 3000, 8, "", "")));
    EXPECT_EQ(1, verdictOf(picture(20, 30, 1025, "", "", 4000))); // longer than the copy buffers
    // A copy reaching past the end of the file compares what is there.
    EXPECT_EQ(1, verdictOf(picture(20, 190, 8, "MARKMARK", "MARK", 2396)));
    int verdict = 0;
    EXPECT_EQ(static_cast<int>(0x80000013), CRealPlay::WatermarkVerifyForPicture("/nonexistent/x.jpg", &verdict));
    EXPECT_EQ(static_cast<int>(0x80000007), CRealPlay::WatermarkVerifyForPicture(nullptr, &verdict));
}

TEST(RenderRegistry, RenderObjectsArePooledPerWindow)
{
    devsdktest::CoreManager manager;
    CRenderManager registry(&manager);
    int windowA = 0, windowB = 0;
    EXPECT_EQ(nullptr, registry.GetRender(nullptr));
    EXPECT_EQ(0u, registry.EntryCount());
    CQXVideoRender* a = registry.GetRender(&windowA);
    CQXVideoRender* b = registry.GetRender(&windowB);
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, b);
    registry.ReleaseRender(a);
    EXPECT_EQ(a, registry.GetRender(&windowB)); // reused for the new window
    EXPECT_EQ(2u, registry.EntryCount());
    // One still handed out at shut-down stays usable until it comes back.
    registry.ReleaseRender(a);
    EXPECT_EQ(1, registry.Uninit());
    EXPECT_EQ(1u, registry.EntryCount());
    b->CloseAudioRecord(); // still a live object: ASan watches
    EXPECT_EQ(nullptr, registry.GetRender(nullptr));
    registry.ReleaseRender(b);
    EXPECT_EQ(0u, registry.EntryCount());
}
