// Renders each widget of the kit, filled with sample data, to a PNG file;
// with --pages, every page of the main window on a demo device instead, with
// a contact sheet of them all.
#include "CGlobalData.h"
#include "CPhotoTimeCheckBar.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "CheckBoxDelegate.h"
#include "DeviceInfoWidget.h"
#include "KZCustomWidget.h"
#include "KZFillDataProgressBar.h"
#include "KZLabel.h"
#include "KZMessageBox.h"
#include "KZProgressBarGif.h"
#include "KZStyleButton.h"
#include "KZStyleCheckBox.h"
#include "KZStyleComboBox.h"
#include "KZStyleLink.h"
#include "KZStyleMsgBox2Label.h"
#include "KZStyleProgressBar.h"
#include "KZStyleTableWidget.h"
#include "KZStyleWidgetTitle.h"
#include "KZTabControlWidget.h"
#include "MainView.h"
#include "PageTour.h"
#include "ScanRoad.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QHeaderView>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>
#include <memory>

namespace {

// Folder for the pictures, without a trailing slash. main or pages must set it before the first
// picture is saved.
QString g_outDir;

// The widget stays the caller's and is only hidden afterwards. A failed save is reported on stderr
// but neither stops the run nor changes the exit code.
void shoot(QWidget* widget, const QString& name)
{
    widget->show();
    // Showing a widget queues layout and paint events, and handling them can post more, so several
    // rounds are run before the grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString file = g_outDir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(file))
        QTextStream(stderr) << "cannot write " << file << "\n";
    else
        QTextStream(stdout) << file << "\n";
    widget->hide();
}

// A white page holding the widgets of one kind side by side or stacked.
std::unique_ptr<QWidget> page(int width, int height)
{
    // The caller holds the page, and the widgets parented to it are deleted along with it when the
    // calling function returns.
    auto w = std::make_unique<QWidget>();
    // A rule without a selector also applies to child widgets, so they get the white background
    // unless they set their own.
    w->setStyleSheet(QStringLiteral("background-color: white;"));
    w->resize(width, height);
    return w;
}

// The boxes are shown with show() rather than exec(), through shoot, so none of them waits for an
// answer. They live on the stack and have no parent.
void messageBoxes()
{
    KZMessageBox question(
        QStringLiteral("Are you sure you want to exit the program?"), QString(), 12);
    question.setIcon(QStringLiteral("tip_warning.png"));
    shoot(&question, QStringLiteral("messagebox_ok_cancel"));

    KZMessageBox notice(QStringLiteral("The photos were exported."), QString(), 4);
    notice.setIcon(QStringLiteral("/tip_succeed.png"));
    shoot(&notice, QStringLiteral("messagebox_ok"));

    KZMessageBox yesNo(QStringLiteral("Erase the selected records now?"), QString(), 3);
    shoot(&yesNo, QStringLiteral("messagebox_yes_no"));

    KZStyleMsgBox2Label trust;
    QString title = QStringLiteral("Trust This Computer");
    QString top
        = QStringLiteral("Unlock the device and tap \"Trust\" in the prompt on its screen.");
    QString foot = QStringLiteral(
        "<a href=\"https://example.org\" style=\"text-decoration:none; color:#2990ff;\">"
        "No prompt? See the guide</a>");
    trust.SetTitle(title);
    trust.SetLabelTitle(top);
    trust.SetLabelFootText(foot);
    shoot(&trust, QStringLiteral("msgbox_two_labels"));
}

void buttonsAndTitle()
{
    auto w = page(420, 160);
    QVBoxLayout* layout = new QVBoxLayout(w.get());
    KZStyleWidgetTitle* title = new KZStyleWidgetTitle(w.get());
    title->setFixedHeight(32);
    layout->addWidget(title);
    // Created without a parent; addLayout below hands it to the page's layout, which then owns it.
    QHBoxLayout* row = new QHBoxLayout;
    const QString root = gSkin.GetImagePath();
    KZStyleButton* picture = new KZStyleButton(w.get());
    picture->setFixedSize(90, 30);
    picture->setText(QStringLiteral("OK"));
    picture->setImages(root + "common_button_normal.png", root + "common_button_hover.png",
        root + "common_button_pressing.png");
    row->addWidget(picture);
    // Used as captions, so the picture itself tells which state each button is in.
    const char* states[] = { "normal", "hover", "pressed", "disabled" };
    for (int i = 0; i < 4; ++i) {
        KZCustomNOButton* b = new KZCustomNOButton(w.get());
        b->SetCustomButtonGeometry(90, 30);
        b->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
            "common_button_pressing.png", "", "common_button_pressing.png");
        b->SetCustomButtonTextColor(
            QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
        b->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        b->setText(QLatin1String(states[i]));
        // Forces the state, as no mouse is involved. The first three captions rely on the values
        // 0, 1 and 2 of BUTTON_STATE matching their order; the last one is mapped to BS_DISABLED
        // by name, so it doesn't depend on that value being 3.
        b->SetBtnState(BUTTON_STATE(i == 3 ? BS_DISABLED : i));
        row->addWidget(b);
    }
    layout->addLayout(row);
    shoot(w.get(), QStringLiteral("buttons_and_title"));
}

void tabBar()
{
    auto w = page(135, 500);
    QVBoxLayout* layout = new QVBoxLayout(w.get());
    layout->setContentsMargins(0, 0, 0, 0);
    KZTabControlWidget* bar = new KZTabControlWidget(w.get());
    // Runs parallel to `texts` below: entry i of both describes the same tab, so add or move
    // entries in both lists together.
    const QStringList names = { "tab_one_click", "tab_erase_all_data", "tab_erase_deleted_files",
        "tab_erase_private_data", "tab_erase_fragements" };
    const QStringList texts = { "1-Click Free\nUp Space", "Erase All Data", "Erase Deleted Files",
        "Erase Private Data", "Erase Private\nFragments" };
    for (int i = 0; i < names.size(); ++i) {
        const QString n = names.at(i) + "_normal.png";
        const QString s = names.at(i) + "_selected.png";
        // The first and last captions hold a line break and go through the B variant. The indexes
        // are fixed, so they must be changed when the captions are reordered.
        if (i == 0 || i == 4)
            bar->AddFunctionTabButtonB(texts.at(i), n, n, s, s, n);
        else
            bar->AddFunctionTabButton(texts.at(i), n, n, s, s, n);
    }
    // Both calls address tabs by index and therefore come after the loop that adds them.
    bar->SetDefaultDownBtn(0);
    bar->SetEnableStatus(4, false);
    layout->addWidget(bar);
    shoot(w.get(), QStringLiteral("tab_bar"));
}

void deviceCard()
{
    DeviceInfoWidget card;
    // The ull suffix matters: 20 << 30 would overflow a 32-bit int. The shifts give 20 and 128 GiB
    // in bytes.
    card.SetInfo({ QStringLiteral("Anna's iPhone 15 Pro"), 20ull << 30, 128ull << 30 });
    card.resize(494, 542);
    shoot(&card, QStringLiteral("device_card"));
}

void progress()
{
    // This is shared global state, set before the bars are built and left in place for the
    // pictures taken afterwards. It describes 64 GiB in total with 52 free, so 12 are in use.
    CGlobalData::GetInstance()->m_stDeviceDetailInfo.ullTotalSpace = 64ull << 30;
    CGlobalData::GetInstance()->m_stDeviceDetailInfo.ullFreeSpace = 52ull << 30;
    auto w = page(700, 200);
    QVBoxLayout* layout = new QVBoxLayout(w.get());
    // Two bars of the same class follow, one given an animation and the other a number, so both
    // ways of feeding it appear in one picture.
    KZProgressBarGif* gif = new KZProgressBarGif(w.get());
    gif->setGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    layout->addWidget(gif);
    KZProgressBarGif* percent = new KZProgressBarGif(w.get());
    percent->setProgressBarTime(57);
    layout->addWidget(percent);
    KZStyleProgressBar* style = new KZStyleProgressBar(w.get());
    style->setFixedSize(400, 20);
    style->SetValue(42);
    layout->addWidget(style);
    KZFillDataProgressBar* fill = new KZFillDataProgressBar(w.get());
    fill->setFixedSize(400, 6);
    fill->SetValue(65);
    layout->addWidget(fill);
    shoot(w.get(), QStringLiteral("progress"));
}

void itemViews()
{
    auto w = page(560, 300);
    QVBoxLayout* layout = new QVBoxLayout(w.get());
    KZStyleComboBox* combo = new KZStyleComboBox(w.get());
    combo->AddItems({ QStringLiteral("English"), QStringLiteral("Deutsch") });
    layout->addWidget(combo);
    KZStyleTableWidget* table = new KZStyleTableWidget(w.get());
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({ "Name", "Type", "Size" });
    const QStringList rows[] = { { "IMG_0001.JPG", "JPG", "3.2 MB" },
        { "Holiday.mov", "MOV", "812 MB" }, { "Voice 7.m4a", "M4A", "1.1 MB" } };
    table->setRowCount(3);
    // The table takes ownership of each item passed to setItem, so nothing has to be deleted here.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r].at(c)));
    // Selects the middle row, so that the picture shows selected and plain rows together.
    table->selectRow(1);
    layout->addWidget(table);
    shoot(w.get(), QStringLiteral("table_and_combo"));

    // The view below owns neither this model nor the delegate. Being declared before the view, the
    // model is destroyed after it.
    KZCustomWidget model;
    QVector<KZCustomModelItem*> items;
    for (int i = 0; i < 3; ++i) {
        KZCustomModelItem* item = new KZCustomModelItem;
        // Only the middle item passes true first, which gives the rows a contrast. The sizes come
        // out as 300, 450 and 600 MB.
        item->createModelItem(i == 1, gSkin.GetImagePath() + "app_default.png",
            QStringLiteral("movie_%1.mov").arg(i), "MOV",
            QStringLiteral("%1 MB").arg(300 + 150 * i), i, true);
        items.append(item);
    }
    model.updateDate(items);
    QTableView view;
    CheckBoxDelegate delegate;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.verticalHeader()->setDefaultSectionSize(50);
    // The header has no sections to resize until setModel has run, so the widths must be set after
    // it. The first column gets 60 pixels and the other four 110.
    for (int c = 0; c < 5; ++c)
        view.setColumnWidth(c, c == 0 ? 60 : 110);
    view.resize(520, 200);
    shoot(&view, QStringLiteral("large_files_table"));
}

void labelsAndCheckBoxes()
{
    auto w = page(520, 260);
    QVBoxLayout* layout = new QVBoxLayout(w.get());
    KZLabel* wrap = new KZLabel(w.get());
    wrap->resize(300, 60);
    wrap->SetPaddingWidth(0);
    // Mixes words separated by spaces with Chinese text that has none, so both kinds of line break
    // can be seen.
    wrap->SetContent(QStringLiteral("A long message bubble text wraps at a fixed width, "
                                    "中文字符逐字换行。"));
    layout->addWidget(wrap);
    KZStyleLink* link = new KZStyleLink(w.get());
    link->setText(
        QStringLiteral("<a href=\"https://example.org\"><span style=\" "
                       "text-decoration: none; color:#2990ff;\">Visit the website</span></a>"));
    layout->addWidget(link);

    QHBoxLayout* boxes = new QHBoxLayout;
    const Qt::CheckState states[] = { Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked };
    // One box per check state, in the order of the array, with the same image behind each.
    for (Qt::CheckState s : states) {
        CStrangeCheckbox* square = new CStrangeCheckbox(w.get());
        square->SetBackgroundImage(gSkin.GetImagePath() + "erase_scan_message.png");
        square->setCheckState(s);
        boxes->addWidget(square);
    }
    const QString root = gSkin.GetImagePath();
    KZStyleCheckBox* styleBox = new KZStyleCheckBox(w.get());
    // The position of an argument decides its role, not the digit in the file name: the order here
    // is 1, 3, 5, 4, 6, 2.
    styleBox->SetImages(root + "checkState1.png", root + "checkState3.png",
        root + "checkState5.png", root + "checkState4.png", root + "checkState6.png",
        root + "checkState2.png");
    styleBox->setCheckState(Qt::Checked);
    styleBox->SetText(QStringLiteral("Select all messages"));
    boxes->addWidget(styleBox);
    layout->addLayout(boxes);

    QString date = QStringLiteral("2024-05-01");
    CPhotoTimeCheckBar* bar = new CPhotoTimeCheckBar(1, date, w.get());
    bar->SetPhotoNum(36);
    bar->SetCheckState(Qt::PartiallyChecked);
    layout->addWidget(bar);
    shoot(w.get(), QStringLiteral("labels_and_check_boxes"));
}

} // namespace

