#include "CEraseDataWid.h"

#include "CSkin.h"

#include <QDebug>
#include <QHideEvent>
#include <QLayoutItem>

namespace {

// Keys whose cell shows a name of its own; every other key shows itself.
struct ShownName {
    const char* key;
    const char* text;
};

const ShownName kShownNames[] = {
    { "Bookmark", QT_TRANSLATE_NOOP("CEraseDataWid", "Bookmark") },
    { "Calendar&Reminder", QT_TRANSLATE_NOOP("CEraseDataWid", "Calendar,Reminder") },
    { "Call History", QT_TRANSLATE_NOOP("CEraseDataWid", "Call History") },
    { "Contact", QT_TRANSLATE_NOOP("CEraseDataWid", "Contact") },
    { "Kik", QT_TRANSLATE_NOOP("CEraseDataWid", "Kik") },
    { "KikAttachment", QT_TRANSLATE_NOOP("CEraseDataWid", "KikAttachment") },
    { "LINE", QT_TRANSLATE_NOOP("CEraseDataWid", "LINE") },
    { "Message", QT_TRANSLATE_NOOP("CEraseDataWid", "Message") },
    { "MsgAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "MsgAttach") },
    { "Note", QT_TRANSLATE_NOOP("CEraseDataWid", "Note") },
    { "NoteAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "NoteAttach") },
    { "Photo&Videos", QT_TRANSLATE_NOOP("CEraseDataWid", "Photo & Videos") },
    { "SafariCache", QT_TRANSLATE_NOOP("CEraseDataWid", "SafariCache") },
    { "SafariCookie", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cookie") },
    { "SafariHistory", QT_TRANSLATE_NOOP("CEraseDataWid", "SafariHistory") },
    { "Viber", QT_TRANSLATE_NOOP("CEraseDataWid", "Viber") },
    { "Voice", QT_TRANSLATE_NOOP("CEraseDataWid", "Voice Memo") },
    { "WeChat", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat") },
    { "WeChatAttachment", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChatAttachment") },
    { "WhatsApp", QT_TRANSLATE_NOOP("CEraseDataWid", "WhatsApp") },
    { "WhatsAppAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "WhatsAppAttach") },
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
    ui.label_icon->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("tip_erase.png")));
}

void CEraseDataWid::InitMap()
{
    // Keys stay untranslated: they are what the posting writes and the wait
    // page reads; only the shown names are translated.
    const char* const table[][2] = {
        { "Bookmark", "erase_scan_bookmark.png" },
        { "Calendar&Reminder", "erase_scan_calendar_no_data.png" },
        { "Call History", "erase_scan_call_history.png" },
        { "Chrome", "fragments_chrome_mini.png" },
        { "Contact", "erase_scan_contact.png" },
        { "Facebook", "fragments_facebook_mini.png" },
        { "Firefox", "fragments_firefox_mini.png" },
        { "Instagram", "fragments_instagram_mini.png" },
        { "Kik", "fragments_kik_mini.png" },
        { "KikAttachment", "fragments_kik_mini.png" },
        { "LINE", "fragments_line_mini.png" },
        { "Message", "erase_scan_message.png" },
        { "Messenger", "fragments_messenger_mini.png" },
        { "MsgAttach", "erase_scan_message.png" },
        { "Note", "erase_scan_note.png" },
        { "NoteAttach", "erase_scan_note.png" },
        { "Photo&Videos", "erase_scan_photo.png" },
        { "SafariCache", "erase_scan_safari.png" },
        { "SafariCookie", "erase_scan_safari.png" },
        { "SafariHistory", "erase_scan_safari.png" },
        { "Skype", "fragments_skype_mini.png" },
        { "Snapchat", "fragments_snapchat_mini.png" },
        { "Spotify", "fragments_spotify_mini.png" },
        { "Tango", "fragments_tango_mini.png" },
        { "Telegram", "fragments_telegram_mini.png" },
        { "Twitter", "fragments_twitter_mini.png" },
        { "Viber", "fragments_viber_mini.png" },
        { "Voice", "erase_scan_voice.png" },
        { "WeChat", "fragments_wechat_mini.png" },
        { "WeChatAttachment", "fragments_wechat_mini.png" },
        { "WhatsApp", "fragments_whatsapp_mini.png" },
        { "WhatsAppAttach", "fragments_whatsapp_mini.png" },
        { "YouTube", "fragments_youtube_mini.png" },
    };
    for (const auto& entry : table)
        m_mapKeyIcon.insert(QLatin1String(entry[0]), QLatin1String(entry[1]));
}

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
        if (col == 3) {
            col = 0;
            ++row;
        }
        if (selected->value(it.key(), false)) {
            SetItem(it.key(), it.value(), row, col);
            qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
            ++col;
        }
    }
}

void CEraseDataWid::SetItem(const QString& key, const QString& icon, int row, int col)
{
    QString strName = key;
    for (const ShownName& shown : kShownNames) {
        if (key == QLatin1String(shown.key)) {
            strName = tr(shown.text);
            break;
        }
    }
    Cell stCell;
    stCell.eState = m_eStartState;
    stCell.nOrder = m_mapCells.size();
    stCell.pMark = new QLabel(this);
    stCell.pMark->setPixmap(QPixmap(MarkImage(stCell.eState)));
    QLabel* pIcon = new QLabel(this);
    pIcon->setPixmap(QPixmap(gSkin.GetImagePath() + icon));
    stCell.pName = new QLabel(strName, this);
    stCell.pName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stCell.pName->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    stCell.pName->setFixedWidth(142);
    ui.gridLayout->addWidget(stCell.pMark, row, 4 * col);
    ui.gridLayout->addWidget(pIcon, row, 4 * col + 1);
    ui.gridLayout->addWidget(stCell.pName, row, 4 * col + 2);
    ui.gridLayout->addItem(
        new QSpacerItem(30, 35, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 4 * col + 3);
    m_mapCells.insert(key, stCell);
}

void CEraseDataWid::SetItemState(const QString& key, ITEM_STATE eState)
{
    auto it = m_mapCells.find(key);
    if (it == m_mapCells.end())
        return;
    it->eState = eState;
    it->pMark->setPixmap(QPixmap(MarkImage(eState)));
}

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
    static const char* const kMarks[]
        = { "erase_pending.png", "erase_completed.png", "erase_failed_mark.png" };
    return gSkin.GetImagePath() + QLatin1String(kMarks[eState]);
}

void CEraseDataWid::ClearGrid()
{
    while (QLayoutItem* pItem = ui.gridLayout->takeAt(0)) {
        delete pItem->widget();
        delete pItem;
    }
    m_mapCells.clear();
}

void CEraseDataWid::hideEvent(QHideEvent* event)
{
    // A minimise hides the window spontaneously; the cells stay for its return.
    if (!event->spontaneous())
        ClearGrid();
    QWidget::hideEvent(event);
}
