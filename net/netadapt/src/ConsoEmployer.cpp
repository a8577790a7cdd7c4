/*
 * Turns the words of one shell command into calls on the policy manager. registerCmd binds
 * onConsole to the device's console. For a command, onConsole empties the parser it keeps between
 * commands, fills it with option and argument pairs, then pops these one by one into execute,
 * which reads colon-separated numbers and picks the manager call. A wrong count of numbers for
 * -bs, -alg or -conf drops that option silently, while the rest of the command still runs.
 */
#include "ConsoEmployer.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IConsole.h"
#include "NAALog.h"
#include "NAAManagerImp.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace Velkor {
namespace NetAutoAdaptor {

void CParamParser::reset()
{
    m_options.clear();
    m_collecting.clear();
}

// An option waits in m_collecting for at most one argument, and a word that arrives with none
// waiting is dropped. A dash before a digit marks a negative number, so "-dump -1:-1" gives -dump
// the argument "-1:-1". A lone "-" is skipped and the option goes on waiting. Repeating an option
// discards its earlier argument. The result is false when no option was found.
bool CParamParser::parser(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i] != nullptr ? argv[i] : "";
        if (word.size() >= 2 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]))) {
            m_options[word] = std::string();
            m_collecting = word;
        } else if (word != "-" && !m_collecting.empty()) {
            m_options[m_collecting] = word;
            m_collecting.clear();
        }
    }
    return !m_options.empty();
}

// The map sorts by option text, so the typed order is lost: "-log 3 -dump" yields -dump first and
// -log second.
bool CParamParser::popOption(std::string& option, std::string& argument)
{
    if (m_options.empty())
        return false;
    option = m_options.begin()->first;
    argument = m_options.begin()->second;
    m_options.erase(m_options.begin());
    return true;
}

bool CParamParser::getOptionValue(const char* key, std::string& value)
{
    if (key == nullptr) {
        NAA_LOG(NAA_ERROR, "%s field.\n", "key != NULL");
        return false;
    }
    const auto it = m_options.find(key);
    if (it == m_options.end())
        return false;
    value = it->second;
    return true;
}

bool CParamParser::findOption(const char* key)
{
    return key != nullptr && m_options.count(key) != 0;
}

// `text` is a copy because its colons are overwritten with blanks before splitting on whitespace.
// Empty fields therefore vanish: "1::2" gives two numbers, not three. Too many words leave both
// `values` and `count` untouched; otherwise entries past the new count keep their old contents.
bool CParamParser::getMultiParam(std::string text, int* values, unsigned& count)
{
    for (char& c : text)
        if (c == ':')
            c = ' ';
    std::istringstream words(text);
    std::vector<std::string> list;
    for (std::string word; words >> word;)
        list.push_back(word);
    if (list.size() > count) {
        NAA_LOG(NAA_ERROR, "obj:%p param str:%s, count:%u\n", static_cast<const void*>(this), text.c_str(), count);
        return false;
    }
    count = unsigned(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Reading the previous word to its end set the stream's end-of-file flag, which str() does
        // not reset; without clear() the next extraction would fail. A word that is no number is
        // stored as 0.
        m_stream.clear();
        m_stream.str(list[i]);
        int value = 0;
        m_stream >> value;
        values[i] = value;
    }
    return true;
}

// Never destroyed, as the policy manager that registers it.
CConsoEmployer* CConsoEmployer::instance()
{
    static CConsoEmployer* const employer = new CConsoEmployer;
    return employer;
}

bool CConsoEmployer::registerCmd()
{
    auto console = Manager::getDeviceComponent<Manager::IConsole>();
    if (!console) {
        NAA_LOG(NAA_ERROR, "obj:%p getComponentInstance<Manager::IConsole> failed.\n", static_cast<const void*>(this));
        return false;
    }
    // The procedure holds a bare pointer to this object, which must therefore outlive the
    // registration.
    return console->attach(m_name, m_help, Manager::IConsole::Proc(&CConsoEmployer::onConsole, this));
}

