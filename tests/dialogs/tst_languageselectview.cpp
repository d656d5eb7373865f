// The language dialog offscreen: the preselection rules, the capitalisation
// fix, what OK stores in the language property list (and when it stores
// nothing), and a property list that cannot be written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "TestHome.h"

#include "DialogTestTools.h"
#include "LanguageSelectView.h"
#include "ModalScript.h"
#include "PListParser.h"
#include "PListSerializer.h"

namespace {

// The names are UTF-8 bytes. The "a" after \xa7 is written as \x61 because a hex escape takes in
// all hex digits that follow, and "\xa7a" would be read as one number. English and EnglishUK share
// a name on purpose of the shared name row, and the entry in the second section must not show up
// as a language.
const QByteArray kLanguages = "[Language]\n"
                              "Chinese=\xe4\xb8\xad\xe6\x96\x87\n"
                              "English=English\n"
                              "EnglishUK=English\n"
                              "French=fran\xc3\xa7\x61is\n"
                              "Italian=italiano\n"
                              "[AppDefaultURL]\n"
                              "Home=https://www.example.com/\n";

} // namespace

class TstLanguageSelectView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and each data row, so a row starts with the full language
    // list and no stored language.
    void init();
    void namesAreShownCapitalised_data();
    void namesAreShownCapitalised();
    void storedLanguageIsPreselected();
    void withoutStoredLanguageSystemLanguageIsPreselected_data();
    void withoutStoredLanguageSystemLanguageIsPreselected();
    void unknownStoredKeySelectsFirstEntry();
    void choosingStoresKeyAndKeepsOtherEntries_data();
    void choosingStoresKeyAndKeepsOtherEntries();
    void cancelChangesNothing();
    void emptyListStoresNothing();
    void unwritablePropertyListDoesNotRestart();
    void textsAndButtons();

private:
    void WriteLanguages(const QByteArray& obContent);
    void StoreLanguage(const QVariantMap& obMap);
    // Reads the file anew at each call, so it shows what is on disk at that moment. A missing file
    // gives an empty map.
    QVariantMap Stored() const;

    kztest::TestHome m_obHome;
    ModalScript* m_pAnswerer = nullptr;
};

void TstLanguageSelectView::initTestCase()
{
    QVERIFY(m_obHome.Init());
    // init() deletes whatever is at this path, folders included, so the path has to lie inside the
    // test home before the first test runs.
    QVERIFY(PListSerializer::languagePListPath().startsWith(m_obHome.Home()));
    // Every box is answered with OK.
    m_pAnswerer = new ModalScript;
    m_pAnswerer->SetOtherwise(ModalScript::Click("pushButton_ok"));
}

void TstLanguageSelectView::init()
{
    m_pAnswerer->ClearSeen();
    // emptyListStoresNothing replaces the list, so it is written again each time.
    WriteLanguages(kLanguages);
    const QString strPList = PListSerializer::languagePListPath();
    // The path may hold a file or, after unwritablePropertyListDoesNotRestart, a folder. Each of
    // the two calls removes one kind and has no effect on the other.
    QDir(strPList).removeRecursively();
    QFile::remove(strPList);
}

// The file is closed when the function returns, so the content is complete before a test creates
// its dialog.
void TstLanguageSelectView::WriteLanguages(const QByteArray& obContent)
{
    QFile obFile(LanguageSelectView::LanguageIniPath());
    QVERIFY(obFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    obFile.write(obContent);
}

// A failed write marks the test as failed but returns only from this helper; the calling test goes
// on.
void TstLanguageSelectView::StoreLanguage(const QVariantMap& obMap)
{
    QVERIFY(PListSerializer::WriteLanguageToPList(obMap));
}

QVariantMap TstLanguageSelectView::Stored() const
{
    QFile obFile(PListSerializer::languagePListPath());
    if (!obFile.open(QIODevice::ReadOnly))
        return {};
    return PListParser::parsePList(&obFile).toMap();
}

// Each row holds the name from the file, the name in the combo box and the name got back from the
// shown one. The last differs from the first where capitalising cannot be undone.
void TstLanguageSelectView::namesAreShownCapitalised_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("back");
    QTest::newRow("italiano") << "italiano"
                              << "Italiano"
                              << "italiano";
    QTest::newRow("french") << QString::fromUtf8("fran\xc3\xa7\x61is")
                            << QString::fromUtf8("Fran\xc3\xa7\x61is")
                            << QString::fromUtf8("fran\xc3\xa7\x61is");
    QTest::newRow("other") << "English"
                           << "English"
                           << "English";
    // Capital F in the file: shown as it is, taken back in lower case.
    QTest::newRow("capital fran") << "Français"
                                  << "Français"
                                  << "français";
}

void TstLanguageSelectView::namesAreShownCapitalised()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, back);
    // The two conversions are tested without a dialog. "italiano" becomes "Italiano" and goes back
    // to "italiano", while "English" passes both ways unchanged, so the way back must not lower
    // every capital.
    QCOMPARE(LanguageSelectView::ShownName(stored), shown);
    QCOMPARE(LanguageSelectView::StoredName(shown), back);
}

