#pragma once

#include "MainView.h"

#include <QWidget>

class QLabel;

// Temporary stand-in until its owner's issue lands: a titled page with the
// set-up calls of the selective erase modes.
class CompleteEraseView : public QWidget {
    Q_OBJECT
public:
    CompleteEraseView(ModelIndex eIndex, QWidget* parent = nullptr);
    void SetNextStepText(const QString& strText);
signals:
    void SignalSwitchPage(int nPage);

private:
    QLabel* m_pLabel;
};
