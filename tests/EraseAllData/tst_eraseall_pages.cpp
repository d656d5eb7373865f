// The pages every erase mode shares: the device error texts, the failure
// and finished pages, and the security level dialog with its Level file.

#include "AppStartUp.h"
#include "CAppSettings.h"
#include "CSkin.h"
#include "DeviceErrorText.h"
#include "DialogTestTools.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataView.h"
#include "KZMessageBox.h"
#include "MainView.h"
#include "ModalScript.h"
#include "SafeLevelSettingDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Compares what a label shows with a skin image pixel by pixel. It returns false when the label
// has no pixmap or the image file cannot be loaded, so a misspelt name fails the check instead of
// passing it.
bool showsImage(const QLabel* pLabel, const QString& strName)
{
    // The name is appended without a separator, so the skin's image path has to end with one.
    const QImage obExpected(gSkin.GetImagePath() + strName);
    const QPixmap obShown = pLabel->pixmap(Qt::ReturnByValue);
    // Two null images compare equal, so both null checks are needed before the comparison. Both
    // sides are converted to one format because QImage treats images of different formats as
    // unequal even when their pixels match.
    return !obShown.isNull() && !obExpected.isNull()
        && obShown.toImage().convertToFormat(QImage::Format_ARGB32)
        == obExpected.convertToFormat(QImage::Format_ARGB32);
}

// Puts the Level file into a known state: a null pointer leaves no file at all, while a pointer to
// an empty array leaves an empty file. The levelFile rows "missing" and "empty" depend on that
// difference.
void writeLevel(const QByteArray* pContent)
{
    // Removed first, so that the null case ends without a file whatever the previous step left.
    QFile::remove(SafeLevelSettingDialog::LevelFilePath());
    if (!pContent)
        return;
    QFile obFile(SafeLevelSettingDialog::LevelFilePath());
    QVERIFY(obFile.open(QIODevice::WriteOnly));
    obFile.write(*pContent);
}

// Returns the raw bytes of the Level file. The marker "<missing>" keeps an absent file apart from
// an empty one, which gives an empty array.
QByteArray levelContent()
{
    QFile obFile(SafeLevelSettingDialog::LevelFilePath());
    return obFile.open(QIODevice::ReadOnly) ? obFile.readAll() : QByteArray("<missing>");
}

} // namespace

// Each slot with a _data partner runs once per row of that partner's table. The rows share
// process-wide state: the application language, MainView::s_iSetLevel, the Level file and the
// settings file. A test therefore sets what it needs before it builds its page or dialog, and
// cleanup() takes back the language and the files. s_iSetLevel is not reset there, so tests that
// check it set it first.
class TstEraseAllPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void errorText_data();
    void errorText();
    void failureVariants_data();
    void failureVariants();
    void failureLinkAndHome_data();
    void failureLinkAndHome();
    void finishedPage();
    void levelFile_data();
    void levelFile();
    void levelDialogSaves_data();
    void levelDialogSaves();
    void levelDialogHeight_data();
    void levelDialogHeight();
    void typedWord_data();
    void typedWord();
    void confirmationLevel_data();
    void confirmationLevel();
};

void TstEraseAllPages::initTestCase()
{
    // showsImage() reads its expected pictures from the skin's path, so the skin has to be set up
    // before the first test.
    AppStartUp::SetUpSkin();
}

// Runs after each row, also after a failed one, so a row cannot pass its language, Level file or
// settings on to the next.
void TstEraseAllPages::cleanup()
{
    // The rows with Portuguese and German change this global, and both page and dialog sizes
    // depend on it.
    g_sAppLanguage = QStringLiteral("English");
    QFile::remove(SafeLevelSettingDialog::LevelFilePath());
    QFile::remove(QCoreApplication::applicationDirPath() + "/kadropro.ini");
    CAppSettings::SetFilePath(QString());
}

