/*
 * Shows the chosen categories or apps in a grid and changes their marks as the erase proceeds. The
 * constructor builds a table from key to icon; InitGridLayout walks it and calls SetItem for each
 * selected key. SetItem records the labels in m_mapCells, through which SetItemState and the
 * queries find a cell again. Hiding the panel empties both grid and map, so it must be filled
 * again for the next showing.
 */
#include "CEraseDataWid.h"

#include "CSkin.h"
#include "DataKinds.h"
#include "KZPicture.h"

#include <QDebug>
#include <QHideEvent>
#include <QLayoutItem>

namespace {

// The apps of the fragments mode that are no data kind, with their icons; the
// kinds' cells come from DataKinds.
const char* const kAppIcons[][2] = {
    { "Chrome", "fragments_chrome_mini.png" },
    { "Facebook", "fragments_facebook_mini.png" },
    { "Firefox", "fragments_firefox_mini.png" },
    { "Instagram", "fragments_instagram_mini.png" },
    { "Messenger", "fragments_messenger_mini.png" },
    { "Skype", "fragments_skype_mini.png" },
    { "Snapchat", "fragments_snapchat_mini.png" },
    { "Spotify", "fragments_spotify_mini.png" },
    { "Tango", "fragments_tango_mini.png" },
    { "Telegram", "fragments_telegram_mini.png" },
    { "Twitter", "fragments_twitter_mini.png" },
    { "YouTube", "fragments_youtube_mini.png" },
};

} // namespace

CEraseDataWid::CEraseDataWid(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    InitMap();
    ui.gridLayout->setHorizontalSpacing(5);
    ui.gridLayout->setVerticalSpacing(5);
}

void CEraseDataWid::InitView()
{
    ui.label_icon->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + QStringLiteral("tip_erase.png")));
}

void CEraseDataWid::InitMap()
{
    // Keys stay untranslated: they are what the posting writes and the wait
    // page reads; only the shown names are translated. The map's key order is
    // the order of the cells.
    for (int i = 0; i < DataKinds::SK_COUNT; ++i) {
        const DataKinds::Row& stKind = DataKinds::Kind(DataKinds::ScanKind(i));
        m_mapKeyIcon.insert(QLatin1String(stKind.pszEraseKey), QLatin1String(stKind.pszCellIcon));
    }
    // Inserting into the same map mixes apps and data kinds into one key order; an app key equal
    // to an erase key would replace that kind's icon.
    for (const auto& entry : kAppIcons)
        m_mapKeyIcon.insert(QLatin1String(entry[0]), QLatin1String(entry[1]));
}

// Expects an empty grid, because cells are placed from row 0 again and nothing here clears the old
// ones. With a null selection, the title and the start state are still set.
void CEraseDataWid::InitGridLayout(ModelIndex index, QMap<QString, bool>* selected)
{
    setContentsMargins(0, 0, 60, 0);
    ui.labelTitle->setText(index == eEraseFragmentDataModel
            ? tr("Erasing the selected app fragments:")
            : tr("Erasing the selected data:"));
    // The fragments mode marks its apps done; the selective modes mark each
    // category when its erase has ended.
    m_eStartState = index == eEraseFragmentDataModel ? IS_DONE : IS_PENDING;
    if (!selected)
        return;
    int col = 0;
    int row = 0;
    for (auto it = m_mapKeyIcon.cbegin(); it != m_mapKeyIcon.cend(); ++it) {
        // The wrap comes before placing, so four selected keys land at (0,0), (0,1), (0,2) and
        // (1,0). Skipped keys leave no gap.
        if (col == 3) {
            col = 0;
            ++row;
        }
        // A key absent from the selection counts as unselected, and a selected key without an icon
        // entry gets no cell.
        if (selected->value(it.key(), false)) {
            SetItem(it.key(), it.value(), row, col);
            qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
            ++col;
        }
    }
}