// One picture per page, named by its number and page, and pages.png with
// them all, four to a row, each under its name.
int pages(int argc, char* argv[])
{
    // Init runs before the QApplication exists, while Start and Connect run after it; keep that
    // order.
    ScanRoad obRoad;
    if (!obRoad.Init())
        return 1;
    QApplication app(argc, argv);
    // argv[1] is the --pages switch itself here, so the folder is the next argument.
    g_outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("pages");
    // Evaluated left to right, stopping at the first failure: nothing is started without a folder,
    // and no device is connected unless Start succeeded.
    if (!QDir().mkpath(g_outDir) || !obRoad.Start()
        || !obRoad.Connect(QStringLiteral("SHEET-DEMO-0001"))) {
        QTextStream(stderr) << "cannot start the main window on a demo device\n";
        return 1;
    }
    QList<QPair<QString, QImage>> obLShots;
    kztest::PageTour obTour(obRoad, QStringLiteral("SHEET-DEMO-0001"));
    // Stepping through the parts as integers relies on the enumerators from Connect to Dialogs
    // being consecutive. A part that fails is reported and the tour goes on with the next, so the
    // sheet may lack pages while the exit code stays 0.
    for (int nPart = kztest::PageTour::Connect; nPart <= kztest::PageTour::Dialogs; ++nPart) {
        const bool bRun = obTour.Run(kztest::PageTour::Part(nPart),
            [&obLShots](const QString& strPage, QWidget* pWindow) {
                // The number is the count of shots so far, so it starts at 000 and keeps the files
                // in tour order. The eighth page, if called "Photos / All", gives "007 Photos /
                // All".
                QString strFile = QStringLiteral("%1 %2").arg(obLShots.size(), 3, 10, QLatin1Char('0')).arg(strPage);
                // Each run of other characters becomes a single underscore, giving
                // "007_Photos_All". This also removes slashes, so a page name can't point into
                // another folder.
                strFile.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
                const QImage obShot = pWindow->grab().toImage();
                obShot.save(g_outDir + QLatin1Char('/') + strFile + QStringLiteral(".png"));
                // Keeps the unaltered page name, since the caption on the sheet isn't bound by
                // file name rules.
                obLShots.append({ strPage, obShot });
            });
        if (!bRun)
            QTextStream(stderr) << obTour.Error() << "\n";
    }
    const int nColumns = 4;
    const QSize cell(506, 351);
    const int nCaption = 20;
    // Integer division rounded up, so that a part-filled last row counts: 9 shots give (9 + 3) / 4
    // = 3 rows, and the sheet is 2024 by 1113 pixels.
    const int nRows = (obLShots.size() + nColumns - 1) / nColumns;
    QImage obSheet(nColumns * cell.width(), nRows * (cell.height() + nCaption), QImage::Format_RGB32);
    obSheet.fill(QColor(60, 60, 60));
    QPainter obPainter(&obSheet);
    obPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont obFont(QStringLiteral("Lato"));
    obFont.setPixelSize(13);
    obPainter.setFont(obFont);
    for (int i = 0; i < obLShots.size(); ++i) {
        // Top left corner of the cell including its caption strip. Shot 6 lands in column 2 of row
        // 1, at (1012, 371).
        const QPoint at((i % nColumns) * cell.width(), (i / nColumns) * (cell.height() + nCaption));
        obPainter.setPen(Qt::white);
        obPainter.drawText(QRect(at, QSize(cell.width(), nCaption)), Qt::AlignCenter,
            QStringLiteral("%1  %2").arg(i).arg(obLShots.at(i).first));
        // Fits the shot into 500 by 345 without distorting it, which leaves a gap between
        // neighbours. Smaller shots are enlarged to the same box.
        const QImage obScaled = obLShots.at(i).second.scaled(
            cell - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centred across the cell but placed right under the caption: a shot scaled to 460 wide is
        // moved in by 23.
        obPainter.drawImage(at + QPoint((cell.width() - obScaled.width()) / 2, nCaption), obScaled);
    }
    // The painter would otherwise stay active on the sheet until the function returns, so it is
    // ended before the image is saved.
    obPainter.end();
    obSheet.save(g_outDir + QStringLiteral("/pages.png"));
    QTextStream(stdout) << obLShots.size() << " pages in " << g_outDir << "/pages.png\n";
    // Devices are unplugged before the road is stopped, and both happen while the QApplication
    // still exists. It is destroyed before obRoad, which was declared first.
    obRoad.UnplugAll();
    obRoad.Stop();
    return 0;
}

int main(int argc, char* argv[])
{
    // Tested before any QApplication is made, because pages creates its own and a process may have
    // only one at a time. The switch therefore counts only as the very first argument.
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--pages"))
        return pages(argc, argv);
    QApplication app(argc, argv);
    gSkin.SetFontName(QStringLiteral("Avenir"));
    // Must be set before any widget is built, as the functions below read it. The trailing slash
    // is needed because file names are appended directly.
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    // Read after the QApplication constructor, which removes the options Qt handles itself from
    // argc and argv.
    g_outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("kitshots");
    if (!QDir().mkpath(g_outDir)) {
        QTextStream(stderr) << "cannot create " << g_outDir << "\n";
        return 1;
    }
    // Each call builds, shoots and destroys its own widgets. The skin, the output folder and the
    // global device record are what they share.
    messageBoxes();
    buttonsAndTitle();
    tabBar();
    deviceCard();
    progress();
    itemViews();
    labelsAndCheckBoxes();
    return 0;
}
