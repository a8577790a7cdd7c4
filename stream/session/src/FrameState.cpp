/*
 * Measures how long video frames spend between their time stamps and the send, and prints a table
 * after each window of kReportFrames frames. GetFrameInfo copies the stamps of a media frame into
 * a record; onSendProc takes such a record, looks for sequence gaps and passes it to measure,
 * which feeds the meters and calls report when the window is full. The settings live in one static
 * Config shared by all objects, while meters, counters and last sequence numbers belong to each
 * object. setSendProcFlag chooses the observer events and clears the sequence memory.
 */
#include "StreamRuv/FrameState.h"

#include "Infra/File.h"
#include "Infra/Time.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"
#include "DecodedFrame.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamRuv {

namespace {

// Indexes both Stats::meter and the array of delays in measure, so the order here must match the
// order there. mNet is the sum of mNetRtp and mNetSend, not a further stage.
enum Meter { mPre, mEnc, mLib, mApp, mCap, mNetRtp, mNetSend, mNet, mTotal, kMeters };
// Follows the order of the seven fields in the fstatWarning text. The network delay has a single
// threshold, so the indexes part from Meter after wCap.
enum Warn { wPre, wEnc, wLib, wApp, wCap, wNet, wTotal, kWarns };

// Keeps running sums instead of samples, so a window costs the same memory whatever its length.
struct DelayMeter {
    float max = 0;
    float min = 0;
    float sum = 0;
    double squares = 0;
    int32_t count = 0;

    // The minimum starts at 2^32 so that the first sample replaces it. A meter that was only
    // default constructed has min 0 and would keep it, so reset must come before the first take.
    void reset() { *this = DelayMeter{0, 4294967296.0f, 0, 0, 0}; }
    void take(float d)
    {
        sum += d;
        squares += double(d) * d;
        // The first sample becomes the maximum even when it is negative; a plain comparison with
        // the initial 0 would hide it.
        max = count == 0 || d > max ? d : max;
        min = d < min ? d : min;
        ++count;
    }
    float average() const { return count ? sum / float(count) : 0; }
    // Population deviation as the root of mean square minus squared mean. Samples 10 and 20 give
    // sum 30 and squares 500, so 250 - 225 = 25 and a deviation of 5.
    float deviation() const
    {
        if (count == 0)
            return 0;
        const double avg = double(sum) / count;
        const double v = squares / count - avg * avg;
        // Rounding can push the variance of nearly equal samples just below zero, where sqrt would
        // give NaN.
        return float(v > 0 ? std::sqrt(v) : 0);
    }
    // Deviation relative to the average: 5 on an average of 15 gives 33.3. An average of zero
    // yields 0 instead of a division by zero.
    float percent() const { return average() != 0 ? deviation() * 100 / average() : 0; }
};

struct Config {
    bool enabled = false;
    bool warn = false;
    bool file = false;
    std::string directory;
    float threshold[kWarns] = {0, 0, 0, 0, 0, 0, 0};
};

// The function-local static is built on first use, so callers do not depend on the order in which
// other statics are initialised.
Config& config()
{
    static Config c;
    return c;
}

unsigned long long nowMs() { return Infra::CTime::getCurrentMilliSecond(); }

} // namespace

// frames counts only the current window and returns to 0 after a report; meter and warnings are
// cleared by measure when the next window opens. repeats is left out of that reset and keeps
// growing across reports.
struct CFrameState::Stats {
    Infra::CFile file;
    int32_t frames = 0;
    int32_t repeats = 0;
    DelayMeter meter[kMeters];
    int32_t warnings[kWarns] = {0};
};

// The object owns m_stats and deletes it, but the observer is only borrowed and must outlive its
// use here.
CFrameState::CFrameState(IMediaEventObserver* observer) : m_observer(observer), m_stats(new Stats) {}

CFrameState::~CFrameState() { delete m_stats; }

