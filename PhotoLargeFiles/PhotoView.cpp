/*
 * Shows a photo list as one group widget per day and creates the tiles in batches while the user
 * scrolls. Construction runs in a fixed order: layout and signals, then the grouping and the combo
 * box, then the hidden group widgets and the first batch. Day texts, counts and group widgets
 * share one index, and combo entry i stands for group i - 1. Clicks on the boxes are passed down
 * to the groups; in the other direction GroupsSummary folds the group states into the boxes and
 * checkCheckSignal.
 */
#include "PhotoView.h"

#include "CSkin.h"
#include "CheckIndicatorSheet.h"
#include "DeviceRecords.h"
#include "ImagePreviewControls.h"
#include "PhotoDateGroups.h"

#include <QDebug>
#include <QScrollBar>
#include <QVBoxLayout>

PhotoView::PhotoView(int nEraseType, QList<PHOTO_INFO>* pList, QWidget* parent)
    : PhotoView(nEraseType, pList, 0, parent)
{
}

// Keeps the pointer and not a copy, so the list must outlive the view. Grouping rewrites the
// records' date text and ticks them all.
PhotoView::PhotoView(int nEraseType, QList<PHOTO_INFO>* pList, int nIndexId, QWidget* parent)
    : QWidget(parent)
    , m_nEraseType(nEraseType)
    , m_pPhotoList(pList)
    , m_nIndexId(nIndexId)
{
    ui.setupUi(this);
    Build();
}

// Sets up the bare form without Build: nothing is connected, and the layout and list pointers stay
// null.
PhotoView::PhotoView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

PhotoView::~PhotoView() = default;

void PhotoView::Build()
{
    m_nShowMode = 0;
    m_nLoadRound = 0;
    m_nCurrentIndex = 0;
    InitCtrl();
    InitComboBox();
    InitData();
    ui.checkBox_selectAll->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    ui.comboBox->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    const QString strRules = CheckIndicatorSheet::build(QStringLiteral("checkState1.png"),
        QStringLiteral("checkState4.png"), QStringLiteral("checkState2.png"),
        QStringLiteral("checkState5.png"), QStringLiteral("checkState3.png"),
        QStringLiteral("checkState6.png"));
    ui.checkBox_selectAll->setStyleSheet(
        strRules + QStringLiteral("QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}"));
    ui.checkBox_currentDatePhoto->setStyleSheet(strRules);
}

void PhotoView::InitCtrl()
{
    m_pGridLayout = new QVBoxLayout(ui.scrollAreaWidgetContents);
    ui.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (m_nEraseType == 0) {
        ui.widget_12->setFixedHeight(0);
        ui.checkBox_currentDatePhoto->hide();
    }
    // The boxes are connected through clicked, which setChecked and setCheckState do not emit, so
    // the slots can set them without calling themselves again.
    connect(
        ui.scrollArea, &KZStyleScrollArea::signalScrollPoint, this, &PhotoView::onSliderChanged);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PhotoView::slotComboBox);
    connect(ui.checkBox_currentDatePhoto, &QCheckBox::clicked, this,
        &PhotoView::slotCheckBoxCurrentDate);
    connect(ui.checkBox_selectAll, &QCheckBox::clicked, this, &PhotoView::slotCheckBoxSelectAll);
}

QString PhotoView::DateText(const PHOTO_INFO& stInfo)
{
    return PhotoDateGroups::DateText(stInfo, PhotoDateGroups::UD_DATE_FIELD);
}

void PhotoView::InitComboBox()
{
    m_listDate.clear();
    m_listDateCount.clear();
    clearGridLayout();
    // Leaving m_listDate empty also makes InitData stop before it creates a group.
    if (!m_pPhotoList || m_pPhotoList->isEmpty())
        return;
    PhotoDateGroups stGroups
        = PhotoDateGroups::Group(*m_pPhotoList, PhotoDateGroups::UD_DATE_FIELD);
    m_listDate = stGroups.obLDates;
    m_listDateCount = stGroups.obLCounts;
    // The extra first entry is why the slots subtract 1 from the combo index and accept an index
    // equal to the number of groups.
    QStringList obLItems { tr("All Files") };
    obLItems.append(m_listDate);
    ui.comboBox->AddItems(obLItems);
    // Group has just ticked every record, so both boxes start checked.
    ui.checkBox_currentDatePhoto->setChecked(true);
    ui.checkBox_selectAll->setChecked(true);
}

