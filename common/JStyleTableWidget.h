#pragma once

#include <QTableWidget>

// A table that reports right presses and never selects on a press.
class JStyleTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit JStyleTableWidget(QWidget* parent = nullptr);

signals:
    void SglRightBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
