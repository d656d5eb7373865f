// The About box offscreen: texts, the version line and the two links taken
// from the settings file, underlined while the mouse is over them.
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include "CAbout.h"
#include "DialogTestTools.h"

namespace {

// The first link target of a label's rich text.
QString Href(const QString& strHtml)
{
    // Lets Qt parse the markup and walks the blocks and their fragments, so the result does not
    // depend on how the label orders its attributes. Text without a link gives an empty string.
    QTextDocument obDocument;
    obDocument.setHtml(strHtml);
    for (QTextBlock obBlock = obDocument.begin(); obBlock.isValid(); obBlock = obBlock.next()) {
        for (auto it = obBlock.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                return it.fragment().charFormat().anchorHref();
        }
    }
    return QString();
}

// Reduces markup to the visible text, without blanks at the ends, so styling does not affect a
// comparison.
QString PlainText(const QString& strHtml)
{
    QTextDocument obDocument;
    obDocument.setHtml(strHtml);
    return obDocument.toPlainText().trimmed();
}

} // namespace

class TstAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsAndVersion();
    void linksComeFromSettings_data();
    void linksComeFromSettings();
    void hoverUnderlinesLink();
    void shippedAddressesAreTheMakersSite();

private:
    // Being a member, the directory and the settings file in it last until all tests have run.
    QTemporaryDir m_obDir;
};

void TstAbout::initTestCase()
{
    QVERIFY(m_obDir.isValid());
    // Must run before any dialog is built, since the link tests expect these two addresses in the
    // labels.
    UseSettings(m_obDir.filePath("kadropro.ini"),
        { { "About/SupportUrl", "https://www.vestrel.test/support/" },
            { "About/HomeUrl", "https://www.vestrel.test/" } });
}

void TstAbout::textsAndVersion()
{
    CAbout obDialog;
    obDialog.show();
    const Ui_CAbout& ui = obDialog.form();
    QCOMPARE(ui.widget->titleLabel()->text(), QStringLiteral("About"));
    // No catalogue is installed in this test, so the label shows the untranslated text.
    QCOMPARE(ui.labelName->text(), QStringLiteral("Vestrel Kadro_Mac_wuol"));
    QCOMPARE(ui.labelVersion->text(), QStringLiteral("Version: 5.6.0.9"));
    QCOMPARE(ui.labelSupport->text(), QStringLiteral("Support:"));
    QCOMPARE(ui.labelHome->text(), QStringLiteral("Home:"));
    QVERIFY(!ui.labelDesc->text().isEmpty());
    QVERIFY(!PlainText(ui.labelDesc2->text()).isEmpty());
    QVERIFY(!ui.labelCom->text().isEmpty());
    QCOMPARE(obDialog.size(), QSize(550, 370));
    QVERIFY(obDialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(ui.labelGif->imagePath().endsWith("/kadropro_icon_50_cn.png"));
}

void TstAbout::linksComeFromSettings_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    // The link target keeps the trailing slash of the setting, while the visible text drops it.
    QTest::newRow("support") << "labelSupportLink"
                             << "https://www.vestrel.test/support/"
                             << "https://www.vestrel.test/support";
    QTest::newRow("home") << "labelHomeLink"
                          << "https://www.vestrel.test/"
                          << "https://www.vestrel.test";
}

void TstAbout::linksComeFromSettings()
{
    QFETCH(QString, label);
    QFETCH(QString, target);
    QFETCH(QString, shown);
    CAbout obDialog;
    // Looks the label up by its object name, so renaming it in the form makes this null and fails
    // the next check.
    KZStyleLink* pLink = obDialog.findChild<KZStyleLink*>(label);
    QVERIFY(pLink);
    QVERIFY(pLink->openExternalLinks());
    QCOMPARE(Href(pLink->text()), target);
    QCOMPARE(PlainText(pLink->text()), shown);
}

void TstAbout::hoverUnderlinesLink()
{
    CAbout obDialog;
    obDialog.show();
    KZStyleLink* pLink = obDialog.form().labelHomeLink;
    QVERIFY(pLink->text().contains("text-decoration:none"));
    // sendEvent delivers at once, so hovering is tested without a real mouse or a running event
    // loop.
    QEvent obEnter(QEvent::Enter);
    QCoreApplication::sendEvent(pLink, &obEnter);
    QVERIFY(pLink->text().contains("text-decoration:underline"));
    QEvent obLeave(QEvent::Leave);
    QCoreApplication::sendEvent(pLink, &obLeave);
    QVERIFY(pLink->text().contains("text-decoration:none"));
    // Hovering changes the label's markup, so the link target must be shown to survive it.
    QCOMPARE(Href(pLink->text()), QStringLiteral("https://www.vestrel.test/"));
}

// The shipped settings point About at the site the Help links go to.
void TstAbout::shippedAddressesAreTheMakersSite()
{
    // Reads the file in the source tree directly, not the temporary one that the other tests use.
    QSettings obShipped(
        QStringLiteral(KZ_SOURCE_DIR "/dialogs/kadropro.ini"), QSettings::IniFormat);
    const QUrl obFaq(obShipped.value("Links/FAQ").toString());
    const QUrl obSupport(obShipped.value("About/SupportUrl").toString());
    const QUrl obHome(obShipped.value("About/HomeUrl").toString());
    // Missing keys would give three empty hosts, and the two host comparisons below would then
    // pass without testing anything.
    QVERIFY(!obFaq.host().isEmpty());
    QCOMPARE(obSupport.host(), obFaq.host());
    QCOMPARE(obHome.host(), obFaq.host());
    QCOMPARE(obSupport.path(), QStringLiteral("/support/"));
    QCOMPARE(obHome.path(), QStringLiteral("/"));
}

QTEST_MAIN(TstAbout)
#include "tst_about.moc"
