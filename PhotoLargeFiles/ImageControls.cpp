/*
 * Keeps three things in step for a preview tile: the record's tick, the check box and the label's
 * own check state. Clicks arrive through slotLabelClicked and slotCheckBoxClicked, which store the
 * tick and emit a signal; SetCheckBoxStatus and setCheckBox store it silently, so an owner can set
 * many tiles without being called back. Without a record the tick lives in the widgets alone.
 */
#include "ImageControls.h"

#include "DeviceRecords.h"
#include "PhotoTileSheet.h"

#include <QPainter>

ImageControls::ImageControls(PHOTO_INFO* pInfo, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // The record pointer is assigned after this call, so init must not read it.
    init();
    m_pPhotoInfo = pInfo;
    m_bShowCheckBox = true;
    setFocus(Qt::OtherFocusReason);
}

void ImageControls::init()
{
    m_bHover = false;
    m_bLoadFinshed = false;
    connect(ui.checkBox, &QCheckBox::clicked, this, &ImageControls::slotCheckBoxClicked);
    connect(ui.label, &KZStyleLabel::cursorEnterSignal, this, &ImageControls::slotCursorEnter);
    connect(ui.label, &KZStyleLabel::cursorLeaveSignal, this, &ImageControls::slotCursorLeave);
    connect(ui.label, &KZStyleLabel::changeLabelSignal, this, &ImageControls::slotLabelClicked);
    // Until loadPhoto or a setter runs, getCheckboxState therefore reports true, whatever the
    // record says.
    ui.checkBox->setChecked(true);
    ui.checkBox->setStyleSheet(PhotoTileSheet::indicatorRules(QStringLiteral("checkbox1"))
        + QStringLiteral("QCheckBox{background-color:transparent}"));
}

void ImageControls::initPhotoData()
{
    if (m_pPhotoInfo)
        ui.label->loadPhotoData(m_pPhotoInfo->strThumbPath, static_cast<int>(m_pPhotoInfo->llId),
            m_pPhotoInfo->llSize, 0);
}

void ImageControls::UpdateBox(bool checked)
{
    ui.checkBox->setChecked(checked);
    // Only the visibility depends on m_bShowCheckBox. The box keeps its state while hidden, so
    // getCheckboxState stays right for tiles that show no box.
    ui.checkBox->setVisible(checked && m_bShowCheckBox);
}

void ImageControls::loadPhoto()
{
    const bool bChecked = m_pPhotoInfo && m_pPhotoInfo->bChecked;
    ui.label->slotCheckBox(bChecked);
    UpdateBox(bChecked);
    m_bLoadFinshed = true;
}

void ImageControls::slotLabelClicked(bool check)
{
    if (m_pPhotoInfo)
        m_pPhotoInfo->bChecked = check;
    UpdateBox(check);
    emit onCheckBoxStateChange();
}

void ImageControls::slotCheckBoxClicked(bool check)
{
    if (m_pPhotoInfo)
        m_pPhotoInfo->bChecked = check;
    UpdateBox(check);
    // The label knows nothing of a click on the box and is told here; in slotLabelClicked it was
    // the sender and needs no call.
    ui.label->slotCheckBox(check);
    emit onCheckBoxStateChange();
}

void ImageControls::SetCheckBoxStatus(bool checked)
{
    if (m_pPhotoInfo)
        m_pPhotoInfo->bChecked = checked;
    UpdateBox(checked);
    ui.label->slotCheckBox(checked);
}

// Leaves the label's check state as it is, which SetCheckBoxStatus changes as well.
void ImageControls::setCheckBox(bool checked)
{
    if (m_pPhotoInfo)
        m_pPhotoInfo->bChecked = checked;
    UpdateBox(checked);
}

void ImageControls::SetShowImageSize(int width, int height)
{
    ui.label->setMinimumSize(width, height);
    ui.label->setMaximumSize(width, height);
}

void ImageControls::slotCursorEnter()
{
    m_bHover = true;
    update();
}

void ImageControls::slotCursorLeave()
{
    m_bHover = false;
    update();
}

void ImageControls::paintEvent(QPaintEvent* event)
{
    QPainter obPainter(this);
    if (m_bHover) {
        obPainter.setPen(QPen(QColor(QStringLiteral("#2990ff")), 1));
        obPainter.drawRect(0, 0, 120, 110);
    } else {
        obPainter.setPen(Qt::NoPen);
    }
    QWidget::paintEvent(event);
}
