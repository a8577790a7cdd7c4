/*
 * Callers fetch the one shared object through getInstance and ask it for a path by button and
 * status, or by label alone, then load the picture themselves. The object has no data of its own
 * besides the static pointer, so no getter depends on an earlier call.
 */
#pragma once
// The process-wide icon set of the overlays: file paths of the skin pictures
// under the current working directory, built anew on every call.
#include <QString>

class qResourcePocket {
public:
    // A value outside these four is accepted by the button getters and gets the fallback picture.
    enum RES_BTN_STATUS { RES_BTN_NORMAL = 0, RES_BTN_HOVER = 1, RES_BTN_PRESSED = 2, RES_BTN_DISABLED = 3 };

    static qResourcePocket* getInstance();

    QString getSnapshotBtnIcon(RES_BTN_STATUS status);
    QString getRecordBtnIcon(RES_BTN_STATUS status);
    QString getRecordingBtnIcon(RES_BTN_STATUS status);
    QString getTalkBtnIcon(RES_BTN_STATUS status);
    QString getTalkingBtnIcon(RES_BTN_STATUS status);
    QString getPtzCtrlBtnIcon(RES_BTN_STATUS status);
    QString getPtzCtrlingBtnIcon(RES_BTN_STATUS status);
    QString getStreamTypeSwitchBtnIcon(RES_BTN_STATUS status);
    QString getStreamTypeSwitchBtnHDIcon(RES_BTN_STATUS status);
    QString getAudioBtnIcon(RES_BTN_STATUS status);
    QString getAudioBtnOffIcon(RES_BTN_STATUS status);
    QString getCloseBtnIcon(RES_BTN_STATUS status);

    QString getRefreshBtnIcon(RES_BTN_STATUS status);
    QString getReplayBtnIcon(RES_BTN_STATUS status);
    QString getLockBtnIcon(RES_BTN_STATUS status);

    QString getShareInLblIcon();
    QString getShareOutLblIcon();
    QString getAlarmLblIcon();
    QString getPtzLblIcon();
    QString getTalkLblIcon();
    QString getRecordMarkLblIcon();

    // Null until the first getInstance call, so go through that method rather than reading this
    // directly.
    static qResourcePocket* m_resourcePocket;

private:
    // Private, so that getInstance remains the way to create the object.
    qResourcePocket() = default;
};
