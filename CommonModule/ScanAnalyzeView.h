#pragma once

#include "MainView.h"

#include <QWidget>

class QLabel;

// Temporary stand-in until its owner's issue lands: a titled page with the
// set-up calls of the selective erase modes.
class ScanAnalyzeView : public QWidget {
    Q_OBJECT
public:
    ScanAnalyzeView(ModelIndex eIndex, QWidget* parent = nullptr);
    void StartGfi() { }
    void SetNextStepText(const QString& strText);
signals:
    void SignalSwitchPage(int nPage);

private:
    QLabel* m_pLabel;
};
