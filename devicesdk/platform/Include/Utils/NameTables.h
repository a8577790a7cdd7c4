// Event and analysis-alarm words to the SDK's codes and back, and the small
// word tables of sensors, storage points and camera protocols.
#pragma once

#include <map>
#include <string>

class CosIndependent {
public:
    // Built once, on first use, from any thread.
    static CosIndependent* GetCosIndependentInstance();

    int EventStrToCode(const char* name);
    // Leaves out unchanged when the code has no name.
    void EventCodeToStr(unsigned int code, char* out, int size);
    unsigned int AlarmStrToCode(const char* name);
    // Copies "All" when the code has no name.
    void AlarmCodeToStr(unsigned int code, char* out, int size);
    void AlarmCodeToStr(unsigned int code, char* out, int size, unsigned char flag);

private:
    CosIndependent();
    static CosIndependent* m_pCosIndependent;

    std::map<std::string, int> m_eventNames;
    std::map<int, std::string> m_eventCodes;
    std::map<std::string, unsigned int> m_alarmNames;
    std::map<unsigned int, std::string> m_alarmCodes;
};

unsigned int AlarmTypeToInt(const char* name);
unsigned int GetAlarmTypeSize(unsigned int code);
unsigned int TranslateAlarmType(int point);
void StrToSenseType(const char* word, int& type);
void StrToSenseUnit(const char* word, int& unit);
int StoragePointTypeToInt(const char* word);
int strsizecmp(const char* first, const char* second, int count);
unsigned char TranslateIPCType(const char* name);
void TranslateIPCTypeTostr(unsigned char code, char* out);
