/*
 * Builds two variants of a play window's context menu from flags set beforehand, then runs the
 * result at the cursor. Each show call empties the reused menus, adds the entries, greys those
 * that need an open stream and blocks until the menu closes. Labels and ticks are computed only
 * while building, so the setters have to be called before a show call. A chosen entry runs a slot
 * that emits a signal; the flags stay as they are until the owner sets them again.
 */
#include "qCustomMenu.h"

#include <QCursor>
#include <QMenu>

namespace {
const char kMainStyle[] =
    "QMenu{background-color: #313135;font:12pt;Arial;}QMenu::item {background-color: transparent;color:rgb(236, "
    "236, 236);padding:4px 40px 4px 15px;margin:0px 0px; }QMenu::item:selected { background-color: "
    "#3A3A3E;}QMenu::item:!enabled{background-color: #313135;color:grey;}";
const char kSubStyle[] =
    "QMenu{background-color: #313135;font:12pt;Arial;}QMenu::item {background-color: transparent;color:rgb(236, "
    "236, 236);padding:4px 40px 4px 20px;margin:0px 4px; border-bottom:1px solid #2B2B2D;}QMenu::item:selected { "
    "background-color: #3A3A3E;}QMenu::item:!enabled{background-color: #313135;color:grey;}";

// An entry that is not ticked is made non-checkable too, so it shows no empty box. Checkable comes
// first because a non-checkable action does not take a tick.
void mark(QAction* action, bool checked)
{
    action->setCheckable(checked);
    action->setChecked(checked);
}
}  // namespace

// Only the main menu gets a parent. The two submenus have none, and addMenu() does not take
// ownership, so the destructor has to delete them.
qCustomMenu::qCustomMenu(QWidget* parent)
    : QWidget(parent),
      m_menu(new QMenu(this)),
      m_splitMenu(new QMenu(QObject::tr("Split"))),
      m_streamMenu(new QMenu(QObject::tr("Stream")))
{
    const QFont font("Arial", 14);
    for (QMenu* menu : {m_menu, m_splitMenu, m_streamMenu}) menu->setFont(font);
    m_menu->setStyleSheet(kMainStyle);
    m_splitMenu->setStyleSheet(kSubStyle);
    m_streamMenu->setStyleSheet(kSubStyle);
}

qCustomMenu::~qCustomMenu()
{
    m_splitMenu->clear();
    delete m_splitMenu;
    m_streamMenu->clear();
    delete m_streamMenu;
    m_menu->clear();
    // Deleting the child here is sound, since a destroyed QObject removes itself from its parent's
    // list before the parent deletes its children.
    delete m_menu;
}

void qCustomMenu::switchScale()
{
    emit sgnSwitchScale(m_scale == VWG::SmartWnd_Scale_Original ? VWG::SmartWnd_Scale_Full
                                                                 : VWG::SmartWnd_Scale_Original);
}

void qCustomMenu::addSharedEntries()
{
    m_snapshot = m_menu->addAction(QObject::tr("Snapshot"), this, &qCustomMenu::snapShot);
    m_recordEntry = m_menu->addAction(m_record ? QObject::tr("Stop Record") : QObject::tr("Start Record"), this,
                                      &qCustomMenu::recordAction);
    m_talkEntry = m_menu->addAction(m_talk ? QObject::tr("Disable Talk") : QObject::tr("Enable Talk"), this,
                                    &qCustomMenu::talkAction);
    m_talkEntry->setEnabled(m_talkAbility);
    m_hd = m_streamMenu->addAction(QObject::tr("HD"), this, &qCustomMenu::switchToHD);
    m_sd = m_streamMenu->addAction(QObject::tr("SD"), this, &qCustomMenu::switchToSD);
    // Type 2 ticks HD and any other value ticks SD, so exactly one of the two is ticked.
    mark(m_hd, m_streamType == 2);
    mark(m_sd, m_streamType != 2);
    m_menu->addMenu(m_streamMenu);
    m_ptzEntry = m_menu->addAction(m_ptz ? QObject::tr("Close PTZ") : QObject::tr("Open PTZ"), this,
                                   &qCustomMenu::ptzAction);
    m_ptzEntry->setEnabled(m_ptzAbility);
    m_audioEntry = m_menu->addAction(m_audio ? QObject::tr("Disable Audio") : QObject::tr("Enable Audio"), this,
                                     &qCustomMenu::audioAction);
    m_audioEntry->setEnabled(m_audioAbility);
}

