#pragma once

#include <QScrollArea>

// A frameless scroll area that reports the summed content movement.
class KZStyleScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit KZStyleScrollArea(QWidget* parent = nullptr);

signals:
    void signalScrollPoint(int, int);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_nScrollX = 0;
    int m_nScrollY = 0;
};
