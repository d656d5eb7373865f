#pragma once

#include <QString>

// The check-box style sheets of the photo grids.
namespace PhotoTileSheet {

// The six indicator rules with pictures named by a prefix, such as
// "checkbox1" or "checkbox2", from the skin's image root.
QString indicatorRules(const QString& prefix);

} // namespace PhotoTileSheet
