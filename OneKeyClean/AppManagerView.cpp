/*
 * Lists apps with a check box per row and removes the ticked ones, showing progress in each row's
 * last column. SetAppList builds the rows, and ticks are then copied by row number into the page's
 * own list and the shared scan result. Remove queues the ticked records and posts a task; each
 * later UpdateView call takes one record off the front of the queue and marks its row.
 * SLOT_UninstallFinshed then unlocks the page. Rows and both lists must therefore keep the same
 * order.
 */
#include "AppManagerView.h"

#include "AppManagerSubWidget.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZCustomNOButton.h"
#include "KZLineDelegate.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
#include "KZStyleTableWidget.h"
#include "KZTableSubWidget.h"
#include "MainView.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyStyle.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// In order: check box, icon with name, version, size, removal state. The captions and the header
// check box are placed by fixed x positions, so a change here means moving them too.
const int kColumnWidths[] = { 96, 230, 200, 270, 85 };

QTableWidgetItem* centredItem(const QString& strText)
{
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setFont(
        QFont(QCoreApplication::translate("AppManagerView", "Segoe UI"), 10, QFont::Normal));
    pItem->setTextAlignment(Qt::AlignCenter);
    return pItem;
}

} // namespace

AppManagerView::AppManagerView(QWidget* parent)
    : QWidget(parent)
    , m_pTable(new KZStyleTableWidget(this))
    , m_pBack(new KZCustomNOButton(this))
    , m_pRemove(new KZCustomNOButton(this))
{
    setObjectName(QStringLiteral("AppManagerView"));
    resize(866, 610);
    auto* pGrid = new QGridLayout(this);
    pGrid->setHorizontalSpacing(0);
    pGrid->setVerticalSpacing(26);
    pGrid->setContentsMargins(0, 0, 0, 24);
    auto* pTop = new QVBoxLayout();
    pTop->setSpacing(0);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pTop->addWidget(m_pTable);
    auto* pRule = new QLabel(this);
    pRule->setFixedHeight(1);
    pRule->setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 230);"));
    pTop->addWidget(pRule);
    pGrid->addLayout(pTop, 0, 0);
    auto* pButtons = new QHBoxLayout();
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(32, 0, 32, 0);
    m_pBack->setObjectName(QStringLiteral("pushButton_back"));
    m_pBack->setFixedSize(110, 30);
    m_pBack->setText(QStringLiteral("     ") + tr("Back"));
    m_pRemove->setObjectName(QStringLiteral("pushButton_uninstall"));
    m_pRemove->setText(tr("Remove"));
    pButtons->addWidget(m_pBack);
    pButtons->addStretch();
    pButtons->addWidget(m_pRemove);
    pGrid->addLayout(pButtons, 1, 0);
    InitImage();

    m_pTable->setColumnCount(5);
    for (int i = 0; i < 5; ++i)
        m_pTable->setColumnWidth(i, kColumnWidths[i]);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->setRowCount(0);
    // The header's own labels stay blank; the check box and captions below are children of the
    // table laid over the header by hand.
    m_pTable->setHorizontalHeaderLabels(
        { QStringLiteral("      "), QString(), QString(), QString(), QString() });
    m_pAllCheckBox = new QCheckBox(m_pTable);
    m_pAllCheckBox->setObjectName(QStringLiteral("allCheckBox"));
    m_pAllCheckBox->setChecked(true);
    m_pAllCheckBox->setGeometry(65, 15, 12, 12);
    m_pAllCheckBox->setAttribute(Qt::WA_TranslucentBackground);
    m_pAllCheckBox->setStyleSheet(AppManagerSubWidget::CheckBoxSheet());
    // SetAppChecked calls setChecked on this same box; as that does not emit clicked, the slot
    // does not call itself again.
    connect(m_pAllCheckBox, &QCheckBox::clicked, this, &AppManagerView::SetAppChecked);
    const QList<QPair<QString, int>> obLCaptions { { tr("App"), 143 }, { tr("Version"), 412 },
        { tr("Size"), 646 } };
    for (const auto& stCaption : obLCaptions) {
        auto* pCaption = new QLabel(stCaption.first, m_pTable);
        pCaption->setGeometry(stCaption.second, 8, 100, 20);
        pCaption->setAttribute(Qt::WA_TranslucentBackground);
        pCaption->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
        pCaption->setStyleSheet(QStringLiteral("color: #616c72"));
    }
    // Disabling the header stops it from taking mouse input. The check box above it still works
    // because its parent is the table, not the header.
    m_pTable->horizontalHeader()->setEnabled(false);
    m_pTable->horizontalHeader()->setFixedHeight(40);
    m_pTable->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color:#FFFFFF;color:#616c72;border:none;"
                       "border-bottom:0.5px solid #e8e8e8;}"));
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pTable->setItemDelegate(new KZLineDelegate(m_pTable));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setShowGrid(false);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setStyleSheet(
        QStringLiteral("QTableWidget{background-color:#f5f5f5;alternate-background-color:#FFFFFF;}"
                       "QTableWidget::item:selected{background-color:#e5f2ff;color:black;}"));
    connect(m_pRemove, &QPushButton::clicked, this, &AppManagerView::SLOT_UninstallCheckedApp);
    connect(m_pBack, &QPushButton::clicked, this, &AppManagerView::slotShowBackView);
    m_ullAllUninstallSize = 0;
    m_pRemove->setStyleSheet(QStringLiteral("QPushButton{color:#999999;}"));
    // One movie serves the state labels of all rows. It is started once here and keeps running, so
    // a label only has to attach to it.
    m_obUninstallMovie.setFileName(KZPicture::File(gSkin.GetImagePath() + "unloading_white.gif"));
    m_obUninstallMovie.start();
}

