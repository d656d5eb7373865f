#pragma once

#include "Ui_CommonImgCtrl.h"

#include <QWidget>

// A display-only tile of a grid: a picture and the name under it.
class CommomImgCtrlLabel : public QWidget {
    Q_OBJECT
public:
    CommomImgCtrlLabel(QString imagePath, QString name, QWidget* parent = nullptr);

    void SetFileName(QString name);

    const Ui_CommomImgCtrlLabel& form() const { return ui; }

private:
    void InitCtrl();

    Ui_CommomImgCtrlLabel ui;
    QString m_strImagePath;
};