void qCustomMenu::addScaleEntry()
{
    // The label names the scale the click asks for: when Original is current the entry reads
    // "Full", and from any other scale it leads to Original.
    m_scaleEntry = m_menu->addAction(
        m_scale == VWG::SmartWnd_Scale_Original ? QObject::tr("Full") : QObject::tr("Original Scale"), this,
        &qCustomMenu::switchScale);
}

// Greys the entries that need a stream. It dereferences what addSharedEntries() and
// addScaleEntry() create, so both must have run in the current build. Entries found in only one of
// the menus are left out, because their pointers may belong to an earlier build.
void qCustomMenu::liveCheck()
{
    if (m_streamOpen) {
        // The submenu object is reused, so a disabling from an earlier showing has to be undone.
        m_streamMenu->setEnabled(true);
        return;
    }
    for (QAction* entry : {m_snapshot, m_recordEntry, m_talkEntry, m_streamMenu->menuAction(), m_sd, m_hd,
                           m_ptzEntry, m_audioEntry, m_scaleEntry})
        entry->setEnabled(false);
    m_streamMenu->setEnabled(false);
}

void qCustomMenu::showRealtimeMenu()
{
    if (!m_streamMenu->isEmpty()) m_streamMenu->clear();
    // Clearing deletes the actions this menu created, so the entry pointers are stale until
    // assigned again below. The submenus survive, as each owns its own menu action.
    m_menu->clear();
    m_first = m_menu->addAction(QObject::tr("Window Top"), this, &qCustomMenu::switchSuspendMode);
    m_close = m_menu->addAction(QObject::tr("Close"), this, &qCustomMenu::closeVideo);
    m_closeAll = m_menu->addAction(QObject::tr("Close All"), this, &qCustomMenu::closeAllVideo);
    m_alarmEntry = m_menu->addAction(QObject::tr("Alarm Record"), this, &qCustomMenu::lookAlarmRecord);
    m_deviceInfo = m_menu->addAction(QObject::tr("Device Details"), this, &qCustomMenu::getDeviceInfo);
    m_deviceInfo->setEnabled(!m_shareOut);
    m_alarmEntry->setEnabled(m_alarmRecord);
    addSharedEntries();
    addScaleEntry();
    liveCheck();
    // Only an idle window loses these entries. After a failed play, for example, the stream is
    // closed but the state is not idle, so Close stays usable.
    if (!m_streamOpen && m_streamState == VWG::SmartWnd_Stream_Idle)
        for (QAction* entry : {m_close, m_alarmEntry, m_deviceInfo}) entry->setEnabled(false);
    showContextMenu();
}

void qCustomMenu::showSuspendMenu(bool fullScreen, bool tour)
{
    if (!m_streamMenu->isEmpty()) m_streamMenu->clear();
    m_splitMenu->clear();
    // Undoes the disabling left by an earlier tour, as the same submenu is used again.
    m_splitMenu->setEnabled(true);
    m_menu->clear();
    QString first = QObject::tr("Exit Window");
    // Full screen wins when both flags are set: the title is then "Exit Full Screen" and splitting
    // stays possible.
    if (fullScreen) {
        first = QObject::tr("Exit Full Screen");
    } else if (tour) {
        first = QObject::tr("Exit Tour");
        m_splitMenu->setEnabled(false);
    }
    // Whatever its title, the first entry runs the same slot; the receiver has to know which mode
    // is being left.
    m_first = m_menu->addAction(first, this, &qCustomMenu::switchSuspendMode);

    const QString split = QObject::tr("Split");
    m_split1 = m_splitMenu->addAction(QString("1 %1").arg(split), this, &qCustomMenu::switchToOneDiv);
    m_split4 = m_splitMenu->addAction(QString("4 %1").arg(split), this, &qCustomMenu::switchToFourDiv);
    m_split9 = m_splitMenu->addAction(QString("9 %1").arg(split), this, &qCustomMenu::switchToNineDiv);
    m_split16 = m_splitMenu->addAction(QString("16 %1").arg(split), this, &qCustomMenu::switchToSixteenDiv);
    mark(m_split1, m_division == 1);
    mark(m_split4, m_division == 4);
    mark(m_split9, m_division == 9);
    // Takes every division without an entry of its own, so 25 ticks the 16 entry as well.
    mark(m_split16, m_division != 1 && m_division != 4 && m_division != 9);
    m_menu->addMenu(m_splitMenu);

    addScaleEntry();
    addSharedEntries();
    liveCheck();
    showContextMenu();
}

// exec() runs its own event loop and returns once the menu has closed.
void qCustomMenu::showContextMenu() { m_menu->exec(QCursor::pos()); }
