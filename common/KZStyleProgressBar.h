#pragma once

#include "KZPacedProgressBar.h"

// An image bar with the percentage written beside it.
class KZStyleProgressBar : public KZPacedProgressBar {
    Q_OBJECT
public:
    explicit KZStyleProgressBar(QWidget* parent = nullptr);

    // The pace timer with the given interval in milliseconds.
    void LargeFilesCreateTimer(unsigned int interval);
    unsigned int GetLargeFilesValue() const { return m_nValue; }

signals:
    void signalUpdate();

public slots:
    void slotUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Has no effect.
void DisableShowNum();
