// Where a playback stands, in seconds into the record (the unit of a play's
// start offset and of seeks), so that a play started again resumes there.
#pragma once

class PlaybackPosition {
public:
    // The position is `seconds` now (a start, a seek, a restart). Time
    // reports already on their way belong to the old position: this one
    // takes reports only after Arm(ticket) with the same ticket.
    void Set(int seconds, int ticket) {
        m_anchor = seconds;
        m_ticket = ticket;
        m_progress = 0;
        m_armed = m_timed = false;
    }
    void Arm(int ticket) { m_armed = m_armed || ticket == m_ticket; }

    // A play time the player reported. Its origin is the player's own (a
    // frame's clock time, or the stream's time stamps), so only the steps
    // between reports count. Reports come at most a second or so apart while
    // pictures play: a longer step is no play (pictures held over a pause
    // and stamped with the clock time they arrived at, a stall), and a step
    // back is a late picture.
    void OnTime(long time) {
        if (!m_armed)
            return;
        if (m_timed && time < m_last)
            return;
        if (m_timed && time - m_last <= kLongestStep)
            m_progress += time - m_last;
        m_last = time;
        m_timed = true;
    }

    int Seconds() const { return m_anchor + static_cast<int>(m_progress); }

private:
    static constexpr long kLongestStep = 2;
    int m_anchor = 0;
    int m_ticket = 0;
    bool m_armed = false;
    bool m_timed = false;
    long m_last = 0;
    long m_progress = 0;
};
