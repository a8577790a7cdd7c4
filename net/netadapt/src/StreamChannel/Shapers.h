#pragma once
// The two send shapers of a stream channel: a bandwidth limit per time window
// (CConstrain) and an even spread of each frame over several slots (CUniform).

#include <cstdint>

#include "../SimpleFactory.h"

namespace Velkor {
namespace NetAutoAdaptor {

enum CorrectOp { CORRECT_ADD = 0, CORRECT_SUB = 1 };

class CConstrain {
public:
    class CFactory : public ISimpleFactory {
    public:
        CConstrain* create() { return new CConstrain; }
    };

    virtual ~CConstrain() {}
    virtual int config(int bandwidth, int window);
    virtual int tryPush(int& len, const uint64_t& nowMs);
    virtual int correct(int n, CorrectOp op);

private:
    int m_window = 500;
    int m_quota = -1;
    int m_used = 0;
    uint64_t m_windowStart = 0;
};

class CUniform {
public:
    class CFactory : public ISimpleFactory {
    public:
        CUniform* create() { return new CUniform; }
    };

    enum { UTILS_UNIFORM_BLOCK_MIN = 1400 };

    CUniform();
    virtual ~CUniform() {}
    virtual int config(int fps, int keyLevel);
    virtual int push(int level, int len);
    virtual int getRemainTimes() { return m_slicesToGo; }
    virtual bool getLen(int& len);
    virtual int correct(int n, CorrectOp op);

private:
    int m_slices[10];
    int m_slicesToGo = 0;
    int m_bytesToGo = 0;
    int m_sliceLength = 0;
    int m_keyLevel = 1;
    int m_fps = 30;
    int m_gop = 1;
    int m_sinceKey = 0;
};

// The sending pool's slot in ms (Part of the assistance), at least 10.
int uniformSlot();

} // namespace NetAutoAdaptor
} // namespace Velkor
