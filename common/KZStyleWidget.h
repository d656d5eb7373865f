#pragma once

#include <QPixmap>
#include <QWidget>

// A widget that paints a stretched background picture and can drag a window.
class KZStyleWidget : public QWidget {
    Q_OBJECT
public:
    explicit KZStyleWidget(QWidget* parent = nullptr);

    void setEnabledMouseDrag(QWidget* target, QPoint offset, bool enable);
    void setBackgroundImage(const QString& path);
    void setBackgroundImage(const QPixmap& pixmap);
    // The picture painted stretched over the whole widget.
    const QPixmap& BackgroundPicture() const { return m_pixBackground; }
    QString BackgroundImage() const { return m_strBackgroundImage; }

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bDragEnabled = false;
    QPoint m_ptDragOffset;
    QPoint m_ptPressPos;
    bool m_bMousePressed = false;
    QPixmap m_pixBackground;
    QWidget* m_pDragTarget = nullptr;
    QString m_strBackgroundImage;
};
