/*
 * Builds the start page in code: a fixed-size device card on the left, and a centred column with
 * title, model name and text on the right. The constructor leaves the card's details and the model
 * name empty. InitDeviceInfo fills both from the shared details in CGlobalData, and showEvent runs
 * it, so the page picks up the connected device each time it is shown.
 */
#include "KZOneKeyHomeView.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "DeviceInfoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KZOneKeyHomeView::KZOneKeyHomeView(QWidget* parent)
    : QWidget(parent)
    , m_pDeviceInfo(new DeviceInfoWidget(this))
    , m_pModel(new QLabel(this))
{
    setObjectName(QStringLiteral("KZOneKeyHomeView"));
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(84, 15, 35, 15);
    m_pDeviceInfo->setFixedSize(205, 450);
    pLayout->addWidget(m_pDeviceInfo);
    QVBoxLayout* pRight = new QVBoxLayout();
    QLabel* pTitle = new QLabel(tr("1-Click Free Up Space"), this);
    pTitle->setObjectName(QStringLiteral("labelTitle"));
    pTitle->setFont(gSkin.GetFontStyle(CSkin::FS_22PX));
    pTitle->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    QLabel* pText
        = new QLabel(tr("Reclaim Space with Junk File Clean-up and Photo Compression."), this);
    pText->setWordWrap(true);
    pText->setMinimumWidth(420);
    pText->setAlignment(Qt::AlignCenter);
    pText->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    pText->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_pModel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    pRight->addStretch();
    pRight->addWidget(pTitle, 0, Qt::AlignCenter);
    pRight->addWidget(m_pModel, 0, Qt::AlignCenter);
    pRight->addWidget(pText, 0, Qt::AlignCenter);
    pRight->addStretch();
    pLayout->addLayout(pRight, 1);
}

void KZOneKeyHomeView::InitDeviceInfo()
{
    // Read in place and not kept: a later change in the store reaches the page only with the next
    // call or the next show.
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    m_pDeviceInfo->SetInfo({ stInfo.strDeviceName, stInfo.ullFreeSpace, stInfo.ullTotalSpace });
    m_pModel->setText(stInfo.strModelName);
}

void KZOneKeyHomeView::showEvent(QShowEvent* event)
{
    InitDeviceInfo();
    QWidget::showEvent(event);
}
