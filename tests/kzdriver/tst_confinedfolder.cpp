#include "core/ConfinedFolder.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

// What a failed operation leaves for its log line: the operation, the
// entry and the system's reason, not a bare false.
class TestConfinedFolder : public QObject {
    Q_OBJECT

    using Operation = std::function<bool(const kz::ConfinedFolder&)>;

private slots:
    void failureKeepsItsReason_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("error");
        QTest::newRow("folders through a file") << "file a" << 0 << "make folders a/b" << ENOTDIR;
        QTest::newRow("rename of a missing entry") << "" << 1 << "rename gone to here" << ENOENT;
        QTest::newRow("new file over a folder") << "folder d" << 2 << "create d" << EISDIR;
        QTest::newRow("write into a missing folder") << "" << 3 << "create none/f.new" << ENOENT;
        QTest::newRow("read of a link") << "link l" << 4 << "open l" << ELOOP;
        QTest::newRow("a path that leaves") << "" << 5 << "make folders ../x" << EINVAL;
        QTest::newRow("shred of a folder") << "folder d" << 6 << "shred d" << EISDIR;
    }

    void failureKeepsItsReason()
    {
        QFETCH(QString, setup);
        QFETCH(int, operation);
        QFETCH(QString, said);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        if (setup == "file a")
            QVERIFY(QFile(root + "/a").open(QIODevice::WriteOnly));
        else if (setup == "folder d")
            QVERIFY(QDir(root).mkdir("d"));
        else if (setup == "link l")
            QVERIFY(QFile::link("/etc/hostname", root + "/l"));
        std::string content;
        const Operation operations[] = {
            [](const kz::ConfinedFolder& f) { return f.makeFolders("a/b"); },
            [](const kz::ConfinedFolder& f) { return f.rename("gone", "here"); },
            [](const kz::ConfinedFolder& f) { return f.createNew("d").valid(); },
            [](const kz::ConfinedFolder& f) { return f.write("none/f", "x"); },
            [&](const kz::ConfinedFolder& f) { return f.read("l", &content); },
            [](const kz::ConfinedFolder& f) { return f.makeFolders("../x"); },
            [](const kz::ConfinedFolder& f) { return f.shred("d"); },
        };
        const kz::ConfinedFolder folder(root.toStdString());
        QVERIFY(folder.lastError().empty());
        QVERIFY(!operations[operation](folder));
        QCOMPARE(QString::fromStdString(folder.lastError()),
            said + ": " + QString::fromLocal8Bit(std::strerror(error)));
        QCOMPARE(errno, error);
    }
};

QTEST_GUILESS_MAIN(TestConfinedFolder)
#include "tst_confinedfolder.moc"