// The meaning of value depends on which: a flag for fstatEnable, a C string for the other two. A
// change applies to every CFrameState, since the settings are shared.
void CFrameState::SetFrameStatParm(fstatParamConfig which, void* value)
{
    Config& c = config();
    switch (which) {
    case fstatEnable:
        // The pointer itself is the switch. Any non-null address enables the statistics, even one
        // that points to a zero; only null turns them off.
        c.enabled = value != nullptr;
        SRLOG(SRLOG_INFO, "fstatFlag:%d, fileFlag:%d(%s), warnFlag:%d\n", int(c.enabled), int(c.file),
              c.directory.c_str(), int(c.warn));
        break;
    case fstatDirectory: {
        if (value == nullptr)
            return;
        const char* dir = static_cast<const char*>(value);
        // The text "//" switches the file dump off and leaves the stored directory as it was. Any
        // other text switches it on, though report still writes no file while the directory is
        // empty.
        if (std::strcmp(dir, "//") == 0) {
            c.file = false;
        } else {
            c.file = true;
            c.directory = dir;
        }
        SRLOG(SRLOG_INFO, "fileFlag:%d, fstat directory: %s,  \n", int(c.file), c.directory.c_str());
        break;
    }
    case fstatWarning: {
        if (value == nullptr)
            return;
        const char* text = static_cast<const char*>(value);
        // Fields that sscanf does not reach stay 0, and a threshold of 0 disables its check.
        // "40|0|5" therefore watches pre above 40 and lib above 5, and nothing else.
        float t[kWarns] = {0, 0, 0, 0, 0, 0, 0};
        std::sscanf(text, "%f|%f|%f|%f|%f|%f|%f", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
        std::memcpy(c.threshold, t, sizeof(t));
        // This compares text, not numbers: only this exact spelling turns warnings off. "0|0" also
        // sets all thresholds to 0, but report still prints the warning table.
        c.warn = std::strcmp(text, "0|0|0|0|0|0|0") != 0;
        SRLOG(SRLOG_INFO, "fstatWarning: %s \n", text);
        static const char* const names[kWarns] = {"pre", "enc", "lib", "app", "cap", "net", "total"};
        for (int i = 0; i < kWarns; ++i)
            SRLOG(SRLOG_INFO, "%sthreshold:%6.2f\n", names[i], double(c.threshold[i]));
        break;
    }
    default: break;
    }
}

bool CFrameState::GetFrametimestateEnable() { return config().enabled; }

// Fills info from a media frame and returns 0, or returns -1 and leaves info untouched. The frame
// arrives as a void pointer, so frameKind is the only check before the cast and must describe the
// object truthfully.
int CFrameState::GetFrameInfo(CFrameInfo* info, int channel, int frameKind, void* frame,
                              unsigned long long sendTime)
{
    // Frames of the adaptive sender reach this record through their transport
    // channel, which hands over the media frame they carry.
    if (info == nullptr || frame == nullptr || frameKind != frameMedia) {
        SRLOG(SRLOG_ERR, "null point, frameinfo=%p, naaMediaFrame=%p, frametype=%d  \n", static_cast<void*>(info),
              frame, frameKind);
        return -1;
    }
    // Only even channels are accepted, and the track is half the channel: channel 4 is track 2.
    // Channel -1 fails too, because -1 % 2 is -1 in C++.
    if (channel % 2 != 0) {
        SRLOG(SRLOG_ERR, "invalid channelid:%d \n", channel);
        return -1;
    }
    const CMediaFrame& media = *static_cast<const CMediaFrame*>(frame);
    info->channel = channel;
    info->seq = media.getSequence();
    info->frameType = media.getType();
    info->sendTime = sendTime;
    // The index order matters, because measure subtracts neighbouring stamps to get the stage
    // delays.
    for (int i = 0; i < 6; ++i)
        info->stamps[i] = media.getPts(Stream::CMediaFrame::PtsType(i));
    return 0;
}

// Bit 1 of flags asks for the lost frame event and bit 2 for the event that hands over each
// record. Zeroing the sequence numbers keeps the next frame of a track from being compared with
// one sent before the change.
void CFrameState::setSendProcFlag(int flags)
{
    for (auto& seq : m_last_seq)
        seq = 0;
    m_event_flags = flags;
}

// Records are wanted by either the statistics or the observer events, so one of the two is enough.
bool CFrameState::getSendProcFlag() const { return config().enabled || m_event_flags != 0; }

void CFrameState::onSendProc(DudEzevorovu::CMediaPacket* packet, int, int)
{
    CFrameInfo* info = dynamic_cast<CFrameInfo*>(packet);
    if (info == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "frameInfo error, packet:%p \n", static_cast<void*>(packet));
        return;
    }
    // The bounds keep the track index below within 0 to 7; -1 is let through as the mark for no
    // track.
    if (info->channel < -1 || info->channel > 15) {
        SRLOG_OBJ(SRLOG_ERR, "trackid invalid = %d \n", info->channel / 2);
        return;
    }
    // The observer gets the address of the record as an integer, not a copy. Channels up to 5 are
    // tracks 0 to 2; higher ones raise no events but are still measured.
    if (info->channel <= 5 && m_observer != nullptr && (m_event_flags & 2)) {
        EventParameter param;
        param.last = uint64_t(reinterpret_cast<uintptr_t>(info));
        m_observer->onOtherEvent(15, &param);
    }
    // Channel -1 (no track) counts with track 0.
    const int track = info->channel >= 0 ? info->channel / 2 : 0;
    const int32_t last = m_last_seq[track];
    // A last number of 0 means nothing to compare with yet. After 41 only 42 is accepted, so both
    // 43 and a second 41 count as a gap.
    if (last != 0 && info->seq != last + 1) {
        if (info->channel <= 5) {
            SRLOG_OBJ(SRLOG_DEBUG,
                      "The Event:Lost Packet Happened! Statis: last[%d] -> new[%d], trackid=%d, frametype=%c.delay=%llu(ms) \n",
                      last, info->seq, track, info->frameType, nowMs() - info->sendTime);
            if (m_observer != nullptr && (m_event_flags & 1)) {
                static const char lost[] = "lost frame";
                EventParameter param;
                param.mediaIndex = track;
                // The length of the text without its terminating zero.
                param.length = 10;
                param.data = lost;
                m_observer->onOtherEvent(9, &param);
            }
        }
    }
    // Stored after a gap as well, so that one gap is reported once and counting resumes from the
    // new number.
    m_last_seq[track] = info->seq;
    if (config().enabled)
        measure(*info);
}