void CEraseDataWid::SetItem(const QString& key, const QString& icon, int row, int col)
{
    // A kind's cell shows a name of its own; an app's cell shows its key.
    const int nKind = DataKinds::KindOfEraseKey(key);
    const QString strName
        = nKind >= 0 ? tr(DataKinds::Kind(DataKinds::ScanKind(nKind)).pszCellName) : key;
    Cell stCell;
    stCell.eState = m_eStartState;
    // The size before the insert numbers the cells 0, 1, 2 and so on. This holds only while each
    // key is added once; a repeated key would leave a hole in the order that ItemKeys relies on.
    stCell.nOrder = m_mapCells.size();
    stCell.pMark = new QLabel(this);
    stCell.pMark->setPixmap(KZPicture::Pixmap(MarkImage(stCell.eState)));
    // The icon never changes, so it is not kept in the cell; ClearGrid reaches it through the
    // layout.
    QLabel* pIcon = new QLabel(this);
    pIcon->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + icon));
    stCell.pName = new QLabel(strName, this);
    stCell.pName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stCell.pName->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    stCell.pName->setFixedWidth(142);
    // Each cell takes four grid columns: mark, icon, name and spacer. The third cell of a row, col
    // 2, fills columns 8 to 11.
    ui.gridLayout->addWidget(stCell.pMark, row, 4 * col);
    ui.gridLayout->addWidget(pIcon, row, 4 * col + 1);
    ui.gridLayout->addWidget(stCell.pName, row, 4 * col + 2);
    ui.gridLayout->addItem(
        new QSpacerItem(30, 35, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 4 * col + 3);
    m_mapCells.insert(key, stCell);
}

// The state picks the image by index in MarkImage, so pass pending, done or failed, not IS_NONE.
void CEraseDataWid::SetItemState(const QString& key, ITEM_STATE eState)
{
    auto it = m_mapCells.find(key);
    if (it == m_mapCells.end())
        return;
    it->eState = eState;
    it->pMark->setPixmap(KZPicture::Pixmap(MarkImage(eState)));
}

// The map iterates by key, so each key is put at its recorded position instead. After SetItem for
// "Tango" and then "Chrome", the list is Tango, Chrome.
QStringList CEraseDataWid::ItemKeys() const
{
    QStringList obLKeys;
    for (int i = 0; i < m_mapCells.size(); ++i)
        obLKeys.append(QString());
    for (auto it = m_mapCells.cbegin(); it != m_mapCells.cend(); ++it)
        obLKeys[it->nOrder] = it.key();
    return obLKeys;
}

QString CEraseDataWid::ItemText(const QString& key) const
{
    auto it = m_mapCells.find(key);
    return it == m_mapCells.end() ? QString() : it->pName->text();
}

CEraseDataWid::ITEM_STATE CEraseDataWid::ItemState(const QString& key) const
{
    auto it = m_mapCells.find(key);
    return it == m_mapCells.end() ? IS_NONE : it->eState;
}

QString CEraseDataWid::MarkImage(ITEM_STATE eState)
{
    // The order follows ITEM_STATE from 0 to 2; a new state needs an image at its own index.
    static const char* const kMarks[]
        = { "erase_pending.png", "erase_completed.png", "erase_failed_mark.png" };
    return gSkin.GetImagePath() + QLatin1String(kMarks[eState]);
}

void CEraseDataWid::ClearGrid()
{
    // takeAt hands over the layout item but not its widget, so both are deleted. A spacer has no
    // widget, and deleting null does nothing.
    while (QLayoutItem* pItem = ui.gridLayout->takeAt(0)) {
        delete pItem->widget();
        delete pItem;
    }
    // The cells hold pointers to the labels just deleted, so they must go too.
    m_mapCells.clear();
}

void CEraseDataWid::hideEvent(QHideEvent* event)
{
    // A minimise hides the window spontaneously; the cells stay for its return.
    if (!event->spontaneous())
        ClearGrid();
    QWidget::hideEvent(event);
}
