#pragma once
// The step algorithms of the encoder adjustment: how far a decrease or an
// increase moves the encoder's bit rate, and the frame rate that follows it.

#include <cstdint>
#include <memory>
#include <vector>

#include "NetAutoAdaptor/NAAVideoEnc.h"
#include "NetAutoAdaptor/SharedOptions.h"

namespace Velkor {
namespace NetAutoAdaptor {

// Step results: a new value was written, no change needed, limit reached.
enum { ADJUST_CHANGED = 0, ADJUST_NO_CHANGE = 1, ADJUST_AT_LIMIT = 2 };

class CAdjustAlg {
public:
    explicit CAdjustAlg(const CSharedOptions& options) : m_options(&options) {}
    virtual ~CAdjustAlg() {}
    virtual int init(const EncodeArgs& min, const EncodeArgs& max) = 0;
    virtual int increase(uint32_t bandwidth, EncodeArgs& args) = 0;
    virtual int decrease(uint32_t bandwidth, EncodeArgs& args) = 0;
    virtual int restore(EncodeArgs& args) = 0;
    virtual int update(const EncodeArgs& min, const EncodeArgs& max) = 0;
    virtual int fidelity();

protected:
    const CSharedOptions* m_options;
    uint32_t m_min = 0;
    uint32_t m_max = 0;
    uint32_t m_cur = 0;
};

class CBPSAdjustAlg : public CAdjustAlg {
public:
    using CAdjustAlg::CAdjustAlg;
    int init(const EncodeArgs& min, const EncodeArgs& max) override;
    int increase(uint32_t bandwidth, EncodeArgs& args) override;
    int decrease(uint32_t bandwidth, EncodeArgs& args) override;
    int restore(EncodeArgs& args) override;
    int update(const EncodeArgs& min, const EncodeArgs& max) override;

    uint32_t current() const { return m_cur; }

private:
    uint32_t lineStepDivisor() const;

    uint32_t m_step = 0;
    uint32_t m_lastCur = 0;
    uint32_t m_increases = 0;
    std::vector<unsigned long> m_path;
};

// Follows its brother's bit-rate fidelity with the frame rate.
class CFPSAdjustAlg : public CAdjustAlg {
public:
    CFPSAdjustAlg(const CSharedOptions& options, CAdjustAlg* brother) : CAdjustAlg(options), m_brother(brother) {}
    int init(const EncodeArgs& min, const EncodeArgs& max) override;
    int increase(uint32_t bandwidth, EncodeArgs& args) override;
    int decrease(uint32_t bandwidth, EncodeArgs& args) override;
    int restore(EncodeArgs& args) override;
    int update(const EncodeArgs& min, const EncodeArgs& max) override;
    int fidelity() override;

private:
    void follow(EncodeArgs& args, bool increasing);

    std::unique_ptr<CAdjustAlg> m_brother;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
