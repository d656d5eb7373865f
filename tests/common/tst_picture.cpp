// Pictures on a screen at ratio 2: the image set's "@2x" forms are chosen
// for the pictures the kit opens by file name and for the style sheets'
// pictures, and the kit's widgets draw them pixel for pixel at the size the
// 1x form gives them; files outside the image set are shown as they are.

#include "CheckBoxDelegate.h"
#include "CheckIndicatorSheet.h"
#include "KZDrawLabel.h"
#include "KZPicture.h"
#include "KZStyleButton.h"
#include "KZStyleWidget.h"
#include "KitTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kRoot = QStringLiteral(":/Resources/");

// The widget drawn at ratio 2 into a transparent image.
QImage renderAtTwo(QWidget* pWidget)
{
    QImage image(pWidget->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    pWidget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The picture file's pixels, as drawn on a transparent image.
QImage filePixels(const QString& path)
{
    QImage image(path);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The part of a ratio-2 image under `rect` (in widget units), as device pixels.
QImage part(QImage image, const QRect& rect)
{
    image.setDevicePixelRatio(1);
    return image.copy(QRect(rect.topLeft() * 2, rect.size() * 2));
}

// Why `shown` is not the picture file drawn pixel for pixel, judged where
// the file is opaque (a widget drawn alone may lay its window's colour
// under the see-through corners); empty when it is.
QString differenceWhereOpaque(const QImage& shown, const QString& file)
{
    const QImage expected = filePixels(file);
    if (shown.size() != expected.size())
        return QStringLiteral("%1x%2 pixels").arg(shown.width()).arg(shown.height());
    int nOpaque = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (qAlpha(expected.pixel(x, y)) < 255)
                continue;
            ++nOpaque;
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("differs at %1,%2").arg(x).arg(y);
        }
    }
    return nOpaque > expected.width() * expected.height() / 4
        ? QString()
        : QStringLiteral("mostly see-through");
}

} // namespace

class tst_Picture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileForTheScreen_data();
    void fileForTheScreen();
    void scaledKeepsTheFinerPixels();
    void widgetsDrawTheDoubleForm_data();
    void widgetsDrawTheDoubleForm();
    void listCheckBoxIsDrawnAtTheScreensRatio();

private:
    QTemporaryDir m_obDir;
};

void tst_Picture::initTestCase()
{
    KitTest::initSkin();
    QCOMPARE(qApp->devicePixelRatio(), qreal(2));
    // A user's photo beside another one that happens to carry "@2x" in its name.
    QVERIFY(m_obDir.isValid());
    QImage photo(10, 10, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(photo.save(m_obDir.filePath(QStringLiteral("photo.png"))));
    photo = photo.scaled(20, 20);
    photo.fill(Qt::blue);
    QVERIFY(photo.save(m_obDir.filePath(QStringLiteral("photo@2x.png"))));
}

void tst_Picture::fileForTheScreen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QSize>("size"); // in the widgets' units
    QTest::newRow("bare name") << kRoot + "tip_warning.png" << kRoot + "tip_warning@2x.png"
                               << QSize(38, 38);
    QTest::newRow("leading slash")
        << kRoot + "/tip_warning.png" << kRoot + "/tip_warning@2x.png" << QSize(38, 38);
    QTest::newRow("leading dot") << kRoot + "./tip_warning.png" << kRoot + "./tip_warning@2x.png"
                                 << QSize(38, 38);
    QTest::newRow("animation") << kRoot + "succeed_icon.gif" << kRoot + "succeed_icon@2x.gif"
                               << QSize(120, 120);
    // The reader completes a name given without its extension.
    QTest::newRow("no extension") << kRoot + "avatar_def" << kRoot + "avatar_def@2x"
                                  << QSize(32, 32);
    // A picture without a drawn double keeps its one form.
    QTest::newRow("no double form") << kRoot + "kit_probe_red.png" << kRoot + "kit_probe_red.png"
                                    << QImage(kRoot + "kit_probe_red.png").size();
    QTest::newRow("not in the set") << kRoot + "LineEdit.png" << kRoot + "LineEdit.png" << QSize();
    const QString photo = m_obDir.filePath(QStringLiteral("photo.png"));
    QTest::newRow("user's file") << photo << photo << QSize(10, 10);
}

