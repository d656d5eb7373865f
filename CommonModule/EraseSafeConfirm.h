#pragma once

#include "MainView.h"

#include <QWidget>

class KZCustomNOButton;
class QLabel;

// Minimal form the main window needs: the erase confirmation page with the
// security level of the next erase and the fill passes it asks for.
// Temporary (the erase pages issue replaces it): in modes 2 and 3 it only
// offers Back to the scan result.
class EraseSafeConfirm : public QWidget {
    Q_OBJECT
public:
    explicit EraseSafeConfirm(QWidget* parent = nullptr);
    EraseSafeConfirm(ModelIndex eIndex, QWidget* parent);

    int Level() const { return m_nLevel; }
    QString LevelText() const;
    void SetEraseTitleText(const QString& strTitle);
    void SetChangeIcon(const QString& strIcon);
    KZCustomNOButton* BackButton() const { return m_pBack; }

    // Set when the user confirms an erase: 2 High, 1 Medium, 0 Low.
    int m_nFillPassCount = 1;

signals:
    void SignalSwitchPage(int nPage);

public slots:
    // 0 High, 1 Medium, 2 Low; any other value is shown as Medium.
    void onConfirmSettingLevel(int nLevel);

private:
    int m_nLevel = 1;
    QLabel* m_pTitle;
    QLabel* m_pLevelLink;
    KZCustomNOButton* m_pBack;
};
