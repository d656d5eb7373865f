// Model names from the device-model file beside the executable.

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include "TestFiles.h"
#include "UtilityTool.h"

namespace {

// Rows of this file are paired with rows of lookup_data. Entries tagged devieType with two
// children are the ones found; the first two entries break that shape on purpose. The iPhone 3G
// row lists iPhone1,10 ahead of the entry for iPhone1,1, so a plain substring search would stop
// there. Commas stand both inside a type and between types in iPhone10,3,iPhone10,6.
const char kModelFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <devices>
    <deviceType><name>Wrong element name</name><type>iPhone9,9</type></deviceType>
    <devieType><name>Three children</name><type>iPhone8,8</type><x/></devieType>
    <devieType><name>iPhone 3G</name><type>iPhone1,10 iPhone1,2</type></devieType>
    <devieType><name>iPhone</name><type>iPhone1,1</type></devieType>
    <devieType><name>iPhone X</name><type>iPhone10,3,iPhone10,6</type></devieType>
    <devieType><name>iPad</name><type>iPad11,1</type></devieType>
  </devices>
  <devices>
    <devieType><name>iPad (later list)</name><type>iPad11,1</type></devieType>
  </devices>
</root>
)";

// applicationDirPath() needs a living application object, so call this from a test and not from a
// static initialiser.
QString besideExecutable(const char* pszName)
{
    return QCoreApplication::applicationDirPath() + "/" + pszName;
}

} // namespace

using kztest::writeFile;

// QtTest calls init() and cleanup() around every test function and every data row, so each lookup
// starts with the full model file and no second file. A test may therefore delete or overwrite
// either file freely.
class TstControllerModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookup_data();
    void lookup();
    void firstFileWins();
    void fallbackFileAndMissingFiles();
    void listsProductType_data();
    void listsProductType();
};

void TstControllerModel::init()
{
    writeFile(besideExecutable("deviceType_config.xml"), kModelFile);
}

// Runs also after a failed comparison has left the test early. The second file has to go as well,
// because a leftover would answer lookups in the test that removes the first one.
void TstControllerModel::cleanup()
{
    QFile::remove(besideExecutable("deviceType_config.xml"));
    QFile::remove(besideExecutable("deviceTypeConfig.xml"));
}

// The model iPhone is expected in two situations: as the entry for iPhone1,1 and as the answer
// when nothing matches. A new row for a successful lookup is more telling with another name.
void TstControllerModel::lookup_data()
{
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("model");
    QTest::newRow("list with commas") << "iPhone10,6"
                                      << "iPhone X";
    QTest::newRow("first of list") << "iPhone10,3"
                                   << "iPhone X";
    QTest::newRow("1,1 is not 1,10") << "iPhone1,1"
                                     << "iPhone";
    QTest::newRow("1,10 itself") << "iPhone1,10"
                                 << "iPhone 3G";
    QTest::newRow("case-sensitive") << "iphone10,6"
                                    << "iPhone";
    QTest::newRow("element deviceType ignored") << "iPhone9,9"
                                                << "iPhone";
    QTest::newRow("three children ignored") << "iPhone8,8"
                                            << "iPhone";
    // Both devices lists hold iPad11,1, and the name from the second one is expected: a later list
    // overrides an earlier one.
    QTest::newRow("later devices list wins") << "iPad11,1"
                                             << "iPad (later list)";
    QTest::newRow("unknown") << "Watch1,1"
                             << "iPhone";
    QTest::newRow("empty") << ""
                           << "iPhone";
}

void TstControllerModel::lookup()
{
    QFETCH(QString, productType);
    QFETCH(QString, model);
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(productType), model);
}

void TstControllerModel::firstFileWins()
{
    // Both files now know iPhone10,6 under different names, so the returned name tells which file
    // was used.
    writeFile(besideExecutable("deviceTypeConfig.xml"),
        "<r><devices><devieType><n>Other</n><t>iPhone10,6</t></devieType></devices></r>");
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone10,6"), QString("iPhone X"));
}

// Walks through three states with one query: no file, only the second file, and a second file that
// is cut short. The answers differ from call to call, so a result cached from an earlier call
// would fail here. The root and child names r, n and t also show that these names don't matter to
// the lookup.
void TstControllerModel::fallbackFileAndMissingFiles()
{
    QFile::remove(besideExecutable("deviceType_config.xml"));
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone10,6"), QString("iPhone"));
    writeFile(besideExecutable("deviceTypeConfig.xml"),
        "<r><devices><devieType><n>Other</n><t>iPhone10,6</t></devieType></devices></r>");
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone10,6"), QString("Other"));
    // The elements are left open, so the XML is not well formed, and the default name is expected
    // instead of an error.
    writeFile(besideExecutable("deviceTypeConfig.xml"), "<r><devices>");
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone10,6"), QString("iPhone"));
}

// A type counts as listed only where it stands alone. Letters or digits touching it on either side
// spoil the hit, while commas, spaces and the ends of the list do not.
void TstControllerModel::listsProductType_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("listed");
    QTest::newRow("alone") << "iPhone1,1"
                           << "iPhone1,1" << true;
    QTest::newRow("followed by digit") << "iPhone1,10"
                                       << "iPhone1,1" << false;
    // The first hit, at index 0, is followed by the 0 of iPhone1,10 and is rejected. The search
    // has to go on to index 11, where the type stands alone.
    QTest::newRow("later occurrence") << "iPhone1,10,iPhone1,1"
                                      << "iPhone1,1" << true;
    QTest::newRow("preceded by letter") << "xiPhone1,1"
                                        << "iPhone1,1" << false;
    QTest::newRow("preceded by digit") << "2iPhone1,1"
                                       << "iPhone1,1" << false;
    QTest::newRow("space separated") << "iPad1,1 iPhone1,1"
                                     << "iPhone1,1" << true;
    // A comma ends a type although it also occurs inside one: after iPhone1,1 comes a comma, so
    // the hit at index 0 is good.
    QTest::newRow("followed by comma") << "iPhone1,1,iPhone1,2"
                                       << "iPhone1,1" << true;
}

void TstControllerModel::listsProductType()
{
    QFETCH(QString, list);
    QFETCH(QString, type);
    QFETCH(bool, listed);
    QCOMPARE(UtilityTool::ListsProductType(list, type), listed);
}

// Supplies the QCoreApplication that besideExecutable depends on, without needing a display. The
// moc output is included below because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TstControllerModel)
#include "tst_controller_model.moc"
