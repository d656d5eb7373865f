#include "DeviceConnectModel.h"

#include "CDevConnectGuide.h"
#include "DevConnectNullView.h"
#include "DevConnectView.h"

#include <QStackedWidget>

DeviceConnectModel::DeviceConnectModel(QWidget* parent)
    : KZModel(parent)
    , m_pNullView(new DevConnectNullView(PageParent()))
    , m_pConnectView(nullptr)
    , m_pGuide(nullptr)
{
    connect(m_pNullView, &DevConnectNullView::SignalLinkClicked, this,
        &DeviceConnectModel::SlotShowConnectGuidePage);
    // the first page added is the current one
    AddWidget(CP_NOT_CONNECTED, m_pNullView);
}

DevConnectView* DeviceConnectModel::ConnectView()
{
    PreparePages(CP_CONNECTING);
    return m_pConnectView;
}

CDevConnectGuide* DeviceConnectModel::Guide()
{
    PreparePages(CP_GUIDE);
    return m_pGuide;
}

void DeviceConnectModel::PreparePages(int)
{
    // The connecting page and the guide are not on the first screen: they
    // are made when first asked for or switched to.
    if (m_pConnectView)
        return;
    m_pConnectView = new DevConnectView(PageParent());
    AddWidget(CP_CONNECTING, m_pConnectView);
    m_pGuide = new CDevConnectGuide(PageParent());
    connect(m_pGuide, &CDevConnectGuide::pushButtonBackClicked, this,
        &DeviceConnectModel::SlotShowDisConnectPage);
    AddWidget(CP_GUIDE, m_pGuide);
}

int DeviceConnectModel::CurrentPageIndex() const
{
    return m_pStackedWidget->currentIndex();
}

void DeviceConnectModel::SlotShowDisConnectPage()
{
    SwitchPage(CP_NOT_CONNECTED);
}

void DeviceConnectModel::SlotShowConnectGuidePage()
{
    SwitchPage(CP_GUIDE);
}
