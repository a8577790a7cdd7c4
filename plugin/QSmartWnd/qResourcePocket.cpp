/*
 * Maps a button and its status, or a status label, to the path of a skin picture. The button
 * getters go through pick or pickToast, which choose a file name by status, and skin then puts the
 * directory in front. Nothing is loaded or checked for existence here, so a missing file shows up
 * only when the caller loads the path. The getters keep no state and may be called in any order.
 */
#include "qResourcePocket.h"

#include <QDir>

qResourcePocket* qResourcePocket::m_resourcePocket = nullptr;

namespace {

// With the working directory /opt/app, "icon_share_in_n.png" gives
// /opt/app/skin/icon_share_in_n.png. A change of working directory therefore changes the result of
// later calls.
QString skin(const char* name) { return QDir::currentPath() + "/skin/" + name; }

// Four files of a button family: normal, hover, pressed, and the one for every
// other state (disabled and out-of-range values).
struct Family {
    // The order of these fields matters: FAMILY fills them by position.
    const char* normal;
    const char* hover;
    const char* pressed;
    const char* other;
};

QString pick(const Family& f, qResourcePocket::RES_BTN_STATUS status)
{
    switch (status) {
    case qResourcePocket::RES_BTN_NORMAL: return skin(f.normal);
    case qResourcePocket::RES_BTN_HOVER: return skin(f.hover);
    case qResourcePocket::RES_BTN_PRESSED: return skin(f.pressed);
    default: return skin(f.other);
    }
}

// The toast buttons have three files: every value but hover and pressed is normal.
QString pickToast(const char* stem, qResourcePocket::RES_BTN_STATUS status)
{
    // Hover takes the _p file and pressed the _h file, the same pairing as in the FAMILY lists.
    // Disabled ends up with _n.
    const char* suffix = status == qResourcePocket::RES_BTN_HOVER     ? "_p.png"
                         : status == qResourcePocket::RES_BTN_PRESSED ? "_h.png"
                                                                      : "_n.png";
    return skin(stem) + suffix;
}

}  // namespace

// Creates the object on the first call and returns the same one afterwards; nothing here deletes
// it.
qResourcePocket* qResourcePocket::getInstance()
{
    if (!m_resourcePocket) m_resourcePocket = new qResourcePocket;
    return m_resourcePocket;
}

// Defines one getter per line. The arguments fill Family in the order normal, hover, pressed,
// other, so swapping two of them still compiles but shows the wrong picture.
#define FAMILY(getter, n, p, h, o) \
    QString qResourcePocket::getter(RES_BTN_STATUS status) { return pick({n, p, h, o}, status); }

// Where a family has no picture of its own for the disabled state, the fourth name repeats the
// first, as here. The families with an _ing file use that as normal and fall back to _n for other
// states.
FAMILY(getSnapshotBtnIcon, "video_icon_xuanfu_screenshot_n.png", "video_icon_xuanfu_screenshot_p.png",
       "video_icon_xuanfu_screenshot_h.png", "video_icon_xuanfu_screenshot_n.png")
FAMILY(getRecordBtnIcon, "video_icon_xuanfu_takevideo_n.png", "video_icon_xuanfu_takevideo_p.png",
       "video_icon_xuanfu_takevideo_h.png", "video_icon_xuanfu_takevideo_n.png")
FAMILY(getRecordingBtnIcon, "video_icon_takevideo_ing.png", "video_icon_takevideo_p.png",
       "video_icon_takevideo_h.png", "video_icon_takevideo_n.png")
FAMILY(getTalkBtnIcon, "video_icon_xuanfu_speak_n.png", "video_icon_xuanfu_speak_p.png",
       "video_icon_xuanfu_speak_h.png", "video_icon_xuanfu_speak_d.png")
FAMILY(getTalkingBtnIcon, "video_icon_speak_ing.png", "video_icon_speak_p.png", "video_icon_speak_h.png",
       "video_icon_speak_n.png")
FAMILY(getPtzCtrlBtnIcon, "video_xuanfu_cloudterrace_n.png", "video_xuanfu_cloudterrace_p.png",
       "video_xuanfu_cloudterrace_h.png", "video_xuanfu_cloudterrace_d.png")
FAMILY(getPtzCtrlingBtnIcon, "video_cloudterrace_ing.png", "video_cloudterrace_p.png", "video_cloudterrace_h.png",
       "video_cloudterrace_n.png")
FAMILY(getStreamTypeSwitchBtnIcon, "video_xuanfu_sd_n.png", "video_xuanfu_sd_p.png", "video_xuanfu_sd_h.png",
       "video_xuanfu_sd_n.png")
FAMILY(getStreamTypeSwitchBtnHDIcon, "video_xuanfu_hd_n.png", "video_xuanfu_hd_p.png", "video_xuanfu_hd_h.png",
       "video_xuanfu_hd_n.png")
FAMILY(getAudioBtnIcon, "video_xuanfu_sound_on_n.png", "video_xuanfu_sound_on_p.png",
       "video_xuanfu_sound_on_h.png", "video_xuanfu_sound_on_d.png")
FAMILY(getAudioBtnOffIcon, "video_xuanfu_sound_off_n.png", "video_xuanfu_sound_off_p.png",
       "video_xuanfu_sound_off_h.png", "video_xuanfu_sound_off_n.png")
FAMILY(getCloseBtnIcon, "common_icon_close_n.png", "common_icon_close_p.png", "common_icon_close_h.png",
       "common_icon_close_n.png")
#undef FAMILY

QString qResourcePocket::getRefreshBtnIcon(RES_BTN_STATUS status) { return pickToast("video_refresh", status); }
// The stem must come without suffix and extension: "video_replay" with hover becomes
// video_replay_p.png.
QString qResourcePocket::getReplayBtnIcon(RES_BTN_STATUS status) { return pickToast("video_replay", status); }
QString qResourcePocket::getLockBtnIcon(RES_BTN_STATUS status) { return pickToast("video_lock_btn_mini", status); }

QString qResourcePocket::getShareInLblIcon() { return skin("icon_share_in_n.png"); }
QString qResourcePocket::getShareOutLblIcon() { return skin("icon_share_out_n.png"); }
QString qResourcePocket::getAlarmLblIcon() { return skin("nvrlist_icon_alarmplan.png"); }
// The same file serves as the normal picture of getPtzCtrlingBtnIcon, so replacing it changes both
// the label and the button.
QString qResourcePocket::getPtzLblIcon() { return skin("video_cloudterrace_ing.png"); }
QString qResourcePocket::getTalkLblIcon() { return skin("video_talkback_3.png"); }
QString qResourcePocket::getRecordMarkLblIcon() { return skin("video_icon_recording.png"); }
