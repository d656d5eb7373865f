#pragma once

#include "Ui_EraseAllDataFailureView.h"

#include <QWidget>

// The page an erase ends on when it failed or was stopped: the two steps
// with their pictures, what was not completed and the way home. The owning
// model picks the variant.
class EraseAllDataFailureView : public QWidget {
    Q_OBJECT
public:
    explicit EraseAllDataFailureView(QWidget* parent = nullptr);

    void initView();
    // bFill shows the line about filling the free space.
    void initEraseFailureView(bool bFill);
    void initFillFailureView(bool bFill);
    void initEraseStopView(bool bFill);
    void initFillStopView(bool bFill);

    const Ui_EraseAllDataFailureView& form() const { return ui; }

signals:
    void SignalSwitchPage(int nPage);

public slots:
    void slotWhyFialed(QString strUrl);
    void TestClickedToHome();

private:
    void paintVariant(const char* pszTitle, const char* pszDeletionImage, bool bFill);
    void hideLinkForStop();

    Ui_EraseAllDataFailureView ui;
};
