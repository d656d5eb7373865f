#pragma once

#include <QPushButton>

// A push button painted from up to four pictures (normal, hover, pressed, disabled).
class KZStyleButton : public QPushButton {
    Q_OBJECT
public:
    explicit KZStyleButton(QWidget* parent = nullptr);

    void setImages(const QString& normal, const QString& hover, const QString& pressed,
        QString disabled = QString());
    // The picture is drawn at its own size left of the text.
    void setIcons(const QString& normal, const QString& hover, const QString& pressed);
    void setDrawRect(const QRect& rect);

    virtual void UpdataView();

    // What the button draws: in picture mode the picture of its state in its
    // rectangle and the caption in its own; otherwise the standard push
    // button look (an empty picture).
    QString CurrentPicture() const;
    QRect PictureRect() const;
    QRect CaptionRect() const;
    Qt::Alignment CaptionAlignment() const;

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString imageOfState(int state) const;

    int m_nBtnState = 0;
    QString m_strNormalImage;
    QString m_strHoverImage;
    QString m_strPressedImage;
    QString m_strDisabledImage;
    bool m_bIconMode = false;
    QRect m_rcDraw;
};
