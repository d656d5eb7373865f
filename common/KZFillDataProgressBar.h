#pragma once

#include "KZPacedProgressBar.h"

// The image bar of the fill pages, without text.
class KZFillDataProgressBar : public KZPacedProgressBar {
    Q_OBJECT
public:
    explicit KZFillDataProgressBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
