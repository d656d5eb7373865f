// The shared result pages on a screen at ratio 2: the finished page plays
// the drawn double form of its tick to the end, and the pages' pictures are
// the image set's "@2x" files, laid out at their 1x size.

#include "CSkin.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "KZPicture.h"

#include <QApplication>
#include <QMovie>
#include <QTest>

namespace {

// Why the label does not show the "@2x" form of the picture at the 1x
// picture's size; empty when it does.
QString doubleFormFault(const QLabel* pLabel, const QString& strName)
{
    const QString strRoot = gSkin.GetImagePath();
    const QPixmap obShown = pLabel->pixmap(Qt::ReturnByValue);
    const QImage obDouble(strRoot + QString(strName).replace(".png", "@2x.png"));
    if (obShown.isNull() || obDouble.isNull())
        return QStringLiteral("no picture");
    if (KZPicture::LogicalSize(obShown) != QImage(strRoot + strName).size())
        return QStringLiteral("laid out at another size");
    if (obShown.toImage().convertToFormat(QImage::Format_ARGB32)
        != obDouble.convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("not the double form");
    return QString();
}

} // namespace

class TstEraseAllScale2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void finishedTickPlaysItsDoubleForm();
    void failurePicturesAreDoubleForms();
};

void TstEraseAllScale2::initTestCase()
{
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    QCOMPARE(qApp->devicePixelRatio(), qreal(2));
}

void TstEraseAllScale2::finishedTickPlaysItsDoubleForm()
{
    EraseAllDataFinishedView obPage;
    obPage.show();
    const Ui_EraseAllDataFinishedView& ui = obPage.form();
    QMovie* pMovie = ui.label_image->movie();
    QVERIFY(pMovie);
    QVERIFY2(pMovie->fileName().endsWith(QLatin1String("/succeed_icon@2x.gif")),
        qPrintable(pMovie->fileName()));
    // The tick plays once and rests on its last frame, the whole mark: on
    // the screen at twice the size, in the page at the 1x size.
    QTRY_COMPARE(pMovie->state(), QMovie::NotRunning);
    QCOMPARE(pMovie->currentFrameNumber(), pMovie->frameCount() - 1);
    const QPixmap obFrame = pMovie->currentPixmap();
    QCOMPARE(obFrame.devicePixelRatio(), qreal(2));
    QCOMPARE(KZPicture::LogicalSize(obFrame), QSize(120, 120));
    QCOMPARE(ui.label_image->sizeHint(), QSize(120, 120));
    const QString strFault = doubleFormFault(ui.labelNoteIcon, QStringLiteral("tip_mini.png"));
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void TstEraseAllScale2::failurePicturesAreDoubleForms()
{
    EraseAllDataFailureView obPage;
    const QString strFault
        = doubleFormFault(obPage.form().label_image2, QStringLiteral("data_erasure_failed.png"));
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

int main(int argc, char* argv[])
{
    // The screens draw at ratio 2, as a desktop scaled to 200 %.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication obApp(argc, argv);
    TstEraseAllScale2 obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_eraseall_scale2.moc"
