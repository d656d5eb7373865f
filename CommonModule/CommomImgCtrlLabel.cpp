/*
 * Puts a picture above a shortened name. The constructor stores the path before InitCtrl runs,
 * because InitCtrl loads the picture from that member.
 */
#include "CommomImgCtrlLabel.h"

#include "CommonImgCtrl.h"
#include "KZMessageListShowWidget.h"
#include "RecordViewTools.h"

CommomImgCtrlLabel::CommomImgCtrlLabel(QString imagePath, QString name, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_strImagePath = imagePath;
    SetFileName(name);
    InitCtrl();
}

void CommomImgCtrlLabel::SetFileName(QString name)
{
    ui.labelName->setText(KZMessageListShowWidget::ElideFrom(
        QFont(QStringLiteral("Avenir"), 12, QFont::Normal), name, 100, 100));
    // The tip holds the whole name, as the label may show only part of it.
    ui.labelName->setToolTip(PlainTip(name));
}

void CommomImgCtrlLabel::InitCtrl()
{
    ui.widget->setStyleSheet(CommonImgCtrl::FrameStyle());
    ui.labelName->setStyleSheet(
        QStringLiteral("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
    ui.label->setImages(m_strImagePath);
}
