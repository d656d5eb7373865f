/*
 * Lays out one table cell: a 28 by 28 icon followed by a name. The constructor creates both labels
 * empty, and the two setters fill them later, independently and in either order.
 */
#include "KZTableSubWidget.h"

#include "KZDrawLabel.h"

#include <QHBoxLayout>
#include <QLabel>

KZTableSubWidget::KZTableSubWidget(QWidget* parent)
    : QWidget(parent)
    , m_pIcon(new KZDrawLabel(this))
    , m_pName(new QLabel(this))
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(20, 0, 0, 0);
    m_pIcon->setObjectName(QStringLiteral("label_Icon"));
    m_pIcon->setFixedSize(28, 28);
    m_pIcon->setScaledContents(true);
    m_pIcon->setAttribute(Qt::WA_TranslucentBackground);
    m_pName->setObjectName(QStringLiteral("label_AppName"));
    m_pName->setMaximumHeight(50);
    m_pName->setAttribute(Qt::WA_TranslucentBackground);
    m_pName->setFont(QFont(tr("Segoe UI"), 10, QFont::Normal));
    pLayout->addWidget(m_pIcon);
    // The stretch gives the name all the spare width, while the icon keeps its fixed size.
    pLayout->addWidget(m_pName, 1);
}

void KZTableSubWidget::SetAppIcon(const QString& strPath)
{
    m_pIcon->setImages(strPath);
}

void KZTableSubWidget::SetAppName(const QString& strName)
{
    m_pName->setText(strName);
}
