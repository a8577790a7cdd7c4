/*
 * Exercises the TFunction bindings and the TSignal slot lists that call them. The first tests
 * cover what a binding calls, when two bindings are equal and how a tag shows up on the calling
 * thread; the later ones cover the counts, order and removal of slots, then emission while slots
 * move or other threads detach. Several signal tests bind objects that append to one log, so the
 * order of its entries is the order of the calls. Where a faulty wait could block for good, the
 * work runs through finishesWithin, which turns a hang into a failure.
 */
#include "Infra/Function.h"
#include "Infra/PrintLog.h"
#include "Infra/Signal.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Velkor::Infra;
using namespace core_test;

namespace {

int twice(int value) { return 2 * value; }
int thrice(int value) { return 3 * value; }

// sides is virtual and plain is not, so binding both through Shape to a Square tells a call
// resolved by the object from a direct one.
struct Shape {
    virtual ~Shape() = default;
    virtual int sides(int extra) { return extra; }
    int plain(int value) const { return value + 100; }
};
struct Square : Shape {
    int sides(int extra) override { return 4 + extra; }
};

struct Padding {
    virtual ~Padding() = default;
    long long filler = 7;
};
// A member of the second base needs the object adjustment to reach the right sub-object.
struct Tagged {
    int tag = 5;
    int value(int add) const { return tag + add; }
};
// Padding comes first and has data of its own, so the Tagged part lies at a non-zero offset inside
// Combined.
struct Combined : Padding, Tagged {};

// Records the calls it receives, by its name.
struct Recorder {
    // The log is held by reference and has to outlive the recorder. In the initialisers, name
    // means the parameter, so the move takes from the argument and not from the member.
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void call(int) { log.push_back(name); }
    void other(int) { log.push_back(name + "-other"); }
    std::vector<std::string>& log;
    std::string name;
};

} // namespace

