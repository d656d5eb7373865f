/*
 * Fills a device card from one set of name, free bytes and total bytes. The constructor applies
 * the skin's fonts and colours; SetInfo then hands the raw counts to the ring and turns them into
 * gigabyte texts. Ring and legend get the same two brushes, which keeps their colours matched.
 */
#include "DeviceInfoWidget.h"

#include "CSkin.h"
#include "KZPalette.h"

#include <QFontMetrics>

QString iPhoneNameCut(QString name)
{
    QFont font(QStringLiteral("Avenir"), -1, 50, false);
    // A pixel size replaces the point size of -1, so the measured width does not vary with the
    // screen's DPI.
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(name) >= 175)
        return metrics.elidedText(name, Qt::ElideMiddle, 175);
    return name;
}

DeviceInfoWidget::DeviceInfoWidget(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    const QColor grey = gSkin.GetColorStyle(CSkin::CS_DARK_GREY);
    KZPalette::setRoleColour(ui.labelName, QPalette::WindowText, grey);
    KZPalette::setRoleColour(ui.labelTotal, QPalette::WindowText, grey);
    ui.labelName->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelTotal->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
}

void DeviceInfoWidget::SetInfo(const DeviceInfoWidget::DeviceInfo& info)
{
    const QColor freeColour(169, 211, 255);
    const QColor usedColour(41, 144, 255);
    FanShapedWidget::tagDeviceInfo ring { info.ullFreeSpace, info.ullTotalSpace, QBrush(freeColour),
        QBrush(usedColour) };
    ui.widgetFan->SetInfo(ring);

    // The shift drops the bytes below a full 1024, and two more divisions give units of 2^30
    // bytes: 64000000000 bytes are shown as 59.60GB.
    const double total = double(info.ullTotalSpace >> 10) / 1024 / 1024;
    const double free = double(info.ullFreeSpace >> 10) / 1024 / 1024;
    const double used = total - free;
    ui.labelTotal->setText(QString::number(total, 'f', 2) + QStringLiteral("GB ") + tr("Total"));
    ui.widgetFree->SetInfo(
        QString::number(free, 'f', 2) + QStringLiteral("GB ") + tr("Free"), QBrush(freeColour));
    ui.widgetUsed->SetInfo(
        QString::number(used, 'f', 2) + QStringLiteral("GB ") + tr("Used"), QBrush(usedColour));
    ui.labelName->setText(iPhoneNameCut(info.strDeviceName));
    ui.widget->setBackgroundImage(
        gSkin.GetImagePath() + QStringLiteral("/device_space_default.png"));
    ui.labelTotal->setAttribute(Qt::WA_TranslucentBackground);
    ui.widget_2->setAttribute(Qt::WA_TranslucentBackground);
    ui.widget_3->setAttribute(Qt::WA_TranslucentBackground);
}
