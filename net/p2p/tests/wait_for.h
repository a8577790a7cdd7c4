#pragma once
// Polls `done` every 10 ms until it holds or `ms` have passed.
#include <functional>

#include "Infra/Thread.h"

inline bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        Velkor::Infra::CThread::sleep(10);
    }
    return done();
}
