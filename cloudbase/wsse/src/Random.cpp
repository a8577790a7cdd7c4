#include "KQCommon/Random.h"
#include "Infra/ConsoleLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Velkor {
namespace KQCommon {

namespace {

struct StateKind {
    int minimumBytes, type, degree, separation;
};

// Largest breakpoint first: the first one not above n decides.
const StateKind kKinds[] = {{256, 4, 63, 1}, {128, 3, 31, 3}, {64, 2, 15, 1}, {32, 1, 7, 3}, {8, 0, 0, 0}};

}  // namespace

CRandom::CRandom(int stateSize) {
    if (!(8 <= stateSize && stateSize <= 256)) {
        Velkor::Infra::printDiagnostic(1, "%s\n", "BREAK_0 <= stateSize && stateSize <= BREAK_4");
        std::abort();
    }
    m_state = new char[stateSize]();
    initState(static_cast<unsigned>(std::time(nullptr)), m_state, stateSize);
}

CRandom::~CRandom() {
    delete[] m_state;
}

void CRandom::initState(unsigned seedValue, char* state, int n) {
    if (state == nullptr || n < 8)
        return;
    for (const StateKind& kind : kKinds) {
        if (n >= kind.minimumBytes) {
            m_type = kind.type;
            m_degree = kind.degree;
            m_separation = kind.separation;
            break;
        }
    }
    uint32_t* words = reinterpret_cast<uint32_t*>(state);
    m_table = words + 1;
    m_end = m_table + m_degree;
    seed(seedValue);
    words[0] = m_type == 0 ? 0u : static_cast<uint32_t>(5 * (m_rear - m_table) + m_type);
}

void CRandom::seed(unsigned value) {
    m_table[0] = value;
    if (m_type == 0) {
        for (int i = 0; i < 50; ++i)
            next();
        return;
    }
    for (int i = 1; i < m_degree; ++i)
        m_table[i] = static_cast<uint32_t>(goodRand(static_cast<int>(m_table[i - 1])));
    m_front = m_table + m_separation;
    m_rear = m_table;
    for (int i = 0; i < 10 * m_degree; ++i)
        next();
}

void CRandom::seed() {
    const int bytes = m_type == 0 ? 4 : 4 * m_degree;
    if (readFromSystem(reinterpret_cast<char*>(m_table), bytes) == 0)
        seed(16759);
}

unsigned CRandom::next() {
    if (m_type == 0) {
        m_table[0] = static_cast<uint32_t>(goodRand(static_cast<int>(m_table[0]))) & 0x7fffffffu;
        return m_table[0];
    }
    *m_front += *m_rear;
    const unsigned result = *m_front >> 1;
    if (++m_front >= m_end)
        m_front = m_table;
    if (++m_rear >= m_end)
        m_rear = m_table;
    return result;
}

char CRandom::nextChar() {
    return static_cast<char>((next() & 0xff) >> 3);
}

int CRandom::readFromSystem(char* buffer, int size) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const ssize_t got = ::read(fd, buffer, static_cast<size_t>(size > 0 ? size : 0));
    ::close(fd);
    return static_cast<int>(got);
}

int CRandom::goodRand(int x) {
    if (x == 0)
        return 520932930;
    const int hi = x / 127773;
    const int lo = x % 127773;
    int r = 16807 * lo - 2836 * hi;
    if (r < 0)
        r += 2147483647;
    return r;
}

}  // namespace KQCommon
}  // namespace Velkor