void TstLanguageSelectView::storedLanguageIsPreselected()
{
    StoreLanguage({ { "currentLanguage", "Italian" } });
    // The content is kept in serialised form. The map is sorted by key, so equal entries give
    // equal bytes and the comparison at the end covers keys, values and types.
    const QByteArray obBefore = PListSerializer::toPList(Stored());
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    obDialog.show();
    // The dialog reports the key, while the combo box shows the capitalised name that belongs to
    // it.
    QCOMPARE(obDialog.CurrentLanguage(), QStringLiteral("Italian"));
    QCOMPARE(obDialog.form().comboBox->currentText(), QStringLiteral("Italiano"));
    // Five keys give five entries: the two that are both named English are not merged, and the
    // Home entry of the other section is left out.
    QCOMPARE(obDialog.form().comboBox->count(), 5);
    QCOMPARE(obDialog.form().comboBox->itemText(0), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"));

    // Pressing OK on the language already stored closes the dialog but asks for no restart.
    obDialog.form().pushButtonOk->click();
    QVERIFY(!obDialog.isVisible());
    QVERIFY(obRestart.isEmpty());
    QCOMPARE(PListSerializer::toPList(Stored()), obBefore);
}

void TstLanguageSelectView::withoutStoredLanguageSystemLanguageIsPreselected_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("english system") << "en_US"
                                    << "English"
                                    << "English";
    QTest::newRow("listed french") << "fr_FR"
                                   << "French" << QString::fromUtf8("Fran\xc3\xa7\x61is");
    QTest::newRow("listed italian") << "it_IT"
                                    << "Italian"
                                    << "Italiano";
    // A system language that is not in the list falls back to English, not to the first entry,
    // which would be Chinese.
    QTest::newRow("unlisted german") << "de_DE"
                                     << "English"
                                     << "English";
}

