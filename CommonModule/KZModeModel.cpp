/*
 * Builds a mode's pages on demand and keeps queries about the page stack in step with that.
 * Queries go through EnsurePages and showing goes through EnsureStartPage; three flags decide
 * whether a build runs. They are mutable because const queries can set it off.
 */
#include "KZModeModel.h"

#include "CSkin.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

QLabel* AddPageTitleLabel(QWidget* pPage, const QString& strTitle)
{
    QVBoxLayout* pLayout = new QVBoxLayout(pPage);
    QLabel* pLabel = new QLabel(strTitle, pPage);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    pLabel->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    pLayout->addWidget(pLabel);
    return pLabel;
}

KZModeModel::KZModeModel(QWidget* parent)
    : KZModel(parent)
{
}

int KZModeModel::CurrentPageIndex() const
{
    EnsurePages();
    return m_pStackedWidget->currentIndex();
}

int KZModeModel::PageCount() const
{
    EnsurePages();
    return m_pStackedWidget->count();
}

QWidget* KZModeModel::Page(int nIndex) const
{
    EnsurePages();
    return m_pStackedWidget->widget(nIndex);
}

void KZModeModel::EnsurePages() const
{
    // Building adds and switches pages, which asks again.
    if (m_bPagesBuilt || m_bBuildingPages)
        return;
    // Raised before the virtual call, so that page queries made while pages are added return
    // instead of building again.
    m_bBuildingPages = true;
    const_cast<KZModeModel*>(this)->BuildPages();
    m_bBuildingPages = false;
    m_bPagesBuilt = true;
}

void KZModeModel::EnsureStartPage() const
{
    if (m_bPagesBuilt || m_bBuildingPages || m_bStartPageBuilt)
        return;
    m_bBuildingPages = true;
    // True leaves m_bPagesBuilt down, so the first query for the other pages still runs
    // BuildPages.
    m_bStartPageBuilt = const_cast<KZModeModel*>(this)->BuildStartPage();
    m_bBuildingPages = false;
    // The building flag has to be down again by now, or EnsurePages would return without building.
    if (!m_bStartPageBuilt)
        EnsurePages();
}

void KZModeModel::PreparePages(int nIndex)
{
    if (nIndex == 0)
        EnsureStartPage();
    else
        EnsurePages();
}

void KZModeModel::showEvent(QShowEvent* event)
{
    // Shown at the page it is at: the start page until another is asked for.
    EnsureStartPage();
    KZModel::showEvent(event);
}

void KZModeModel::AddPages(const QMap<int, QWidget*>& mapPages, int nCount, const QString& strTitle)
{
    // With nCount 10 and pages given for 0, 1 and 4, the other seven indices get a titled blank
    // page.
    for (int i = 0; i < nCount; ++i) {
        QWidget* pPage = mapPages.value(i);
        if (!pPage) {
            pPage = new QWidget(PageParent());
            AddPageTitleLabel(pPage, strTitle);
        } else if (pPage->parentWidget() != PageParent()) {
            pPage->setParent(PageParent());
        }
        AddWidget(i, pPage);
    }
}
