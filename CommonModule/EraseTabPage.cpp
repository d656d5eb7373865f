#include "EraseTabPage.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "CommonTools.h"

#include <QLabel>
#include <QVBoxLayout>

EraseTabPage::EraseTabPage(const QString& strTitle, QWidget* parent)
    : QWidget(parent)
    , m_pTitle(new QLabel(strTitle, this))
    , m_pDevice(new QLabel(this))
    , m_pSpace(new QLabel(this))
{
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(60, 100, 60, 100);
    m_pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_22PX));
    m_pTitle->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    m_pDevice->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    m_pSpace->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    for (QLabel* pLabel : { m_pTitle, m_pDevice, m_pSpace }) {
        pLabel->setAlignment(Qt::AlignCenter);
        pLayout->addWidget(pLabel);
    }
    pLayout->addStretch();
}

void EraseTabPage::InitDeviceInfo()
{
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    m_pDevice->setText(stInfo.strDeviceName + " (" + stInfo.strModelName + ")");
    m_pSpace->setText(tr("Free: %1 / Total: %2")
                          .arg(CommonTools::GetSizeText(stInfo.ullFreeSpace, 2),
                              CommonTools::GetSizeText(stInfo.ullTotalSpace, 2)));
}

QString EraseTabPage::DeviceText() const
{
    return m_pDevice->text();
}
