#pragma once

#include <QString>

class QWidget;

class StyleHelper {
public:
    // Sets the file's text as the application's style sheet, then the style "Fusion".
    static void loadStyleSheet(const QString& path);
    // The file's text up to its first NUL byte (the whole file when it holds
    // none); empty when it cannot be read.
    static QString readTextFile(const QString& path, bool* pOpened = nullptr);
    // Registers "<executable folder>/Skins/<name>"; a name must be a plain file name.
    static bool loadResources(const QString& name);
    // Moves a window over the middle of its parent, kept within the screen;
    // a window without a parent stays where it is. For showEvent.
    static void centreOnParent(QWidget* pWindow);
};
