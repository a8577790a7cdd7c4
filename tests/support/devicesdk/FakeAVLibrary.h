// The control block of the stand-in for the outside AV network library. The
// stand-in exports the library's names and nothing else, so a test reaches
// its control block through the environment: it sets FAKE_AV_CONTROL to the
// block's address (the module runs in the test's own process) before the
// bridge binds the module.
#pragma once

#include <atomic>
#include <cstdint>

struct FakeAVControl {
    std::atomic<int> startupResult{1};
    std::atomic<int> startupParam{-1};
    std::atomic<int> startupCalls{0};
    std::atomic<int> cleanupCalls{0};
    std::atomic<unsigned int> lastError{0};
    // Records the stand-in refused because a dwSize differed from the
    // library's.
    std::atomic<int> badSizes{0};
    std::atomic<int> fluencyLevel{-1};
    std::atomic<int> drawRegistered{0};
    std::atomic<int> decodeRegistered{0};
    // The configuration the device answers, and how often it was asked.
    const char* configReply = "";
    std::atomic<int> configCalls{0};

    // Logins: refused with `loginError` (reply error 11-style code in
    // `loginReplyError`) when set; the reply's values otherwise.
    std::atomic<unsigned int> loginError{0};
    int loginReplyError = 0;
    int channelCount = 4, extChannelCount = 0, alarmIn = 2, alarmOut = 1, serialType = 13;
    const char* deviceType = "VTO1201";
    std::atomic<int> loginPort{0};
    std::atomic<int> logouts{0};
    // Asynchronous logins report this state at once from a thread of their own.
    std::atomic<int> startLoginState{1};
    const char* capsReply = R"({"result":true,"params":{"caps":{"AlarmIn":3,"AlarmOut":1,"AccessControlChannels":2}}})";

    // Subscriptions fire these events (name, event record) once, from a
    // thread of the stand-in's own; live views push `media` `mediaRepeats`
    // times likewise.
    struct Event {
        const char* name;
        const void* event;
    };
    const Event* events = nullptr;
    int eventCount = 0;
    int eventRounds = 1;
    std::atomic<int> subscribes{0};
    // Whether a logout joins the threads of its login's services.
    std::atomic<bool> logoutJoins{true};
    const uint8_t* media = nullptr;
    unsigned int mediaLength = 0;
    int mediaRepeats = 1;
    std::atomic<bool> mediaGo{true}; // held back until the test set its callbacks
    std::atomic<int> streamType{-1};
    std::atomic<int> liveViews{0};

    // The last PTZ command and its parameter block's first bytes.
    std::atomic<int> ptzCommand{-1};
    std::atomic<int> ptzCalls{0};
    uint8_t ptzBlock[96] = {};

