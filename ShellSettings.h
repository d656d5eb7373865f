#pragma once

#include <QString>

// The addresses the shell calls settings ("links.ini" beside the executable):
// [Links] Tutorial, ContactUS, FAQ, WriteProductReview, Facebook, Twitter,
// [Update] BaseUrl.
class ShellSettings {
public:
    static QString FilePath();
    // The value, or an empty text when the file or key is missing.
    static QString Value(const QString& strKey);
};
