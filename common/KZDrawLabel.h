#pragma once

#include <QLabel>
#include <QPixmap>

// A label that paints an image stretched over its whole area.
class KZDrawLabel : public QLabel {
    Q_OBJECT
public:
    explicit KZDrawLabel(QWidget* parent = nullptr);

    void setImages(QString path);
    void setImages(QPixmap pixmap);
    void setDrawRect(QRect rect);

    QString imagePath() const { return m_strImage; }
    // The picture painted stretched over the whole label.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strImage;
    QPixmap m_pixmap;
    QRect m_drawRect;
};
