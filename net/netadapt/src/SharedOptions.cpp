/*
 * Stores which algorithms are switched on, as one bit each, along with their parameters, and
 * measures the rates that the policy judges by. A request passes the range, freeze and support
 * checks before a bit or parameter changes. The monitor pairs an incoming and an outgoing meter
 * and consults the options for the socket of the TCP estimate. Each reading of the rates closes
 * the current window and opens the next.
 */
#include "NetAutoAdaptor/SharedOptions.h"

#include <cstdlib>
#include <cstring>

#include "Infra/Time.h"
#include "NAALog.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

struct ParameterAlgorithm {
    Algorithm alg;
    const char* name;
};

// The algorithms that take a 4-byte parameter with state 1.
const ParameterAlgorithm kParameterAlgorithms[] = {
    {ALG_ESTBW_TCP, "ALG_ESTBW_TCP"},
    {ALG_PATH_MEMORY, "ALG_PATH_MEMORY"},
    {ALG_MIN_BITRATE_RATIO, "ALG_MIN_BITRATE_RATIO"},
    {ALG_LINEADJUST, "ALG_LINEADJUST"},
    {ALG_LGOP_REFI, "ALG_LGOP_REFI"},
};

// Null marks an algorithm without a parameter, which is how setAlgorithm() picks its branch.
const char* parameterName(Algorithm alg)
{
    for (const ParameterAlgorithm& entry : kParameterAlgorithms)
        if (entry.alg == alg)
            return entry.name;
    return nullptr;
}

bool supported(int alg)
{
    return (alg >= ALG_SLOWRESUME && alg <= ALG_SVC) || alg == ALG_LINEADJUST || alg == ALG_LGOP_REFI;
}

} // namespace

const char* algorithmToStr(int alg)
{
    switch (alg) {
    case ALG_NONE: return "NONE";
    case ALG_SLOWRESUME: return "SLOWRESUME";
    case ALG_FORCESYNC: return "FORCESYNC";
    case ALG_ESTBW_TCP: return "ESTBW_TCP";
    case ALG_DROPALL: return "DROPALL";
    case ALG_PATH_MEMORY: return "PATH_MEMORY";
    case ALG_VAR_LINEAR: return "VAR_LINEAR";
    case ALG_SVC: return "SVC";
    case ALG_LINEADJUST: return "LINEADJUST";
    case ALG_LGOP_REFI: return "LGOP_REFI";
    default: return "Unknown";
    }
}

// Bit 0 is written first, so the text reads from low to high: a set of 5 gives 101 and then 61
// zeros. The 65th character is the terminator.
void algorithmSetText(uint64_t set, char (&text)[65])
{
    for (int bit = 0; bit < 64; ++bit)
        text[bit] = ((set >> bit) & 1) ? '1' : '0';
    text[64] = '\0';
}

CSharedOptions::CSharedOptions(const UserInfo& user) : m_user(user) {}

bool CSharedOptions::setAlgorithm(Algorithm alg, int state, void* arg, int argLen)
{
    // The cast turns negative values into large ones, so one test keeps the shifts below within 64
    // bits.
    if (static_cast<unsigned>(alg) >= 64) {
        NAA_LOG(NAA_WARN, NAA_UI_FMT "Invalid alg:%d.\n", NAA_UI_ARGS(this, m_user), static_cast<int>(alg));
        return false;
    }
    if (m_frozen) {
        NAA_LOG(NAA_WARN, NAA_UI_FMT "alg freezed.\n", NAA_UI_ARGS(this, m_user));
        return false;
    }
    if (!supported(alg)) {
        NAA_LOG(NAA_WARN, NAA_UI_FMT "Unsupported alg:%d.\n", NAA_UI_ARGS(this, m_user), static_cast<int>(alg));
        return false;
    }
    // Only state 1 brings a parameter. Any other positive state switches such an algorithm on with
    // the value it already has, and zero or less switches it off.
    if (parameterName(alg) != nullptr && state == 1) {
        if (!setParameter(alg, state, arg, argLen))
            return false;
    } else {
        if (state > 0)
            m_algorithms |= uint64_t(1) << alg;
        else
            m_algorithms &= ~(uint64_t(1) << alg);
        if (alg == ALG_ESTBW_TCP)
            m_estbwSocket = 0;
    }
    char text[65];
    algorithmSetText(m_algorithms, text);
    NAA_DEBUG(0x10, NAA_UI_FMT "Alg:%d, State:%d, Algorithm:%s\n", NAA_UI_ARGS(this, m_user), static_cast<int>(alg),
              state, text);
    return true;
}

