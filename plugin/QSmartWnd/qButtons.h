#pragma once
// The picture buttons over a play window. A button shows one picture of the
// icon set at a time, sized to it; a press (a release for the close button)
// asks for an action by a signal carrying the play id; the owner tells the
// button the new state through the refresh operations.
#include <QPushButton>

#include "qResourcePocket.h"

class qBaseBtn : public QPushButton {
    Q_OBJECT
public:
    explicit qBaseBtn(QWidget* parent = nullptr);

    virtual void refreshTalkOpenflag(bool) {}
    virtual void setTalkAbility(bool) {}
    virtual void refresAudioOpenFlag(bool) {}
    virtual void setAudioAbility(bool) {}
    virtual void refreshPtzOpenFlag(bool) {}
    virtual void setPtzAbility(bool) {}
    virtual void refreshRecordOpenFlag(bool) {}
    virtual void refreshStreamType(int) {}
    virtual void setWinIndex(int) {}

protected:
    void enterEvent(QEvent* event) override;
    // Loads the picture and makes the button exactly its size (0 x 0 when missing).
    void showPicture(const QString& path);
};

// The mouse handling shared by every button: the picture follows the mouse,
// the press (or the release) sends the request.
class qFaceBtn : public qBaseBtn {
    Q_OBJECT
public:
    explicit qFaceBtn(QWidget* parent, int winIndex) : qBaseBtn(parent), m_winIndex(winIndex) {}
    void setWinIndex(int index) override { m_winIndex = index; }
    int winIndex() const { return m_winIndex; }

protected:
    using Status = qResourcePocket::RES_BTN_STATUS;
    // The picture of the current face in the given state; empty: show none.
    virtual QString picture(Status status) = 0;
    // Enter and leave are ignored while this is true.
    virtual bool hoverBlocked() const { return false; }
    virtual void sendOnPress() {}
    virtual bool actsOnRelease() const { return false; }
    virtual void sendOnRelease() {}
    void showFace(Status status);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    int m_winIndex;
};

class qAudioBtn : public qFaceBtn {
    Q_OBJECT
public:
    qAudioBtn(QWidget* parent, int winIndex);
    void refresAudioOpenFlag(bool open) override;
    void setAudioAbility(bool able) override;
    bool getAudioAbility() const { return m_ability; }
signals:
    void sgnOpenAudio(int index, bool openFlag);

protected:
    QString picture(Status status) override;
    bool hoverBlocked() const override { return !m_ability || !isEnabled(); }
    void sendOnPress() override { emit sgnOpenAudio(m_winIndex, !m_open); }

private:
    bool m_open = false;
    bool m_ability = true;
};

class qCloseBtn : public qFaceBtn {
    Q_OBJECT
public:
    qCloseBtn(QWidget* parent, int winIndex);
signals:
    void sgnCloseWinVideo();

protected:
    QString picture(Status status) override;
    bool actsOnRelease() const override { return true; }
    void sendOnRelease() override { emit sgnCloseWinVideo(); }
};

class qPtzControlBtn : public qFaceBtn {
    Q_OBJECT
public:
    qPtzControlBtn(QWidget* parent, int winIndex);
    void refreshPtzOpenFlag(bool open) override;
    void setPtzAbility(bool able) override;
signals:
    void sgnOpenPtz(int index, bool openPtzFlag);

protected:
    QString picture(Status status) override;
    bool hoverBlocked() const override { return !m_ability; }
    void sendOnPress() override { emit sgnOpenPtz(m_winIndex, !m_open); }

private:
    bool m_open = false;
    bool m_ability = true;
};

class qRecordBtn : public qFaceBtn {
    Q_OBJECT
public:
    qRecordBtn(QWidget* parent, int winIndex);
    void refreshRecordOpenFlag(bool open) override;
signals:
    void sgnOpenRecord(int index, bool openRecordFlag);

protected:
    QString picture(Status status) override;
    void sendOnPress() override { emit sgnOpenRecord(m_winIndex, !m_open); }

private:
    bool m_open = false;
};

class qSnapshotBtn : public qFaceBtn {
    Q_OBJECT
public:
    qSnapshotBtn(QWidget* parent, int winIndex);
signals:
    void sgnSnapShot(int index);

protected:
    QString picture(Status status) override;
    void sendOnPress() override { emit sgnSnapShot(m_winIndex); }
};

class qStreamTypeSwitchBtn : public qFaceBtn {
    Q_OBJECT
public:
    qStreamTypeSwitchBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex) {}
    void refreshStreamType(int type) override;
signals:
    void sgnChangeStreamType(int index, int streamType);

protected:
    QString picture(Status status) override;
    void sendOnPress() override;

private:
    int m_streamType = 3;
};

class qTalkBtn : public qFaceBtn {
    Q_OBJECT
public:
    qTalkBtn(QWidget* parent, int winIndex);
    void refreshTalkOpenflag(bool open) override;
    void setTalkAbility(bool able) override;
signals:
    void sgnOpenTalk(int index, bool openflag);

protected:
    QString picture(Status status) override;
    bool hoverBlocked() const override { return !m_ability; }
    void sendOnPress() override { emit sgnOpenTalk(m_winIndex, !m_open); }

private:
    bool m_open = false;
    bool m_ability = true;
};
