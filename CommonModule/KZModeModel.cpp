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
    return m_pStackedWidget->currentIndex();
}

int KZModeModel::PageCount() const
{
    return m_pStackedWidget->count();
}

QWidget* KZModeModel::Page(int nIndex) const
{
    return m_pStackedWidget->widget(nIndex);
}

void KZModeModel::AddPages(const QMap<int, QWidget*>& mapPages, int nCount, const QString& strTitle)
{
    for (int i = 0; i < nCount; ++i) {
        QWidget* pPage = mapPages.value(i);
        if (!pPage) {
            pPage = new QWidget(this);
            AddPageTitleLabel(pPage, strTitle);
        } else {
            pPage->setParent(this);
        }
        AddWidget(i, pPage);
    }
}
