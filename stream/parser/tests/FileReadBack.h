#pragma once
// Files written by the tests from built streams, and the check every file
// reader must pass: each indexed frame reads back with the bytes the scan
// gave it.

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace MediaTest {

inline std::string WriteFixture(const std::string& name, const Bytes& bytes)
{
    const std::string path = FixtureDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
}

inline ScanResult ScanAndExpectReadBack(Velkor::StreamParser::CFileParseBase* reader, const std::string& path)
{
    ScanResult scan = ScanFile(reader, path);
    const std::vector<OwnedFrame> back = ReadBack(reader, scan.frames.size());
    EXPECT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size() && i < scan.frames.size(); ++i)
        EXPECT_EQ(back[i].body, scan.frames[i].body) << i;
    // Backwards, as a player stepping back reads them: the same bytes.
    for (size_t i = back.size(); i-- > 0;) {
        const std::vector<OwnedFrame> one = ReadBackOne(reader, i);
        EXPECT_EQ(one.size(), 1u) << i;
        if (one.size() != 1)
            break;
        EXPECT_EQ(one[0].data, back[i].data) << i;
        EXPECT_EQ(one[0].body, back[i].body) << i;
    }
    return scan;
}

} // namespace MediaTest
