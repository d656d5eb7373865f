#pragma once

// Driving an erase mode of the real main window on a virtual device.

#include "../shell/ShellFixture.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class MainView;

namespace kztest {

// The main window's tabs that can be clicked.
int enabledTabs(MainView* pView);
// Plugs the device in and waits until the main window has connected it.
bool plugIn(const ShellFixture& obFixture, MainView* pView, const QString& strUdid);
// Unplugs the device and waits until the main window has taken it away.
bool unplug(const ShellFixture& obFixture, MainView* pView, const QString& strUdid);
// vdevice show --json of the device (or of its backup).
QJsonObject showDevice(const ShellFixture& obFixture, const QString& strUdid, bool bBackup = false);
// existing + deleted of every kind.
QMap<QString, int> kindTotals(const QJsonObject& obShown);
// The folders a byte-level check looks into: the device's folder, its
// backup cache and the program's data folders.
QStringList checkedFolders(const ShellFixture& obFixture, const QString& strUdid);
// Answers the next modal box by clicking the button of that object name and
// keeps its text in *pText when given.
void answerBox(const char* pszButton, QString* pText = nullptr);

} // namespace kztest
