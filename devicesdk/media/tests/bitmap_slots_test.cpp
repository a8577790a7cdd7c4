// The record bitmap's slot text into bits, against python3's reading of
// the same random texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "../src/record/RecordInfoRequests.h"
#include "../../platform/tests/OpensslTool.h"

TEST(BitmapSlots, RandomTextsAgreeWithPython)
{
    std::mt19937 random(2024);
    std::string texts;
    std::vector<tagQX_BITMAP_INFO> parsed;
    for (int i = 0; i < 12; ++i) {
        std::string text(random() % 3001, '0');
        for (char& c : text) c = "012"[random() % 3];
        texts += text + "\n";
        tagQX_BITMAP_INFO info{};
        CReqGetBitmap::ParseBitmap(text, &info);
        parsed.push_back(info);
    }
    const std::string file = devsdktest::writeTempFile(texts);
    bool ok = false;
    // Per text: its slot count, then the 256 bytes in hex, slot i as bit i % 8 of byte i / 8.
    const std::string out = devsdktest::runCommand(
        "/usr/bin/python3 -c '\n"
        "import sys\n"
        "for line in open(sys.argv[1]).read().split(\"\\n\")[:-1]:\n"
        "    slots = line[:2048]; b = bytearray(256)\n"
        "    for i, c in enumerate(slots):\n"
        "        if c == \"1\": b[i // 8] |= 1 << (i % 8)\n"
        "    print(len(slots), b.hex())\n"
        "' " + file,
        ok);
    std::remove(file.c_str());
    ASSERT_TRUE(ok);
    std::string mine;
    for (const tagQX_BITMAP_INFO& info : parsed) {
        char hex[3];
        mine += std::to_string(info.nBitNum) + " ";
        for (unsigned char byte : info.byBitmap) snprintf(hex, sizeof hex, "%02x", byte), mine += hex;
        mine += "\n";
    }
    EXPECT_EQ(out, mine);
}
