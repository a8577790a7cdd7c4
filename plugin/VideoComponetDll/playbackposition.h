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
        m_armed = m_timed = false;
    }
    void Arm(int ticket) { m_armed = m_armed || ticket == m_ticket; }

    // A play time the player reported. Its origin is the player's own (a
    // frame's clock time, or the stream's time stamps): only the progress
    // since the position was set counts, from the earliest report on.
    void OnTime(long time) {
        if (!m_armed)
            return;
        if (!m_timed || time < m_origin)
            m_origin = time;
        m_latest = m_timed && m_latest > time ? m_latest : time;
        m_timed = true;
    }

    int Seconds() const { return m_anchor + (m_timed ? static_cast<int>(m_latest - m_origin) : 0); }

private:
    int m_anchor = 0;
    int m_ticket = 0;
    bool m_armed = false;
    bool m_timed = false;
    long m_origin = 0;
    long m_latest = 0;
};
