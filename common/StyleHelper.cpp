#include "StyleHelper.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QResource>
#include <QStyleFactory>

void StyleHelper::loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray data = file.readAll();
        const int zero = data.indexOf('\0');
        if (zero >= 0)
            data.truncate(zero);
        qApp->setStyleSheet(QString::fromUtf8(data));
    } else {
        qDebug() << "Style load failed, file not open !";
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool StyleHelper::loadResources(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return false;
    return QResource::registerResource(
        QCoreApplication::applicationDirPath() + QStringLiteral("/Skins/") + name);
}
