/*
 * Shows the header of one date group and reports clicks on its box together with the date, so a
 * receiver can tell which group is meant. State set from code goes straight to the box, while a
 * user's click passes through SlotCheckboxClicked before it is announced.
 */
#include "CPhotoTimeCheckBar.h"

#include "CheckIndicatorSheet.h"

#include <QPainter>
#include <QStyleOption>

CPhotoTimeCheckBar::CPhotoTimeCheckBar(int showCheckBox, QString& date, QWidget* parent)
    : QWidget(parent)
    , m_strDate(date)
{
    ui.setupUi(this);
    ui.label_time->setText(m_strDate);
    if (showCheckBox == 0)
        ui.checkBox_currentDatePhoto->hide();
    setStyleSheet(QStringLiteral("background-color: #E5F3FF;"));
    ui.checkBox_currentDatePhoto->setStyleSheet(CheckIndicatorSheet::standard());
    connect(
        ui.checkBox_currentDatePhoto, SIGNAL(clicked(bool)), this, SLOT(SlotCheckboxClicked(bool)));
}

void CPhotoTimeCheckBar::SetPhotoNum(int count)
{
    ui.label_num->setText(QString::number(count));
}

void CPhotoTimeCheckBar::SetChecked(bool checked)
{
    // Qt emits clicked only for user clicks, so this change sends no SignalCheckboxClicked;
    // EmitCheckSignals announces a state separately.
    ui.checkBox_currentDatePhoto->setChecked(checked);
}

void CPhotoTimeCheckBar::SetCheckState(Qt::CheckState state)
{
    ui.checkBox_currentDatePhoto->setCheckState(state);
}

bool CPhotoTimeCheckBar::GetCheckState()
{
    return ui.checkBox_currentDatePhoto->checkState() != Qt::Unchecked;
}

void CPhotoTimeCheckBar::EmitCheckSignals(bool checked)
{
    emit SignalCheckboxClicked(m_strDate, checked);
}

void CPhotoTimeCheckBar::SlotCheckboxClicked(bool checked)
{
    // Settles the box on a full state, so a click never leaves it partially checked.
    ui.checkBox_currentDatePhoto->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    emit SignalCheckboxClicked(m_strDate, checked);
}

void CPhotoTimeCheckBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass must draw this primitive itself, or the style sheet's background colour
    // does not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
