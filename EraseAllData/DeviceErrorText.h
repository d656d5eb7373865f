#pragma once

#include <QString>

class QWidget;

// Error codes of a failed backup, as the device library reports them.
enum DEVICE_ERROR_CODE {
    DEC_DEVICE_STORAGE_FULL = -40,
    DEC_DEVICE_NOT_SET_UP = -38,
    DEC_PC_STORAGE_FULL = -36,
    DEC_PASSCODE_LOCKED = -35,
    DEC_TRUST_REQUIRED = -19,
    DEC_ITUNES_ERROR = -10,
    DEC_STOPPED = 1003,
    DEC_ERASE_UNKNOWN = 1022
};

// What the user should do about a failed backup, with the code filled in.
// Codes without a text of their own get the iTunes text, 1003 (a helper that
// ended without a stop from this program) among them.
QString GetDeviceErrorText(int nCode);

// The modal "Data Analysis Failed" box with the text of nCode.
void ShowDeviceErrorBox(int nCode, QWidget* pParent);
