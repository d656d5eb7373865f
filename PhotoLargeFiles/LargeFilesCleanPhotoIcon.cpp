/*
 * Shows a pixmap in a fixed-size label that stretches it without keeping its proportions.
 */
#include "LargeFilesCleanPhotoIcon.h"

LargeFilesCleanPhotoIcon::LargeFilesCleanPhotoIcon(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.label->setFixedSize(47, 41);
}

void LargeFilesCleanPhotoIcon::SetLargeFilesPixmap(const QPixmap& obPixmap)
{
    ui.label->setScaledContents(true);
    ui.label->setPixmap(obPixmap);
}
