#pragma once

#include <QPalette>
#include <QWidget>

namespace KZPalette {

// Sets one colour role of the widget's palette, in all colour groups.
inline void setRoleColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

} // namespace KZPalette