void TstEraseAllPages::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The text expected for codes without one of their own. The rows -39 and -37 lie between codes
    // that have their own text, and 0 and 5000 lie outside them, so a lookup by range instead of
    // by exact code would fail here.
    const QString strItunes = "There may be unknown error with your iTunes.";
    QTest::newRow("-40") << -40 << "Your iDevice doesn't have enough storage"
                         << "(Error code: -40)";
    QTest::newRow("-38") << -38 << "It failed to analyze your device."
                         << "(Error code: -38)";
    QTest::newRow("-36") << -36 << "Your PC doesn't have enough storage"
                         << "(Error code: -36)";
    QTest::newRow("-35") << -35 << "Kadro Pro could not erase your device"
                         << "(Error code: -35)";
    QTest::newRow("-19") << -19 << "Please unlock your device and tap \"Trust\""
                         << "(Error code: -19)";
    QTest::newRow("-10") << -10 << strItunes << "(Error code: -10)";
    QTest::newRow("1022") << 1022 << "Data erasing failed for unknown reason."
                          << "(Error code: 1022)";
    QTest::newRow("-39") << -39 << strItunes << "(Error code: -39)";
    QTest::newRow("-37") << -37 << strItunes << "(Error code: -37)";
    QTest::newRow("0") << 0 << strItunes << "(Error code: 0)";
    QTest::newRow("5000") << 5000 << strItunes << "(Error code: 5000)";
}

void TstEraseAllPages::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // Only the start and the end are compared, which leaves the wording between them free to
    // change. The end pins the code as it was passed in, with its sign.
    const QString strText = GetDeviceErrorText(code);
    QVERIFY2(strText.startsWith(start), qPrintable(strText));
    QVERIFY2(strText.endsWith(end), qPrintable(strText));
    // A "%1" left in the text would mean that the code was never filled in.
    QVERIFY(!strText.contains("%1"));
}

// The variant column is an index into kInits in failureVariants(), and -1 means that no init
// method is called. The deletion image shows success only in the rows where the fill failed or was
// stopped, because the erase before it had completed. The link is expected only for failures, not
// for stops.
void TstEraseAllPages::failureVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("deletionImage");
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("homeWidth");
    QTest::newRow("fresh") << -1 << true << "English"
                           << "Operation error"
                           << "data_deletion_failed.png" << true << 110;
    QTest::newRow("erase failed, no fill") << 0 << false << "English"
                                           << "Operation error"
                                           << "data_deletion_failed.png" << true << 110;
    QTest::newRow("fill failed, no fill") << 1 << false << "English"
                                          << "Operation error"
                                          << "data_deletion_success.png" << true << 110;
    // The same stop is tested in two languages, as the Home button is wider in Portuguese: 160
    // instead of 110.
    QTest::newRow("erase stopped, Portuguese") << 2 << true << "Portuguese"
                                               << "Operation stopped by user"
                                               << "data_deletion_failed.png" << false << 160;
    QTest::newRow("erase stopped, English") << 2 << true << "English"
                                            << "Operation stopped by user"
                                            << "data_deletion_failed.png" << false << 110;
    QTest::newRow("fill stopped") << 3 << false << "English"
                                  << "Operation stopped by user"
                                  << "data_deletion_success.png" << false << 110;
}

void TstEraseAllPages::failureVariants()
{
    QFETCH(int, variant);
    QFETCH(bool, fill);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, deletionImage);
    QFETCH(bool, link);
    QFETCH(int, homeWidth);
    g_sAppLanguage = language;
    EraseAllDataFailureView obPage;
    // Shown before anything is checked, since isVisible() is false for every child of a hidden
    // window.
    obPage.show();
    using Init = void (EraseAllDataFailureView::*)(bool);
    // The order must match the variant numbers of the table: 0 erase failed, 1 fill failed, 2
    // erase stopped, 3 fill stopped.
    const Init kInits[] = { &EraseAllDataFailureView::initEraseFailureView,
        &EraseAllDataFailureView::initFillFailureView, &EraseAllDataFailureView::initEraseStopView,
        &EraseAllDataFailureView::initFillStopView };
    if (variant >= 0)
        (obPage.*kInits[variant])(fill);
    const Ui_EraseAllDataFailureView& ui = obPage.form();
    QCOMPARE(ui.label_title->text(), title);
    QVERIFY(showsImage(ui.label_image1, deletionImage));
    // The second picture stands for the fill, which has not succeeded in any of the variants.
    QVERIFY(showsImage(ui.label_image2, "data_erasure_failed.png"));
    QCOMPARE(ui.label_link->isVisible(), link);
    QVERIFY(ui.label_link->text().contains("Why failed?"));
    QVERIFY(ui.label_3->isVisible());
    QVERIFY(ui.label_5->isVisible());
    // The fill argument only shows or hides this line. Its text is compared in both cases.
    QCOMPARE(ui.label_warnning3->isVisible(), fill);
    QCOMPARE(
        ui.label_warnning3->text(), QString("             Fill the empty space on the device"));
    QCOMPARE(ui.pushButton_home->width(), homeWidth);
    // Once a stopped variant hid the link, no variant shows it again.
    obPage.initEraseFailureView(true);
    QCOMPARE(ui.label_link->isVisible(), link);
}

