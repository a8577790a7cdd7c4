// Vehicle and entrance devices: delayed start-up, the entrance control
// unit's barrier, loop and LED display, and the guide screen's arrows.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/FieldPeripheralSdk.h"

// Values are indexes of the words: 1 "Import", 2 "Export".
enum EM_ECK_WORKMODE : int { EM_ECK_WORKMODE_UNKNOWN = 0, EM_ECK_WORKMODE_IMPORT, EM_ECK_WORKMODE_EXPORT };
// 1 "On", 2 "Off", 3 "Auto".
enum EM_ECK_STROBEMODE : int { EM_ECK_STROBEMODE_UNKNOWN = 0, EM_ECK_STROBEMODE_ON, EM_ECK_STROBEMODE_OFF, EM_ECK_STROBEMODE_AUTO };
// 1 "Slow", 2 "Normal", 3 "Fast".
enum EM_ECK_LED_SPEED : int { EM_ECK_LED_SPEED_UNKNOWN = 0, EM_ECK_LED_SPEED_SLOW, EM_ECK_LED_SPEED_NORMAL, EM_ECK_LED_SPEED_FAST };

static_assert(sizeof(EM_ECK_LED_SPEED) == sizeof(int) && sizeof(EM_ECK_STROBEMODE) == sizeof(int) &&
                  sizeof(EM_ECK_WORKMODE) == sizeof(int),
              "CFG_ECK_CONFIG_INFO: its int members hold these enums");

// 1 "Left", 2 "UpLeft", 3 "Up", 4 "UpRight", 5 "Right", 6 "DownRight",
// 7 "Down", 8 "DownLeft".
enum tagEM_DIRECTION : int {
    EM_DIRECTION_UNKNOWN = 0,
    EM_DIRECTION_LEFT,
    EM_DIRECTION_UPLEFT,
    EM_DIRECTION_UP,
    EM_DIRECTION_UPRIGHT,
    EM_DIRECTION_RIGHT,
    EM_DIRECTION_DOWNRIGHT,
    EM_DIRECTION_DOWN,
    EM_DIRECTION_DOWNLEFT,
};
enum tagEM_GUIDESCREEN_POS : int { EM_GUIDESCREEN_POS_UNKNOWN = 0, EM_GUIDESCREEN_POS_LEFT, EM_GUIDESCREEN_POS_RIGHT };
enum tagEM_GUIDESCREEN_ROLL : int { EM_GUIDESCREEN_ROLL_UNKNOWN = 0, EM_GUIDESCREEN_ROLL_DISABLE, EM_GUIDESCREEN_ROLL_ENABLE };

static_assert(sizeof(tagEM_DIRECTION) == sizeof(int) && sizeof(tagEM_GUIDESCREEN_POS) == sizeof(int) &&
                  sizeof(tagEM_GUIDESCREEN_ROLL) == sizeof(int),
              "CFG_GUIDESCREEN_ARROW_INFO: its int members hold these enums");

// Text to value without regard to case (0 for no match); value to text, the
// empty text outside the table.
CFGCODEC_API tagEM_DIRECTION DirectionTransfStr2Em(const char* text);
CFGCODEC_API tagEM_GUIDESCREEN_POS PosTransfStr2Em(const char* text);
CFGCODEC_API tagEM_GUIDESCREEN_ROLL RollTransfStr2Em(const char* text);
CFGCODEC_API const char* DirectionTransfEm2Str(int value);
CFGCODEC_API const char* PosTransfEm2Str(int value);
CFGCODEC_API const char* RollTransfEm2Str(int value);

extern "C" {
CFGCODEC_API int Vehicle_AutoStartupDelay_Parse(const char* json, void* out, unsigned int outSize,
                                                unsigned int* retLen);
CFGCODEC_API int Vehicle_AutoStartupDelay_Packet(const void* in, unsigned int inSize, char* json,
                                                 unsigned int outSize);
CFGCODEC_API int ECK_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int ECK_Config_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int Guide_Screen_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Guide_Screen_Config_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
