// A test program that passes leaves none of its folders in the build tree
// (a suite run left some 500 MB of them); one that fails keeps them all, for
// reading what went wrong.

#include "CloudStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace {

class TempDirsRemovedOnPass : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        if (!unit.Passed())
            return;
        for (const std::string& dir : cloudtest::takeMadeTempDirs()) {
            std::error_code ignored;  // a program still writing there keeps its open files either way
            std::filesystem::remove_all(dir, ignored);
        }
    }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TempDirsRemovedOnPass);
    return true;
}();

}  // namespace
