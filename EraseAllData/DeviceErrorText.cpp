/*
 * Maps an error code to a translated advice text and can show that text in a modal box. The texts
 * sit in a table as untranslated source strings; the lookup picks one, translates it at call time
 * and puts the code into its %1 placeholder.
 */
#include "DeviceErrorText.h"

#include "KZMessageBox.h"

#include <QCoreApplication>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP entries below, or the lookup misses the
// translations and returns the English source text.
const char* const kContext = "DeviceErrorText";

struct ErrorText {
    int nCode;
    const char* pszText;
};

const ErrorText kTexts[] = {
    { DEC_DEVICE_STORAGE_FULL,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "Your iDevice doesn't have enough storage to process data. Please free up your "
            "device space and try it again. (Error code: %1)") },
    { DEC_DEVICE_NOT_SET_UP,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "It failed to analyze your device. Please set up your iDevice first. Make sure you "
            "can access the Home screen and try it again. (Error code: %1)") },
    { DEC_PC_STORAGE_FULL,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "Your PC doesn't have enough storage for data processing. Please free up space in "
            "the disk which has the most available space and try it again. (Error code: %1)") },
    { DEC_PASSCODE_LOCKED,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "Kadro Pro could not erase your device because it's locked with a passcode. You must "
            "enter your passcode on the device before it can be erased. (Error code: %1)") },
    { DEC_TRUST_REQUIRED,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "Please unlock your device and tap \"Trust\" from the pop-up alert on your device "
            "before you continue. (Error code: %1)") },
    { DEC_ITUNES_ERROR,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes "
            "to fix. Make sure you have the latest version of iTunes and try it again. (Error "
            "code: %1)") },
    { DEC_ERASE_UNKNOWN,
        QT_TRANSLATE_NOOP("DeviceErrorText",
            "Data erasing failed for unknown reason. Please restart the program and try it "
            "again. (Error code: %1)") },
};

} // namespace

QString GetDeviceErrorText(int nCode)
{
    const char* pszText = nullptr;
    for (const ErrorText& stText : kTexts) {
        // The iTunes entry doubles as the fallback, taken only if nothing matched before it; a
        // later exact match still replaces it. Code -40 matches at once and keeps its text, 1003
        // ends with the iTunes text, and 1022 takes that text first, then its own. With that entry
        // in the table pszText cannot stay null.
        if (stText.nCode == nCode || (!pszText && stText.nCode == DEC_ITUNES_ERROR))
            pszText = stText.pszText;
    }
    return QCoreApplication::translate(kContext, pszText).arg(nCode);
}

void ShowDeviceErrorBox(int nCode, QWidget* pParent)
{
    KZMessageBox obBox(
        QString(), QCoreApplication::translate(kContext, "Data Analysis Failed"), MBB_OK, pParent);
    // The box starts with an empty message, which is filled in here before exec() blocks.
    obBox.changeText(GetDeviceErrorText(nCode));
    obBox.exec();
}
