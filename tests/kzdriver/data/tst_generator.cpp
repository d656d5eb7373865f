#include "DataTestSupport.h"

#include "data/DataGenerator.h"
#include "data/SqliteDb.h"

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
        using Gen = kz::DataGenerator;
        const auto small = Gen::presetCounts(Gen::Preset::Small);
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QStringList { "--preset", "empty" } << "sms-messages" << 0;
        QTest::newRow("empty apps") << QStringList { "--preset", "empty" } << "apps" << 0;
        QTest::newRow("count") << QStringList { "--sms-messages=37" } << "sms-messages" << 37;
        QTest::newRow("calls") << QStringList { "--preset", "empty", "--calls=5" } << "calllog"
                               << 5;
        QTest::newRow("small") << QStringList { "--preset", "small" } << "sms-messages"
                               << small.at("sms-messages");
        QTest::newRow("small notes")
            << QStringList { "--preset", "small" } << "notes" << small.at("notes");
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

    // Every kind has existing and deleted records; photos are real JPEG
    // images; show counts the apps on disk.
    void demoDevice()
    {
        QCOMPARE(runVdevice({ "create", "gen-demo" }), 0);
        const QJsonObject kinds = show("gen-demo", false).value("kinds").toObject();
        for (const char* kind : { "sms-messages", "contacts", "calllog", "notes", "calendar",
                 "safari-history", "bookmarks", "voicememos", "photos", "videos", "whatsapp",
                 "viber", "line", "kik", "wechat" }) {
            const QJsonObject k = kinds.value(kind).toObject();
            QVERIFY2(k.value("existing").toInt() > 0, kind);
            QVERIFY2(k.value("deleted").toInt() > 0, kind);
        }
        QDirIterator it(folder("gen-demo") + "/media/DCIM", { "*.JPG" }, QDir::Files,
            QDirIterator::Subdirectories);
        int photos = 0;
        while (it.hasNext()) {
            QImage image(it.next());
            QVERIFY(!image.isNull());
            ++photos;
        }
        QCOMPARE(photos, total(show("gen-demo", false), "photos"));
        const QStringList appFolders
            = QDir(folder("gen-demo") + "/apps").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        int installed = 0;
        for (const QString& app : appFolders)
            installed
                += QFileInfo::exists(folder("gen-demo") + "/apps/" + app + "/app.ini") ? 1 : 0;
        QVERIFY(installed > 0);
        QCOMPARE(total(show("gen-demo", false), "apps"), installed);
    }

    // The premise of every "erase deleted" test: a deleted record's own text
    // is still in the device's bytes.
    void deletedTextsAreInTheBytes_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("query");
        QTest::newRow("sms") << "sms.db"
                             << "SELECT text FROM message WHERE deleted=1";
        QTest::newRow("calls") << "calllog.db"
                               << "SELECT number FROM call WHERE deleted=1";
        QTest::newRow("note titles") << "notes.db"
                                     << "SELECT title FROM note WHERE deleted=1";
        QTest::newRow("history") << "safari.db"
                                 << "SELECT url FROM history WHERE deleted=1";
        QTest::newRow("whatsapp") << "whatsapp.db"
                                  << "SELECT text FROM message WHERE deleted=1 AND text<>''";
    }

    void deletedTextsAreInTheBytes()
    {
        QFETCH(QString, database);
        QFETCH(QString, query);
        const std::string udid
            = "gen-deleted-" + QString(QTest::currentDataTag()).replace(" ", "-").toStdString();
        QCOMPARE(runVdevice({ "create", QString::fromStdString(udid) }), 0);
        const QString device = QString::fromStdString(Environment::get().device(udid).folder());
        std::vector<QByteArray> texts;
        {
            kz::SqliteDb db;
            QVERIFY(db.open((device + "/data/" + database).toStdString(), true));
            auto st = db.prepare(query.toStdString());
            while (st.step())
                texts.push_back(QByteArray::fromStdString(st.text(0)));
        }
        // edge records with empty or one-letter texts prove nothing here
        int checked = 0;
        for (const QByteArray& text : texts) {
            if (text.size() < 6)
                continue;
            QVERIFY2(folderContains(device, text), text.constData());
            ++checked;
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
