/*
 * Checks CString against expected texts, mostly built with std::string, and watches where its
 * characters live: inside the object or in a separate heap block. An address test tells the two
 * forms apart and a generator makes text of a chosen length, so a test can place a string on
 * either side of the 31-character limit. The tests share no state and can run in any order.
 */
#include "Infra/String.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Velkor::Infra::CString;

namespace {

// Needs no access to the class's internals: characters kept in the object lie within its own
// sizeof bytes, a heap block lies outside them.
bool isSmall(const CString& s)
{
    const char* self = reinterpret_cast<const char*>(&s);
    return s.data() >= self && s.data() < self + sizeof(CString);
}

// Repeats after 26 characters, so letters(28) ends in "ab". With first = 'k' the codes run on past
// 'z' up to 132, beyond ASCII.
std::string letters(size_t n, char first = 'a')
{
    std::string t;
    for (size_t i = 0; i < n; ++i)
        t += char(first + i % 26);
    return t;
}

} // namespace

TEST(CString, SwitchesToAnExactHeapBlockPastThirtyOneCharacters)
{
    CString s(letters(31).c_str());
    EXPECT_TRUE(isSmall(s));
    EXPECT_EQ(s.capacity(), 31u);
    EXPECT_EQ(s.c_str()[31], '\0');

    // The 32nd character forces the move to the heap, and the block gets room for exactly 32, with
    // no slack for later growth.
    s += 'x';
    EXPECT_FALSE(isSmall(s));
    EXPECT_EQ(s.size(), 32u);
    EXPECT_EQ(s.capacity(), 32u);
    EXPECT_EQ(std::string(s.c_str()), letters(31) + "x");

    s.append("yz");
    EXPECT_EQ(s.capacity(), 34u);
    EXPECT_EQ(s.c_str()[34], '\0');
}

TEST(CString, AssignmentBetweenForms)
{
    CString longer(letters(100).c_str());
    const CString shortOne("hello");
    longer = shortOne; // the heap block is freed (the leak checker watches it)
    EXPECT_TRUE(isSmall(longer));
    EXPECT_EQ(longer, shortOne);

    // A long source that fits the target's block is copied in place.
    CString target(letters(80).c_str());
    // An unchanged address after the assignment proves that the block was reused: 40 characters
    // fit where 80 were.
    const char* block = target.data();
    const CString source(letters(40, 'k').c_str());
    target = source;
    EXPECT_EQ(target.data(), block);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.c_str()[40], '\0');

    // A longer source than the block is copied fresh.
    const CString huge(letters(200).c_str());
    target = huge;
    EXPECT_EQ(target, huge);
    // Through this alias the next line is a self-assignment, which must not free or overwrite the
    // characters it reads.
    const CString& same = target;
    target = same;
    EXPECT_EQ(target, huge);
}

TEST(CString, EmptyStringsCompareEqualWhateverTheirForm)
{
    CString grown(letters(50).c_str());
    grown.erase(); // rebuilt small
    CString reserved;
    reserved.reserve(100); // stays on the heap, empty
    EXPECT_FALSE(isSmall(reserved));
    const CString plain;
    EXPECT_EQ(grown, plain);
    EXPECT_EQ(reserved, plain);
    EXPECT_EQ(reserved, "");
    EXPECT_EQ(*reserved.c_str(), '\0');
    EXPECT_EQ(*plain.c_str(), '\0');
}

TEST(CString, ResizeAcrossTheThreshold)
{
    CString s("abc");
    s.resize(40, '-');
    EXPECT_FALSE(isSmall(s));
    EXPECT_EQ(std::string(s.c_str()), "abc" + std::string(37, '-'));
    // 33 is still above 31, so the heap form stays; only the cut to 5 brings the small form back.
    s.resize(33);
    EXPECT_FALSE(isSmall(s));
    // The fill character counts only when growing, so no '?' may show up.
    s.resize(5, '?');
    EXPECT_TRUE(isSmall(s));
    EXPECT_EQ(std::string(s.c_str()), "abc--");
    s.resize(8, '!');
    EXPECT_EQ(std::string(s.c_str()), "abc--!!!");
}

// Appending or inserting a piece of the string itself must read the piece
// before the block it lives in moves.
TEST(CString, AppendAndInsertOfItsOwnCharacters)
{
    // Appending n - 1 characters keeps 10 small (19), moves 20 and 31 to the heap (39 and 61), and
    // 60 starts there.
    for (size_t n : {10u, 20u, 31u, 60u}) {
        CString s(letters(n).c_str());
        std::string expect = letters(n);
        s.append(s.data() + 1, n - 1);
        expect.append(expect.data() + 1, n - 1);
        EXPECT_EQ(std::string(s.c_str()), expect) << n;
        s.append(s);
        expect.append(expect);
        EXPECT_EQ(std::string(s.c_str()), expect) << n;
        // The source, characters 0 to 4, straddles the insertion point 3, so part of it shifts
        // during the insert.
        s.insert(3, s.data(), 5);
        expect.insert(3, expect.data(), 5);
        EXPECT_EQ(std::string(s.c_str()), expect) << n;
    }
}

TEST(CString, BehavesLikeAStandardString)
{
    CString s("hello world, hello");
    std::string ref = s.c_str();
    EXPECT_EQ(s.find("hello"), ref.find("hello"));
    EXPECT_EQ(s.find("hello", 1), ref.find("hello", 1));
    EXPECT_EQ(s.rfind("hello"), ref.rfind("hello"));
    EXPECT_EQ(s.find('z'), CString::npos);
    EXPECT_EQ(s.find_first_of("ow"), ref.find_first_of("ow"));
    EXPECT_EQ(s.find_last_of("ow"), ref.find_last_of("ow"));
    EXPECT_EQ(s.find_first_not_of("hel"), ref.find_first_not_of("hel"));
    EXPECT_EQ(s.find_last_not_of("lo"), ref.find_last_not_of("lo"));
    EXPECT_EQ(s.find(""), 0u);
    EXPECT_EQ(s.find("x", 100), CString::npos);

    s.insert(5, " big");
    ref.insert(5, " big");
    s.erase(0, 2);
    ref.erase(0, 2);
    s.insert(s.size(), 40, '+');
    ref.insert(ref.size(), 40, '+');
    s.erase(10);
    ref.erase(10);
    EXPECT_EQ(std::string(s.c_str()), ref);
    EXPECT_EQ(s.substr(2, 3), CString(ref.substr(2, 3).c_str()));
    // Ten characters remain here, so 11 lies beyond the end for substr, and 10, the size, already
    // does for at.
    EXPECT_THROW(s.substr(11), std::out_of_range);
    EXPECT_THROW(s.at(10), std::out_of_range);

    EXPECT_LT(CString("abc"), CString("abd"));
    EXPECT_LT(CString("ab"), CString("abc"));
    EXPECT_GT(CString("b"), "abc");
    EXPECT_EQ(CString("ab") + "cd" + 'e', "abcde");

    // One string is small and the other on the heap, so swap has to exchange unlike forms.
    CString a("short"), b(letters(45).c_str());
    a.swap(b);
    EXPECT_EQ(std::string(a.c_str()), letters(45));
    EXPECT_EQ(b, "short");

    std::map<CString, int> props;
    props[CString("Width")] = 1;
    props[CString(letters(40).c_str())] = 2;
    // This key is a new object, so finding the 1 depends on ordering by characters and not by
    // address.
    EXPECT_EQ(props[CString("Width")], 1);
    EXPECT_EQ(props.size(), 2u);
}
