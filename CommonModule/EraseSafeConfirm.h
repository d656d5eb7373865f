#pragma once

#include <QWidget>

class QLabel;

// Minimal form the main window needs: the erase confirmation page with the
// security level of the next erase and the fill passes it asks for.
class EraseSafeConfirm : public QWidget {
    Q_OBJECT
public:
    explicit EraseSafeConfirm(QWidget* parent = nullptr);

    int Level() const { return m_nLevel; }
    QString LevelText() const;

    // Set when the user confirms an erase: 2 High, 1 Medium, 0 Low.
    int m_nFillPassCount = 1;

public slots:
    // 0 High, 1 Medium, 2 Low; any other value is shown as Medium.
    void onConfirmSettingLevel(int nLevel);

private:
    int m_nLevel = 1;
    QLabel* m_pLevelLink;
};
