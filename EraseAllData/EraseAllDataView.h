#pragma once

#include "Ui_EraseAllDataView.h"

#include <QWidget>

// The confirmation page of "Erase All Data": the preparations, the security
// level with its link to the level dialog, and the typed word "delete" that
// "Erase Now" asks for before it posts the backup.
class EraseAllDataView : public QWidget {
    Q_OBJECT
public:
    explicit EraseAllDataView(QWidget* parent = nullptr);

    void initView();
    // 0 High (two fill passes), 2 Low (none), any other value Medium (one).
    void settingLevel(int nLevel);

    const Ui_EraseAllDataView& form() const { return ui; }

    // Fill passes of the level shown; the model copies them at each start.
    int m_nSafeLevel = 1;
    int m_nFillPasses = 1;

signals:
    void onErase(int nPage);
    void onBackHome(int nPage);

public slots:
    void slotErase();
    void slotBackHome();
    void slotSettingEraseLevel();
    void slotSettingLevel(int nLevel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_EraseAllDataView ui;
};