    // Record sets. The last search's library type and condition (size -1
    // for none); a page offers `pageRecords` (library records of the
    // searched kind, `pageRecordCount` of them) and answers `pageRetCount`.
    std::atomic<int> findType{-1};
    std::atomic<int> findConditionSize{-1};
    uint8_t findCondition[216] = {};
    std::atomic<int> pageWanted{0};
    std::atomic<int> pageOffered{0};
    const void* pageRecords = nullptr;
    int pageRecordCount = 0;
    int pageRetCount = 0;
    std::atomic<unsigned int> pageError{0}; // a page refused with this code
    std::atomic<int> recordSetSize{0};
    std::atomic<int> closeResult{1};
    std::atomic<int> closes{0};
    // Inserted cards: their count and the first one as received; record
    // numbers are written from 100 on.
    std::atomic<int> insertedCount{0};
    uint8_t insertedFirst[1744] = {};
    char clearedCard[32] = {};
    // The log settings the library was opened with.
    std::atomic<int> logOpens{0};
    std::atomic<int> logCloses{0};
    uint8_t logSettings[292] = {};
    // State queries: the int some types answer, by library state type; the
    // trade names; the record a read by number answers (a library record of
    // the asked type) and the record number and length it was asked with;
    // the code IDs a list answers, and the count it reports.
    int stateInts[40] = {};
    std::atomic<int> lastStateType{-1};
    int tradeCount = 0;
    const char* const* tradeNames = nullptr;
    const void* readRecord = nullptr;
    std::atomic<int> readRecNo{-1};
    std::atomic<int> readBufLen{-1};
    const void* codeIds = nullptr; // library code-ID records
    int codeIdCount = 0;
    int codeIdRet = 0;
    // Configuration writes: the last name, channel and text received, and
    // the options the device answers; the device's clock.
    char setupCommand[64] = {};
    std::atomic<int> setupChannel{-2};
    char setupText[4096] = {};
    uint32_t setupOptions = 0;
    int deviceTime[6] = {2026, 12, 19, 20, 15, 30};
    std::atomic<int> timeSets{0};
    // Device logs: the last query's type name and first index; a page holds
    // `logEntryCount` entries whose details are `logDetailLength` characters
    // and reports `logRet`; a count answers `logCount`.
    char logType[128] = {};
    std::atomic<int> logStart{-1};
    std::atomic<int> logWanted{-1};
    int logEntryCount = 0;
    int logDetailLength = 10;
    int logRet = 0;
    int logCount = 0;
    std::atomic<int> logStops{0};
    // Users: the right names listed, the groups ("group<i>", number i + 1)
    // and users ("user<i>" of group i % groups) the device keeps.
    const char* const* rightNames = nullptr;
    int rightNameCount = 0;
    int groupCount = 0;
    int userCount = 0;
    std::atomic<int> lastUserOperation{-1};
    // The last user record added or modified: its right names, its bypass
    // list, and the old name a modification named.
    int userAuthNum = -1;
    char userAuthNames[16][32] = {};
    int bypassCount = -1;
    int bypassList[16] = {};
    char oldName[128] = {};
    // Wireless attachments push `codeIds` (`codeIdCount` of them) this
    // many times from a thread of their own.
    int codeIdRounds = 1;
    // Device controls and the record pairs of the cabin, capsule, event-log
    // and authority calls: the last type and the first bytes received.
    std::atomic<int> controlType{-1};
    alignas(8) uint8_t controlParam[8712] = {};
    std::atomic<int> pairCalls{0};
    std::atomic<int> notifyType{-1};
    // Broadcast membership and device recording: the calls made, answered
    // with `loginCallResult`.
    std::atomic<int> broadcastAdds{0};
    std::atomic<int> broadcastDels{0};
    std::atomic<int> recordStarts{0};
    std::atomic<int> recordStops{0};
    std::atomic<int> loginCallResult{1};
    // Talks push one frame of each type 0 to 4 this many times from a
    // thread of their own; sent audio and decoder feeds are counted.
    int talkRounds = 1;
    std::atomic<int> talkSent{0};
    std::atomic<int> talkSentBytes{0};
    std::atomic<int> audioDecs{0};
    std::atomic<int> talkParam1{-1};
    // Upgrades report states 0 to 6 (total 100, sent 10 × state) this many
    // times from a thread of their own; executions are counted.
    int upgradeRounds = 1;
    std::atomic<int> upgradeExecutions{0};
    char upgradeFile[64] = {};
    // Device modes: the library modes asked, in order, with their records'
    // first bytes, answered with `deviceModeResult`.
    int deviceModes[8] = {};
    uint8_t deviceModeRecords[8][64] = {};
    std::atomic<int> deviceModeCount{0};
    int deviceModeResult = 1;
    // Device controls, besides the type and block above: every call with
    // its wait time and whether it carried a block; a record-set block's
    // record (its address, length and bytes) and the event name a clear
    // names. Answered with `controlResult` (failure: `controlError`); an
    // insert gets `controlRecNo`, a refused extended arming
    // `armSources`/`armLinks` causes numbered 1000 + i and 2000 + i.
    std::atomic<int> controlCalls{0};
    std::atomic<int> controlWait{-1};
    std::atomic<bool> controlHadBlock{false};
    const void* controlRecordAddress = nullptr;
    int controlRecordLength = -1;
    alignas(8) uint8_t controlRecord[1744] = {};
    char controlText[128] = {};
    int controlResult = 1;
    unsigned int controlError = 0x80001005;
    int controlRecNo = 0;
    int armSources = 0;
    int armLinks = 0;
    // Remote files. A download streams `downloadData` (`downloadLength`
    // bytes) in chunks of `downloadChunk` from a thread of its own, once
    // `downloadGo` is set; its stop waits for the stream. An upload's bytes
    // are written to `uploadSink` when set. A listing offers `files`
    // (`fileCount` paths) and reports `fileRet`, answering `listResult`.
    const char* downloadData = nullptr;
    unsigned int downloadLength = 0;
    unsigned int downloadChunk = 4096;
    std::atomic<bool> downloadGo{true};
    std::atomic<int> downloadStarts{0};
    char downloadName[260] = {};
    const char* uploadSink = nullptr;
    std::atomic<int> uploadStarts{0};
    std::atomic<int> uploadStops{0};
    char uploadName[260] = {};
    char listPath[264] = {};
    const char* const* files = nullptr;
    int fileCount = 0;
    int fileRet = 0;
    int listResult = 1;
    std::atomic<int> removedCount{-1};
    char removedFirst[64] = {};
    // Talks, upgrades and wireless attachments push on past their rounds
    // until their handle is stopped or their login logs out.
    std::atomic<bool> pushUntilStopped{false};
    // State records answered whole by library state type (the bridge's
    // record must carry the library's dwSize and embedded sizes, checked by
    // the stand-in); the input record of the last such query, as received.
    // Configurations answered by name (when set, a name not listed is
    // refused), and the name and channel last asked.
    struct NamedConfig {
        const char* name;
        const char* text;
    };
    const NamedConfig* configs = nullptr;
    int configCount = 0;
    char queriedName[64] = {};
    std::atomic<int> queriedChannel{-2};
    const void* stateRecords[40] = {};
    uint8_t stateIn[1032] = {};
};