// The setting decides whether the link opens anything: an https address does, while a file address
// and an empty setting do not.
void TstEraseAllPages::failureLinkAndHome_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "https://127.0.0.1/support/technical-faq/" << true;
    QTest::newRow("no web address") << "file:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TstEraseAllPages::failureLinkAndHome()
{
    QFETCH(QString, setting);
    QFETCH(bool, opened);
    UseSettings(
        QCoreApplication::applicationDirPath() + "/kadropro.ini", { { "Links/FAQ", setting } });
    // Takes over both schemes, so that no real browser or viewer starts. A file address that did
    // get opened would land in the catcher too and fail the row.
    UrlCatcher obCatcher;
    QDesktopServices::setUrlHandler("https", &obCatcher, "open");
    QDesktopServices::setUrlHandler("file", &obCatcher, "open");
    EraseAllDataFailureView obPage;
    QSignalSpy obSpy(&obPage, &EraseAllDataFailureView::SignalSwitchPage);
    // The link's own target is not used.
    emit obPage.form().label_link->linkActivated("http://elsewhere.invalid/");
    // Unset ahead of the checks, because a failing QCOMPARE leaves the function at once and the
    // handlers would then outlive obCatcher.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(obCatcher.m_obLUrls, opened ? QList<QUrl> { QUrl(setting) } : QList<QUrl>());
    // Following the link must not switch the page as well.
    QVERIFY(obSpy.isEmpty());
    // Home asks for the start page once; the page itself stays as it is.
    QTest::mouseClick(obPage.form().pushButton_home, Qt::LeftButton);
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.first().first().toInt(), 0);
    QCOMPARE(obPage.form().label_title->text(), QString("Operation error"));
}

void TstEraseAllPages::finishedPage()
{
    EraseAllDataFinishedView obPage;
    obPage.show();
    const Ui_EraseAllDataFinishedView& ui = obPage.form();
    QCOMPARE(ui.label_row1->text(), QString("All the data has been erased."));
    QCOMPARE(ui.labelNoteText->text(), QString("Please set up your device to access it."));
    // The null check comes first because a label without a movie returns a null pointer.
    QVERIFY(ui.label_image->movie() && ui.label_image->movie()->state() == QMovie::Running);
    // Done after the default text has been checked, as setLabelText() replaces the same first row.
    obPage.setLabelText("Seleted data have been erased completely.");
    QCOMPARE(ui.label_row1->text(), QString("Seleted data have been erased completely."));
    QSignalSpy obSpy(&obPage, &EraseAllDataFinishedView::SignalSwitchPage);
    QTest::mouseClick(ui.pushButton_done, Qt::LeftButton);
    QCOMPARE(obSpy.count(), 1);
    QCOMPARE(obSpy.first().first().toInt(), 0);
}

