#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Tells the user that a file kept beside the executable (the security level,
// the clean records) could not be written: what was not saved, the file, the
// reason when known, and the way out. Such a folder is one the user cannot
// write, typically a program folder installed by another user.
class UnsavedFileNotice {
    Q_DECLARE_TR_FUNCTIONS(UnsavedFileNotice)
public:
    // strLead says what was not saved and what follows from it.
    static QString Text(const QString& strLead, const QString& strPath, const QString& strReason);
    // The warning box over pParent, until the user closes it.
    static void Show(
        QWidget* pParent, const QString& strLead, const QString& strPath, const QString& strReason);
    // The same without waiting, once per file in a session: a folder that
    // cannot be written stays so, and every later record would fail alike.
    static void ShowOnce(
        QWidget* pParent, const QString& strLead, const QString& strPath, const QString& strReason);
};
