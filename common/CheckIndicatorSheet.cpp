/*
 * Builds the style sheet text that gives every QCheckBox indicator state its own image, plain and
 * hovered. The standard table of names goes through the general builder, which asks the skin for
 * the image root on each call, so a finished sheet keeps the root it was built with.
 */
#include "CheckIndicatorSheet.h"

#include "CSkin.h"

namespace CheckIndicatorSheet {

// Each arg() fills its own rule before the rules are joined, so a percent sequence in one path
// cannot be replaced by another path.
QString build(const QString& unchecked, const QString& uncheckedHover, const QString& checked,
    const QString& checkedHover, const QString& partial, const QString& partialHover)
{
    const QString root = gSkin.GetImagePath();
    return QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}").arg(root + unchecked)
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}")
              .arg(root + uncheckedHover)
        + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}").arg(root + checked)
        + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}")
              .arg(root + checkedHover)
        + QStringLiteral("QCheckBox::indicator:indeterminate {image: url(%1);}").arg(root + partial)
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {image: url(%1);}")
              .arg(root + partialHover);
}

QString standard()
{
    return build(QStringLiteral("checkState1.png"), QStringLiteral("checkState4.png"),
        QStringLiteral("checkState5.png"), QStringLiteral("checkState2.png"),
        QStringLiteral("checkState3.png"), QStringLiteral("checkState6.png"));
}

} // namespace CheckIndicatorSheet
