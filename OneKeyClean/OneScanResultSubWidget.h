/*
 * Each row is filled by one of the Set...Info calls and then answers two needs of its page: the
 * size it was last given, and a signal when its button is clicked. The signal carries no page
 * number, so the receiver must know which row sent it.
 */
#pragma once

#include "Ui_OneScanResultSubWidget.h"

#include <QWidget>

// One category row of the quick-scan summary: icon, title, size and the
// button to its page.
class OneScanResultSubWidget : public QWidget {
    Q_OBJECT
public:
    explicit OneScanResultSubWidget(QWidget* parent = nullptr);

    void SetInfo(const QString& strIcon, const QString& strTitle, const unsigned long long& ullSize,
        const QString& strButton, const bool& bEnabled, const int& nIndex);
    void SetCacheInfo(const QString& strIcon, const QString& strTitle,
        const unsigned long long& ullSize, const QString& strButton, const bool& bEnabled,
        const int& nIndex);
    void SetImageInfo(const QString& strIcon, const QString& strTitle,
        const unsigned long long& ullSize, const QString& strButton, const bool& bEnabled,
        const int& nIndex);
    // Returns the raw byte count from the last fill, not the rounded text on screen; 0 before the
    // first.
    qulonglong getSize() const { return m_ullSize; }

    const Ui_OneScanResultSubWidget& form() const { return ui; }

signals:
    void ShowNextView();

public slots:
    void clickedNext();

private:
    void SetCommon(const QString& strIcon, const QString& strTitle, unsigned long long ullSize);
    void SetButton(const QString& strButton, bool bEnabled);

    Ui_OneScanResultSubWidget ui;
    qulonglong m_ullSize = 0;
};
