#include "Memory/SharedPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Velkor::Memory::TSharedPtr;

namespace {

struct Tracked {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    virtual ~Tracked() { ++*deaths; }
    int* deaths;
};

struct Derived : Tracked {
    using Tracked::Tracked;
};

struct Other {
    virtual ~Other() {}
};

struct CountingDeleter {
    int* calls;
    void operator()(Tracked* p) const
    {
        ++*calls;
        delete p;
    }
};

} // namespace

TEST(TSharedPtr, LastCopyDestroysTheObjectOnce)
{
    int deaths = 0;
    {
        TSharedPtr<Tracked> a(new Tracked(&deaths));
        TSharedPtr<Tracked> b(a);
        {
            TSharedPtr<Tracked> c;
            c = b;
            const TSharedPtr<Tracked>& same = c;
            c = same; // self-assignment
            b = a; // same block
        }
        a.reset();
        EXPECT_FALSE(a);
        EXPECT_EQ(deaths, 0);
        EXPECT_TRUE(b);
    }
    EXPECT_EQ(deaths, 1);

    TSharedPtr<Tracked> empty;
    TSharedPtr<Tracked> copy(empty);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(TSharedPtr, AssignmentReleasesTheOldObject)
{
    int first = 0, second = 0;
    TSharedPtr<Tracked> p(new Tracked(&first));
    TSharedPtr<Tracked> q(new Tracked(&second));
    p = q;
    EXPECT_EQ(first, 1);
    p.reset(new Tracked(&first));
    EXPECT_EQ(second, 0);
    q.reset();
    EXPECT_EQ(second, 1);
    p.reset();
    EXPECT_EQ(first, 2);
}

TEST(TSharedPtr, DynamicCastSharesOnlyOnSuccess)
{
    int deaths = 0;
    TSharedPtr<Tracked> base(new Derived(&deaths));
    TSharedPtr<Derived> derived(base, Velkor::Memory::Detail::dynamic_cast_tag());
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived.get(), base.get());

    TSharedPtr<Other> other(base, Velkor::Memory::Detail::dynamic_cast_tag());
    EXPECT_FALSE(other);
    base.reset();
    EXPECT_EQ(deaths, 0); // derived still holds it; the failed cast held nothing
    derived.reset();
    EXPECT_EQ(deaths, 1);

    TSharedPtr<Tracked> up(TSharedPtr<Derived>(new Derived(&deaths)));
    EXPECT_TRUE(up);
}

TEST(TSharedPtr, CustomDeleterRunsInsteadOfDelete)
{
    int deaths = 0, calls = 0;
    {
        TSharedPtr<Tracked> p(new Tracked(&deaths), CountingDeleter{&calls});
        TSharedPtr<Tracked> q = p;
        CountingDeleter* d = Velkor::Memory::get_deleter<CountingDeleter>(q);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->calls, &calls);
        EXPECT_EQ(Velkor::Memory::get_deleter<int>(q), nullptr);
        EXPECT_EQ(Velkor::Memory::get_deleter<CountingDeleter>(TSharedPtr<Tracked>(new Tracked(&deaths))), nullptr);
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(deaths, 2);
}

TEST(TSharedPtr, CopiesOnManyThreadsDisposeExactlyOnce)
{
    for (int round = 0; round < 20; ++round) {
        int deaths = 0;
        std::vector<std::thread> threads;
        {
            TSharedPtr<Tracked> shared(new Tracked(&deaths));
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([copy = shared]() mutable {
                    for (int i = 0; i < 2000; ++i) {
                        TSharedPtr<Tracked> local(copy);
                        copy = local;
                    }
                });
        }
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(deaths, 1);
    }
}

TEST(TSharedPtrDeathTest, EmptyDereferenceAndSelfResetAbort)
{
    TSharedPtr<int> empty;
    EXPECT_DEATH(*empty, "px != 0");
    int* raw = new int(3);
    TSharedPtr<int> p(raw);
    EXPECT_DEATH(p.reset(raw), "p == 0 \\|\\| p != px");
}
