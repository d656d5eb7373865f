/*
 * Drives one grid tile: a picture label, a check box and a second label for a file name or a video
 * icon. The record is held by pointer and not deleted here, so it has to outlive the tile. A click
 * on the picture or on the box writes the tick into the record first and then emits two signals,
 * so listeners find the new value. initPhotoData hands the picture to the label and applies the
 * record's tick, while loadPhoto later brings label and box in line with the record and marks the
 * tile as loaded.
 */
#include "EraseImageControls.h"

#include "CSkin.h"
#include "DeviceRecords.h"
#include "KZPicture.h"
#include "PhotoTileSheet.h"

#include <QPainter>

EraseImageControls::EraseImageControls(PHOTO_INFO* pInfo, int nEraseType, QWidget* parent)
    : QWidget(parent)
    , m_nEraseType(nEraseType)
{
    ui.setupUi(this);
    // Runs while m_pPhotoInfo is still null, so init must not touch the record; m_nEraseType is
    // already set by the initialiser list.
    init();
    m_pPhotoInfo = pInfo;
    setFocus(Qt::OtherFocusReason);
}

EraseImageControls::EraseImageControls(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.label->hide();
    ui.checkBox->hide();
}

void EraseImageControls::init()
{
    ui.checkBox->setStyleSheet(PhotoTileSheet::indicatorRules(QStringLiteral("checkbox1"))
        + QStringLiteral("QCheckBox{background-color:transparent}"));
    m_bHover = false;
    m_bLoadFinshed = false;
    ui.label->setEraseType(m_nEraseType);
    // clicked comes from the user only, not from setChecked, so the setters below can change the
    // box without running this slot again.
    connect(ui.checkBox, &QCheckBox::clicked, this, &EraseImageControls::slotCheckBoxClicked);
    connect(ui.label, &KZStyleLabel::cursorEnterSignal, this, &EraseImageControls::slotCursorEnter);
    connect(ui.label, &KZStyleLabel::cursorLeaveSignal, this, &EraseImageControls::slotCursorLeave);
    connect(
        ui.label, &KZStyleLabel::changeLabelSignal, this, &EraseImageControls::slotLabelClicked);
    ui.checkBox->setChecked(true);
    if (m_nEraseType == 0)
        ui.checkBox->hide();
}

void EraseImageControls::initPhotoData()
{
    if (!m_pPhotoInfo)
        return;
    if (m_pPhotoInfo->nType == 100049) {
        ui.label->SetFileSuffixName(m_pPhotoInfo->strSuffix);
        ShowFileName();
    }
    ui.label->loadPhotoData(m_pPhotoInfo->strPath, static_cast<int>(m_pPhotoInfo->llId),
        m_pPhotoInfo->llSize, 100, 100, false, m_pPhotoInfo->nType, m_nEraseType);
    // The icon goes into label_2, the same label ShowFileName uses; the two cannot meet, as nType
    // matches at most one of the tests.
    if (m_pPhotoInfo->nType == 1)
        SetVideoIcon();
    // With erase type 0 this just writes the record's own tick back and leaves the widgets alone.
    SetCheckBoxStatus(m_pPhotoInfo->bChecked);
}

void EraseImageControls::ShowFileName()
{
    ui.label_2->show();
    ui.label_2->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    ui.label_2->setFixedSize(60, 15);
    ui.label_2->setToolTip(m_pPhotoInfo->strName);
    const QFontMetrics obMetrics(ui.label_2->font());
    QString strName = m_pPhotoInfo->strName;
    // The full name stays in the tool tip. A name 80 pixels wide is cut to at most 55 with an
    // ellipsis at its end, while one of 52 passes the test but already fits and comes back
    // unchanged.
    if (obMetrics.horizontalAdvance(strName) >= 50)
        strName = obMetrics.elidedText(strName, Qt::ElideRight, 55);
    ui.label_2->setText(strName);
}

void EraseImageControls::SetVideoIcon()
{
    ui.label_2->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "photo_video.png"));
}

void EraseImageControls::SetBox(bool checked)
{
    if (m_pPhotoInfo)
        m_pPhotoInfo->bChecked = checked;
    ui.checkBox->setChecked(checked);
    // An unticked box is hidden, so the next tick has to come from the picture through
    // slotLabelClicked.
    ui.checkBox->setVisible(checked);
}

void EraseImageControls::SetCheckBoxStatus(bool checked)
{
    if (m_nEraseType == 0) {
        if (m_pPhotoInfo)
            m_pPhotoInfo->bChecked = checked;
        return;
    }
    SetBox(checked);
    ui.label->setLabelPixmap(checked);
    ui.label->SetLabelCheckState(checked);
    ui.label->slotCheckBox(checked);
}

// Unlike SetCheckBoxStatus, this gives the label a new pixmap but does not call its
// SetLabelCheckState or slotCheckBox.
void EraseImageControls::setCheckBox(bool checked)
{
    SetBox(checked);
    ui.label->setLabelPixmap(checked);
}

void EraseImageControls::SetShowImageSize(int width, int height)
{
    ui.label->setMinimumSize(width, height);
    ui.label->setMaximumSize(width, height);
}

void EraseImageControls::SetLabelText(const QString& text)
{
    ui.label->setText(text);
    QFont obFont(QString::fromUtf8("\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"));
    obFont.setPointSize(16);
    ui.label->setFont(obFont);
    ui.label->setStyleSheet(QStringLiteral("color:red"));
}

// The label reported this change itself, so it is not told again through slotCheckBox;
// slotCheckBoxClicked has to do that, because there the box changed first.
void EraseImageControls::slotLabelClicked(bool check)
{
    if (m_nEraseType == 0)
        return;
    SetBox(check);
    ui.label->setLabelPixmap(check);
    emit onCheckBoxStateChange();
    emit onCheckBoxStateChangeAdd(m_pPhotoInfo ? m_pPhotoInfo->strDate : QString());
}

void EraseImageControls::slotCheckBoxClicked(bool check)
{
    if (m_nEraseType == 0)
        return;
    SetBox(check);
    ui.label->setLabelPixmap(check);
    ui.label->slotCheckBox(check);
    emit onCheckBoxStateChange();
    emit onCheckBoxStateChangeAdd(m_pPhotoInfo ? m_pPhotoInfo->strDate : QString());
}

void EraseImageControls::loadPhoto()
{
    // A tile without a record counts as unticked. The tick is only read here, and no signal of
    // this class is emitted.
    const bool bChecked = m_pPhotoInfo && m_pPhotoInfo->bChecked;
    ui.label->slotCheckBox(bChecked);
    ui.checkBox->setChecked(bChecked);
    ui.checkBox->setVisible(bChecked);
    m_bLoadFinshed = true;
    // The lines above show the box for a ticked record, so type 0 has to hide it again.
    if (m_nEraseType == 0)
        ui.checkBox->hide();
}

void EraseImageControls::slotCursorEnter()
{
    m_bHover = true;
    update();
}

void EraseImageControls::slotCursorLeave()
{
    m_bHover = false;
    update();
}

void EraseImageControls::paintEvent(QPaintEvent* event)
{
    QPainter obPainter(this);
    if (m_bHover) {
        obPainter.setPen(QPen(
            QBrush(Qt::blue, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // With a pen of one pixel the outline covers pixels 0 to 98, that is 99 by 99.
        obPainter.drawRect(0, 0, 98, 98);
    } else {
        obPainter.setPen(Qt::NoPen);
    }
    QWidget::paintEvent(event);
}
