/*
 * Fills the About dialog and draws its shadow. The constructor creates the widgets, then InitData
 * sets the product, version and maker texts, and InitImage the icon, the fonts and the two page
 * links. The link addresses come from CAppSettings and are turned into rich text by LinkText.
 */
#include "CAbout.h"

#include "CAppSettings.h"
#include "CSkin.h"

CAbout::CAbout(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    // Areas that nothing paints stay see-through, so the shadow can blend with what lies behind
    // the window.
    setAttribute(Qt::WA_TranslucentBackground);
    ui.widget->setEnabledMouseDrag(this, QPoint(5, 5), true);
    InitData();
    InitImage();
}

QString CAbout::LinkText(const QString& strAddress)
{
    QString strShown = strAddress;
    if (strShown.endsWith(QLatin1Char('/')))
        strShown.chop(1);
    // An address ending in "help/" is shown as "help", while the href keeps the slash. Both are
    // escaped so that quotes or & cannot break the markup. One arg call fills both places in a
    // single pass, so a "%2" inside the address is not taken for a placeholder.
    return QStringLiteral("<html><head/><body><p><a href=\"%1\"><span "
                          "style=\"line-height:20px;text-decoration:none;color:#2290ff;\">%2</"
                          "span></a></p></body></html>")
        .arg(strAddress.toHtmlEscaped(), strShown.toHtmlEscaped());
}

void CAbout::InitData()
{
    ui.widget->setText(tr("About"));
    ui.labelName->setText(tr("Vestrel Kadro_Mac_wuol"));
    ui.labelDesc->setText(tr("Free up storage on your iPhone and iPad, and erase private data "
                             "for good."));
    ui.labelVersion->setText(tr("Version: ") + QLatin1String(CAppSettings::kAppVersion));
    ui.labelDesc2->setText(
        QStringLiteral("<html><head/><body><p style=\"line-height:20px;\">%1</p></body></html>")
            .arg(tr("Vestrel builds tools that keep your devices tidy and your private data "
                    "private: cleaning, erasing and managing iOS devices from your computer.")));
    ui.labelCom->setText(tr("Copyright © Vestrel. All rights reserved."));
}

void CAbout::InitImage()
{
    ui.labelGif->setScaledContents(true);
    ui.labelGif->setImages(gSkin.GetImagePath() + QStringLiteral("/kadropro_icon_50_cn.png"));
    ui.labelName->setFont(gSkin.GetFontStyle(CSkin::FS_17PX));
    // The casts give the list one element type, without which the loop would not compile.
    for (QLabel* pLabel : { static_cast<QLabel*>(ui.labelDesc), ui.labelVersion, ui.labelDesc2,
             ui.labelSupport, static_cast<QLabel*>(ui.labelSupportLink), ui.labelHome,
             static_cast<QLabel*>(ui.labelHomeLink), ui.labelCom })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.labelSupport->setText(tr("Support:"));
    ui.labelHome->setText(tr("Home:"));
    ui.labelSupportLink->setOpenExternalLinks(true);
    ui.labelHomeLink->setOpenExternalLinks(true);
    ui.labelSupportLink->setText(LinkText(CAppSettings::SupportPageUrl()));
    ui.labelHomeLink->setText(LinkText(CAppSettings::HomePageUrl()));
}

void CAbout::paintEvent(QPaintEvent* event)
{
    // Painted first so that the dialog's own painting lies on top of the shadow.
    m_obShadow.Paint(this);
    QDialog::paintEvent(event);
}
