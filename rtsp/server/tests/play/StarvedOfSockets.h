#pragma once
// A process that cannot make one more socket while the guard lives: every
// socket() of this program answers EMFILE ("Too many open files"), as when
// every descriptor it may have is open. For the searches of a free UDP
// port, which must stop at a failure no other port mends.
//
// Only socket() is refused, not every descriptor: under the sanitizers a
// lowered descriptor limit also refuses the pipe through which their runtime
// checks that an object's vtable can be read, and a live object is then
// reported as one with an invalid vptr (seen only in the sanitizer build).

namespace PlayTest {

class StarvedOfSockets {
public:
    StarvedOfSockets();
    ~StarvedOfSockets();
    StarvedOfSockets(const StarvedOfSockets&) = delete;
    StarvedOfSockets& operator=(const StarvedOfSockets&) = delete;
};

} // namespace PlayTest