TEST(CallbacksFunction, CallsFreeMemberVirtualAndAdjustedMemberFunctions) {
    using F = TFunction1<int, int>;
    EXPECT_EQ(F(&twice)(21), 42);

    Square square;
    // Square gives 4 + 1 = 5; a call fixed to Shape::sides would give 1.
    EXPECT_EQ(F(&Shape::sides, &square)(1), 5) << "virtual member must resolve at call";
    EXPECT_EQ(F(&Shape::plain, &square)(1), 101);

    Combined combined;
    combined.tag = 11;
    // 11 + 1 = 12 comes out only if the stored pointer was moved to the Tagged part; the start of
    // Combined holds Padding's data.
    EXPECT_EQ(F(&Tagged::value, &combined)(1), 12);

    int seen = 0;
    struct Sink {
        int* seen;
        void take(int a, int b, int c, int d, int e, int f) { *seen = a + b + c + d + e + f; }
    } sink{&seen};
    // The six values differ, so dropping one or passing one twice in place of another changes the
    // sum 1 + 2 + 3 + 4 + 5 + 6 = 21.
    TFunction6<void, int, int, int, int, int, int>(&Sink::take, &sink)(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(seen, 21);
}

TEST(CallbacksFunction, EqualityFollowsTypeFunctionAndObject) {
    Square a, b;
    using F = TFunction1<int, int>;
    const F empty;
    const F freeTwice(&twice), freeThrice(&thrice);
    const F memberA(&Shape::sides, &a), memberB(&Shape::sides, &b), plainA(&Shape::plain, &a);
    // The third constructor argument is the tag. It takes part in equality, so these differ from
    // memberA although member and object are the same.
    const F tag20(&Shape::sides, &a, 20), tag21(&Shape::sides, &a, 21), tag20B(&Shape::sides, &b, 20);
    const F anyTagA(&Shape::sides, &a, F::typeAnyReuse);

    struct Case {
        const F& left;
        const F& right;
        bool equal;
        const char* what;
    };
    // The pattern stands on the left in one row and on the right in another, because it has to
    // match from either side. Equality is therefore not transitive: anyTagA equals both tag20 and
    // tag21, which differ from each other. The F temporaries live as long as the array, since
    // reference members bound in a braced aggregate extend them.
    const Case cases[] = {
        {empty, F(), true, "two empty bindings"},
        {freeTwice, F(&twice), true, "same free function"},
        {freeTwice, freeThrice, false, "other free function"},
        {memberA, F(&Shape::sides, &a), true, "same member and object"},
        {memberA, memberB, false, "same member, other object"},
        {memberA, plainA, false, "other member, same object"},
        {memberA, freeTwice, false, "member against free function"},
        {memberA, empty, false, "member against empty"},
        {memberA, tag20, false, "untagged against tagged"},
        {tag20, F(&Shape::sides, &a, 20), true, "same tag"},
        {tag20, tag21, false, "different tags"},
        {anyTagA, tag20, true, "any-tag pattern matches tag 20"},
        {tag21, anyTagA, true, "any-tag pattern matches tag 21"},
        {anyTagA, tag20B, false, "any-tag pattern of another object"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        EXPECT_EQ(c.left != c.right, !c.equal) << c.what;
    }
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(freeTwice.empty());
    // The cast gives the null pointer a function type, so this is a free-function binding without
    // a target, and it counts as empty.
    EXPECT_TRUE(F(static_cast<int (*)(int)>(nullptr)).empty());
}

TEST(CallbacksFunction, InvalidTypesPrintAndOnlyTheAnyTagPatternCalls) {
    Square square;
    using F = TFunction1<int, int>;

    testing::internal::CaptureStderr();
    // Calling an empty binding is defined: it prints the message and returns a zero result.
    EXPECT_EQ(F()(5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FUNCTION_FUNCTION::operator() invalid function type : 0, typeid : (null)\n");

    testing::internal::CaptureStderr();
    // The pattern prints the same complaint but still reaches its target, hence 4 + 5 = 9.
    EXPECT_EQ(F(&Shape::sides, &square, F::typeAnyReuse)(5), 9);
    const std::string out = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests for a prefix; the type name after it is left open because its
    // spelling depends on the compiler.
    EXPECT_EQ(out.rfind("FUNCTION_FUNCTION::operator() invalid function type : 4294967295, typeid : ", 0), 0u) << out;
}

TEST(CallbacksFunction, TaggedBindingPublishesItsReuseValueOnTheCallingThreadOnly) {
    unsigned seenInside = 0;
    struct Probe {
        unsigned* seen;
        void run() { *seen = getCurrentFunctionReuse(); }
    } probe{&seenInside};

    unsigned otherThread = 99;
    // A fresh thread that has run no binding reads 0.
    std::thread([&] { otherThread = getCurrentFunctionReuse(); }).join();
    EXPECT_EQ(otherThread, 0u);

    // The call leaves 20 behind on this thread, so code that reads the value later must not take
    // it as proof of being inside a tagged call.
    TFunction0<void>(&Probe::run, &probe, 20)();
    EXPECT_EQ(seenInside, 20u) << "the value is set before the target runs";
    EXPECT_EQ(getCurrentFunctionReuse(), 20u) << "and not restored afterwards";
    std::thread([&] { otherThread = getCurrentFunctionReuse(); }).join();
    EXPECT_EQ(otherThread, 0u);
}

TEST(CallbacksSignal, AttachAndDetachReturnCodes) {
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b");
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(2);

    // attach and detach share one scale. Zero or more is the number of slots in use after the
    // call; below zero is a refusal: -4 for an empty binding, -5 for attaching an any-tag pattern,
    // -2 for a duplicate, -3 for a full list and -1 for detaching what is not attached.
    EXPECT_EQ(signal.attach(Proc()), -4);
    EXPECT_EQ(signal.detach(Proc(), true), -4);
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &a, Proc::typeAnyReuse)), -5);

    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &a)), 1);
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &a)), -2);
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &b)), 2) << "same member of another object is its own slot";
    EXPECT_EQ(signal.attach(Proc(&Recorder::other, &b)), -3) << "all slots taken";
    EXPECT_TRUE(signal.isAttached(Proc(&Recorder::call, &b)));

    EXPECT_EQ(signal.detach(Proc(&Recorder::other, &b), false), -1);
    EXPECT_EQ(signal.detach(Proc(&Recorder::call, &a), false), 1);
    EXPECT_FALSE(signal.isAttached(Proc(&Recorder::call, &a)));
    EXPECT_EQ(signal.attach(Proc(&Recorder::other, &b)), 2);

    signal(0);
    EXPECT_EQ(log, (std::vector<std::string>{"b-other", "b"})) << "freed slot 0 is reused first";
}

