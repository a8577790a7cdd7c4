// A subscription's answer with pushes right behind it: each answer to
// `method` starts a thread of its own that sends `count` pushes on the
// subscription as soon as the answer is out, so that they reach the SDK
// while the attaching call still reads its outcome. `errorFlag` is the
// pushes' header error byte (a device may set it on a notice). The threads
// are joined when this goes.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedDevice.h"

namespace devsdktest {

class PushesBehindAnswers {
public:
    PushesBehindAnswers(ScriptedDevice& scripted, const std::string& method, const std::string& answer,
                        const std::string& push, int count, unsigned char errorFlag = 0)
    {
        scripted.answerJsonWith(method, [this, &scripted, method, answer, push, count,
                                         errorFlag](const DuzADE::Json::Value&) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_pushers.emplace_back([&scripted, method, push, count, errorFlag] {
                for (int i = 0; i < count; ++i) scripted.push(method, push, std::string(), errorFlag);
            });
            return answer;
        });
    }
    ~PushesBehindAnswers()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (std::thread& pusher : m_pushers) pusher.join();
    }
    PushesBehindAnswers(const PushesBehindAnswers&) = delete;
    PushesBehindAnswers& operator=(const PushesBehindAnswers&) = delete;

private:
    std::mutex m_lock;
    std::vector<std::thread> m_pushers;
};

} // namespace devsdktest
