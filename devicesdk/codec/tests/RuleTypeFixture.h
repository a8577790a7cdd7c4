// Pieces of the rule type tests: a rule object written the way the packer
// writes it around a hand-written "Config", the round trip of a rule array
// through a rule set, and one rule parsed into or packed from its structure.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "RuleTestSupport.h"
#include "codec/AnalyseRules.h"

namespace rulefixture {

// A size filter as the packer writes one that the rule holds with nothing
// set.
constexpr char kEmptyFilter[] =
    "{ \"AreaCalibrateBoxs\" : null, \"BySize\" : false, \"CalibrateBoxs\" : null, \"RatioCalibrateBoxs\" : null }";

inline std::string handler()
{
    return "{ \"AlarmOutEnable\" : false, \"RecordEnable\" : false, \"TimeSection\" : " +
           ruletest::sectionRows("1 08:00:00-18:00:00") + " }";
}

// The common members around `config`; `trackEnable` empty for a rule
// that writes none.
inline std::string rule(const std::string& type, const std::string& config, const std::string& trackEnable = "")
{
    return "{ \"Class\" : \"Normal\", \"Config\" : " + config + ", \"Enable\" : true, \"EventHandler\" : " +
           handler() + ", \"Id\" : 7, \"Name\" : \"" + type + " rule\", \"ObjectTypes\" : [ \"Human\" ], " +
           "\"PtzPresetId\" : 3, " + (trackEnable.empty() ? "" : "\"TrackEnable\" : " + trackEnable + ", ") +
           "\"Type\" : \"" + type + "\" }";
}

// A rule array as the packer closes it.
inline std::string rules(std::initializer_list<std::string> each)
{
    std::string all = "[ ";
    bool first = true;
    for (const std::string& r : each) {
        all += (first ? "" : ", ") + r;
        first = false;
    }
    return all + " ]\n";
}

// The text parsed into a rule set of its size and packed again.
inline std::string roundTrip(const std::string& text)
{
    ruletest::RuleSet set(static_cast<size_t>(GetRuleBufSize(codectest::jsonOf(text))));
    if (codectest::parse("VideoAnalyseRule", codectest::reply(text), &set.info, sizeof set.info) != 1)
        return "<parse failed>";
    return codectest::pack("VideoAnalyseRule", &set.info, sizeof set.info, 1 << 22);
}

// Where two texts part, with some text around it: the whole fixture is
// too long to read in a failure.
inline std::string firstDifference(const std::string& got, const std::string& want)
{
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    if (at == got.size() && at == want.size()) return "";
    const size_t from = at > 120 ? at - 120 : 0;
    return "at " + std::to_string(at) + "\n got: " + got.substr(from, 240) + "\nwant: " + want.substr(from, 240);
}

// jq takes the text, and it and its Python form pack back to its bytes.
inline void expectPacksBack(const std::string& text)
{
    EXPECT_TRUE(codectest::jqAccepts(text));
    EXPECT_EQ(firstDifference(roundTrip(text), text), "");
    const std::string python = codectest::pythonRewritten(text);
    ASSERT_FALSE(python.empty());
    EXPECT_EQ(firstDifference(roundTrip(python), text), "");
}

// The structure of one rule of `type` whose "Config" is `config`; `extra`
// adds rule-level members.
template <class T>
std::unique_ptr<T> parsed(const std::string& type, const std::string& config, const std::string& extra = "")
{
    const std::string text = R"([{"Type":")" + type + R"(","Class":"Normal")" + extra + R"(,"Config":)" + config + "}]";
    ruletest::RuleSet set(static_cast<size_t>(GetRuleBufSize(codectest::jsonOf(text))));
    auto out = std::make_unique<T>();
    memset(out.get(), 0, sizeof(T));
    EXPECT_EQ(ParseRuleInfo(codectest::jsonOf(text), set.info), 1) << text;
    if (set.info.nRuleCount == 1) memcpy(out.get(), &set.rule<T>(0), sizeof(T));
    return out;
}

// A zeroed structure of T.
template <class T>
std::unique_ptr<T> zeroed()
{
    auto out = std::make_unique<T>();
    memset(out.get(), 0, sizeof(T));
    return out;
}

// The rule object the type's packer writes from `rule`.
template <class T>
DuzADE::Json::Value packed(unsigned int code, const T& rule, unsigned int withHandler = 1)
{
    tagCFG_RULE_COMM_INFO comm{};
    DuzADE::Json::Value object;
    EXPECT_EQ(PacketAnalyseRuleDetail(code, comm, object, const_cast<T*>(&rule), withHandler), 1) << code;
    return object;
}

// The "Config" text of `rule` as the packer writes it.
template <class T>
std::string packedConfig(unsigned int code, const T& rule)
{
    return DuzADE::Json::WriteText(packed(code, rule)["Config"]);
}

} // namespace rulefixture
