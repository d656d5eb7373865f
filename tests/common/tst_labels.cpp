/*
 * Tests the label widgets: word splitting and wrapping, click signals, picture drawing and the
 * underline of links on hover. The text rules are table driven, with each _data slot feeding the
 * slot of the same name. Pictures are rendered into an image and judged by single pixels, using
 * probe pictures of one colour. The skin is set up once before the other slots run.
 */
#include "KZDrawLabel.h"
#include "KZLabel.h"
#include "KZStyleLink.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void words_data();
    void words();
    void wrapping_data();
    void wrapping();
    void clicks();
    void roundPicture();
    void drawLabel();
    void linkUnderlineOnHover_data();
    void linkUnderlineOnHover();
};

void TestLabels::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("two words") << "ab c" << QStringList { "ab", " ", "c" };
    QTest::newRow("ideographs") << "你好吗" << QStringList { "你", "好", "吗" };
    // Spaces are not merged. Each one is a word, so joining the words gives the text back
    // unchanged.
    QTest::newRow("double space") << "a  b" << QStringList { "a", " ", " ", "b" };
    // A run of Latin letters stays whole and ends where an ideograph begins, while each ideograph
    // and the line break stand alone.
    QTest::newRow("mixed") << "用iPhone备份\nok"
                           << QStringList { "用", "iPhone", "备", "份", "\n", "ok" };
    QTest::newRow("empty") << "" << QStringList {};
}

void TestLabels::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    KZLabel label;
    QVector<QString> out;
    label.GetWords(out, text);
    QCOMPARE(QStringList(out.toList()), words);
}

// Lines are given as the words' texts; the line width as a number of "x" widths.
void TestLabels::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthInX");
    QTest::addColumn<QString>("wrapped");
    // The first word takes 4 of 7 widths and the second would need 4 more. The break falls after
    // the space, which stays on the first line.
    QTest::newRow("space ends the line") << "xxxx xxxx" << 7 << "xxxx \nxxxx";
    QTest::newRow("fits") << "xx xx" << 20 << "xx xx";
    // Ten letters cannot fit in 4 widths, so the word starts on a new line and is cut into 4, 4
    // and 2.
    QTest::newRow("long word broken") << "x xxxxxxxxxx" << 4 << "x \nxxxx\nxxxx\nxx";
    // Each side is 3 wide and fits in 4. Without a reset at the line break the count would reach 6
    // and add a second break.
    QTest::newRow("line break resets") << "xxx\nxxx" << 4 << "xxx\nxxx";
    QTest::newRow("empty") << "" << 4 << "";
}

void TestLabels::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, widthInX);
    QFETCH(QString, wrapped);
    KZLabel label;
    // Measured with the label's own font, so the expected breaks do not depend on which font is
    // installed.
    const int x = label.GetStrWidth(QStringLiteral("x"));
    label.resize(1000, 20);
    // Padding is taken off the label's width. With an "x" of 8 pixels and 7 widths it is 1000 - 56
    // = 944, which leaves 56 for the text. It is set before SetContent so that the wrapping can
    // use it.
    label.SetPaddingWidth(1000 - widthInX * x);
    label.SetContent(text);
    QCOMPARE(label.text(), wrapped);
}

void TestLabels::clicks()
{
    KZLabel label;
    label.resize(50, 20);
    QSignalSpy clicked(&label, &KZLabel::Signal_LabelClicked);
    QSignalSpy doubled(&label, &KZLabel::Signal_DoubleClicked);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 1); // any button
    QTest::mouseDClick(&label, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    // Both ends of the range 0x4E00 to 0x9FA5 belong to it, and 0x9FA6 is the first code past it.
    QVERIFY(KZLabel::IsChinese(QChar(0x4E00)) && KZLabel::IsChinese(QChar(0x9FA5)));
    QVERIFY(!KZLabel::IsChinese(QChar(0x9FA6)) && !KZLabel::IsChinese(QChar('a')));
}

void TestLabels::roundPicture()
{
    KZLabel label;
    label.resize(40, 40);
    label.setPixmap(QPixmap(QStringLiteral(":/Resources/kit_probe_red.png")));
    label.SetControlShape(KZLabel::SCS_ROUND);
    const QImage image = KitTest::render(&label);
    // The circle has a radius of 20. The point (1, 1) lies about 27 from the centre, so it must
    // stay transparent.
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0); // clipped to the circle
}

void TestLabels::drawLabel()
{
    KZDrawLabel label;
    label.resize(30, 20);
    label.setImages(QStringLiteral(":/Resources/kit_probe_blue.png"));
    QImage image = KitTest::render(&label);
    // Blue in two opposite corners shows that the picture fills the whole 30 x 20 label.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(29, 19), QColor(Qt::blue));
    label.setImages(QPixmap(QStringLiteral(":/Resources/kit_probe_green.png")));
    // A pixmap comes without a path, so the earlier blue path must be cleared or it would name a
    // picture no longer shown.
    QVERIFY(label.imagePath().isEmpty());
    image = KitTest::render(&label);
    QCOMPARE(image.pixelColor(15, 10), QColor(Qt::green));
}

void TestLabels::linkUnderlineOnHover_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hovered");
    // The About box's links: spans carry the style.
    QTest::newRow("about link")
        << "<a href=\"https://example.org\"><span style=\" text-decoration: none; "
           "color:#2990ff;\">Website</span></a>"
        << "<a href=\"https://example.org\"><span style=\" text-decoration:underline; "
           "color:#2990ff;\">Website</span></a>";
    // The match ignores case but is tied to text-decoration: the word "None" in the sentence
    // stays, while the upper-case declaration comes back in lower case.
    QTest::newRow("ordinary word None stays")
        << "None of your data <a href=\"x\" style=\"TEXT-DECORATION:NONE\">is sent</a>"
        << "None of your data <a href=\"x\" style=\"text-decoration:underline\">is sent</a>";
    QTest::newRow("no style") << "Nothing selected: none"
                              << "Nothing selected: none";
}

void TestLabels::linkUnderlineOnHover()
{
    QFETCH(QString, text);
    QFETCH(QString, hovered);
    KZStyleLink link;
    link.setText(text);
    QEvent enter(QEvent::Enter);
    // The events are sent directly, so the test needs neither a shown window nor a real pointer.
    QCoreApplication::sendEvent(&link, &enter);
    QCOMPARE(link.text(), hovered);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &leave);
    // The text is not compared with the original in full, because the round trip may change
    // spelling, as with the upper-case declaration. Only the missing underline and the first 20
    // characters are fixed.
    QCOMPARE(link.text().contains(QStringLiteral("underline")), false);
    QVERIFY(link.text().startsWith(text.left(20)));
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
