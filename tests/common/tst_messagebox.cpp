/*
 * Tests the message box from its button mask to the answer it gives. The mask chooses the visible
 * buttons, a click closes the box and stores that button's bit, and GetClickedBtn returns it
 * afterwards, with 0 for no button. form() gives the tests access to the child widgets. A box
 * opened with show() is clicked directly, while a modal one blocks its caller, so its click is
 * queued with a zero timer beforehand. Placement, default titles, icon and the two-label box are
 * tested as well.
 */
#include "KZMessageBox.h"
#include "KZStyleMsgBox2Label.h"
#include "KitTestSupport.h"

#include <QScreen>
#include <QtTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void buttonBits_data();
    void buttonBits();
    void answers_data();
    void answers();
    void modalAnswer();
    void ask_data();
    void ask();
    void titles_data();
    void titles();
    void placement();
    void iconAndText();
    void twoLabelFootNote();
};

void TestMessageBox::buttonBits_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("shown");
    // The mask is a sum of yes 1, no 2, OK 4 and cancel 8, so 3 shows yes and no, and 12 shows OK
    // and cancel.
    QTest::newRow("OK") << 4 << "ok";
    QTest::newRow("yes/no") << 3 << "yes,no";
    QTest::newRow("OK/Cancel") << 12 << "ok,cancel";
    // The names follow the order on screen, which differs from the order of the bits: OK stands
    // before no.
    QTest::newRow("all") << 15 << "yes,ok,no,cancel";
    QTest::newRow("none") << 0 << "";
    // 16 + 1 is 17. No button belongs to 16, so only yes remains.
    QTest::newRow("bits above 8 ignored") << 16 + 1 << "yes";
}

// Visible buttons, left to right.
static QString shownButtons(KZMessageBox& box)
{
    const Ui_KZMessageBox& ui = box.form();
    QList<QPair<int, QString>> shown;
    const QList<QPair<KZCustomNOButton*, QString>> all
        = { { ui.pushButton_yes, "yes" }, { ui.pushButton_ok, "ok" }, { ui.pushButton_no, "no" },
              { ui.pushButton_cancel, "cancel" } };
    // isVisible is true only inside a window that is shown, so the box must be on screen before
    // this is called. Otherwise the result would be empty.
    for (const auto& b : all)
        if (b.first->isVisible())
            shown.append({ b.first->x(), b.second });
    // Pairs compare by x first, which gives the order on screen. The name would matter only if two
    // buttons shared an x.
    std::sort(shown.begin(), shown.end());
    QStringList names;
    for (const auto& s : shown)
        names << s.second;
    return names.join(QLatin1Char(','));
}

void TestMessageBox::buttonBits()
{
    QFETCH(int, buttons);
    QFETCH(QString, shown);
    KZMessageBox box(QStringLiteral("Text"), QStringLiteral("Title"), buttons);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(shownButtons(box), shown);
    // Before a click the answer is 0, the same value that closing from the title bar leaves.
    QCOMPARE(box.GetClickedBtn(), 0);
}

void TestMessageBox::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << "pushButton_yes" << 1;
    QTest::newRow("no") << "pushButton_no" << 2;
    QTest::newRow("ok") << "pushButton_ok" << 4;
    QTest::newRow("cancel") << "pushButton_cancel" << 8;
    // An empty name stands for the close button in the title bar, which is no answer and so gives
    // 0.
    QTest::newRow("title bar close") << "" << 0;
}

void TestMessageBox::answers()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    // A mask of 15 shows all four buttons, so each one named in the table can be clicked.
    KZMessageBox box(QStringLiteral("Text"), QString(), 15);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The close button is reached through the form and the others by object name. An unknown name
    // gives null and stops at the check below.
    QWidget* target = button.isEmpty() ? static_cast<QWidget*>(box.form().widget->closeButton())
                                       : box.findChild<QWidget*>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!box.isVisible());
    // Read after the box has closed, as callers do: hiding it must not lose the answer.
    QCOMPARE(box.GetClickedBtn(), answer);
}

