/*
 * Shows a running task with an animation, a line of text and a progress bar. The page index given
 * to the constructor picks text and GIF, and later the page that Stop leads to. SetMaxSize should
 * come before the step slots, since both divide by the maximum it stores; they then pass text,
 * figure and percentage to one common method.
 */
#include "TaskExecuteView.h"

#include "CController.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZMovieGate.h"
#include "KZPicture.h"
#include "OneKeyStyle.h"

#include <QMovie>

TaskExecuteView::TaskExecuteView(QWidget* parent, OneKeyClearPageIndex nPage)
    : QWidget(parent)
    , m_nPageIndex(nPage)
{
    ui.setupUi(this);
    setObjectName(QStringLiteral("TaskExecuteView"));
    connect(ui.pushButton, &QPushButton::clicked, this, &TaskExecuteView::ClickedCancel);
    OneKeyStyle::SetupStopButton(ui.pushButton);
    ui.pushButton->setText(tr("Stop"));
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.widget_2, ui.labelInfo, ui.widgetPro, ui.labelImageMax })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    TaskExecuteViewInfo stInfo;
    stInfo.strIconPath = gSkin.GetImagePath() + "/device_mini.png";
    stInfo.strButtonText = tr("Stop");
    switch (nPage) {
    case OKP_COMPRESS_EXPORTING:
        stInfo.strText = tr("Exporting photos ");
        stInfo.strGifPath = gSkin.GetImagePath() + "/photos_exporting.gif";
        break;
    case OKP_COMPRESSING:
        stInfo.strText = tr("You are saving ");
        stInfo.strGifPath = gSkin.GetImagePath() + "/photos_compressed.gif";
        break;
    // Every page other than the two compression ones gets the junk cleaning look.
    default:
        stInfo.strText = tr("Clearing junk files. Please wait. ");
        stInfo.strGifPath = gSkin.GetImagePath() + "/cache_clean_process.gif";
        break;
    }
    SetInfo(stInfo);
    ui.widgetPro->initData();
    ui.widgetPro->setTaskExecuteGif(gSkin.GetImagePath() + "/cache_clean_processBar.gif");
}

void TaskExecuteView::SetInfo(const TaskExecuteViewInfo& stInfo)
{
    m_stInfo = stInfo;
    ui.labelInfo->setText(stInfo.strText);
    ui.labelInfo->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    ui.labelInfo->setStyleSheet(QStringLiteral("color: #2990ff;"));
    ui.pushButton->setText(stInfo.strButtonText);
    ui.labelImageMini->setPixmap(KZPicture::Pixmap(stInfo.strIconPath));
    // The movie is created on the first call only, which the constructor makes. Later calls change
    // text, button and small icon, while the animation keeps running.
    if (!m_pMovie) {
        m_pMovie = new QMovie(KZPicture::File(stInfo.strGifPath), QByteArray(), ui.labelImageMax);
        ui.labelImageMax->setMovie(m_pMovie);
        KZMovieGate::Watch(ui.labelImageMax);
        m_pMovie->start();
    }
}

void TaskExecuteView::SetMaxSize(int nCount)
{
    m_nMaxSize = nCount;
}

void TaskExecuteView::SetInitProgressBar()
{
    ui.widgetPro->setProgressBarTime(1);
}

void TaskExecuteView::ShowStep(
    const QString& strStyle, const QString& strText, const QString& strFigure, int nPercent)
{
    // The three-string form of arg replaces all markers in one pass, so a percent sign inside a
    // text is not taken for a marker. The colours in the spans override the blue of the label's
    // style sheet.
    ui.labelInfo->setText(QStringLiteral("<html><head/><body><p><font size=4><span "
                                         "style=\"%1\">%2</span><span style=\" "
                                         "font-weight:400; color:#f7961f;\"> %3</span></font>"
                                         "</p></body></html>")
                              .arg(strStyle, strText, strFigure));
    ui.widgetPro->setProgressBarTime(nPercent);
}

void TaskExecuteView::SetExportData(int nCountNum)
{
    // A maximum of 0 would divide by zero, so at least 1 is used for the percentage; the figure
    // shows the stored value. With nCountNum 3 and a maximum of 10 the text reads 2/10 and the bar
    // gets 30.
    const int nMax = qMax(m_nMaxSize, 1);
    ShowStep(QStringLiteral(" color:#484848;"), tr("Exporting photos "),
        QStringLiteral("%1/%2").arg(nCountNum - 1).arg(m_nMaxSize), nCountNum * 100 / nMax);
}

void TaskExecuteView::SetExpressionData(int times, qulonglong value)
{
    ui.labelInfo->setVisible(true);
    const int nMax = qMax(m_nMaxSize, 1);
    // The figure is the space saved, while the bar follows the number of items: times 5 of 20
    // gives 25.
    ShowStep(QStringLiteral(" font-size=14; color:#484848;"), tr("You are saving "),
        CommonTools::GetSizeText(value, 2), times * 100 / nMax);
}

// Asks for all tasks to be cancelled before announcing the page change. Junk cleaning leads to its
// own stopped page; export and compression share the other.
void TaskExecuteView::ClickedCancel()
{
    CController::GetInstance()->PostCancalAllTask();
    emit onClickedCancel(
        m_nPageIndex == OKP_JUNK_CLEANING ? OKP_JUNK_STOPPED : OKP_COMPRESS_STOPPED);
}