void CFrameState::onSendPartProc(CFrameInfo* info, int sent, int length)
{
    if (!config().enabled)
        return;
    if (info == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "frameInfo null point \n");
        return;
    }
    if (info->channel < -1 || info->channel > 15) {
        SRLOG_OBJ(SRLOG_ERR, "trackid invalid = %d \n", info->channel / 2);
        return;
    }
    SRLOG_OBJ(SRLOG_WARN,
              "The Event:Send Frame not complete Happened! Seq=%d, trackid=%d, frametype=%c, sendbyte=%d, length=%d \n",
              info->seq, info->channel / 2, info->frameType, sent, length);
    // The log line above appears for every call, but a video frame that stays incomplete over
    // several calls in a row raises repeats only once.
    if (isVideoFrameType(info->frameType) && info->seq != m_last_incomplete) {
        m_last_incomplete = info->seq;
        ++m_stats->repeats;
    }
}

void CFrameState::measure(const CFrameInfo& info)
{
    if (!isVideoFrameType(info.frameType))
        return;
    Stats& st = *m_stats;
    // A new window opens here, both for the first frame and after each report. Clearing now rather
    // than in report also gives fresh meters their large starting minimum.
    if (st.frames == 0) {
        for (DelayMeter& m : st.meter)
            m.reset();
        std::memset(st.warnings, 0, sizeof(st.warnings));
    }
    // Stamps out of order give negative delays, not wrapped ones.
    const int64_t now = int64_t(nowMs());
    int64_t s[6];
    for (int i = 0; i < 6; ++i)
        s[i] = int64_t(info.stamps[i]);
    const int64_t sent = int64_t(info.sendTime);
    // With stamps 100, 110, 130, 135, 140, 150, a send time of 155 and now 170, the delays are 10,
    // 20, 5, 5, 10, then 5 and 15 for the two network parts, 20 for the network and 70 in total.
    const float d[kMeters] = {float(s[1] - s[0]), float(s[2] - s[1]), float(s[3] - s[2]),
                              float(s[4] - s[3]), float(s[5] - s[4]), float(sent - s[5]),
                              float(now - sent),  float(now - s[5]), float(now - s[0])};
    for (int i = 0; i < kMeters; ++i)
        st.meter[i].take(d[i]);
    const Config& c = config();
    if (c.warn) {
        // Picks the seven delays that have a threshold, in the order of Warn, leaving out the two
        // network parts. A delay equal to its threshold is not a warning.
        const float w[kWarns] = {d[mPre], d[mEnc], d[mLib], d[mApp], d[mCap], d[mNet], d[mTotal]};
        for (int i = 0; i < kWarns; ++i)
            if (c.threshold[i] > 0 && w[i] > c.threshold[i])
                ++st.warnings[i];
    }
    // The frame that fills the window triggers the report. The count is cleared only afterwards,
    // because report prints it and divides by it.
    if (++st.frames > kReportFrames - 1) {
        report();
        st.frames = 0;
    }
}

