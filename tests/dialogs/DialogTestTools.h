#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// Catches the addresses handed to the browser: install it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open").
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_obLUrls;

public slots:
    void open(const QUrl& obUrl) { m_obLUrls << obUrl; }
};

class QTranslator;

// Loads the built English catalogue into the translator and installs it (the
// translator's destruction removes it again); false when it is missing.
bool InstallEnglishCatalogue(QTranslator& obTranslator);

// Writes the settings file of the program to a temporary place for the test.
void UseSettings(const QString& strPath, const QMap<QString, QVariant>& obMValues);