void TstLanguageSelectView::withoutStoredLanguageSystemLanguageIsPreselected()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    // The variable marks the child process. In the parent it does not match, so the row is handed
    // to a child; in the child it equals the row's locale, and the checks further down run.
    if (qEnvironmentVariable("KZ_TEST_LOCALE") != locale) {
        // A process reads its system locale once: the row runs in a child
        // process started with that locale.
        QProcessEnvironment obEnv = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables, so a setting inherited from the parent
        // cannot win over the row.
        obEnv.insert("LC_ALL", locale + ".UTF-8");
        obEnv.insert("LANG", locale + ".UTF-8");
        obEnv.insert("KZ_TEST_LOCALE", locale);
        QProcess obChild;
        obChild.setProcessEnvironment(obEnv);
        // Merged so that the message below holds all the child wrote, on either channel.
        obChild.setProcessChannelMode(QProcess::MergedChannels);
        // The argument "function:tag" makes the child run this one row only. Without it the child
        // would run the whole test program.
        obChild.start(QCoreApplication::applicationFilePath(),
            { QString("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()) });
        QVERIFY(obChild.waitForFinished(60000));
        // Both parts are needed: the exit code means something only after a normal exit, and
        // QtTest returns a number other than zero when a check fails.
        QVERIFY2(obChild.exitStatus() == QProcess::NormalExit && obChild.exitCode() == 0,
            obChild.readAll().constData());
        // The parent still has its own locale, so the checks below would be wrong for it.
        return;
    }
    // Makes sure that the locale has taken effect in the child before anything is concluded from
    // the preselection.
    QCOMPARE(QLocale::system().name(), locale);
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    obDialog.show();
    QCOMPARE(obDialog.CurrentLanguage(), key);
    QCOMPARE(obDialog.form().comboBox->currentText(), shown);
    obDialog.form().pushButtonOk->click();
    QVERIFY(obRestart.isEmpty());
    // Accepting the preselected system language leaves no file behind, so the choice is not pinned
    // by merely pressing OK.
    QVERIFY(!QFile::exists(PListSerializer::languagePListPath()));
}

void TstLanguageSelectView::unknownStoredKeySelectsFirstEntry()
{
    // A key that is not in the list. Here the first entry is selected, and not the system language
    // as with no stored key.
    StoreLanguage({ { "currentLanguage", "Klingon" } });
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    QCOMPARE(obDialog.form().comboBox->currentIndex(), 0);
    obDialog.form().pushButtonOk->click();
    // The user has changed nothing, yet the selected Chinese differs from the stored Klingon, so
    // OK counts as a change: the key is replaced and the restart is requested once.
    QCOMPARE(obRestart.count(), 1);
    QCOMPARE(Stored().value("currentLanguage").toString(), QStringLiteral("Chinese"));
}

void TstLanguageSelectView::choosingStoresKeyAndKeepsOtherEntries_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("key");
    QTest::newRow("italiano") << "Italiano"
                              << "Italian";
    QTest::newRow("french") << QString::fromUtf8("Fran\xc3\xa7\x61is") << "French";
    // Two keys share the name: the first in key order is stored.
    QTest::newRow("shared name") << "English"
                                 << "English";
}

void TstLanguageSelectView::choosingStoresKeyAndKeepsOtherEntries()
{
    QFETCH(QString, choice);
    QFETCH(QString, key);
    // The second entry has nothing to do with the language. It is there to show that storing a
    // choice changes one key and does not replace the whole file.
    StoreLanguage({ { "currentLanguage", "Chinese" }, { "windowWidth", 1013 } });
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    bool bStoredBeforeSignal = false;
    // Runs at the moment the signal is emitted. Whoever restarts the program on this signal relies
    // on the new key being on disk and the dialog being closed by then; checks after click() could
    // not tell the order.
    connect(&obDialog, &LanguageSelectView::LanguageChangeCloseService, this, [&] {
        bStoredBeforeSignal
            = Stored().value("currentLanguage").toString() == key && !obDialog.isVisible();
    });
    obDialog.show();
    obDialog.form().comboBox->setCurrentText(choice);
    // Setting a text that is not in the list leaves a combo box that cannot be edited as it was,
    // so the choice is confirmed before OK is pressed.
    QCOMPARE(obDialog.form().comboBox->currentText(), choice);
    obDialog.form().pushButtonOk->click();
    QCOMPARE(obRestart.count(), 1);
    QVERIFY(bStoredBeforeSignal);
    // The number is read back as a 64-bit integer, yet compares equal to the int 1013 because
    // QVariant compares integers by value.
    QCOMPARE(Stored(), (QVariantMap { { "currentLanguage", key }, { "windowWidth", 1013 } }));
}

void TstLanguageSelectView::cancelChangesNothing()
{
    StoreLanguage({ { "currentLanguage", "Chinese" } });
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    obDialog.show();
    // Leaves a pending change for Cancel to discard; without it the test would prove nothing.
    obDialog.form().comboBox->setCurrentText("English");
    obDialog.form().pushButtonCancel->click();
    QVERIFY(!obDialog.isVisible());
    QVERIFY(obRestart.isEmpty());
    QCOMPARE(Stored().value("currentLanguage").toString(), QStringLiteral("Chinese"));
}

void TstLanguageSelectView::emptyListStoresNothing()
{
    // A file without the language section, so the combo box has no entry and no current index to
    // store.
    WriteLanguages("[AppDefaultURL]\nHome=https://www.example.com/\n");
    StoreLanguage({ { "currentLanguage", "German" } });
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    obDialog.show();
    QCOMPARE(obDialog.form().comboBox->count(), 0);
    obDialog.form().pushButtonOk->click();
    QVERIFY(!obDialog.isVisible());
    QVERIFY(obRestart.isEmpty());
    // OK on an empty list closes the dialog and must not overwrite the stored key with an empty
    // one.
    QCOMPARE(Stored().value("currentLanguage").toString(), QStringLiteral("German"));
}

void TstLanguageSelectView::unwritablePropertyListDoesNotRestart()
{
    // A folder where the file should be: no one can write it, root neither.
    QVERIFY(QDir().mkpath(PListSerializer::languagePListPath()));
    LanguageSelectView obDialog;
    QSignalSpy obRestart(&obDialog, &LanguageSelectView::LanguageChangeCloseService);
    obDialog.show();
    obDialog.form().comboBox->setCurrentText("Italiano");
    obDialog.form().pushButtonOk->click();
    // Read directly after the click, so the box has to be opened and answered inside click().
    // Exactly one box may appear.
    QCOMPARE(m_pAnswerer->BoxTexts().size(), 1);
    QVERIFY(m_pAnswerer->BoxTexts().at(0).contains("could not be saved"));
    // A restart without a stored choice would come up in the old language, so no signal is sent
    // and the dialog stays open for another try.
    QVERIFY(obRestart.isEmpty());
    QVERIFY(obDialog.isVisible());
}

// No catalogue is installed here, so the texts compared are the ones the dialog has without a
// translation.
void TstLanguageSelectView::textsAndButtons()
{
    LanguageSelectView obDialog;
    obDialog.show();
    const Ui_LanguageSelectView& ui = obDialog.form();
    QCOMPARE(ui.widget_2->titleLabel()->text(), QStringLiteral("Language"));
    QCOMPARE(ui.label->text(), QStringLiteral("Please select a language"));
    QCOMPARE(ui.label_4->text(), QStringLiteral("Notice"));
    QCOMPARE(ui.label_3->text(),
        QStringLiteral("The progam will restart to apply your changes. Please wait."));
    QCOMPARE(ui.pushButtonOk->text(), QStringLiteral("OK"));
    QCOMPARE(ui.pushButtonCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(obDialog.size(), QSize(500, 270));
    // The window system draws no title bar for this dialog; the title is the label inside widget_2
    // checked above.
    QVERIFY(obDialog.windowFlags() & Qt::FramelessWindowHint);
}

// Creates the application object that widgets need. The moc file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstLanguageSelectView)
#include "tst_languageselectview.moc"
