#pragma once
// The streaming log's lines while the guard lives, and those of the RTSP
// server and client a user would be shown among them: their warnings and
// errors (the session library below keeps its own levels).

#include "StreamRuv/PrintLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace PlayTest {

class ShownLines {
public:
    ShownLines()
    {
        {
            std::lock_guard<std::mutex> guard(lock());
            lines().clear();
        }
        Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
    }
    ~ShownLines()
    {
        Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
    }
    ShownLines(const ShownLines&) = delete;
    ShownLines& operator=(const ShownLines&) = delete;

    std::vector<std::string> shown() const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& line : lines())
            if (line.find("[StreamApp@413073]") != std::string::npos &&
                (line.find("|WARN ") != std::string::npos || line.find("|ERR ") != std::string::npos))
                found.push_back(line);
        return found;
    }
    size_t count(const std::string& part) const
    {
        std::lock_guard<std::mutex> guard(lock());
        size_t n = 0;
        for (const std::string& line : lines())
            n += line.find(part) != std::string::npos;
        return n;
    }
    // Every line holding the text, of any level and source.
    std::vector<std::string> containing(const std::string& part) const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& line : lines())
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // The first two shown, for a failure message.
    std::string firstShown() const
    {
        const std::vector<std::string> all = shown();
        std::string text;
        for (size_t i = 0; i < all.size() && i < 2; ++i)
            text += all[i];
        return text;
    }

private:
    static int collect(const char* line)
    {
        std::lock_guard<std::mutex> guard(lock());
        lines().emplace_back(line);
        return 0;
    }
    static std::mutex& lock()
    {
        static std::mutex held;
        return held;
    }
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> kept;
        return kept;
    }
};

} // namespace PlayTest
