#pragma once

#include <QBrush>
#include <QWidget>

// The storage ring: the free share from 12 o'clock, the rest in the used colour.
class FanShapedWidget : public QWidget {
    Q_OBJECT
public:
    struct tagDeviceInfo {
        unsigned long long ullFreeSpace;
        unsigned long long ullTotalSpace;
        QBrush brushFree;
        QBrush brushUsed;
    };

    explicit FanShapedWidget(QWidget* parent = nullptr);
    void SetInfo(const FanShapedWidget::tagDeviceInfo& info);

    // The free sector in sixteenths of a degree (0..5760), without overflow.
    static int FreeSpan(unsigned long long freeSpace, unsigned long long totalSpace);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned long long m_ullFreeSpace = 0;
    unsigned long long m_ullTotalSpace = 0;
    QBrush m_brushFree;
    QBrush m_brushUsed;
};