void tst_Picture::fileForTheScreen()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(QSize, size);
    QCOMPARE(KZPicture::File(path), expected);
    const QPixmap pixmap = KZPicture::Pixmap(path);
    QCOMPARE(pixmap.isNull(), size.isEmpty());
    if (pixmap.isNull())
        return;
    QCOMPARE(KZPicture::LogicalSize(pixmap), size);
    QCOMPARE(KZPicture::LogicalSize(KZPicture::Image(path)), size);
    QCOMPARE(pixmap.devicePixelRatio(), expected == path ? qreal(1) : qreal(2));
}

void tst_Picture::scaledKeepsTheFinerPixels()
{
    // A picture brought to a size keeps its ratio, so it stays at that size
    // in the widgets' units and fine on the screen.
    const QPixmap scaled
        = KZPicture::Scaled(KZPicture::Pixmap(kRoot + "erase_scan_message.png"), QSize(23, 23));
    QCOMPARE(scaled.size(), QSize(46, 46));
    QCOMPARE(KZPicture::LogicalSize(scaled), QSize(23, 23));
    const QPixmap kept = KZPicture::Scaled(
        KZPicture::Pixmap(kRoot + "tip_warning.png"), QSize(20, 10), Qt::KeepAspectRatio);
    QCOMPARE(KZPicture::LogicalSize(kept), QSize(10, 10));
}

void tst_Picture::widgetsDrawTheDoubleForm_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("image button") << "button"
                                  << "common_button_normal.png";
    QTest::newRow("drawn label") << "label"
                                 << "tip_warning.png";
    QTest::newRow("background") << "background"
                                << "title_bg.png";
    QTest::newRow("style sheet indicator") << "indicator"
                                           << "checkState1.png";
}

void tst_Picture::widgetsDrawTheDoubleForm()
{
    // The widget shows the picture's "@2x" file pixel for pixel, where it
    // showed the 1x file enlarged before, at the 1x file's size.
    QFETCH(QString, kind);
    QFETCH(QString, name);
    const QString path = kRoot + name;
    const QSize size = QImage(path).size();
    std::unique_ptr<QWidget> pWidget;
    QRect where(QPoint(0, 0), size);
    if (kind == QLatin1String("button")) {
        auto* pButton = new KZStyleButton;
        pButton->setImages(
            path, kRoot + "common_button_hover.png", kRoot + "common_button_pressing.png");
        pWidget.reset(pButton);
    } else if (kind == QLatin1String("label")) {
        auto* pLabel = new KZDrawLabel;
        pLabel->setImages(path);
        pWidget.reset(pLabel);
    } else if (kind == QLatin1String("background")) {
        auto* pBack = new KZStyleWidget;
        pBack->setBackgroundImage(path);
        pWidget.reset(pBack);
    } else {
        // A box without text: the indicator at its left, as high as the box.
        auto* pBox = new QCheckBox;
        pBox->setStyleSheet(CheckIndicatorSheet::standard());
        pBox->resize(pBox->sizeHint());
        QCOMPARE(pBox->height(), size.height());
        pWidget.reset(pBox);
    }
    if (kind != QLatin1String("indicator"))
        pWidget->resize(size);
    const QImage shown = part(renderAtTwo(pWidget.get()), where);
    const QString strFault
        = differenceWhereOpaque(shown, kRoot + QString(name).replace(".png", "@2x.png"));
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_Picture::listCheckBoxIsDrawnAtTheScreensRatio()
{
    // The large-files list draws its boxes from a rendering of a hidden check
    // box: the rendering is made at the screen's ratio, so the box's style
    // sheet gives it the indicator's double form.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), int(Qt::Checked), Qt::UserRole);
    CheckBoxDelegate delegate;
    QImage image(QSize(100, 50) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 50);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const QString strFault = differenceWhereOpaque(
        part(image, QRect(28, 20, 12, 12)), kRoot + "checkbox2_selected@2x.png");
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

int main(int argc, char* argv[])
{
    // The screens draw at ratio 2, as a desktop scaled to 200 %.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_Picture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture.moc"