void TestMessageBox::modalAnswer()
{
    KZMessageBox box(QStringLiteral("Delete?"), QString(), 12);
    // exec() returns only when the box is closed, so the click has to be queued before it. The
    // timer fires inside the loop that exec() runs.
    QTimer::singleShot(0, &box, [&box] {
        QTest::mouseClick(
            box.form().pushButton_cancel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    });
    box.exec();
    QCOMPARE(box.GetClickedBtn(), int(MBB_CANCEL));
}

void TestMessageBox::ask_data()
{
    QTest::addColumn<int>("form"); // 0 Ask, 1 AskWarning, 2 AskGoBack
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    // The question form shows the default title. Icon paths are compared as text, so the double
    // slash in this one counts.
    QTest::newRow("question, yes") << 0 << 3 << "pushButton_yes" << 1 << "Vestrel Kadro_Mac_wuol"
                                   << ":/Resources//tip_mark.png";
    QTest::newRow("warning, no") << 1 << 3 << "pushButton_no" << 2 << "Warning"
                                 << ":/Resources/tip_warning.png";
    QTest::newRow("warning, OK") << 1 << 12 << "pushButton_ok" << 4 << "Warning"
                                 << ":/Resources/tip_warning.png";
    // Closing from the title bar gives 0, so a caller can tell it from cancel, which is 8.
    QTest::newRow("warning closed") << 1 << 12 << "" << 0 << "Warning"
                                    << ":/Resources/tip_warning.png";
    QTest::newRow("go back, yes") << 2 << 3 << "pushButton_yes" << 1 << "Warning"
                                  << ":/Resources/tip_warning.png";
    // AskGoBack answers yes or not yes, so pressing no arrives as 0 and not as the button's own 2.
    QTest::newRow("go back, no") << 2 << 3 << "pushButton_no" << 0 << "Warning"
                                 << ":/Resources/tip_warning.png";
}

// The asking helpers: the box they open, its captions, and the answer.
void TestMessageBox::ask()
{
    QFETCH(int, form);
    QFETCH(int, buttons);
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QWidget parent;
    parent.show();
    QStringList obLSeen;
    // The helpers create their box themselves, so it can only be reached while it is open. This
    // runs in the box's event loop, finds it as the active modal widget, notes its texts and then
    // clicks. Capturing by reference works because the helper returns only after the box is
    // closed.
    QTimer::singleShot(0, &parent, [&] {
        auto* pBox = qobject_cast<KZMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(pBox);
        const Ui_KZMessageBox& ui = pBox->form();
        obLSeen << ui.widget->titleLabel()->text() << ui.label->text() << ui.label_img->imagePath();
        // All four captions are read whether the button is shown or not, so the list always has
        // seven entries: title, text, icon path and four captions.
        for (KZCustomNOButton* pButton :
            { ui.pushButton_yes, ui.pushButton_no, ui.pushButton_ok, ui.pushButton_cancel })
            obLSeen << pButton->text();
        QWidget* pTarget = button.isEmpty() ? static_cast<QWidget*>(ui.widget->closeButton())
                                            : pBox->findChild<QWidget*>(button);
        QTest::mouseClick(pTarget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    const QString strGoBack = QStringLiteral(
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?");
    int nGot = -1;
    // Ask gets an empty title and so shows the default one, while the two warning forms bring
    // their own title.
    if (form == 0)
        nGot = KZMessageBox::Ask(&parent, QStringLiteral("Stop?"), QString(), buttons);
    else if (form == 1)
        nGot = KZMessageBox::AskWarning(&parent, QStringLiteral("Stop?"), buttons);
    else
        nGot = KZMessageBox::AskGoBack(&parent) ? int(MBB_YES) : 0;
    QCOMPARE(nGot, answer);
    QCOMPARE(obLSeen,
        QStringList() << title << (form == 2 ? strGoBack : QStringLiteral("Stop?")) << icon << "Yes"
                      << "No"
                      << "OK"
                      << "Cancel");
}

void TestMessageBox::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << ""
                           << "Vestrel Kadro_Mac_wuol";
    // The extra text is appended to the default title, and only an empty title is replaced by that
    // default.
    QTest::newRow("empty with extra") << ""
                                      << " Pro"
                                      << "Vestrel Kadro_Mac_wuol Pro";
    // One blank is not empty, so it is shown as given and the extra text is left off.
    QTest::newRow("one blank") << " "
                               << " Pro"
                               << " ";
    QTest::newRow("given") << "Export"
                           << ""
                           << "Export";
}

void TestMessageBox::titles()
{
    QFETCH(QString, title);
    QFETCH(QString, extra);
    QFETCH(QString, shown);
    gSkin.SetTitleExText(extra);
    KZMessageBox box(QStringLiteral("Text"), title, 4);
    // The box has taken its title in the constructor, so the global skin can be reset here. This
    // comes before the comparison because a failed QCOMPARE leaves the function, and the extra
    // text would then reach the default titles of later tests.
    gSkin.SetTitleExText(QString());
    QCOMPARE(box.form().widget->titleLabel()->text(), shown);
}

void TestMessageBox::placement()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Without a window frame the position set here is that of the contents, so no title bar height
    // enters the sums.
    QWidget parent(nullptr, Qt::FramelessWindowHint);
    parent.setGeometry(0, 0, 200, 100); // narrower than the box: centre is left of 0
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    {
        // Each case has its own scope, so the box is destroyed before the parent moves to the next
        // place.
        KZMessageBox box(QStringLiteral("Text"), QString(), 4, &parent);
        box.show();
        // Centred, a box 400 wide would start at (200 - 400) / 2 = -100. A position below 10 is
        // raised to 10 in both directions.
        QCOMPARE(box.x(), 10);
        QCOMPARE(box.y(), 10);
    }
    // The parent starts 60 above the bottom edge, so a centred box would run off the desktop. It
    // must be lifted to end 40 above the edge: with a desktop 1080 high and a box of 200, y is
    // 1080 - 200 - 40 = 840.
    parent.move(300, desktop.height() - 60);
    {
        KZMessageBox box(QStringLiteral("Text"), QString(), 4, &parent);
        box.show();
        QCOMPARE(box.y(), desktop.height() - box.height() - 40);
    }
    // This parent is large and away from the edges, so no limit applies and the box must sit
    // exactly in its centre.
    parent.setGeometry(100, 100, 900, 700);
    {
        KZMessageBox box(QStringLiteral("Text"), QString(), 4, &parent);
        box.show();
        const QPoint expected
            = parent.mapToGlobal(QPoint((900 - box.width()) / 2, (700 - box.height()) / 2));
        QCOMPARE(box.pos(), expected);
    }
}

void TestMessageBox::iconAndText()
{
    KZMessageBox box(QString(), QString(), 4);
    QCOMPARE(box.form().label_img->imagePath(), QStringLiteral(":/Resources//tip_mark.png"));
    box.setIcon(QStringLiteral("/warning.png")); // not in the image set: empty, no error
    // Only the file name is passed. The red pixel checked further down shows that this call
    // replaced the missing picture set before it.
    box.setIcon(QStringLiteral("kit_probe_red.png"));
    box.changeText(QStringLiteral("Backup failed (code -35)"));
    QCOMPARE(box.form().label->text(), QStringLiteral("Backup failed (code -35)"));
    // The third text lands on OK and the second on no, so the arguments do not follow the order on
    // screen.
    box.setButtonText(
        QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Fine"), QStringLiteral("C"));
    QCOMPARE(box.form().pushButton_ok->text(), QStringLiteral("Fine"));
    QCOMPARE(box.form().pushButton_no->text(), QStringLiteral("N"));

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.grab().toImage();
    // The icon is drawn stretched into its 38 x 38 label.
    const QPoint icon = box.form().label_img->mapTo(&box, QPoint(19, 19));
    // The point (19, 19) is the middle of the label. It is mapped to the box because the image
    // shows the whole box.
    QCOMPARE(image.pixelColor(icon), QColor(Qt::red));
    // The message text is drawn on the white content.
    const QRect text(box.form().label->mapTo(&box, QPoint(0, 0)), box.form().label->size());
    // Where the letters fall depends on the font, so the whole label is searched for any pixel
    // that is not white.
    QVERIFY(KitTest::anyPixelDiffers(image, text, qRgb(255, 255, 255)));
}

void TestMessageBox::twoLabelFootNote()
{
    KZStyleMsgBox2Label box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The foot label is hidden at first, and setting its text below is what brings it up.
    QVERIFY(!box.form().labelFoot->isVisible());
    QString top = QStringLiteral("Tap \"Trust\" on the device.");
    QString foot = QStringLiteral("<a href=\"https://example.org/help\">Help</a>");
    box.SetLabelTitle(top);
    box.SetLabelFootText(foot);
    QVERIFY(box.form().labelFoot->isVisible());
    QCOMPARE(box.form().labelTop->text(), top);
    // With this off, QLabel emits linkActivated for a click on the link instead of opening the
    // address itself.
    QVERIFY(!box.form().labelFoot->openExternalLinks());
    QTest::mouseClick(box.form().pushButton_OK, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
