/*
 * Gives an image check box its six skin pictures on the first paint event; m_bImagesSet ends later
 * events before the skin path is read again.
 */
#include "KZStyleCheckBoxDH.h"

#include "CSkin.h"

KZStyleCheckBoxDH::KZStyleCheckBoxDH(QWidget* parent)
    : KZStyleCheckBox(parent)
{
}

void KZStyleCheckBoxDH::paintEvent(QPaintEvent*)
{
    if (m_bImagesSet)
        return;
    const QString root = gSkin.GetImagePath();
    SetImages(root + QStringLiteral("checkState1.png"), root + QStringLiteral("checkState3.png"),
        root + QStringLiteral("checkState5.png"), root + QStringLiteral("checkState4.png"),
        root + QStringLiteral("checkState6.png"), root + QStringLiteral("checkState2.png"));
    m_bImagesSet = true;
}