bool CConsoEmployer::unregisterCmd()
{
    auto console = Manager::getDeviceComponent<Manager::IConsole>();
    if (!console) {
        NAA_LOG(NAA_ERROR, "obj:%p getComponentInstance<Manager::IConsole> failed.\n", static_cast<const void*>(this));
        return false;
    }
    return console->detach(m_name);
}

int CConsoEmployer::onConsole(int argc, char** argv)
{
    m_parser.reset();
    if (!m_parser.parser(argc, argv))
        return -1;
    std::string option, argument;
    while (m_parser.popOption(option, argument))
        execute(option, argument);
    return 0;
}

void CConsoEmployer::execute(const std::string& option, const std::string& argument)
{
    CNAAManagerImp* manager = CNAAManagerImp::instance();
    int v[8] = {0};
    // Goes in as the capacity of v and comes back as how many numbers were read, which the
    // branches below compare with what they need.
    unsigned n = 8;
    const bool numbers = !argument.empty() && m_parser.getMultiParam(argument, v, n);
    if (option == "-bs") {
        if (numbers && n == 3)
            manager->setBufferStrategy(v[0], v[1], BufferStrategy(v[2]));
    } else if (option == "-alg") {
        // The fifth number is optional and defaults to 0: "0:1:5:1:20" switches on algorithm 5 for
        // channel 0, stream 1, with parameter 20.
        if (numbers && (n == 4 || n == 5))
            manager->setAlgorithm(v[0], v[1], Algorithm(v[2]), v[3], n == 5 ? v[4] : 0);
    } else if (option == "-conf") {
        if (numbers && n == 8) {
            // The six numbers after channel and stream fill NAAConfig in its declared order, from
            // flags to resumeSlot, so reordering that struct would change the command. The role is
            // fixed at 0.
            const NAAConfig config = {uint32_t(v[2]), v[3], v[4], v[5], v[6], v[7], 0};
            manager->setNAAConfig(v[0], v[1], config);
        }
    } else if (option == "-dump") {
        if (numbers && n == 2)
            manager->dump(v[0], v[1]);
        else
            manager->dump(-1, -1);
    } else if (option == "-log") {
        // Converted from the text itself, not from v, since the unsigned debug word can exceed the
        // range of int.
        if (!argument.empty())
            manager->setLogLevel(uint32_t(std::strtoul(argument.c_str(), nullptr, 10)));
    } else if (option == "-v") {
        NAA_LOG(NAA_INFO, "Version:%s, Date:%s\n", "415785", "Jan 13 2017");
    } else {
        // -h has no branch of its own and arrives here like an unknown option.
        help();
    }
}

void CConsoEmployer::help()
{
    static const char* const lines[] = {
        "+++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n",
        "+  usage: naastat OPTION1 [ARG1] [OPTION2] [ARG2]               +\n",
        "+ -bs n:n:n      #set buffer strategy to server                 +\n",
        "+  #n:n:n stand for channel:stream:bufferStrategy               +\n",
        "+  #bufferStrategy 0-default 1-fluency 2-realtime               +\n",
        "+ -alg n:n:n:n[:n] #set algorithm to channel:stream             +\n",
        "+  #n:n:n:n:n stand for channel:stream:alg:enable:param         +\n",
        "+ -conf n:n:n:n:n:n:n:n #set config to channel:stream           +\n",
        "+  #n:n:n:n:n:n:n:n stand for channel:stream:$NAAConfig$        +\n",
        "+ -dump n:n      #print NAAPolicy details of channel:stream     +\n",
        "+ -log n         #set log level, see @NetAutoAdaptor::LogLevel  +\n",
        "+ -v             #print svn version and compiling time          +\n",
        "+ -h             #print a help synopsis                         +\n",
        "+++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n",
    };
    for (const char* line : lines)
        NAA_LOG(NAA_INFO, "%s", line);
}

} // namespace NetAutoAdaptor
} // namespace Velkor