void AppManagerView::InitImage()
{
    OneKeyStyle::SetupBackButton(m_pBack, QRect(0, 0, 110, 30), CSkin::FS_16PX, true);
    m_pBack->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    OneKeyStyle::SetupMainButton(m_pRemove, 90, 30, CSkin::FS_16PX, true);
    const QColor obWhite(255, 255, 255);
    m_pRemove->SetCustomButtonTextColor(obWhite, obWhite, obWhite, obWhite, obWhite);
}

// Clears the header box alone. No clicked signal follows, so the rows and the stored ticks stay as
// they are.
void AppManagerView::initCheckBox()
{
    m_pAllCheckBox->setChecked(false);
}

// Button state and text colour change together here, because the style sheet colour does not
// follow the custom enable state by itself.
void AppManagerView::SetRemoveEnabled(bool bEnabled)
{
    m_pRemove->SetCustomButtonEnable(bEnabled);
    m_pRemove->setStyleSheet(bEnabled ? QStringLiteral("QPushButton{color:#ffffff;}")
                                      : QStringLiteral("QPushButton{color:#999999;}"));
}

QString AppManagerView::IconPath(const QString& strName)
{
    // Only a plain file name may pick a file of the icon folder.
    const bool bPlain = !strName.isEmpty() && strName != QLatin1String(".")
        && strName != QLatin1String("..") && !strName.contains('/') && !strName.contains('\\')
        && !strName.contains(QChar(0));
    const QString strPath = gSkin.GetTempFilePath() + "appIconTemp/" + strName + ".png";
    // bPlain is tested first, so a refused name is never looked up on disk. A name "Maps" gives
    // "appIconTemp/Maps.png" if that file exists; "a/b", an empty name or a missing picture gives
    // the default icon.
    if (bPlain && QFileInfo(strPath).isFile())
        return strPath;
    return gSkin.GetImagePath() + "app_default.png";
}

// New rows start unticked whatever bChecked says in the records, so Remove starts disabled. The
// header box is not touched here; initCheckBox clears it.
void AppManagerView::SetAppList(const QList<AppResultInfo>& obList)
{
    if (!m_obLUninstallApps.isEmpty()) {
        // The run's reports were cut off (the device went): it ends here.
        m_obLUninstallApps.clear();
        m_ullAllUninstallSize = 0;
        m_nFailedCount = 0;
        setEnabled(true);
        m_pBack->SetCustomButtonEnable(true);
    }
    SetRemoveEnabled(false);
    m_obLAppList = obList;
    AppSortList(m_obLAppList);
}

// Despite the name the order is kept as given: row i must stay entry i of m_obLAppList, since the
// tick handlers match them by index.
void AppManagerView::AppSortList(const QList<AppResultInfo>& obList)
{
    while (m_pTable->rowCount() > 0)
        m_pTable->removeRow(0);
    for (const AppResultInfo& stApp : obList)
        AddToAppList(&stApp, IconPath(stApp.strName));
}

