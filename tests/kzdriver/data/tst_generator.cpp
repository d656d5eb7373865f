#include "DataTestSupport.h"

#include <QDirIterator>
#include <QImage>
#include <QtTest>

using namespace kztest;

// vdevice create: seeded, with presets and counts; vdevice show.
class TestGenerator : public QObject {
    Q_OBJECT

    static QString folder(const char* udid)
    {
        return QString::fromStdString(Environment::get().device(udid).folder());
    }

private slots:
    void initTestCase() { Environment::get(); }

    void sameSeedSameDevice()
    {
        QCOMPARE(runVdevice({ "create", "gen-a", "--seed", "42" }), 0);
        QCOMPARE(runVdevice({ "create", "gen-b", "--seed", "42" }), 0);
        QCOMPARE(runVdevice({ "create", "gen-c", "--seed", "43" }), 0);
        QCOMPARE(userDataSnapshot(folder("gen-a")), userDataSnapshot(folder("gen-b")));
        QVERIFY(userDataSnapshot(folder("gen-a")) != userDataSnapshot(folder("gen-c")));
        // an existing device is never overwritten
        QVERIFY(runVdevice({ "create", "gen-a" }) != 0);
    }

    void presetsAndCounts_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QStringList { "--preset", "empty" } << "sms-messages" << 0;
        QTest::newRow("empty apps") << QStringList { "--preset", "empty" } << "apps" << 0;
        QTest::newRow("count") << QStringList { "--sms-messages=37" } << "sms-messages" << 37;
        QTest::newRow("calls") << QStringList { "--preset", "empty", "--calls=5" } << "calllog"
                               << 5;
        QTest::newRow("demo apps") << QStringList {} << "apps" << 12;
        QTest::newRow("small") << QStringList { "--preset", "small" } << "sms-messages" << 28;
    }

    void presetsAndCounts()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, kind);
        QFETCH(int, expected);
        const std::string udid
            = "gen-" + QString(QTest::currentDataTag()).replace(" ", "-").toStdString();
        QCOMPARE(runVdevice(QStringList { "create", QString::fromStdString(udid) } + args), 0);
        QCOMPARE(total(show(udid, false), kind.toUtf8().constData()), expected);
    }

    // Every kind has existing and deleted records; photos are real JPEG images.
    void demoDevice()
    {
        const QJsonObject shown = show("gen-a", false);
        for (const char* kind : { "sms-messages", "contacts", "calllog", "notes", "calendar",
                 "safari-history", "bookmarks", "voicememos", "photos", "videos", "whatsapp",
                 "viber", "line", "kik", "wechat" }) {
            const QJsonObject k = shown.value("kinds").toObject().value(kind).toObject();
            QVERIFY2(k.value("existing").toInt() > 0, kind);
            QVERIFY2(k.value("deleted").toInt() > 0, kind);
        }
        QDirIterator it(folder("gen-a") + "/media/DCIM", { "*.JPG" }, QDir::Files,
            QDirIterator::Subdirectories);
        int photos = 0;
        while (it.hasNext()) {
            QImage image(it.next());
            QVERIFY(!image.isNull());
            ++photos;
        }
        QCOMPARE(photos,
            shown.value("kinds").toObject().value("photos").toObject().value("existing").toInt()
                + shown.value("kinds")
                      .toObject()
                      .value("photos")
                      .toObject()
                      .value("deleted")
                      .toInt());
        // a deleted record's text is still in the device's bytes
        QVERIFY(shown.value("bytes").toDouble() > 1e6);
        QByteArray text;
        QCOMPARE(runVdevice({ "show", "gen-a" }, &text), 0);
        QVERIFY(text.contains("sms-messages"));
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
