#pragma once
// The adaptation library's console command "naastat": buffer strategies,
// algorithms and configurations of one channel's policies, their dumps and
// the library's debug word, from the device's shell. The policy manager
// registers it when it is made.

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

namespace Velkor {
namespace NetAutoAdaptor {

// The words of one command line: options ("-x", not "-5") each with the
// word that follows as its argument.
class CParamParser {
public:
    void reset();
    bool parser(int argc, char** argv);
    // Takes the options out in text order.
    bool popOption(std::string& option, std::string& argument);
    bool getOptionValue(const char* key, std::string& value);
    bool findOption(const char* key);
    // "a:b:c" into at most `count` numbers; `count` becomes how many.
    bool getMultiParam(std::string text, int* values, unsigned& count);

private:
    std::map<std::string, std::string> m_options;
    std::string m_collecting;
    std::stringstream m_stream;
};

class CConsoEmployer {
public:
    static CConsoEmployer* instance();

    virtual bool registerCmd();
    virtual bool unregisterCmd();
    virtual ~CConsoEmployer() {}

    int onConsole(int argc, char** argv);

private:
    void execute(const std::string& option, const std::string& argument);
    void help();

    const char* const m_name = "naastat";
    const char* const m_help = "naastat -h";
    CParamParser m_parser;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
