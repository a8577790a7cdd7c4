#pragma once
// The additive-feedback generator of BSD random(3) with a choice of state
// sizes, seeded through the Park-Miller minimal-standard step, and a reader
// of the system's random device.

#include <cstdint>

namespace Velkor {
namespace KQCommon {

class CRandom {
public:
    // stateSize from 8 to 256 bytes; anything else stops the process.
    explicit CRandom(int stateSize);
    ~CRandom();
    CRandom(const CRandom&) = delete;
    CRandom& operator=(const CRandom&) = delete;

    // Uses the n bytes of `state` as the table (n below 8: nothing happens).
    void initState(unsigned seed, char* state, int n);
    void seed(unsigned value);
    // Refills the table from the system's random device.
    void seed();
    // 0 to 2147483647.
    unsigned next();
    char nextChar();

    // Up to `size` bytes from /dev/urandom: the bytes read, 0 when the device
    // cannot be opened, -1 on a read error.
    static int readFromSystem(char* buffer, int size);
    // 16807 x mod 2^31 - 1 (Schrage's method); 520932930 for 0.
    static int goodRand(int x);

private:
    uint32_t* m_front = nullptr;
    uint32_t* m_rear = nullptr;
    uint32_t* m_table = nullptr;
    int m_type = 0;
    int m_degree = 0;
    int m_separation = 0;
    uint32_t* m_end = nullptr;
    char* m_state = nullptr;
};

}  // namespace KQCommon
}  // namespace Velkor