TEST(CallbacksSignal, PositionsOrderTheCalls) {
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(3);
    // a takes slot 0, front then pushes it back by one for b, and back puts c behind both.
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &a), TSignal1<int>::any), 1);
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &b), TSignal1<int>::front), 2);
    EXPECT_EQ(signal.attach(Proc(&Recorder::call, &c), TSignal1<int>::back), 3);
    signal(0);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(signal.attach(Proc(&Recorder::other, &a), static_cast<TSignal1<int>::SlotPosition>(3)), -3);
}

TEST(CallbacksSignal, AnyTagPatternDetachesEveryTagOfThatMemberAndObject) {
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b");
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(8);
    signal.attach(Proc(&Recorder::call, &a, 16));
    signal.attach(Proc(&Recorder::call, &b, 16));
    signal.attach(Proc(&Recorder::call, &a, 30));
    signal.attach(Proc(&Recorder::call, &a)); // untagged: not matched by the pattern
    // Tags 16 and 30 on a both go in one call. The result 2 is what remains: b with tag 16 and the
    // untagged a.
    EXPECT_EQ(signal.detach(Proc(&Recorder::call, &a, Proc::typeAnyReuse), true), 2);
    signal(0);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST(CallbacksSignal, EmissionPassesArgumentsAndStatPrintsEachSlot) {
    struct Sum {
        int total = 0;
        void add(int a, const std::string& b, long c) { total += a + static_cast<int>(b.size() + c); }
    } sum;
    TSignal3<int, const std::string&, long> signal(4);
    ASSERT_EQ(signal.attach(TFunction3<void, int, const std::string&, long>(&Sum::add, &sum)), 1);
    // 1 + 4 characters + 10 = 15, so each of the three arguments has to arrive intact.
    signal(1, std::string("four"), 10L);
    EXPECT_EQ(sum.total, 15);

    // The statistics are information: above the console's default level.
    testing::internal::CaptureStderr();
    signal.stat();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Level 4 lets the statistics through; it is set back to 3 below so that later tests start
    // from the usual level.
    setPrintLogLevel(4);
    testing::internal::CaptureStderr();
    signal.stat();
    const std::string out = testing::internal::GetCapturedStderr();
    setPrintLogLevel(3);
    // The time and address vary between runs, so only their form is checked; the type name has to
    // contain Sum, however the compiler spells the rest.
    EXPECT_TRUE(
        testing::internal::RE::PartialMatch(out, testing::internal::RE("^\t +[0-9]+ us, 0x[0-9a-f]+, .*Sum.*\n$")))
        << out;
}

TEST(CallbacksSignal, CallbackDetachingItsOwnSlotWithWaitReturnsAndEmissionGoesOn) {
    std::vector<std::string> log;
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(4);
    struct SelfDetacher {
        TSignal1<int>* signal;
        std::vector<std::string>* log;
        int result = 0;
        void call(int) {
            // This asks to wait for running calls from inside such a call. Waiting for its own
            // call could never end, so detach has to leave that one out.
            result = signal->detach(Proc(&SelfDetacher::call, this), true);
            log->push_back("self");
        }
    } self{&signal, &log};
    Recorder next(log, "next");
    signal.attach(Proc(&SelfDetacher::call, &self));
    signal.attach(Proc(&Recorder::call, &next));
    ASSERT_TRUE(finishesWithin(10000, [&] { signal(0); })) << "the callback waited for itself";
    // One slot remains, the recorder's, and the running emission still has to reach it.
    EXPECT_EQ(self.result, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "next"}));
}

