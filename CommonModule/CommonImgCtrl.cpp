/*
 * Builds a grid tile from a picture, a named check box and an optional deletion marker. The
 * constructor fills in all parts; later a click on the box is passed on together with the tile's
 * id, so one receiver can serve many tiles.
 */
#include "CommonImgCtrl.h"

#include "KZMessageListShowWidget.h"

#include <QCoreApplication>

CommonImgCtrl::CommonImgCtrl(QString imagePath, QString deletedFlag, QString name, bool checked,
    bool showImage, int index, QString id, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    m_nIndex = index;
    m_strImagePath = imagePath;
    m_strVideoId = id;
    m_strAppDir = QCoreApplication::applicationDirPath();
    m_strFileName = name;
    setFileName(name);
    ui.checkBox->setChecked(checked);
    // Only the exact text "1" sets the marker; an empty flag leaves it blank.
    if (deletedFlag == QLatin1String("1"))
        ui.labelDel->setImages(m_strAppDir + "/skin/default/ScanResult/delete.png");
    init();
    // Without showImage the picture stays unset until KzSetPixmap supplies one.
    if (showImage)
        ui.label->setImages(imagePath);
    // Connected after the first setChecked, so the starting state is not reported as a change.
    connect(ui.checkBox, SIGNAL(clicked(bool)), this, SLOT(slotCheckBoxChange(bool)));
}

QString CommonImgCtrl::FrameStyle()
{
    return QStringLiteral("color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
                          "255);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, "
                          "255);border: 0px;");
}

void CommonImgCtrl::init()
{
    ui.widget->setStyleSheet(FrameStyle());
    ui.labelDel->setStyleSheet(
        QStringLiteral("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
}

void CommonImgCtrl::setFileName(QString name)
{
    // Plain text keeps markup characters in a file name visible as they are.
    ui.checkBox->form().labelText->setTextFormat(Qt::PlainText);
    ui.checkBox->SetText(KZMessageListShowWidget::ElideFrom(
        QFont(QStringLiteral("Avenir"), 12, QFont::Normal), name, 70, 70));
}

Qt::CheckState CommonImgCtrl::GetCheckBoxState() const
{
    return ui.checkBox->checkState();
}

void CommonImgCtrl::SetCheckBoxState(bool checked)
{
    ui.checkBox->setChecked(checked);
}

void CommonImgCtrl::KzSetPixmap(QPixmap pixmap)
{
    ui.label->setPixmap(pixmap);
}

void CommonImgCtrl::slotCheckBoxChange(bool checked)
{
    emit signalVideoIsChecked(m_strVideoId, checked);
}