// Tells three results apart for one file content: the button the dialog preselects, the number
// ReadLevel() returns, and the file afterwards. They need not agree. "5" preselects 1 but reads as
// 5, and "abc" preselects 1 but reads as 0.
void TstEraseAllPages::levelFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("preselected");
    QTest::addColumn<int>("read");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("0") << true << QByteArray("0") << 0 << 0 << QByteArray("0");
    QTest::newRow("2") << true << QByteArray("2") << 2 << 2 << QByteArray("2");
    QTest::newRow("0 and a line end") << true << QByteArray("0\n") << 1 << 0 << QByteArray("0\n");
    QTest::newRow("blank and 1") << true << QByteArray(" 1") << 1 << 1 << QByteArray(" 1");
    QTest::newRow("5") << true << QByteArray("5") << 1 << 5 << QByteArray("5");
    QTest::newRow("abc") << true << QByteArray("abc") << 1 << 0 << QByteArray("abc");
    QTest::newRow("empty") << true << QByteArray() << 1 << 0 << QByteArray();
    // The length 3 is given because the array would otherwise end at the NUL and hold only "2".
    QTest::newRow("2 before a NUL")
        << true << QByteArray("2\0x", 3) << 2 << 2 << QByteArray("2\0x", 3);
    // Only ReadLevel() creates the file, with "1" in it. The dialog alone leaves it missing.
    QTest::newRow("missing") << false << QByteArray() << 1 << 1 << QByteArray("1");
}

void TstEraseAllPages::levelFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, preselected);
    QFETCH(int, read);
    QFETCH(QByteArray, after);
    writeLevel(exists ? &content : nullptr);
    // No row uses 7, so any level the dialog might store on opening would show up.
    MainView::s_iSetLevel = 7;
    {
        // The dialog shows what the file says and creates nothing.
        SafeLevelSettingDialog obDialog;
        QCOMPARE(obDialog.findChild<QButtonGroup*>()->checkedId(), preselected);
        QCOMPARE(QFile::exists(SafeLevelSettingDialog::LevelFilePath()), exists);
        QCOMPARE(MainView::s_iSetLevel, 7);
    }
    // No row expects -1, so the comparison also proves that ReadLevel() wrote to the variable.
    int nLevel = -1;
    QVERIFY(SafeLevelSettingDialog::ReadLevel(nLevel));
    QCOMPARE(nLevel, read);
    QCOMPARE(levelContent(), after);
}

void TstEraseAllPages::levelDialogSaves_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("unwritable");
    QTest::newRow("High, OK") << 0 << true << false;
    QTest::newRow("Low, OK") << 2 << true << false;
    QTest::newRow("High, Cancel") << 0 << false << false;
    QTest::newRow("High, OK, unwritable") << 0 << true << true;
}

void TstEraseAllPages::levelDialogSaves()
{
    QFETCH(int, level);
    QFETCH(bool, ok);
    QFETCH(bool, unwritable);
    const QString strPath = SafeLevelSettingDialog::LevelFilePath();
    QFile::remove(strPath);
    // A folder in the file's place makes opening it for writing fail, without touching any
    // permissions.
    if (unwritable)
        QVERIFY(QDir().mkdir(strPath));
    // The rows pick High or Low only, so a changed level can be told from this starting one.
    MainView::s_iSetLevel = SL_MEDIUM;
    SafeLevelSettingDialog obDialog;
    QSignalSpy obSpy(&obDialog, &SafeLevelSettingDialog::onSettingLevel);
    obDialog.show();
    obDialog.SelectLevel(level);
    // A level that cannot be saved is told, not taken for saved.
    QString strTold;
    // Set up before the click: the message box is modal, so the click does not return until
    // something has closed it.
    if (unwritable)
        ModalScript::AnswerNextBox("pushButton_ok", &strTold);
    QTest::mouseClick(
        ok ? obDialog.form().pushButton_ok : obDialog.form().pushButton_cancel, Qt::LeftButton);
    QVERIFY(!obDialog.isVisible());
    if (unwritable) {
        // Removed before the checks below, since QFile::remove() in cleanup() cannot delete a
        // folder and a failing check would leave it for the next row.
        QVERIFY(QDir().rmdir(strPath));
        // The path may break after each folder.
        strTold.remove(QChar(0x200b));
        QVERIFY2(strTold.startsWith("The security level could not be saved, so it stays as it "
                                    "was.<br><br>Kadro Pro cannot write \""
                     + strPath + "\""),
            qPrintable(strTold));
    }
    // Signal, global level and file must agree. For "High, OK, unwritable" this is false, so no
    // signal is expected, the level stays Medium and no file exists.
    const bool bSaved = ok && !unwritable;
    QCOMPARE(obSpy.count(), bSaved ? 1 : 0);
    QCOMPARE(MainView::s_iSetLevel, bSaved ? level : int(SL_MEDIUM));
    QCOMPARE(levelContent(), bSaved ? QByteArray::number(level) : QByteArray("<missing>"));
    if (bSaved)
        QCOMPARE(obSpy.first().first().toInt(), level);
}

