/*
 * Gives fixed numbers to the divisions, window modes, picture scales, play sources, stream states
 * and window actions. The values are written out because some travel as bare numbers: the context
 * menu, for one, keeps its division as an int and sends it on as an int. The declarations at the
 * end make four of the types known to Qt's meta-type system, which the run-time registration
 * relies on.
 */
#pragma once
// The value sets passed between the grid, its play windows, their overlays and
// the window manager.
#include <QMetaType>

namespace VWG {

// Each value equals the count in its name, so a plain int such as 16 compares directly with
// SmartWnd_Division_16.
enum SmartWnd_Division_e {
    SmartWnd_Division_1 = 1,
    SmartWnd_Division_4 = 4,
    SmartWnd_Division_6 = 6,
    SmartWnd_Division_8 = 8,
    SmartWnd_Division_9 = 9,
    SmartWnd_Division_13 = 13,
    SmartWnd_Division_16 = 16,
    SmartWnd_Division_20 = 20,
    SmartWnd_Division_25 = 25,
    SmartWnd_Division_36 = 36,
    SmartWnd_Division_64 = 64,
    SmartWnd_Division_100 = 100,
};

enum SmartWnd_ShowMode_e { SmartWnd_ShowMode_Single = 0, SmartWnd_ShowMode_Grid = 1 };

// Window mode of the plugin window; the same values number the guide toasts.
enum SmartWnd_WinMode_e {
    SmartWnd_WinMode_Suspend = 0,
    SmartWnd_WinMode_FullScreen = 1,
    SmartWnd_WinMode_Normal = 2,
    SmartWnd_WinMode_Tour = 3,
};

enum SmartWnd_Scale_e {
    SmartWnd_Scale_Full = 0,
    SmartWnd_Scale_1_1 = 1,
    SmartWnd_Scale_4_3 = 2,
    SmartWnd_Scale_3_4 = 3,
    SmartWnd_Scale_5_4 = 4,
    SmartWnd_Scale_4_5 = 5,
    SmartWnd_Scale_16_9 = 6,
    SmartWnd_Scale_9_16 = 7,
    SmartWnd_Scale_Widget = 8,
    SmartWnd_Scale_Original = 9,
};

enum SmartWnd_Play_Type {
    SmartWnd_Play_Live = 0,
    SmartWnd_Play_DeviceRecord = 1,
    SmartWnd_Play_CloudRecord = 2,
    SmartWnd_Play_LocalFile = 3,
};

enum SmartWnd_Stream_State {
    SmartWnd_Stream_Opening = 0,
    SmartWnd_Stream_Playing = 1,
    SmartWnd_Stream_PlayFailed = 2,
    SmartWnd_Stream_AsPlaying = 3,
    SmartWnd_Stream_PlaybackFailed = 4,
    // The context menu starts in this state; together with a closed stream it greys Close, Alarm
    // Record and Device Details.
    SmartWnd_Stream_Idle = 5,
    SmartWnd_Stream_FileFailed = 6,
    SmartWnd_Stream_Locked = 7,
    SmartWnd_Stream_Code99 = 8,
};

// Action codes a play window sends to the grid (bit values).
enum SmartWnd_ActiveType {
    // Zero sets no bit, so a press can be recognised only by an equality test, not by masking.
    SmartWnd_Active_Press = 0,
    SmartWnd_Active_Release = 1,
    SmartWnd_Active_DoubleClick = 2,
    SmartWnd_Active_RightRelease = 4,
    SmartWnd_Active_Enter = 8,
    SmartWnd_Active_Leave = 16,
    SmartWnd_Active_TreeDrop = 32,
    SmartWnd_Active_Wheel = 128,
    SmartWnd_Active_Range = 256,
    SmartWnd_Active_Move = 1024,
    SmartWnd_Active_LeftPress = 2048,
    SmartWnd_Active_PtzPress = 4096,
    SmartWnd_Active_PtzWheel = 8192,
};

}  // namespace VWG

// Declared outside the namespace, so it is registered with Qt under its bare name.
enum TOAST_BTN_TYPE {
    TOAST_BTN_REFRESH = 0,
    TOAST_BTN_REPLAY = 1,
    TOAST_BTN_UNLOCK = 2,
    TOAST_BTN_NONE = 3,
};

// The macro specialises a Qt template, so it has to stand at global scope, after the enums, with
// the qualified type name.
Q_DECLARE_METATYPE(VWG::SmartWnd_Scale_e)
Q_DECLARE_METATYPE(VWG::SmartWnd_Stream_State)
Q_DECLARE_METATYPE(VWG::SmartWnd_ActiveType)
Q_DECLARE_METATYPE(TOAST_BTN_TYPE)