namespace {

// Lets meterRow print any statistic: the caller passes the function that reads it from a meter.
typedef float (*MeterValue)(const DelayMeter&);
float minOf(const DelayMeter& m) { return m.min; }
float maxOf(const DelayMeter& m) { return m.max; }
float avgOf(const DelayMeter& m) { return m.average(); }
float devOf(const DelayMeter& m) { return m.deviation(); }
float pctOf(const DelayMeter& m) { return m.percent(); }

// One row of the report: pre, enc, lib, app, cap, net (net-rtp/net-send), total.
std::string meterRow(const char* fmt, const DelayMeter* m, MeterValue value)
{
    char line[1024];
    // The whole network delay goes before its two parts, unlike in Meter, so every format must
    // hold nine floating point fields in this order. A row longer than the buffer is cut but still
    // terminated.
    std::snprintf(line, sizeof(line), fmt, double(value(m[mPre])), double(value(m[mEnc])), double(value(m[mLib])),
                  double(value(m[mApp])), double(value(m[mCap])), double(value(m[mNet])), double(value(m[mNetRtp])),
                  double(value(m[mNetSend])), double(value(m[mTotal])));
    return line;
}

// The attribute lets the compiler check the arguments against a literal format.
std::string formatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* fmt, ...)
{
    char line[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof(line), fmt, args);
    va_end(args);
    return line;
}

const char kDashes[] = "----------------------------------------------------------------------------------\n";

} // namespace

