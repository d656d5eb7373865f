#pragma once

#include "KZStyleDialog.h"

class QButtonGroup;

// The erase security level dialog. OK writes the level as one digit to
// "Level" beside the executable, sets MainView::s_iSetLevel and reports it.
class SafeLevelSettingDialog : public KZStyleDialog {
    Q_OBJECT
public:
    explicit SafeLevelSettingDialog(QWidget* parent = nullptr);

    static QString LevelFilePath();
    // Selects a level as if the user had clicked it (0 High, 1 Medium, 2 Low).
    void SelectLevel(int nLevel);

signals:
    void onSettingLevel(int nLevel);

public slots:
    void SlotOk();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* m_pLevels;
};
