/*
 * Shows the apps of a list it does not own as a grid of tickable cells and reports the user's
 * choice as page numbers. The constructor lays the page out, styles it and wires the two buttons;
 * initData then brings the list and fills the grid. A tick travels by signal from its cell to
 * slotCheckedSingleAppState, which writes it into the caller's list, and Erase Now is enabled from
 * that same list. The list is therefore shared state and has to stay alive as long as the page can
 * use it.
 */
#include "KZFragmentAppView.h"

#include "AppShowWidget.h"
#include "CSkin.h"
#include "JStyleTableWidget.h"
#include "KZCustomNOButton.h"
#include "KZMessageBox.h"
#include "KZPicture.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

// The widgets are children of the page, so Qt deletes them with it. Erase Now gets its enabled
// state only once initData has run, as there is no list to judge by yet.
KZFragmentAppView::KZFragmentAppView(QWidget* parent)
    : QWidget(parent)
    , m_pImage(new QLabel(this))
    , m_pText(new QLabel(this))
    , m_pTable(new JStyleTableWidget(this))
    , m_pBack(new KZCustomNOButton(this))
    , m_pEraseNow(new KZCustomNOButton(this))
{
    setObjectName(QStringLiteral("KZFragmentAppView"));
    resize(861, 557);
    QVBoxLayout* pColumn = new QVBoxLayout(this);
    pColumn->setContentsMargins(0, 25, 0, 25);
    QHBoxLayout* pTop = new QHBoxLayout();
    pTop->setContentsMargins(40, 0, 0, 20);
    m_pImage->setObjectName(QStringLiteral("label_image"));
    m_pImage->setFixedSize(20, 25);
    m_pText->setObjectName(QStringLiteral("label"));
    m_pText->setMinimumWidth(661);
    m_pText->setWordWrap(true);
    m_pText->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    m_pText->setText(tr("<html><head/><body><p>Permanently Erase Private Fragments - Make sure "
                        "your private data stays safe and is away from privacy "
                        "leak.</p></body></html>"));
    pTop->addWidget(m_pImage);
    pTop->addWidget(m_pText);
    pTop->addStretch();
    pColumn->addLayout(pTop);
    QLabel* pTopLine = new QLabel(this);
    pTopLine->setObjectName(QStringLiteral("label_top_separate"));
    pTopLine->setFixedHeight(1);
    pTopLine->setStyleSheet(QStringLiteral("background: #e6e6e6;"));
    QHBoxLayout* pLineRow = new QHBoxLayout();
    pLineRow->setContentsMargins(32, 0, 32, 0);
    pLineRow->addWidget(pTopLine);
    pColumn->addLayout(pLineRow);
    QHBoxLayout* pTableRow = new QHBoxLayout();
    pTableRow->setContentsMargins(40, 30, 0, 0);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setMinimumWidth(700);
    pTableRow->addWidget(m_pTable);
    // The stretch of 1 gives the table all spare height; the separators and the button row keep
    // theirs.
    pColumn->addLayout(pTableRow, 1);
    QVBoxLayout* pBottom = new QVBoxLayout();
    pBottom->setSpacing(12);
    QLabel* pBottomLine = new QLabel(this);
    pBottomLine->setObjectName(QStringLiteral("label_bottom_separate"));
    pBottomLine->setFixedHeight(1);
    pBottomLine->setStyleSheet(QStringLiteral("background: rgb(232, 232, 232);"));
    pBottom->addWidget(pBottomLine);
    QHBoxLayout* pButtons = new QHBoxLayout();
    pButtons->setContentsMargins(32, 18, 32, 0);
    m_pBack->setObjectName(QStringLiteral("pushButton_back"));
    m_pBack->setText(tr("     Back"));
    m_pEraseNow->setObjectName(QStringLiteral("pushButton_eraseNow"));
    m_pEraseNow->setText(tr("Erase Now"));
    for (KZCustomNOButton* pButton : { m_pBack, m_pEraseNow })
        pButton->setFixedSize(110, 30);
    pButtons->addWidget(m_pBack);
    pButtons->addStretch();
    pButtons->addWidget(m_pEraseNow);
    pBottom->addLayout(pButtons);
    pColumn->addLayout(pBottom);
    initView();
    connect(m_pBack, &QPushButton::clicked, this, &KZFragmentAppView::slotClickedBackBtn);
    connect(m_pEraseNow, &QPushButton::clicked, this, &KZFragmentAppView::slotClickedEraseNowBtn);
}

