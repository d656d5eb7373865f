/*
 * Combines a picture and a check box into one control with a single clicked signal. A click on the
 * box arrives through SlotCheckboxClicked, while a press that reaches the surrounding widget
 * toggles the box in mousePressEvent.
 */
#include "CStrangeCheckbox.h"

#include "CheckIndicatorSheet.h"
#include "KZPicture.h"

#include <QMouseEvent>

CStrangeCheckbox::CStrangeCheckbox(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    setFixedWidth(30);
    ui.checkBox->setStyleSheet(CheckIndicatorSheet::standard());
    ui.checkBox->setFocusPolicy(Qt::NoFocus);
    connect(ui.checkBox, SIGNAL(clicked(bool)), this, SLOT(SlotCheckboxClicked(bool)));
}

void CStrangeCheckbox::SetBackgroundImage(QString path)
{
    ui.label->setPixmap(KZPicture::Scaled(KZPicture::Pixmap(path), QSize(23, 23)));
}

void CStrangeCheckbox::SetText(QString text)
{
    ui.checkBox->setText(text);
}

void CStrangeCheckbox::setCheckState(Qt::CheckState state)
{
    ui.checkBox->setCheckState(state);
}

Qt::CheckState CStrangeCheckbox::checkState() const
{
    return ui.checkBox->checkState();
}

bool CStrangeCheckbox::IsChecked()
{
    return ui.checkBox->checkState() != Qt::Unchecked;
}

void CStrangeCheckbox::setEnabled(bool enable)
{
    // This hides the non-virtual QWidget::setEnabled, so a call through a QWidget pointer disables
    // the whole widget instead.
    ui.checkBox->setEnabled(enable);
}

void CStrangeCheckbox::setDisabled(bool disable)
{
    ui.checkBox->setDisabled(disable);
}

void CStrangeCheckbox::SlotCheckboxClicked(bool checked)
{
    emit clicked(checked);
}

void CStrangeCheckbox::mousePressEvent(QMouseEvent*)
{
    // The outer widget stays enabled when only the box is disabled, so presses still arrive here
    // and must be ignored.
    if (!ui.checkBox->isEnabled())
        return;
    // A partially checked box counts as not checked, so a press makes it fully checked.
    const bool checked = ui.checkBox->checkState() != Qt::Checked;
    ui.checkBox->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // setCheckState does not emit clicked, so the signal is sent by hand.
    emit clicked(checked);
}