bool CSharedOptions::setParameter(Algorithm alg, int, const void* arg, int argLen)
{
    if (arg == nullptr || argLen != 4) {
        NAA_LOG(NAA_WARN, NAA_UI_FMT "%s Param error.\n", NAA_UI_ARGS(this, m_user), parameterName(alg));
        return false;
    }
    int32_t value;
    // Copied bytewise, since the caller's pointer need not be aligned for an int32_t.
    std::memcpy(&value, arg, sizeof(value));
    switch (alg) {
    case ALG_ESTBW_TCP: m_estbwSocket = value; break;
    // Zero selects the default of 10.
    case ALG_PATH_MEMORY: m_pathMemoryCount = value == 0 ? 10 : static_cast<uint32_t>(value); break;
    case ALG_LINEADJUST: m_lineAdjustStep = static_cast<uint32_t>(value); break;
    case ALG_MIN_BITRATE_RATIO:
        // Rejection returns before the bit is set, so both the old ratio and the old switch state
        // remain.
        if (value < 1 || value > 99) {
            NAA_LOG(NAA_WARN, NAA_UI_FMT "ALG_MIN_BITRATE_RATIO Param error, arg:%u.\n", NAA_UI_ARGS(this, m_user),
                    static_cast<unsigned>(value));
            return false;
        }
        m_minBitrateRatio = static_cast<uint32_t>(value);
        break;
    case ALG_LGOP_REFI:
        // Starts at 2 because level 1 already counts as a reference in the policy.
        if (value < 2 || value > FRAME_LEVEL_MAX) {
            NAA_LOG(NAA_WARN, NAA_UI_FMT "ALG_LGOP_REFI Param error, arg:%u.\n", NAA_UI_ARGS(this, m_user),
                    static_cast<unsigned>(value));
            return false;
        }
        m_lgopRefiLevel = value;
        break;
    default: break;
    }
    m_algorithms |= uint64_t(1) << alg;
    return true;
}

void CSharedOptions::dump() const
{
    char text[65];
    algorithmSetText(m_algorithms, text);
    NAA_LOG(NAA_INFO, NAA_UI_FMT "Algorithm:%s, %u:%u:%u:%u:%u:%u\n", NAA_UI_ARGS(this, m_user), text,
            static_cast<unsigned>(m_estbwSocket), m_lineAdjustStep, m_pathMemoryCount,
            static_cast<unsigned>(m_lgopRefiLevel), static_cast<unsigned>(m_svcLevel), m_minBitrateRatio);
}

void CBitrate::append(uint32_t bytes)
{
    // The clock starts with the first bytes, so idle time before the first frame does not lower
    // the rate.
    if (m_bytes == 0 && m_start == 0)
        m_start = Infra::CTime::getCurrentMilliSecond();
    m_bytes += bytes;
    ++m_frames;
}

void CBitrate::calculate()
{
    const uint64_t now = Infra::CTime::getCurrentMilliSecond();
    // No time has passed, so the division is avoided and the last results stay.
    if (now == m_start)
        return;
    const double elapsed = static_cast<double>(now - m_start);
    // In units of 1024 bits per second: 250000 bytes over 2000 ms give 976. With 50 frames in that
    // time the frame rate is 25.
    m_bitrate = static_cast<uint32_t>(static_cast<double>(m_bytes) * 8 * 1000 / elapsed / 1024);
    m_framerate = static_cast<uint32_t>(m_frames * 1000ULL / (now - m_start));
    m_bytes = 0;
    m_frames = 0;
    m_start = now;
}

void CBitrate::reset()
{
    *this = CBitrate();
}

void CNetMonitor::bandwidth(uint32_t& in, uint32_t& out, uint32_t& est)
{
    m_in.calculate();
    m_out.calculate();
    in = m_in.bitrate();
    out = m_out.bitrate();
    est = getTcpEstBandwidth();
}

uint32_t CNetMonitor::getTcpEstBandwidth()
{
    if (!m_options->isEnabled(ALG_ESTBW_TCP))
        return 0;
    // The first non-negative socket is kept until reset(), even if the option changes afterwards.
    if (m_socket < 0 && m_options->estbwSocket() >= 0)
        m_socket = m_options->estbwSocket();
    return m_socket < 0 ? 0 : estTcpBandwidth(m_socket);
}

void CNetMonitor::reset()
{
    m_in.reset();
    m_out.reset();
    m_socket = -1;
}

// Compares the difference with the sum, not with either value: 1200 and 1000 give 9 and pass at 10
// percent, 1300 and 1000 give 13 and fail. The test for equality also keeps two zeros from
// dividing by zero.
bool approximate(uint32_t a, uint32_t b, uint32_t percent)
{
    if (a == b)
        return true;
    const uint32_t diff = a > b ? a - b : b - a;
    return diff * 100u / (a + b) < percent;
}

uint32_t estTcpBandwidth(int)
{
    return 0;
}

} // namespace NetAutoAdaptor
} // namespace Velkor
