#pragma once

#include "MainView.h"

#include <QWidget>

class QLabel;

// Temporary stand-in until its owner's issue lands: a titled page with the
// set-up calls of the selective erase modes.
class ErasingReturnView : public QWidget {
    Q_OBJECT
public:
    explicit ErasingReturnView(QWidget* parent = nullptr);
    void SetReturnShowImage(int nType) { m_nImageType = nType; }
    int m_nImageType = 0;
signals:
    void SignalSwitchPage(int nPage);

private:
    QLabel* m_pLabel;
};