void PhotoView::LoadGroups(int nStep, int nEnough)
{
    int nSum = 0;
    // Loaded groups are skipped, so each call carries on where the last one stopped. With nStep 30
    // and nEnough 29, days of 10, 25 and 40 photos give 10, then 35 tiles; the third day waits for
    // the next call.
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        if (pGroup->loadFinshed())
            continue;
        nSum += qMax(0, pGroup->initData(0, qMin(pGroup->photoCount(), nStep)));
        pGroup->show();
        if (nSum > nEnough)
            break;
    }
}

void PhotoView::InitData()
{
    clearGridLayout();
    if (m_listDate.isEmpty())
        return;
    // Every day gets its widget now, in the order of the combo entries, but stays hidden until
    // LoadGroups reaches it or the user picks it.
    for (int j = 0; j < m_listDate.size(); ++j) {
        auto* pGroup = new ImagePreviewControls(
            m_pPhotoList, m_listDate.at(j), m_listDateCount.at(j), 1, m_nEraseType, this, this);
        m_listPreviewControls.append(pGroup);
        m_pGridLayout->addWidget(pGroup, 0, Qt::AlignTop);
        pGroup->hide();
    }
    LoadGroups(30, 29);
    m_nLoadRound = 1;
    ui.scrollArea->verticalScrollBar()->setValue(0);
}

void PhotoView::slotComboBox(int nIndex)
{
    if (nIndex < 0 || nIndex > m_listPreviewControls.size())
        return;
    if (nIndex == 0) {
        for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls))
            pGroup->show();
        setPhotoDataCheck();
        m_nShowMode = 0;
    } else {
        m_nCurrentIndex = nIndex - 1;
        for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls))
            pGroup->hide();
        ImagePreviewControls* pGroup = m_listPreviewControls.at(m_nCurrentIndex);
        // The day may not have been reached by scrolling yet, so it gets its first tiles here, at
        // most 40: a day of 12 photos asks for 12.
        if (!pGroup->loadFinshed())
            pGroup->initData(0, qMin(pGroup->photoCount(), 40));
        ui.checkBox_currentDatePhoto->setCheckState(
            static_cast<Qt::CheckState>(pGroup->getPreviewControlCheckBoxStates()));
        m_nShowMode = 1;
        pGroup->show();
    }
    ui.scrollArea->verticalScrollBar()->setValue(0);
}

void PhotoView::onSliderChanged(int, int nY)
{
    // With all days shown, a batch is due once nY has fallen to -270 times the round: -270 in
    // round 1, -540 in round 2.
    if (m_nShowMode == 0 && nY > -270 * m_nLoadRound)
        return;
    // With a single day shown, more tiles are loaded only at the very bottom, where nY is exactly
    // minus the scroll bar's maximum.
    if (m_nShowMode == 1 && nY + ui.scrollArea->verticalScrollBar()->maximum() != 0)
        return;
    if (m_listDate.isEmpty() || m_listPreviewControls.isEmpty())
        return;
    if (m_nShowMode == 1) {
        ImagePreviewControls* pGroup = m_listPreviewControls.value(m_nCurrentIndex);
        if (pGroup && !pGroup->loadFinshed())
            pGroup->initData(0, qMin(pGroup->photoCount(), 20));
        return;
    }
    LoadGroups(20, 19);
    ++m_nLoadRound;
}

// Pushes one state to both boxes and all groups. It emits no checkCheckSignal itself, so
// receiveLeftCheckBoxState can use it without reporting the change back to the sender.
void PhotoView::slotCheckBoxSelectAll(bool bChecked)
{
    const Qt::CheckState eState = bChecked ? Qt::Checked : Qt::Unchecked;
    ui.checkBox_currentDatePhoto->setCheckState(eState);
    ui.checkBox_selectAll->setCheckState(eState);
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        pGroup->setImageControlStates(bChecked);
        pGroup->setImagePreviewControlCheckBoxStates(bChecked);
    }
    update();
}

