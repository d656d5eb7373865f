/*
 * Static helpers for an application's look: style sheet, resource files and window placement. They
 * keep no state, but loadStyleSheet works on qApp, so the application object has to exist first.
 */
#include "StyleHelper.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

void StyleHelper::loadStyleSheet(const QString& path)
{
    bool bOpened = false;
    const QString strSheet = readTextFile(path, &bOpened);
    // The flag tells an unreadable file from an empty one: on failure the current sheet stays,
    // while an empty file clears it.
    if (bOpened)
        qApp->setStyleSheet(strSheet);
    else
        qDebug() << "Style load failed, file not open !";
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

QString StyleHelper::readTextFile(const QString& path, bool* pOpened)
{
    QFile file(path);
    const bool bOpened = file.open(QIODevice::ReadOnly);
    if (pOpened)
        *pOpened = bOpened;
    if (!bOpened)
        return QString();
    QByteArray data = file.readAll();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

bool StyleHelper::loadResources(const QString& name)
{
    // These names would lead out of the Skins folder or name no file in it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return false;
    return QResource::registerResource(
        QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/") + name);
}

void StyleHelper::centreOnParent(QWidget* pWindow)
{
    QWidget* pParent = pWindow->parentWidget();
    if (!pParent)
        return;
    // Half the size difference is the offset inside the parent: 800 against 400 wide gives 200.
    QPoint pos = pParent->mapToGlobal(QPoint(
        (pParent->width() - pWindow->width()) / 2, (pParent->height() - pWindow->height()) / 2));
    if (pos.x() < 0)
        pos.setX(10);
    if (pos.y() < 0)
        pos.setY(10);
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect desktop = pScreen ? pScreen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    // With a 1920-wide desktop, a 400-wide window at 1700 would end at 2100, so it moves to 1510.
    if (pos.x() + pWindow->width() > desktop.width())
        pos.setX(desktop.width() - pWindow->width() - 10);
    if (pos.y() + pWindow->height() > desktop.height())
        pos.setY(desktop.height() - pWindow->height() - 40);
    pWindow->move(pos);
}
