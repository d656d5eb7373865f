/*
 * Checks the property list format of QSettings from both sides: one test writes with the
 * serializer and reads through QSettings, another writes through QSettings and reads with the
 * parser, and the last two start from text that is no property list and from a file of zero bytes.
 * The tests share one temporary directory, so each uses a file name of its own.
 */
#include "PListParser.h"
#include "PListSerializer.h"
#include "PListSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPListSettings : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheWriterWrote();
    void writesNestedGroups();
    void reportsUnreadableFile();
    void fillsEmptyFile();

private:
    QTemporaryDir m_dir;
};

void TestPListSettings::readsWhatTheWriterWrote()
{
    const QString path = m_dir.filePath("Preferences/read.plist");
    // Nothing here creates the Preferences folder, so this succeeds only if writePList makes it.
    QVERIFY(PListSerializer::writePList(path, QVariantMap { { "currentLanguage", "German" } }));
    QSettings settings(path, PListSettings::format());
    QCOMPARE(settings.value("currentLanguage").toString(), QStringLiteral("German"));
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestPListSettings::writesNestedGroups()
{
    const QString path = m_dir.filePath("write.plist");
    {
        QSettings settings(path, PListSettings::format());
        settings.setValue("currentLanguage", "French");
        settings.setValue("window/width", 1013);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The slash in "window/width" becomes a nested dictionary, and the parser gives integers back
    // as 64-bit values, hence qlonglong.
    const QVariantMap expected { { "currentLanguage", "French" },
        { "window", QVariantMap { { "width", qlonglong(1013) } } } };
    QCOMPARE(PListParser::parsePList(&file), QVariant(expected));

    QSettings again(path, PListSettings::format());
    QCOMPARE(again.value("window/width").toInt(), 1013);
    QCOMPARE(again.childGroups(), QStringList { "window" });
}

void TestPListSettings::reportsUnreadableFile()
{
    const QString path = m_dir.filePath("broken.plist");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // INI text: the read must yield no value and leave FormatError behind.
    file.write("[General]\ncurrentLanguage=English\n");
    file.close();
    QSettings settings(path, PListSettings::format());
    QVERIFY(settings.value("currentLanguage").isNull());
    QCOMPARE(settings.status(), QSettings::FormatError);
}

void TestPListSettings::fillsEmptyFile()
{
    const QString path = m_dir.filePath("empty.plist");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        QSettings settings(path, PListSettings::format());
        QVERIFY(settings.value("currentLanguage").isNull());
        // There is no sync() here: the destructor at the end of the scope writes the change,
        // before the file is parsed.
        settings.setValue("currentLanguage", "Japanese");
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(PListParser::parsePList(&file),
        QVariant(QVariantMap { { "currentLanguage", "Japanese" } }));
}

QTEST_GUILESS_MAIN(TestPListSettings)
#include "tst_plistsettings.moc"
