#include "DeviceRestartView.h"

#include "CSkin.h"
#include "KZMessageBox.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DeviceRestartView::DeviceRestartView(etype eType, QWidget* parent)
    : QWidget(parent)
    , m_eType(eType)
    , m_pTimer(new QTimer(this))
    , m_pNextStep(new QLabel(this))
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &DeviceRestartView::SlotTimeout);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    QLabel* pLabel = new QLabel(tr("The device is restarting, please wait..."), this);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    pLayout->addWidget(pLabel);
    m_pNextStep->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(m_pNextStep);
}

DeviceRestartView::DeviceRestartView(ModelIndex eIndex, etype eType, QWidget* parent)
    : DeviceRestartView(eType, parent)
{
    Q_UNUSED(eIndex);
}

void DeviceRestartView::SetNextStepText(const QString& strText)
{
    m_pNextStep->setText(strText);
}

void DeviceRestartView::InitUpdateWid()
{
    SetNextStepText(tr("Next Process: Restart Device"));
    StopTimer();
}

void DeviceRestartView::ResetData(QMap<QString, bool>* pMapPosted)
{
    Q_UNUSED(pMapPosted);
}

void DeviceRestartView::StopTimer()
{
    if (m_eType == ETYPE_RESTART && m_pTimer->isActive())
        m_pTimer->stop();
}

void DeviceRestartView::Startimer()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    if (m_eType == ETYPE_RESTART)
        m_pTimer->start(kWatchdogMs);
}

bool DeviceRestartView::IsTimerActive() const
{
    return m_pTimer->isActive();
}

void DeviceRestartView::SlotTimeout()
{
    KZMessageBox obBox(
        tr("Connection timeout! Please disconnect your device and reconnect it. Then "
           "unlock your device and click \"OK\" to continue. "),
        tr("Warning"), MBB_OK, this);
    obBox.exec();
}
