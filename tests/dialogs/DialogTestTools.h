#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

// Answers every KZMessageBox that opens with OK and notes its title and text,
// so tests can drive dialogs that run message boxes modally.
class MessageBoxAnswerer : public QObject {
    Q_OBJECT
public:
    MessageBoxAnswerer();

    QStringList Texts() const { return m_obLTexts; }
    QStringList Titles() const { return m_obLTitles; }
    void Clear();

private:
    void Answer();

    QTimer m_obTimer;
    QStringList m_obLTexts;
    QStringList m_obLTitles;
};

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
