/*
 * Derives six picture names from one prefix, "checkbox1" giving "checkbox1_normal.png", and has
 * CheckIndicatorSheet build the rules.
 */
#include "PhotoTileSheet.h"

#include "CheckIndicatorSheet.h"

namespace PhotoTileSheet {

QString indicatorRules(const QString& prefix)
{
    return CheckIndicatorSheet::build(prefix + "_normal.png", prefix + "_hover.png",
        prefix + "_selected.png", prefix + "_selected_hover.png", prefix + "_half_selected.png",
        prefix + "_half_selected_hover.png");
}

} // namespace PhotoTileSheet
