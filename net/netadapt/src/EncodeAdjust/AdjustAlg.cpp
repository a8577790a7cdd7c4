/*
 * Computes the next encoder bit rate from a bandwidth figure and scales the frame rate to match.
 * The bit-rate steps keep their own idea of the current value, m_cur, beside the encoder's real
 * value passed in args, and write args only when they answer ADJUST_CHANGED. A decrease records
 * what later increases use to climb back: a path of earlier rates, a step size or a restarted
 * count. The frame-rate class owns a brother, lets it step first and then maps its fidelity onto
 * the frame-rate range. init must come first, as it sets the range and starts at its top.
 */
#include "AdjustAlg.h"

#include <algorithm>

#include "../NAALog.h"

namespace Velkor {
namespace NetAutoAdaptor {

#define ALG_UI NAA_UI_ARGS(this, m_options->userInfo())
// Returns from the calling method, so the argument is that method's own failure value.
#define NEED_BROTHER(failure)                                   \
    do {                                                        \
        if (!m_brother) {                                       \
            NAA_LOG(NAA_ERROR, "%s field.\n", "m_brother != NULL"); \
            return failure;                                     \
        }                                                       \
    } while (0)

// Place of m_cur in its range as a percentage: 1500 between 500 and 2500 gives 50. The product is
// taken in 64 bits because a range times 100 can overflow 32. After update lowers the maximum,
// m_cur may lie above it and the result may pass 100.
int CAdjustAlg::fidelity()
{
    if (m_min == m_max || m_cur <= m_min)
        return 0;
    return static_cast<int>((uint64_t(m_cur) - m_min) * 100 / (uint64_t(m_max) - m_min));
}

int CBPSAdjustAlg::init(const EncodeArgs& min, const EncodeArgs& max)
{
    m_min = min.BitRate;
    m_max = m_cur = max.BitRate;
    return 0;
}

// Leaves m_cur alone; a later step clamps it into the new range.
int CBPSAdjustAlg::update(const EncodeArgs& min, const EncodeArgs& max)
{
    m_min = min.BitRate;
    m_max = max.BitRate;
    return 0;
}

uint32_t CBPSAdjustAlg::lineStepDivisor() const
{
    // The lower bound of 1 prevents a division by zero in the step formulas.
    return std::min<uint32_t>(std::max<uint32_t>(m_options->lineAdjustStep(), 1), 10);
}

int CBPSAdjustAlg::decrease(uint32_t bandwidth, EncodeArgs& args)
{
    const uint32_t enc = args.BitRate;
    if (m_cur <= m_min && enc <= m_min) {
        NAA_DEBUG(0x1, NAA_UI_FMT "decrease failed, original:%u, cur:%u, min:%u\n", ALG_UI, enc, m_cur, m_min);
        return ADJUST_AT_LIMIT;
    }
    // Aims slightly below the measured bandwidth: 2048 gives 1984, before clamping to the range.
    const uint32_t target = std::min(std::max(bandwidth * 31 / 32, m_min), m_max);
    if (target >= enc) {
        // The encoder already runs at or below the target, so only m_cur is brought into line.
        m_cur = target;
        NAA_DEBUG(0x1, NAA_UI_FMT "decrease failed, original:%u, target:%u\n", ALG_UI, enc, target);
        return ADJUST_NO_CHANGE;
    }
    const uint32_t k = lineStepDivisor();
    if (m_options->isEnabled(ALG_PATH_MEMORY)) {
        // Only a rate below the last one is stored, so the path falls from front to back and
        // increases popping the back climb again. When full, the newest rate replaces the last
        // entry.
        if (m_path.empty() || m_cur < m_path.back()) {
            if (m_path.size() >= m_options->pathMemoryCount())
                m_path.back() = m_cur;
            else
                m_path.push_back(m_cur);
        }
    } else if (m_options->isEnabled(ALG_VAR_LINEAR)) {
        // With m_cur 2000 and divisor 2, bandwidth 1984 gives target 1922 and step 78, so one
        // increase returns to 2000. Bandwidth 1600 gives target 1550 and step 226, so it takes
        // two.
        m_step = (m_cur - bandwidth) < (bandwidth - target) ? m_cur - target : (m_cur - target) / k + 1;
    } else if (m_options->isEnabled(ALG_LINEADJUST)) {
        m_step = (m_max - target) / k + 1;
    }
    // Must follow the step formulas and precede the new m_cur, as both need the rate before the
    // drop.
    m_lastCur = m_cur;
    m_increases = 0;
    m_cur = target;
    args.BitRate = target;
    return ADJUST_CHANGED;
}

int CBPSAdjustAlg::increase(uint32_t bandwidth, EncodeArgs& args)
{
    const uint32_t enc = args.BitRate;
    if (m_cur >= m_max && enc >= m_max) {
        NAA_DEBUG(0x1, NAA_UI_FMT "increase failed, original:%u, cur:%u, max:%u\n", ALG_UI, enc, m_cur, m_max);
        return ADJUST_AT_LIMIT;
    }
    ++m_increases;
    const uint32_t k = lineStepDivisor();
    uint64_t target;
    // The first enabled algorithm in this chain decides; ALG_SLOWRESUME counts only when none of
    // the others is on.
    if (m_options->isEnabled(ALG_PATH_MEMORY)) {
        if (m_path.empty()) {
            target = m_max;
        } else {
            target = m_path.back();
            m_path.pop_back();
        }
    } else if (m_options->isEnabled(ALG_VAR_LINEAR)) {
        // Once the encoder is back at the rate held before the last decrease, the step is resized
        // to cover the rest up to the maximum.
        if (enc >= m_lastCur)
            m_step = (m_max - m_lastCur) / k + 1;
        target = uint64_t(m_cur) + m_step;
    } else if (m_options->isEnabled(ALG_LINEADJUST)) {
        target = uint64_t(m_cur) + m_step;
    } else if (m_options->isEnabled(ALG_ESTBW_TCP)) {
        target = bandwidth;
    } else {
        // With range 500 to 2500 and m_cur 1000, inc is 300 + 40 = 340, so the first increase
        // gives 1340. The second has inc 272, counted twice, and gives 1884; slow resume would
        // give 1612. Doubling m_cur is the ceiling of the faster form.
        const uint64_t inc = (m_max - m_cur) / 5 + (m_max - m_min) / 50;
        target = m_options->isEnabled(ALG_SLOWRESUME) ? m_cur + inc
                                                      : std::min(m_cur + m_increases * inc, 2 * uint64_t(m_cur));
    }
    const uint32_t clamped = static_cast<uint32_t>(std::min<uint64_t>(std::max<uint64_t>(target, m_min), m_max));
    m_cur = clamped;
    if (clamped > enc) {
        args.BitRate = clamped;
        return ADJUST_CHANGED;
    }
    NAA_DEBUG(0x1, NAA_UI_FMT "increase failed, original:%u, target:%u\n", ALG_UI, enc, clamped);
    return ADJUST_NO_CHANGE;
}

int CBPSAdjustAlg::restore(EncodeArgs& args)
{
    m_cur = m_max;
    if (args.BitRate == m_max)
        return ADJUST_NO_CHANGE;
    args.BitRate = m_max;
    return ADJUST_CHANGED;
}

int CFPSAdjustAlg::init(const EncodeArgs& min, const EncodeArgs& max)
{
    NEED_BROTHER(-1);
    m_min = min.FPS;
    m_max = m_cur = max.FPS;
    return m_brother->init(min, max);
}

int CFPSAdjustAlg::update(const EncodeArgs& min, const EncodeArgs& max)
{
    NEED_BROTHER(-1);
    m_min = min.FPS;
    m_max = max.FPS;
    return m_brother->update(min, max);
}

void CFPSAdjustAlg::follow(EncodeArgs& args, bool increasing)
{
    // Fidelity 50 in a range of 5 to 25 gives 15 frames. A value outside 1 to 100 leaves the frame
    // rate as it is, which includes a bit rate at its minimum.
    const int f = m_brother->fidelity();
    if (f < 1 || f > 100)
        return;
    uint32_t fps = m_min + static_cast<uint32_t>((uint64_t(m_max) - m_min) * static_cast<uint32_t>(f) / 100);
    fps = increasing ? std::min(fps, m_max) : std::max(fps, m_min);
    args.FPS = fps;
    m_cur = fps;
}

int CFPSAdjustAlg::increase(uint32_t bandwidth, EncodeArgs& args)
{
    NEED_BROTHER(ADJUST_AT_LIMIT);
    const int result = m_brother->increase(bandwidth, args);
    // The frame rate moves only together with a changed bit rate.
    if (result != ADJUST_CHANGED)
        return result;
    follow(args, true);
    return ADJUST_CHANGED;
}

int CFPSAdjustAlg::decrease(uint32_t bandwidth, EncodeArgs& args)
{
    NEED_BROTHER(ADJUST_AT_LIMIT);
    const int result = m_brother->decrease(bandwidth, args);
    if (result != ADJUST_CHANGED)
        return result;
    follow(args, false);
    return ADJUST_CHANGED;
}

int CFPSAdjustAlg::restore(EncodeArgs& args)
{
    NEED_BROTHER(ADJUST_AT_LIMIT);
    const int result = m_brother->restore(args);
    m_cur = m_max;
    return result;
}

int CFPSAdjustAlg::fidelity()
{
    NEED_BROTHER(100);
    return m_brother->fidelity();
}

} // namespace NetAutoAdaptor
} // namespace Velkor

#undef ALG_UI
#undef NEED_BROTHER