// The row "german" expects the English height, which shows that the language name is matched with
// its case.
void TstEraseAllPages::levelDialogHeight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("Portuguese") << "Portuguese" << 470;
    QTest::newRow("German") << "German" << 450;
    QTest::newRow("English") << "English" << 408;
    QTest::newRow("german") << "german" << 408;
}

void TstEraseAllPages::levelDialogHeight()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    // Set before the dialog is built, because the height is read straight after construction,
    // without a show().
    g_sAppLanguage = language;
    SafeLevelSettingDialog obDialog;
    QCOMPARE(obDialog.height(), height);
    QCOMPARE(obDialog.width(), 652);
    QCOMPARE(obDialog.form().radioButton_2->text(), QString("Low Level (Quick Erasure)"));
    QCOMPARE(obDialog.form().radioButton_1->text(), QString("Medium Level (1 Time, Recommended)"));
    QCOMPARE(obDialog.form().radioButton_0->text(), QString("High Level (2 Times)"));
}

// Blanks around the word and its case do not matter, but anything inside or after it does.
void TstEraseAllPages::typedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("blanks around") << "  delete " << true;
    QTest::newRow("capitals") << "DELETE" << true;
    QTest::newRow("blank inside") << "de lete" << false;
    QTest::newRow("full stop") << "delete." << false;
    QTest::newRow("empty") << "" << false;
}

// A wrong word gets the "Attention" box (OK clears the field); the right one
// the confirmation, whose Cancel leaves everything as it was.
void TstEraseAllPages::typedWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    EraseAllDataView obPage;
    obPage.initView();
    QSignalSpy obErase(&obPage, &EraseAllDataView::onErase);
    obPage.form().lineEdit->setText(typed);
    QString strText;
    // slotErase() blocks in the modal box, so the answer is queued beforehand and runs in the
    // box's own event loop.
    QTimer::singleShot(0, [&] {
        KZMessageBox* pBox = qobject_cast<KZMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(pBox);
        strText = pBox->form().label->text();
        QTest::mouseClick(
            accepted ? pBox->form().pushButton_no : pBox->form().pushButton_ok, Qt::LeftButton);
    });
    obPage.slotErase();
    QVERIFY2(strText.startsWith(accepted ? "This will completely erase all data"
                                         : "Sorry, the input is not correct."),
        qPrintable(strText));
    // Neither path may start an erase: the wrong word is refused and the right one is cancelled.
    QVERIFY(obErase.isEmpty());
    QCOMPARE(obPage.form().lineEdit->text(), accepted ? typed : QString());
}

// A level of -1 means that only the file counts. "abc" reads as 0 and so gives High with 2 passes,
// while a level of 7 from the listener ends at Medium with 1.
void TstEraseAllPages::confirmationLevel_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("passes");
    QTest::newRow("file 2") << QByteArray("2") << -1 << "Low" << 0;
    QTest::newRow("file abc") << QByteArray("abc") << -1 << "High" << 2;
    QTest::newRow("level 7") << QByteArray("1") << 7 << "Medium" << 1;
    QTest::newRow("level 0") << QByteArray("1") << 0 << "High" << 2;
}

// The page's level from the file at initView, then from the link's listener.
void TstEraseAllPages::confirmationLevel()
{
    QFETCH(QByteArray, file);
    QFETCH(int, level);
    QFETCH(QString, word);
    QFETCH(int, passes);
    writeLevel(&file);
    EraseAllDataView obPage;
    obPage.initView();
    if (level >= 0)
        obPage.slotSettingLevel(level);
    // The angle brackets pin the word as the whole text between two tags, so a match elsewhere in
    // the markup does not count.
    QVERIFY(obPage.form().label_level_link->text().contains(">" + word + "<"));
    QCOMPARE(obPage.m_nSafeLevel, passes);
    QCOMPARE(obPage.m_nFillPasses, passes);
}

QTEST_MAIN(TstEraseAllPages)
#include "tst_eraseall_pages.moc"
