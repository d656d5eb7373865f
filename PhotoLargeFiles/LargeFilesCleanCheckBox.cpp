/*
 * Wraps a check box for use as a table cell and reports its changes together with the stored row
 * and column.
 */
#include "LargeFilesCleanCheckBox.h"

#include "CheckBoxDelegate.h"

LargeFilesCleanCheckBox::LargeFilesCleanCheckBox(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.checkBox->setStyleSheet(CheckBoxDelegate::checkBoxStyleSheet());
    // stateChanged also fires when setCheckBoxState really changes the state, so clickedTable is
    // not limited to clicks by the user.
    connect(ui.checkBox, &QCheckBox::stateChanged, this,
        &LargeFilesCleanCheckBox::clickedTableCheckBox);
}

void LargeFilesCleanCheckBox::setCheckBoxCurrentRowColumn(int nRow, int nColumn)
{
    m_nRow = nRow;
    m_nColumn = nColumn;
}

void LargeFilesCleanCheckBox::setCheckBoxState(bool bChecked)
{
    ui.checkBox->setChecked(bChecked);
}

Qt::CheckState LargeFilesCleanCheckBox::getCheckBoxState() const
{
    return ui.checkBox ? ui.checkBox->checkState() : Qt::Unchecked;
}

void LargeFilesCleanCheckBox::clickedTableCheckBox(int state)
{
    Q_UNUSED(state);
    emit clickedTable(m_nRow, m_nColumn);
}