void PhotoView::slotCheckBoxCurrentDate(bool bChecked)
{
    // A grid that only shows undoes the click by checking the box again and leaves the groups
    // alone.
    if (m_nEraseType == 0) {
        ui.checkBox_currentDatePhoto->setChecked(true);
        return;
    }
    // The index is -1 while the combo box has no current entry.
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex > m_listPreviewControls.size())
        return;
    if (nIndex >= 1) {
        ImagePreviewControls* pGroup = m_listPreviewControls.at(nIndex - 1);
        pGroup->setImagePreviewControlCheckBoxStates(bChecked);
        pGroup->setImageControlStates(bChecked);
    } else {
        for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
            pGroup->setImagePreviewControlCheckBoxStates(bChecked);
            pGroup->setImageControlStates(bChecked);
        }
    }
    // Only "Select All" still has to follow; the clicked box already shows its new state.
    getImagePreviewControlStates();
}

// Brings both boxes in line with the groups after ticks have changed. The per-date box follows the
// chosen day, or all days under entry 0; "Select All" covers all days in either case.
void PhotoView::setTwoCheckBoxStates()
{
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex > m_listPreviewControls.size())
        return;
    if (nIndex >= 1) {
        const int nState = m_listPreviewControls.at(nIndex - 1)->getPreviewControlCheckBoxStates();
        ui.checkBox_currentDatePhoto->setCheckState(nState == Qt::Unchecked ? Qt::Unchecked
                : nState == Qt::Checked                                     ? Qt::Checked
                                                                            : Qt::PartiallyChecked);
    } else {
        setPhotoDataCheck();
    }
    getImagePreviewControlStates();
}

// Any mix gives a partial state: two checked groups and a partial one count 2 and 0 against 3
// groups, matching neither test. Without groups 0 equals 0, so the result is Checked.
Qt::CheckState PhotoView::GroupsSummary() const
{
    int nChecked = 0;
    int nUnchecked = 0;
    for (ImagePreviewControls* pGroup : m_listPreviewControls) {
        const int nState = pGroup->getPreviewControlCheckBoxStates();
        if (nState == Qt::Checked)
            ++nChecked;
        else if (nState == Qt::Unchecked)
            ++nUnchecked;
    }
    const int nGroups = m_listPreviewControls.size();
    if (nChecked == nGroups)
        return Qt::Checked;
    if (nUnchecked == nGroups)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void PhotoView::setPhotoDataCheck()
{
    ui.checkBox_currentDatePhoto->setCheckState(GroupsSummary());
}

// Updates "Select All" and also emits the state, with the id only if the view was given one above
// 0.
void PhotoView::getImagePreviewControlStates()
{
    const Qt::CheckState eState = GroupsSummary();
    ui.checkBox_selectAll->setCheckState(eState);
    if (m_nIndexId > 0)
        emit checkCheckSignal(eState, m_nIndexId);
    else
        emit checkCheckSignal(eState);
}

void PhotoView::receiveLeftCheckBoxState(bool checked)
{
    if (m_nEraseType != 0)
        slotCheckBoxSelectAll(checked);
}

// An id other than the view's own changes nothing, so one signal can serve several views.
void PhotoView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    if (indexId == m_nIndexId) {
        receiveLeftCheckBoxState(checked);
        return;
    }
    qDebug() << "m_nIndexId========" << m_nIndexId << "=====indexId====" << indexId;
}

// Only false has an effect: it clears all ticks, unless the grid only shows.
void PhotoView::RefreshCheckBoxInit(bool bChecked)
{
    if (!bChecked && m_nEraseType != 0)
        slotCheckBoxSelectAll(false);
}

// Changes the groups but neither of the view's own boxes, and emits nothing; setTwoCheckBoxStates
// does both.
void PhotoView::setImagePreviewControlStates(bool bChecked)
{
    for (ImagePreviewControls* pGroup : qAsConst(m_listPreviewControls)) {
        pGroup->setImageControlStates(bChecked);
        pGroup->setImagePreviewControlCheckBoxStates(bChecked);
    }
}

void PhotoView::clearGridLayout()
{
    if (m_listPreviewControls.isEmpty())
        return;
    for (int i = 0; i < m_listPreviewControls.size() && i < m_pGridLayout->count(); ++i) {
        ImagePreviewControls* pGroup = m_listPreviewControls.at(i);
        pGroup->deleteImageControl();
        m_pGridLayout->removeWidget(pGroup);
        delete pGroup;
    }
    m_listPreviewControls.clear();
}