void AppManagerView::AddToAppList(const AppResultInfo* pApp, const QString& strIconPath)
{
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    auto* pName = new KZTableSubWidget(m_pTable);
    pName->SetAppIcon(strIconPath);
    pName->SetAppName(pApp->strName);
    m_pTable->setCellWidget(nRow, 1, pName);
    m_pTable->setItem(nRow, 2, centredItem(pApp->strVersion));
    // A negative size is raised to 0 before the cast; otherwise -1 would become
    // 18446744073709551615 and show as a huge size.
    m_pTable->setItem(
        nRow, 3, centredItem(CommonTools::GetSizeText(quint64(qMax(pApp->llTotalSize, 0LL)), 2)));
    auto* pCheck = new AppManagerSubWidget(m_pTable);
    // The cell keeps its own copy of the record. Removal and row lookup read the app from this
    // copy, not from the lists, while the tick is read from the check box itself.
    pCheck->SetInfo(*pApp);
    connect(pCheck, &AppManagerSubWidget::onCheckedState, this,
        &AppManagerView::SetUnintallPushButtonState);
    m_pTable->setCellWidget(nRow, 0, pCheck);
    m_pTable->setRowHeight(nRow, 50);
    if (nRow == 0)
        m_pTable->selectRow(0);
}

// Returns the row of an app, matched by strAppId, and the first one if an id occurs twice. With no
// match it gives -1, which setItemState ignores, so a result can be reported for an app that has
// no row.
int AppManagerView::GetAppByRow(const AppResultInfo& stApp) const
{
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        auto* pCell = qobject_cast<AppManagerSubWidget*>(m_pTable->cellWidget(i, 0));
        if (pCell && pCell->GetInfo().strAppId == stApp.strAppId)
            return i;
    }
    return -1;
}

void AppManagerView::setItemState(int nRow, int nState)
{
    if (nRow < 0 || nRow >= m_pTable->rowCount())
        return;
    // Each state gets a new label, so a finished row's picture never shares a label with the
    // running movie.
    m_pTable->removeCellWidget(nRow, 4);
    auto* pLabel = new QLabel(m_pTable);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setAttribute(Qt::WA_TranslucentBackground);
    if (nState == APP_REMOVED)
        pLabel->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "unloading_completed.png"));
    else if (nState == APP_REMOVE_FAILED)
        pLabel->setPixmap(
            KZPicture::Scaled(KZPicture::Pixmap(gSkin.GetImagePath() + "tip_warning.png"),
                QSize(20, 20), Qt::KeepAspectRatio));
    else
        pLabel->setMovie(&m_obUninstallMovie);
    // Keeps the state readable from the label, as the picture alone does not tell code which state
    // is shown.
    pLabel->setProperty("state", nState);
    m_pTable->setCellWidget(nRow, 4, pLabel);
}

// A report names no app, so it is booked on the front of the queue; reports must come in row
// order. With A (300 bytes) and B queued, a success adds 300, marks A removed, sets B to removing
// and returns true. A failure then raises the failed count to 1, marks B and returns false. False
// also comes back when nothing was pending, so ask HasPendingRun first to tell the two apart.
bool AppManagerView::UpdateView(bool bRemoved)
{
    if (m_obLUninstallApps.isEmpty())
        return false;
    const AppResultInfo stApp = m_obLUninstallApps.takeFirst();
    if (bRemoved)
        m_ullAllUninstallSize += quint64(qMax(stApp.llTotalSize, 0LL));
    else
        ++m_nFailedCount;
    setItemState(GetAppByRow(stApp), bRemoved ? APP_REMOVED : APP_REMOVE_FAILED);
    if (m_obLUninstallApps.isEmpty())
        return false;
    setItemState(GetAppByRow(m_obLUninstallApps.first()), APP_REMOVING);
    return true;
}

// Unlocks the page and Back but leaves Remove as it is. The removed size and failed count also
// stay, so they can still be read after the run, until the next one resets them.
void AppManagerView::SLOT_UninstallFinshed()
{
    setEnabled(true);
    m_pBack->SetCustomButtonEnable(true);
    // Remove collects the ticked rows anew; nothing stays pending, so a
    // late report finds no run.
    m_obLUninstallApps.clear();
}

// Restores only the text colour: a cancelled question comes before Remove is disabled, so there is
// no button state to undo.
void AppManagerView::AjustUiAfterTaskCanceled()
{
    setEnabled(true);
    m_pRemove->setStyleSheet(QStringLiteral("QPushButton{color:#ffffff;}"));
}

void AppManagerView::SetAppChecked(bool check)
{
    // Held by reference, so the ticks are written straight into the shared scan result.
    QList<AppResultInfo>& obLStore = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps;
    // With no rows there is nothing to tick, so a click on the header box is taken back and Remove
    // stays disabled.
    if (m_pTable->rowCount() == 0) {
        m_pAllCheckBox->setChecked(false);
        SetRemoveEnabled(false);
        return;
    }
    // Once the box has been half ticked, Qt lets a click step it to half ticked again. setChecked
    // drops that half state, leaving the header plainly on or off like the rows.
    m_pAllCheckBox->setChecked(check);
    SetRemoveEnabled(check);
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        if (auto* pCell = qobject_cast<AppManagerSubWidget*>(m_pTable->cellWidget(i, 0)))
            pCell->setCheckedState(check);
        // Each list is checked against its own length, because the row count does not guarantee
        // that either has an entry i.
        if (i < m_obLAppList.size())
            m_obLAppList[i].bChecked = check;
        if (i < obLStore.size())
            obLStore[i].bChecked = check;
    }
}

