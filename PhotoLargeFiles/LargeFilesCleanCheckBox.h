#pragma once

#include "Ui_LargeFilesCleanCheckBox.h"

#include <QWidget>

// A check box cell of the large files table that knows its row and column.
class LargeFilesCleanCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit LargeFilesCleanCheckBox(QWidget* parent = nullptr);

    void setCheckBoxCurrentRowColumn(int nRow, int nColumn);
    void setCheckBoxState(bool bChecked);
    Qt::CheckState getCheckBoxState() const;
    const Ui_LargeFilesCleanCheckBox& form() const { return ui; }

signals:
    void clickedTable(int mRow, int mColumn);

private slots:
    void clickedTableCheckBox(int state);

private:
    Ui_LargeFilesCleanCheckBox ui;
    int m_nRow = 0;
    int m_nColumn = 0;
};
