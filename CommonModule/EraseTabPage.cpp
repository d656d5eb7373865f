#include "EraseTabPage.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "KZCustomNOButton.h"

#include <QLabel>
#include <QVBoxLayout>

EraseTabPage::EraseTabPage(const QString& strTitle, QWidget* parent)
    : QWidget(parent)
    , m_pTitle(new QLabel(strTitle, this))
    , m_pDesc(new QLabel(this))
    , m_pDevice(new QLabel(this))
    , m_pSpace(new QLabel(this))
    , m_pStart(new KZCustomNOButton(this))
{
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(60, 100, 60, 100);
    m_pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_22PX));
    m_pTitle->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    m_pDesc->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pDevice->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    m_pSpace->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    for (QLabel* pLabel : { m_pTitle, m_pDesc, m_pDevice, m_pSpace }) {
        pLabel->setAlignment(Qt::AlignCenter);
        pLayout->addWidget(pLabel);
    }
    m_pStart->setObjectName(QStringLiteral("btnStart"));
    m_pStart->setFixedSize(140, 40);
    m_pStart->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"),
        QStringLiteral("button110_pressing.png"), QStringLiteral("button110_disable.png"));
    m_pStart->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_pStart->SetCustomButtonTextPos(QRect(0, 0, 139, 39));
    m_pStart->hide();
    pLayout->addWidget(m_pStart, 0, Qt::AlignHCenter);
    pLayout->addStretch();
    connect(m_pStart, &QPushButton::clicked, this, &EraseTabPage::OnClickedStartBtn);
}

EraseTabPage::EraseTabPage(QWidget* parent, ModelIndex eIndex)
    : EraseTabPage(QString(), parent)
{
    m_eIndex = eIndex;
}

void EraseTabPage::initView(
    const QString& strButton, const QString& strTitle, const QString& strDesc)
{
    m_pStart->setText(strButton);
    m_pStart->show();
    m_pTitle->setText(strTitle);
    m_pDesc->setText(strDesc);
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

void EraseTabPage::OnClickedStartBtn()
{
    if (m_eIndex != eEraseDeletedDataModel && m_eIndex != eErasePrivateDataModel)
        return;
    emit SignalSwitchPage(2);
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(false);
    CController::GetInstance()->PostBackupDevDataTask();
}
