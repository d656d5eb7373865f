#pragma once

#include <QBrush>
#include <QWidget>

// A filled disc: the coloured dot of a legend row.
class RoundWidget : public QWidget {
    Q_OBJECT
public:
    explicit RoundWidget(QWidget* parent = nullptr);
    void SetBrush(const QBrush& brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush m_brush;
};
