#pragma once

#include <QString>

// Style sheets that give QCheckBox indicators one image per state and hover.
namespace CheckIndicatorSheet {

// The six rules, each image the skin's image root followed by the file name.
QString build(const QString& unchecked, const QString& uncheckedHover, const QString& checked,
    const QString& checkedHover, const QString& partial, const QString& partialHover);
// The common table: checkState1/4 unchecked, checkState5/2 checked, checkState3/6 partial.
QString standard();

} // namespace CheckIndicatorSheet
