#pragma once

#include "KZStyleDialog.h"
#include "KZStyleShadow.h"
#include "Ui_SafeLevelSettingDialog.h"

class QButtonGroup;

// The erase security level dialog. It preselects the level the "Level" file
// beside the executable holds; OK writes the chosen level there as one digit,
// sets MainView::s_iSetLevel and reports it.
class SafeLevelSettingDialog : public KZStyleDialog {
    Q_OBJECT
public:
    explicit SafeLevelSettingDialog(QWidget* parent = nullptr);

    static QString LevelFilePath();
    // The file's text up to its first NUL byte; false when it cannot be read.
    static bool ReadLevelText(QString& strText);
    // The level as the erase pages take it: a missing file is made with "1",
    // the text is read as a decimal number (0 when it is none). False, with
    // nLevel unchanged, when the file cannot be read.
    static bool ReadLevel(int& nLevel);

    // Selects a level as if the user had clicked it (0 High, 1 Medium, 2 Low).
    void SelectLevel(int nLevel);
    const Ui_SafeLevelSettingDialog& form() const { return ui; }

signals:
    void onSettingLevel(int nLevel);

public slots:
    void slotSettinLevel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initLook();

    Ui_SafeLevelSettingDialog ui;
    KZStyleShadow m_obShadow;
    QButtonGroup* m_pLevels;
};
