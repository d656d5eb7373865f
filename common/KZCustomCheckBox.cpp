/*
 * Sets up a check box with the skin's font and an indicator sheet, and reduces the click cycle to
 * two states.
 */
#include "KZCustomCheckBox.h"

#include "CSkin.h"
#include "CheckIndicatorSheet.h"

KZCustomCheckBox::KZCustomCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    setStyleSheet(indicatorStyleSheet());
}

// The six strings are ignored; delegating gives the same look as the other constructor.
KZCustomCheckBox::KZCustomCheckBox(
    QString, QString, QString, QString, QString, QString, QWidget* parent)
    : KZCustomCheckBox(parent)
{
}

QString KZCustomCheckBox::indicatorStyleSheet()
{
    // The checked images are swapped against the common table.
    return CheckIndicatorSheet::build(QStringLiteral("checkState1.png"),
        QStringLiteral("checkState4.png"), QStringLiteral("checkState2.png"),
        QStringLiteral("checkState5.png"), QStringLiteral("checkState3.png"),
        QStringLiteral("checkState6.png"));
}

void KZCustomCheckBox::SetText(QString text)
{
    setText(text);
}

void KZCustomCheckBox::nextCheckState()
{
    // A partially checked box becomes checked, since only Qt::Checked leads to Qt::Unchecked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
