#include "KZModel.h"

#include <QHBoxLayout>
#include <QStackedWidget>

KZModel::KZModel(QWidget* parent)
    : QWidget(parent)
    , m_pStackedWidget(new QStackedWidget(this))
{
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStackedWidget->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStackedWidget);
    // A model made under a stack that has its size takes it at once, so that
    // its pages are laid out at their final size when they are first shown,
    // not at a default size and then again when the window shows.
    if (parent && parent->testAttribute(Qt::WA_Resized)) {
        resize(parent->contentsRect().size());
        layout->activate();
    }
}

namespace {

// A see-through widget (WA_NoSystemBackground, which WA_TranslucentBackground
// sets) never paints its auto-fill, but a fill left on still counts it as
// opaque: what lies beneath it is then not repainted, and the pixels of the
// page shown before stay on screen behind it. QScrollArea turns the fill on
// for the widget it holds, after the page has made that widget see-through.
void dropHiddenFills(QWidget* pPage)
{
    QList<QWidget*> obLWidgets = pPage->findChildren<QWidget*>();
    obLWidgets.prepend(pPage);
    for (QWidget* pWidget : obLWidgets) {
        if (pWidget->testAttribute(Qt::WA_NoSystemBackground) && pWidget->autoFillBackground())
            pWidget->setAutoFillBackground(false);
    }
}

} // namespace

void KZModel::AddWidget(int index, QWidget* page)
{
    if (index < 0 || !page)
        return;
    dropHiddenFills(page);
    page->resize(m_pStackedWidget->contentsRect().size());
    if (index > m_pStackedWidget->count())
        m_pStackedWidget->addWidget(page);
    else
        m_pStackedWidget->insertWidget(index, page);
}

QWidget* KZModel::PageParent() const
{
    return m_pStackedWidget;
}

void KZModel::SwitchPage(int nIndex)
{
    PreparePages(nIndex);
    if (m_pStackedWidget->count() == 0)
        return;
    if (nIndex == m_pStackedWidget->currentIndex())
        return;
    if (nIndex < 0 || nIndex >= m_pStackedWidget->count())
        return;
    m_pStackedWidget->setCurrentIndex(nIndex);
}