TEST(CallbacksSignal, WaitingDetachReturnsOnlyAfterTheRunningCallback) {
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(2);
    // entered tells the test that the callback is running, and release holds it there until the
    // test lets it go.
    struct Blocker {
        Gate entered, release;
        std::atomic<bool> finished{false};
        void call(int) {
            entered.open();
            release.wait();
            // The pause keeps the callback running a little after release opens, so a detach that
            // returned too early would still find finished false.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            finished = true;
        }
    } blocker;
    signal.attach(Proc(&Blocker::call, &blocker));
    std::thread emitter([&] { signal(0); });
    // Without this wait, detach could remove the slot before the emitter reached it, and nothing
    // would be running to test against.
    blocker.entered.wait();

    EXPECT_EQ(signal.detach(Proc(&Blocker::call, &blocker), false), 0) << "without wait it returns at once";
    EXPECT_FALSE(blocker.finished);
    blocker.release.open();
    emitter.join();

    // With wait, detach returns only once the call on the other thread is over.
    Blocker second;
    // A plain bool is enough: detacher2 writes it, and it is read only after that thread is
    // joined.
    bool finishedWhenDetached = false;
    // A Gate opens once and stays open, so the second round needs a Blocker of its own.
    signal.attach(Proc(&Blocker::call, &second));
    std::thread emitter2([&] { signal(0); });
    second.entered.wait();
    std::thread detacher2([&] {
        EXPECT_EQ(signal.detach(Proc(&Blocker::call, &second), true), 0);
        finishedWhenDetached = second.finished;
    });
    // Gives detacher2 time to enter detach while the callback is still held. If it starts later
    // than that, the test still passes, only with less overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    second.release.open();
    detacher2.join();
    emitter2.join();
    EXPECT_TRUE(finishedWhenDetached);
}

TEST(CallbacksSignal, EmissionCreditsTheCalledSlotAfterSlotsMoved) {
    using Proc = TFunction1<void, int>;
    using Signal = TSignal1<int>;
    Signal signal(3);
    std::vector<std::string> log;
    Recorder late(log, "late");
    struct Mover {
        Signal* signal;
        Recorder* late;
        std::vector<std::string>* log;
        void call(int) {
            log->push_back("mover");
            signal->attach(Proc(&Recorder::call, late), Signal::front); // moves this slot from 0 to 1
        }
    } mover{&signal, &late, &log};
    Recorder tail(log, "tail");
    signal.attach(Proc(&Mover::call, &mover));
    signal.attach(Proc(&Recorder::call, &tail));
    // During this call the list grows from mover, tail to late, mover, tail. The emission has to
    // go on with tail, neither calling mover again nor calling late.
    signal(0);
    EXPECT_EQ(log, (std::vector<std::string>{"mover", "tail"})) << "the slot put in front is not called";

    // A wrongly credited in-call count would make these waiting detaches hang.
    ASSERT_TRUE(finishesWithin(10000, [&] {
        // The counts run 2, 1, 0. Had the end of mover's call been booked on slot 0, late would
        // have received it and mover would look busy for ever.
        EXPECT_EQ(signal.detach(Proc(&Mover::call, &mover), true), 2);
        EXPECT_EQ(signal.detach(Proc(&Recorder::call, &late), true), 1);
        EXPECT_EQ(signal.detach(Proc(&Recorder::call, &tail), true), 0);
    }));
}

TEST(CallbacksSignal, ConcurrentEmittersAndDetachersKeepTheCounts) {
    using Proc = TFunction1<void, int>;
    TSignal1<int> signal(16);
    struct Counter {
        // Four emitter threads raise the same counter, hence the atomic.
        std::atomic<int> calls{0};
        void call(int) { ++calls; }
    } counters[8];
    for (Counter& counter : counters)
        signal.attach(Proc(&Counter::call, &counter));
    std::vector<std::thread> emitters;
    for (int t = 0; t < 4; ++t)
        emitters.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                signal(i);
        });
    for (Counter& counter : counters) {
        EXPECT_GE(signal.detach(Proc(&Counter::call, &counter), true), 0);
        // Only this thread changes the list, so each round goes from 8 slots to 7 and back to 8,
        // whatever the emitters are doing.
        EXPECT_EQ(signal.attach(Proc(&Counter::call, &counter)), 8);
    }
    for (std::thread& emitter : emitters)
        emitter.join();
    // No emission is running any more, so a wait that does not end here means an in-call count was
    // left above zero during the overlap.
    ASSERT_TRUE(finishesWithin(10000, [&] {
        for (Counter& counter : counters)
            signal.detach(Proc(&Counter::call, &counter), true);
    }));
    EXPECT_FALSE(signal.isAttached(Proc(&Counter::call, &counters[0])));
}
