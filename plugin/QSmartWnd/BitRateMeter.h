#pragma once
// The received bit rate shown by both tool bars: the average of the last four
// one-second counts in KB/s, 0 as soon as a second passes without data.
#include <QtGlobal>

class BitRateMeter {
public:
    void reset() { *this = BitRateMeter(); }
    void add(int bytes) { m_received += bytes; }
    // One second passed: the value to show.
    int tick()
    {
        for (int i = 0; i < 3; ++i) m_counts[i] = m_counts[i + 1];
        m_counts[3] = m_received - m_atLastTick;
        m_atLastTick = m_received;
        if (m_counts[3] <= 0) return 0;
        // Summed as a 32-bit signed integer, as the display always did.
        const qint32 sum = static_cast<qint32>(static_cast<quint32>(m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3]));
        return sum / 4096;
    }

private:
    qint64 m_received = 0;
    qint64 m_atLastTick = 0;
    qint64 m_counts[4] = {0, 0, 0, 0};
};
