#pragma once

#include <Qt>

class QWidget;

// Paints the frame of the frameless windows: a white face inset 5 px with
// five fading blue outlines around it.
class KZStyleShadow {
public:
    KZStyleShadow() { }
    ~KZStyleShadow() { }

    static void Paint(QWidget* widget);
    // Frameless, system menu, minimise and maximise buttons (0xe800).
    static Qt::WindowFlags frameFlags()
    {
        return Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint;
    }
};
