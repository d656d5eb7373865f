#pragma once

#include <Qt>

class QWidget;

// Paints the frame of the frameless windows: a white face inset 5 px with
// five fading blue outlines around it. Without a compositing manager the
// translucent margin would come out black, so it is painted opaque in the
// face's colour instead.
class KZStyleShadow {
public:
    KZStyleShadow() { }
    ~KZStyleShadow() { }

    static void Paint(QWidget* widget) { Paint(widget, Compositing()); }
    static void Paint(QWidget* widget, bool bTranslucentMargin);
    // Whether the screen shows translucent windows: on X11 only while a
    // compositing manager runs (asked once); other platforms keep the alpha.
    static bool Compositing();
    // Frameless, system menu, minimise and maximise buttons (0xe800).
    static Qt::WindowFlags frameFlags()
    {
        return Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint;
    }
};
