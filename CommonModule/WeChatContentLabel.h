#pragma once

#include "KZLabel.h"

#include <QMovie>
#include <QPixmap>

// The label of a WeChat bubble: breaks text by pixel width (Chinese
// characters one by one, other runs as whole words), shows a downloaded
// emoji as an animation or a picture, and reports every click.
class WeChatContentLabel : public KZLabel {
    Q_OBJECT
public:
    enum PIX_TYPE { PT_MOVIE = 0, PT_PICTURE = 1, PT_TEXT = 2 };

    explicit WeChatContentLabel(QWidget* parent = nullptr);

    void SetPix();
    int PixType() const { return m_nPixType; }
    bool IsLoaded() const { return m_bLoaded; }

signals:
    void labelClicked();

private slots:
    void LoadPix(bool isSuccess, const QString& path, void* tag);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_pixmap;
    QString m_strPixPath;
    QMovie m_movie;
    int m_nPixType = PT_TEXT;
    bool m_bLoaded = false;
};
