/*
 * Shows a photo list as a gallery grouped by day, with a box that selects everything and a combo
 * box that jumps to a day. The constructor sets the look and the connections; InitData must follow
 * to build the records and load the gallery. Selection runs both ways: the box drives the gallery,
 * and the gallery's count sets the box. The photo list belongs to the caller, while the records
 * made from it belong to this widget.
 */
#include "CImageShowWid.h"

#include "CSkin.h"
#include "DeviceRecords.h"
#include "PHOTO_DATA.h"

#include <QHash>
#include <QMap>
#include <QScrollBar>
#include <QSet>

CImageShowWid::CImageShowWid(int nMode, QList<PHOTO_INFO>* pList, QWidget* parent)
    : QWidget(parent)
    , m_nMode(nMode)
    , m_pPhotoList(pList)
{
    ui.setupUi(this);
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX_BOLD));
    ui.comboBox->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));

    const QString strRoot = gSkin.GetImagePath();
    struct Rule {
        const char* pszRule;
        const char* pszImage;
    };
    static const Rule kRules[] = {
        { "QCheckBox::indicator:unchecked { image: url(%1);}", "checkState1.png" },
        { "QCheckBox::indicator:unchecked:hover {image: url(%1);}", "checkState4.png" },
        { "QCheckBox::indicator:checked {image: url(%1);}", "checkState5.png" },
        { "QCheckBox::indicator:checked:hover {image: url(%1);}", "checkState2.png" },
        { "QCheckBox::indicator:indeterminate {image: url(%1);}", "checkState3.png" },
        { "QCheckBox::indicator:indeterminate:hover {image: url(%1);}", "checkState6.png" },
    };
    QString strSheet;
    for (const Rule& stRule : kRules)
        strSheet += QString::fromLatin1(stRule.pszRule).arg(strRoot + stRule.pszImage);
    ui.checkBox_selectAll->setStyleSheet(strSheet);
    // Ticked before the connections below exist, so no slot runs during construction.
    ui.checkBox_selectAll->setChecked(true);

    ui.comboBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid;border-radius:3px;border-color: "
        "#b2d7fd;}QComboBox{background-color: #ffffff;}QComboBox "
        "QAbstractItemView::item{min-height:"
        "20px;}QComboBox::down-arrow{image:url(:/VestrelClean/Resources/xlr.png);}QComboBox::drop-"
        "down{border:0px;}"));
    ui.graphicsView->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar::add-line{background-color:transparent}"));

    // Mode 0 only displays: the two side widgets are hidden and the gallery is told to work
    // without selection.
    if (m_nMode == 0) {
        ui.widget->hide();
        ui.widget_2->hide();
        ui.graphicsView->setForNoSelected(true);
        ui.graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The clicked signal comes from the user's clicks, not from setCheckState, so selectionChanged
    // can update the box without selecting or clearing the whole gallery.
    connect(
        ui.checkBox_selectAll, &QCheckBox::clicked, this, &CImageShowWid::slotCheckBoxSelectAll);
    connect(
        ui.checkBox_selectAll, &QCheckBox::stateChanged, this, &CImageShowWid::SlotStateChanged);
    connect(ui.graphicsView, &ImageListGraphicsView::selectionChanged, this,
        &CImageShowWid::selectionChanged);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CImageShowWid::slotComboBox);
}

CImageShowWid::~CImageShowWid()
{
    // The tiles point at these records: the gallery goes first.
    delete ui.graphicsView;
    // The day lists in InitData share these pointers, so this list alone deletes them.
    qDeleteAll(m_obLPhotoData);
}

// Call it once, with a list that is not null: the records and the combo box entries are only added
// to, so a second call would double them.
void CImageShowWid::InitData()
{
    HandlePhotosDate(m_obLDate);
    if (!m_obLDate.isEmpty())
        ui.comboBox->AddItems(m_obLDate);
    // One walk over the list groups every day.
    QHash<QString, QList<PHOTO_DATA*>> hashDays;
    for (int i = 0; i < m_pPhotoList->size(); ++i) {
        // Taking a reference through at() reaches the list's own element, without the detaching
        // copy that operator[] can cause.
        PHOTO_INFO& stInfo = const_cast<PHOTO_INFO&>(m_pPhotoList->at(i));
        PHOTO_DATA* pData = NewPhotoData(stInfo, stInfo.strPath);
        m_obLPhotoData.append(pData);
        hashDays[stInfo.strDate].append(pData);
    }
    // The map sorts days by their text, whereas the combo box keeps the order of first appearance;
    // days seen as "b", "a" are loaded as "a", "b".
    QMap<QString, QList<PHOTO_DATA*>> mapDays;
    for (const QString& strDay : m_obLDate)
        mapDays.insert(strDay, hashDays.value(strDay));
    ui.graphicsView->setDefaultColumnsVariable(-1);
    ui.graphicsView->loadPhotos(mapDays);
}

// The records returned here do not enter m_obLPhotoData, so the destructor does not delete them.
QList<PHOTO_DATA*> CImageShowWid::HandlePhotosByDate(QList<PHOTO_INFO>* pList, QString strDay)
{
    return pList ? NewPhotosOfDay(*pList, strDay, false) : QList<PHOTO_DATA*>();
}

void CImageShowWid::HandlePhotosDate(QList<QString>& obLDate)
{
    // Starts from the dates already in the list, so those are not added again. Photos of days A,
    // B, A give A, B.
    QSet<QString> setSeen(obLDate.begin(), obLDate.end());
    for (const PHOTO_INFO& stInfo : *m_pPhotoList) {
        if (!setSeen.contains(stInfo.strDate)) {
            setSeen.insert(stInfo.strDate);
            obLDate.append(stInfo.strDate);
        }
    }
}

void CImageShowWid::RefreshCheckBoxInit(bool bChecked)
{
    slotCheckBoxSelectAll(bChecked);
}

void CImageShowWid::slotCheckBoxSelectAll(bool bChecked)
{
    // Showing a partial state makes a QCheckBox tristate, after which a click on the empty box
    // stops at partial with bChecked true. Setting the state here turns that into a full tick.
    ui.checkBox_selectAll->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    ui.graphicsView->selectAll(bChecked);
}

void CImageShowWid::slotComboBox(int nIndex)
{
    // The combo box was filled from m_obLDate, so the positions agree; an index of -1, meaning no
    // entry, is ignored.
    if (nIndex >= 0 && nIndex < m_obLDate.size())
        ui.graphicsView->scrollTo(m_obLDate.at(nIndex));
}

void CImageShowWid::selectionChanged()
{
    const int nSelected = ui.graphicsView->selectedCount();
    const int nTotal = m_pPhotoList->size();
    // With 10 photos, 10 selected ticks the box, 3 makes it partial and 0 clears it. An empty list
    // compares 0 with 0 and shows a tick.
    const Qt::CheckState eState = nSelected == nTotal ? Qt::Checked
        : nSelected > 0                               ? Qt::PartiallyChecked
                                                      : Qt::Unchecked;
    ui.checkBox_selectAll->setCheckState(eState);
}
