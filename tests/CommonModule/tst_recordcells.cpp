// The pieces every record view is made of: the check cell with its avatar,
// the header box, the two-line list cell and the chat bubble.

#include <QtTest>

#include "CSkin.h"
#include "KZMessageListShowWidget.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "MessageRecords.h"
#include "MyMessageControl.h"
#include "RecordViewTools.h"

namespace {

// Writes a solid red picture into the given directory and returns its path. The suffix of the name
// picks the file format. If saving fails the path comes back empty, so a test then sees a picture
// that does not load.
QString picture(const QTemporaryDir& dir, const QString& name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// The child of the cell's box that takes the mouse. It is found by object name, so renaming that
// widget makes this return null and breaks the click tests.
QWidget* innerBox(KZStyleTabelWidgetCheckBox* cell)
{
    return cell->box()->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data feeds its rows
// to the slot of the same name without the ending, which runs once per row.
class TstRecordCells : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkCellForm();
    void checkCellClicks();
    void checkCellAvatar();
    void roundAvatar();
    void headBoxPictures_data();
    void headBoxPictures();
    void listCellEliding();
    void listCellPlainText();
    void noteCell();
    void bubbleSides_data();
    void bubbleSides();
    void bubbleTextWraps();
    void bubblePictures_data();
    void bubblePictures();

private:
    // Holds the pictures the tests write. The directory and its files are removed when the test
    // object is destroyed.
    QTemporaryDir m_obDir;
};

void TstRecordCells::initTestCase()
{
    // gSkin is state shared by the whole process. It is set before the first widget is built, and
    // later tests read the font and the image path back from it for their expected values.
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    QVERIFY(m_obDir.isValid());
}

void TstRecordCells::checkCellForm()
{
    KZStyleTabelWidgetCheckBox cell;
    // Equal minimum and maximum pin the cell to a fixed height of 44 px.
    QCOMPARE(cell.minimumHeight(), 44);
    QCOMPARE(cell.maximumHeight(), 44);
    const auto* layout = qobject_cast<QHBoxLayout*>(cell.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(4, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(cell.checkState(), Qt::Unchecked);
}

void TstRecordCells::checkCellClicks()
{
    KZStyleTabelWidgetCheckBox cell;
    cell.SetUserNumber(7, 0);
    cell.show();
    // Both spies are in place before the first change, so the counts below start from zero.
    QSignalSpy states(&cell, SIGNAL(stateChanged(int)));
    QSignalSpy tables(&cell, SIGNAL(clickedTable(int, int)));
    // Set from code: the state changes, no click is reported.
    cell.setChecked(true);
    QCOMPARE(cell.checkState(), Qt::Checked);
    QCOMPARE(states.count(), 1);
    QCOMPARE(tables.count(), 0);
    // A click on the box toggles it first, then reports the row.
    Qt::CheckState seen = Qt::Checked;
    // seen starts as Checked and the box is checked before the click. Unchecked afterwards
    // therefore proves two things: the slot ran, and the box had already been toggled when
    // clickedTable was sent.
    connect(&cell, &KZStyleTabelWidgetCheckBox::clickedTable, &cell,
        [&](int, int) { seen = cell.checkState(); });
    QTest::mouseClick(innerBox(&cell), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(tables.count(), 1);
    // The signal carries back the pair given to SetUserNumber, here 7 and 0.
    QCOMPARE(tables.at(0), (QVariantList { 7, 0 }));
    QCOMPARE(seen, Qt::Unchecked);
    // A partial box becomes checked.
    cell.setCheckState(Qt::PartiallyChecked);
    QTest::mouseClick(innerBox(&cell), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cell.checkState(), Qt::Checked);
}

void TstRecordCells::checkCellAvatar()
{
    const QString avatar = picture(m_obDir, QStringLiteral("avatar.png"), 40, 40);
    KZStyleTabelWidgetCheckBox cell;
    KZStyleTabelWidgetCheckBox other;
    // The last argument names the cell the picture is meant for. This call goes to cell but names
    // other, so cell must ignore it. The slot is invoked by name, so a renamed slot or changed
    // argument types show up at run time and not when compiling.
    QMetaObject::invokeMethod(
        &cell, "LoadPix", Q_ARG(bool, true), Q_ARG(QString, avatar), Q_ARG(void*, &other));
    QVERIFY(!cell.IsPixLoaded());
    // A file that does not load leaves the default, and the cell does not try again.
    QMetaObject::invokeMethod(&cell, "LoadPix", Q_ARG(bool, true),
        Q_ARG(QString, m_obDir.filePath("missing.jpg")), Q_ARG(void*, &cell));
    // IsPixLoaded means that a load was tried, not that there is a picture: after a failed load it
    // is true while Pix() is still null.
    QVERIFY(cell.IsPixLoaded());
    QVERIFY(cell.Pix().isNull());
    QMetaObject::invokeMethod(
        &cell, "LoadPix", Q_ARG(bool, true), Q_ARG(QString, avatar), Q_ARG(void*, &cell));
    QVERIFY(cell.Pix().isNull());
    // The flag is not consulted: a file that loads is shown.
    QMetaObject::invokeMethod(
        &other, "LoadPix", Q_ARG(bool, false), Q_ARG(QString, avatar), Q_ARG(void*, &other));
    QCOMPARE(other.Pix().size(), QSize(40, 40));
}

void TstRecordCells::roundAvatar()
{
    QPixmap none;
    // A null pixmap gives a null result and not an empty 64 x 64 picture.
    QVERIFY(KZStyleTabelWidgetCheckBox::PixmapToRound(none).isNull());
    // The source is 33 x 32, slightly off square, and the result must still be exactly 64 x 64.
    QPixmap square(QPixmap::fromImage(QImage(picture(m_obDir, "sq.png", 33, 32))));
    const QImage round = KZStyleTabelWidgetCheckBox::PixmapToRound(square).toImage();
    QCOMPARE(round.size(), QSize(64, 64));
    // The circle has its centre near (32, 32) and a radius of 32. A corner lies about 45 px from
    // the centre, so it is transparent. The point (32, 1) is 31 px away, just inside, so it is
    // opaque.
    QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(round.pixel(63, 63)), 0);
    QCOMPARE(qAlpha(round.pixel(32, 32)), 255);
    QCOMPARE(qAlpha(round.pixel(32, 1)), 255);
}

// The states are the numbers of Qt::CheckState: 0 is Unchecked, 1 is PartiallyChecked and 2 is
// Checked. The test casts them back.
void TstRecordCells::headBoxPictures_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("file");
    QTest::newRow("unchecked") << 0 << "checkState1.png";
    QTest::newRow("partial") << 1 << "checkState3.png";
    QTest::newRow("checked") << 2 << "checkState5.png";
}

void TstRecordCells::headBoxPictures()
{
    QFETCH(int, state);
    QFETCH(QString, file);
    KZStyleCheckBoxDH box;
    box.resize(15, 15);
    box.setCheckState(Qt::CheckState(state));
    box.grab(); // first paint loads the pictures
    QWidget* image = box.findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
    // Both pictures are brought to the same pixel format before they are compared.
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected
        = QImage(gSkin.GetImagePath() + file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    // One pixel decides, (6, 6), read at the same place in the widget and in the file. That relies
    // on the picture being drawn unscaled from the top left corner.
    QCOMPARE(drawn.copy(0, 0, 12, 12).pixel(6, 6), expected.pixel(6, 6));
}

void TstRecordCells::listCellEliding()
{
    // Previews of growing width around the 210 px threshold: whole below it,
    // cut to 180 px with an ellipsis from it on.
    const QFont font = gSkin.GetFontStyle(CSkin::FS_13PX);
    // Widths must be measured in the font the cell uses, or the 210 px border would fall on
    // another preview here than in the cell.
    const QFontMetrics metrics(font);
    KZMessageListShowWidget cell;
    bool sawWhole = false;
    bool sawCut = false;
    // The preview grows by one letter a round, as x, xi, xii, xiix and so on, until it reaches 260
    // px. The narrow letters keep the steps small, so widths close to 210 on both sides are tried.
    for (QString preview = QStringLiteral("x"); metrics.horizontalAdvance(preview) < 260;
         preview += preview.size() % 3 ? QLatin1Char('i') : QLatin1Char('x')) {
        cell.setContentShow(QStringLiteral("Name"), QStringLiteral("03/04/2024 10:11:12"), preview);
        // Without the marks that set the device text apart from the row.
        const QString shown
            = cell.form().label_content->text().remove(QChar(0x2068)).remove(QChar(0x2069));
        if (metrics.horizontalAdvance(preview) < 210) {
            QCOMPARE(shown, preview);
            sawWhole = true;
        } else {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(metrics.horizontalAdvance(shown) <= 180);
            sawCut = true;
        }
    }
    // Without this the loop could pass having tried just one of the two cases.
    QVERIFY(sawWhole && sawCut);
    // The date label drops the time after the blank. A date without a time is shown as it is, see
    // listCellPlainText.
    QCOMPARE(cell.form().label_date->text(), QStringLiteral("03/04/2024"));
    QCOMPARE(cell.form().label_name->font().pixelSize(), 13);
}

void TstRecordCells::listCellPlainText()
{
    KZMessageListShowWidget cell;
    const QString longName = QString(60, QLatin1Char('W'));
    cell.setContentShow(
        QStringLiteral("<b>hi"), QStringLiteral("1/2/24"), QStringLiteral("<img src=x>"));
    // Names and previews are text from a device. As plain text, a name such as "<b>hi" is shown
    // with its tag and not in bold.
    for (const QLabel* label : { cell.form().label_name, cell.form().label_content })
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(cell.form().label_name->text(), IsolatedText("<b>hi"));
    QCOMPARE(cell.form().label_date->text(), QStringLiteral("1/2/24"));
    cell.setContentShow(longName, QString(), QString());
    const QFontMetrics metrics(gSkin.GetFontStyle(CSkin::FS_13PX));
    QVERIFY(metrics.horizontalAdvance(cell.form().label_name->text()) <= 160);
    // The ellipsis stands before the closing mark, so the name is cut first and wrapped in its
    // marks afterwards. The other order could cut the closing mark off.
    QVERIFY(cell.form().label_name->text().endsWith(QString(QChar(0x2026)) + QChar(0x2069)));
}

// For a note the second line is the date followed by the content, and the title takes the
// content's place when that is empty. Line breaks in the content are removed, so "a\nb" becomes
// "ab" and the cell keeps its two lines.
void TstRecordCells::noteCell()
{
    KZMessageListShowWidget cell;
    cell.setNoteContentShow(QStringLiteral("Title"), QStringLiteral("01/02/2024"), QString());
    QCOMPARE(cell.form().label_content->text(), "01/02/2024 " + IsolatedText("Title"));
    QCOMPARE(cell.form().label_name->text(), IsolatedText("Title"));
    // isHidden reads the label's own state, which works although the cell is not shown. isVisible
    // would be false here in either case.
    QVERIFY(cell.form().label_date->isHidden());
    cell.setNoteContentShow(QStringLiteral("T"), QStringLiteral("d"), QStringLiteral("a\nb"));
    QCOMPARE(cell.form().label_content->text(), "d " + IsolatedText("ab"));
    cell.setContentShow(QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("p"));
    // A cell once used for a note keeps its date label hidden, even when it is then filled as a
    // message.
    QVERIFY(cell.form().label_date->isHidden());
}

void TstRecordCells::bubbleSides_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("right");
    QTest::newRow("sent") << "1" << true;
    QTest::newRow("received") << "0" << false;
    QTest::newRow("empty") << "" << false;
}

// Direction "1" puts a bubble on the right, while "0" and an empty direction put it on the left.
// The rule has to be the same for text, picture and voice bubbles.
void TstRecordCells::bubbleSides()
{
    QFETCH(QString, direction);
    QFETCH(bool, right);
    SMS_MESSAGE message;
    MyMessageControl text(message, nullptr);
    text.SetSMSTextData(QStringLiteral("hi"), direction, false, 0);
    QCOMPARE(text.IsRightSide(), right);
    MyMessageControl image(message, nullptr);
    image.SetSmsImage(QString(), direction, false, 1);
    QCOMPARE(image.IsRightSide(), right);
    // The alignment may hold a vertical flag as well, so the right flag is masked out and not
    // compared as a whole.
    QCOMPARE(bool(image.form().label->alignment() & Qt::AlignRight), right);
    MyMessageControl voice(message, nullptr);
    voice.setVoiceShow(direction, QStringLiteral("1"));
    QCOMPARE(voice.IsRightSide(), right);
    QVERIFY(!voice.form().label->pixmap(Qt::ReturnByValue).isNull());
}

void TstRecordCells::bubbleTextWraps()
{
    SMS_MESSAGE message;
    MyMessageControl bubble(message, nullptr);
    QString text;
    // Numbered words up to at least 500 characters, far more than fits on one line.
    for (int i = 0; text.size() < 500; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    bubble.SetSMSTextData(text, QStringLiteral("1"), true, 0);
    const QLabel* label = bubble.form().label;
    QCOMPARE(label->width(), 220);
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 5);
    // The bubble wraps by putting line breaks into the text itself. The label is 220 px wide and
    // each line may take 210 px of that.
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= 210, qPrintable(line));
    QVERIFY(bubble.form().widget_2->isHidden());
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// Pictures are scaled to a width of 180 px with their proportions kept: 90 x 60 doubles to 180 x
// 120, and 2000 x 1000 shrinks to 180 x 90. A width of 0 stands for a file that does not exist,
// where the bubble shows a picture of at most 100 x 100.
void TstRecordCells::bubblePictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("enlarged") << 90 << 60 << QSize(180, 120);
    QTest::newRow("reduced") << 2000 << 1000 << QSize(180, 90);
    QTest::newRow("missing") << 0 << 0 << QSize(100, 100);
}

void TstRecordCells::bubblePictures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, shown);
    const QString path = width
        ? picture(m_obDir, QStringLiteral("p%1.png").arg(width), width, height)
        : m_obDir.filePath(QStringLiteral("none.png"));
    SMS_MESSAGE message;
    MyMessageControl bubble(message, nullptr);
    // The date is set before the picture, and the checks at the end expect it in the bubble's date
    // line.
    bubble.SetDate(QStringLiteral("01/02/2024"));
    bubble.SetSmsImage(path, QStringLiteral("0"), false, 1);
    const QPixmap pix = bubble.form().label->pixmap(Qt::ReturnByValue);
    if (width) {
        QCOMPARE(pix.size(), shown);
    } else {
        QVERIFY(!pix.isNull());
        QVERIFY(pix.width() <= 100 && pix.height() <= 100);
        QCOMPARE(
            bubble.form().label->styleSheet(), QStringLiteral("background-color: transparent"));
    }
    QVERIFY(!bubble.form().widget_2->isHidden());
    QCOMPARE(bubble.form().label_2->text(), QStringLiteral("01/02/2024"));
}

// Makes a main with a QApplication, which widgets need. The moc file is included after it because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstRecordCells)
#include "tst_recordcells.moc"