// Holds the styling that does not depend on the list. It runs once, so refilling the grid leaves
// it alone.
void KZFragmentAppView::initView()
{
    m_pImage->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "fragment_app.png"));
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setShowGrid(false);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column takes the width left over by the 150 pixel columns of initControl. With the
    // scroll bar off, columns wider than the view would be cut off with no way to reach them.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setStyleSheet(
        QStringLiteral("color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
                       "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(238, "
                       "238, 238);border-color: rgb(203, 197, 197);border: 0px solid #cbc5c5;"));
    m_pEraseNow->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"), QString(),
        QStringLiteral("button110_disable.png"));
    m_pEraseNow->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_pBack->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    m_pBack->SetCustomButtonTextColor(
        QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    for (KZCustomNOButton* pButton : { m_pBack, m_pEraseNow }) {
        // A QRect made from two points includes both corners, so (0,0) to (109,29) is 110 x 30,
        // the fixed size of the buttons. Change both together.
        pButton->SetCustomButtonTextPos(QRect(QPoint(0, 0), QPoint(109, 29)));
        pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    }
    m_pText->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
}

// Keeps the pointer, not a copy, so that ticks reach the caller. Null is accepted and gives an
// empty grid. The cells take their values now: after changing the list, call this again.
void KZFragmentAppView::initData(QList<PHOTO_INFO>* pAppList)
{
    m_pAppList = pAppList;
    initControl();
}

void KZFragmentAppView::initControl()
{
    m_pTable->clear();
    m_pTable->setColumnCount(kColumns);
    m_pTable->setRowCount(kRows);
    for (int c = 0; c < kColumns; ++c)
        m_pTable->setColumnWidth(c, 150);
    for (int r = 0; r < kRows; ++r)
        m_pTable->setRowHeight(r, 140);
    // Without apps the grid keeps its rows and columns but gets no cells. The button is still
    // updated, which disables it.
    if (!m_pAppList || m_pAppList->isEmpty()) {
        checkEreaseButtonState();
        return;
    }
    // A shorter list than the usual seventeen fills only its own cells.
    const int nCells = qMin(kCells, m_pAppList->size());
    for (int p = 0; p < nCells; ++p) {
        const PHOTO_INFO& stApp = m_pAppList->at(p);
        // The id comes back as the int of signalAppIsChecked and is compared with llId, so it must
        // fit a non-negative int to be found again.
        AppShowWidget* pCell = new AppShowWidget(
            stApp.strPath, stApp.strName, stApp.bChecked, int(stApp.llId), int(stApp.llSize));
        pCell->setFixedSize(130, 78);
        connect(pCell, &AppShowWidget::signalAppIsChecked, this,
            &KZFragmentAppView::slotCheckedSingleAppState);
        // Fills row by row: p = 7 lands in row 1, column 2, and the seventeenth app, p = 16, in
        // row 3, column 1. The table takes ownership of the cell.
        m_pTable->setCellWidget(p / kColumns, p % kColumns, pCell);
    }
    checkEreaseButtonState();
}

// The cast turns an unfilled position into null, such as row 3, column 2 with seventeen apps, so
// callers must check the result.
AppShowWidget* KZFragmentAppView::cell(int nRow, int nColumn) const
{
    return qobject_cast<AppShowWidget*>(m_pTable->cellWidget(nRow, nColumn));
}

// Goes through the list again on each call instead of counting clicks, so apps that were ticked
// before the page opened count too.
void KZFragmentAppView::checkEreaseButtonState()
{
    bool bAny = false;
    if (m_pAppList) {
        for (const PHOTO_INFO& stApp : *m_pAppList)
            bAny = bAny || stApp.bChecked;
    }
    m_pEraseNow->SetCustomButtonEnable(bAny);
}

void KZFragmentAppView::slotCheckedSingleAppState(int aId, bool check)
{
    if (m_pAppList) {
        for (PHOTO_INFO& stApp : *m_pAppList) {
            // Stops at the first match, so ids have to be unique. An unknown id changes no entry.
            if (stApp.llId == quint64(aId)) {
                stApp.bChecked = check;
                break;
            }
        }
    }
    checkEreaseButtonState();
}

// The signal goes out only if the user agrees; otherwise the page and its ticks stay as they are.
void KZFragmentAppView::slotClickedBackBtn()
{
    if (KZMessageBox::AskGoBack(this))
        emit signalClickedBack(0);
}

void KZFragmentAppView::slotClickedEraseNowBtn()
{
    // 3 equals FP_CONFIRM in FRAGMENT_PAGE, as the 0 of the Back button equals FP_START.
    // Renumbering that enum means changing these numbers too.
    emit signalClickedErase(3);
}

// Together with hideEvent this keeps the flag behind FragmentIsShow, which MainView reads to
// decide whether leaving the mode needs a question.
void KZFragmentAppView::showEvent(QShowEvent* event)
{
    m_bIsShow = true;
    QWidget::showEvent(event);
}

void KZFragmentAppView::hideEvent(QHideEvent* event)
{
    m_bIsShow = false;
    QWidget::hideEvent(event);
}
