#pragma once

#include "Ui_CommonImgCtrl.h"

#include <QWidget>

// A selectable tile of a grid: a picture, a box with the name and a marker
// for a deleted entry.
class CommonImgCtrl : public QWidget {
    Q_OBJECT
public:
    CommonImgCtrl(QString imagePath, QString deletedFlag, QString name, bool checked,
        bool showImage, int index, QString id, QWidget* parent = nullptr);

    void setFileName(QString name);
    int GetIndex() const { return m_nIndex; }
    QString getVideoId() const { return m_strVideoId; }
    QString GetCheckBoxText() const { return m_strFileName; }
    Qt::CheckState GetCheckBoxState() const;
    void SetCheckBoxState(bool checked);
    void KzSetPixmap(QPixmap pixmap);

    const Ui_CommonImgCtrl& form() const { return ui; }

    // The frame's style, shared with the display-only tile.
    static QString FrameStyle();

signals:
    void signalVideoIsChecked(QString id, bool state);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    void init();

    Ui_CommonImgCtrl ui;
    QString m_strVideoId;
    QString m_strFileName;
    QString m_strImagePath;
    QString m_strAppDir;
    int m_nIndex;
};
