#pragma once

#include "Ui_EraseAllDataFinishedView.h"

#include <QWidget>

// The last page of an erase that succeeded: what was erased, a note to set
// the device up again and Done, which leads to the mode's start page.
class EraseAllDataFinishedView : public QWidget {
    Q_OBJECT
public:
    explicit EraseAllDataFinishedView(QWidget* parent = nullptr);

    void initView();
    void setLabelText(QString strText);

    const Ui_EraseAllDataFinishedView& form() const { return ui; }

signals:
    void SignalSwitchPage(int nPage);

public slots:
    void DoneButtonClicked();

private:
    Ui_EraseAllDataFinishedView ui;
};
