#pragma once

#include "Ui_OneKeyCleanView.h"

#include <QWidget>

// Page 0 of 1-Click Free Up Space: the category tiles, Quick Scan, the last
// clean of the connected device and its card.
class OneKeyCleanView : public QWidget {
    Q_OBJECT
public:
    explicit OneKeyCleanView(QWidget* parent = nullptr);

    void RefreshDevInfo();
    void RefreshLastClearInfo();

    const Ui_OneKeyCleanView& form() const { return ui; }

signals:
    void ShowNextView(int nPage);
    void onScanJunk(int nPage);
    void onScanCache(int nPage);
    void onScanImage(int nPage);
    void onScanLargeFile(int nPage);
    void onScanApps(int nPage);

public slots:
    void ClickedNextButton();
    void slotScanJunk();
    void slotScanCache();
    void slotScanImage();
    void slotScanLargeFile();
    void slotScanApps();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_OneKeyCleanView ui;
};