// Builds the table from the current window, logs it line by line, then appends a shorter file dump
// if one is configured. It only reads the meters; clearing them is left to measure.
void CFrameState::report()
{
    Stats& st = *m_stats;
    const Config& c = config();
    const DelayMeter* m = st.meter;
    const float* t = c.threshold;
    std::vector<std::string> lines = {
        "Delay      pre      enc       lib        app        cap     net(rtp/send)          total \n",
        formatted("Thld.   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f   %6.2f                 %6.2f \n", double(t[0]),
                  double(t[1]), double(t[2]), double(t[3]), double(t[4]), double(t[5]), double(t[6])),
        kDashes,
        meterRow("Min.   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f   %6.2f(%6.2f/%6.2f)     %6.2f \n", m, minOf),
        meterRow("Max.   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f   %6.2f(%6.2f/%6.2f)     %6.2f \n", m, maxOf),
        meterRow("Avg.   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f   %6.2f(%6.2f/%6.2f)     %6.2f \n", m, avgOf),
        meterRow("Dev.   %6.2f    %6.2f    %6.2f    %6.2f    %6.2f   %6.2f(%6.2f/%6.2f)     %6.2f \n", m, devOf),
        meterRow("%%      %6.2f%%   %6.2f%%   %6.2f%%   %6.2f%%   %6.2f%%  %6.2f%%(%6.2f%%/%6.2f%%)  %6.2f%%\n", m, pctOf),
        formatted("Send repeatedly:%d, all framecout: %d \n, ", st.repeats, st.frames),
        kDashes,
        "\n",
    };
    if (c.warn) {
        const int32_t* w = st.warnings;
        const int n = st.frames;
        // Share of the window's frames that went over the threshold: 3 of 200 gives 1.5.
        auto pct = [n](int32_t count) { return n ? double(count) * 100 / n : 0.0; };
        lines.push_back(formatted("%-10s %6s %6s %6s %6s %6s %6s %6s\n", "Warn", "pre", "enc", "lib", "app", "cap",
                                  "net", "total"));
        lines.push_back(kDashes);
        lines.push_back(formatted("%-10s %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f \n", "Thld.", double(t[0]),
                                  double(t[1]), double(t[2]), double(t[3]), double(t[4]), double(t[5]), double(t[6])));
        lines.push_back(formatted("warn/total %d/%d %d/%d %d/%d %d/%d %d/%d %d/%d %d/%d \n", w[0], n, w[1], n, w[2],
                                  n, w[3], n, w[4], n, w[5], n, w[6], n));
        lines.push_back(formatted("%-10s %6.2f%% %6.2f%% %6.2f%% %6.2f%% %6.2f%% %6.2f%% %6.2f%% \n", "%", pct(w[0]),
                                  pct(w[1]), pct(w[2]), pct(w[3]), pct(w[4]), pct(w[5]), pct(w[6])));
        lines.push_back(kDashes);
        lines.push_back("\n");
    }
    // The lines contain finished percent signs, so they are passed as an argument to "%s"; used as
    // the format they would be read as conversions.
    for (const std::string& line : lines)
        CPrintLog::instance()->log2(this, logThreadId(), "", 0, "", SRLOG_INFO, "%s", line.c_str());
    if (!c.file || c.directory.empty())
        return;
    char path[128];
    // The observer's address tells the files apart, so objects with the same observer use the same
    // file name.
    std::snprintf(path, sizeof(path), "%s/netStatDump_%p.txt", c.directory.c_str(), static_cast<void*>(m_observer));
    if (!st.file.open(path, Infra::CFile::accessReadWrite | Infra::CFile::flagCreate | Infra::CFile::flagKeepContent)) {
        SRLOG_OBJ(SRLOG_ERR, "%s:%d, open file fail!\n", __FILE__, __LINE__);
        return;
    }
    const std::string dump[] = {
        "Delay    pre     enc       lib      app         cap         net(rtp/send)       total \n",
        "----------------------------------------------------------------------------\r\n",
        meterRow("Min.      %6.2f     %6.2f     %6.2f     %6.2f     %6.2f     %6.2f(%6.2f/%6.2f)     %6.2f \r\n", m, minOf),
        meterRow("Max.      %6.2f     %6.2f     %6.2f     %6.2f     %6.2f     %6.2f(%6.2f/%6.2f)     %6.2f \r\n", m, maxOf),
        meterRow("Avg.      %6.2f     %6.2f     %6.2f     %6.2f     %6.2f     %6.2f(%6.2f/%6.2f)     %6.2f \r\n", m, avgOf),
        meterRow("Dev.      %6.2f     %6.2f     %6.2f     %6.2f     %6.2f     %6.2f(%6.2f/%6.2f)     %6.2f \r\n", m, devOf),
        meterRow("%%.        %6.2f%%     %6.2f%%     %6.2f%%     %6.2f%%     %6.2f%%     %6.2f%%(%6.2f%%/%6.2f%%)  %6.2f%% \r\n",
                 m, pctOf),
    };
    for (const std::string& line : dump)
        st.file.write(line.data(), line.size());
    st.file.flush();
    st.file.close();
}

} // namespace StreamRuv
} // namespace Velkor