// Ignores the flag it is given and recounts all ticks, so the result does not depend on which row
// was clicked. With 3 apps, 1 tick half-ticks the header box and enables Remove, 3 ticks check it
// fully, and 0 clear it and disable Remove.
void AppManagerView::SetUnintallPushButtonState(bool)
{
    QList<AppResultInfo>& obLStore = CGlobalData::GetInstance()->m_stScanResultset.m_obLApps;
    int nTicked = 0;
    for (int i = 0; i < obLStore.size(); ++i) {
        // The loop runs over the shared list; an entry without a row yields no cell and counts as
        // unticked.
        auto* pCell = qobject_cast<AppManagerSubWidget*>(m_pTable->cellWidget(i, 0));
        const bool bTicked = pCell && pCell->getCheckedState();
        obLStore[i].bChecked = bTicked;
        if (i < m_obLAppList.size())
            m_obLAppList[i].bChecked = bTicked;
        nTicked += bTicked;
    }
    SetRemoveEnabled(nTicked > 0);
    // Testing for zero first matters for an empty list, where the count also equals the size and
    // would otherwise tick the header box.
    if (nTicked == 0)
        m_pAllCheckBox->setCheckState(Qt::Unchecked);
    else if (nTicked == obLStore.size())
        m_pAllCheckBox->setCheckState(Qt::Checked);
    else
        m_pAllCheckBox->setCheckState(Qt::PartiallyChecked);
}

void AppManagerView::SLOT_UninstallCheckedApp()
{
    m_obLUninstallApps.clear();
    int nFirst = -1;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        auto* pCell = qobject_cast<AppManagerSubWidget*>(m_pTable->cellWidget(i, 0));
        if (!pCell || !pCell->getCheckedState())
            continue;
        m_obLUninstallApps.append(pCell->GetInfo());
        if (nFirst < 0)
            nFirst = i;
    }
    if (m_obLUninstallApps.isEmpty())
        return;
    // The queue is put aside while the question is open, so HasPendingRun stays false and
    // UpdateView ignores a report until the user has agreed.
    const QList<AppResultInfo> obLAsked = m_obLUninstallApps;
    m_obLUninstallApps.clear();
    if (!OneKeyStyle::AskYesNo(this, tr("Remove the selected apps?"), QString(), QString(),
            tr("Remove"), tr("Cancel"))) {
        AjustUiAfterTaskCanceled();
        return;
    }
    m_obLUninstallApps = obLAsked;
    // Only the first queued row shows the running movie now; UpdateView moves it on to the next
    // row after each report.
    setItemState(nFirst, APP_REMOVING);
    // Totals are reset and the page locked before the task is posted, so a report arriving early
    // is not wiped out and ticks cannot change during the run.
    m_ullAllUninstallSize = 0;
    m_nFailedCount = 0;
    m_pRemove->SetCustomButtonEnable(false);
    m_pBack->SetCustomButtonEnable(false);
    setEnabled(false);
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    // Only posted uninstalls report; with none the run ends at once.
    if (CController::GetInstance()->PostOneKeyClearTask(OKT_APP) == 0) {
        // No report will come to empty the queue, so the steps above are undone here. The first
        // row keeps the failed mark to show that the attempt did not start.
        setItemState(nFirst, APP_REMOVE_FAILED);
        m_obLUninstallApps.clear();
        SLOT_UninstallFinshed();
        // SLOT_UninstallFinshed restores neither Remove nor the main window's controls, so both
        // are enabled here; the ticks are still set for another try.
        SetRemoveEnabled(true);
        MainView::GetMainView()->SetControlWidgetEnabled(true);
    }
}

void AppManagerView::slotShowBackView()
{
    // Coming from the quick scan, the page returns to its result without asking. The flag is
    // cleared after the signal, so directly connected slots still see it set, and the next Back
    // takes the normal way home.
    if (g_bIsOneKeyScan) {
        emit onShowBackView(OKP_QUICK_SCAN_RESULT);
        g_bIsOneKeyScan = false;
        return;
    }
    if (KZMessageBox::AskGoBack(this))
        emit onShowBackView(OKP_HOME);
}
