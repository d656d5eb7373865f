/*
 * Builds a page in code from two centred labels, one above the other. The constructor creates and
 * lays out the labels, then InitView() sets the fonts, so it must run after the labels exist.
 */
#include "DeviceNotConnectView.h"

#include "CSkin.h"

#include <QLabel>
#include <QVBoxLayout>

DeviceNotConnectView::DeviceNotConnectView(QWidget* parent)
    : QWidget(parent)
    , m_pLabelImage(new QLabel(this))
    , m_pLabelText(new QLabel(this))
{
    setObjectName(QStringLiteral("DeviceNotConnectView"));
    m_pLabelImage->setObjectName(QStringLiteral("labelImage"));
    m_pLabelText->setObjectName(QStringLiteral("labelText"));
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->addStretch();
    pLayout->addWidget(m_pLabelImage, 0, Qt::AlignCenter);
    pLayout->addWidget(m_pLabelText, 0, Qt::AlignCenter);
    pLayout->addStretch();
    InitView();
}

void DeviceNotConnectView::InitView()
{
    setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    // Set on the label itself, which overrides the page font it would inherit.
    m_pLabelText->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
}
