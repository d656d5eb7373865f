#include "ErasingReturnView.h"

#include "KZModeModel.h"

#include <QLabel>

ErasingReturnView::ErasingReturnView(QWidget* parent)
    : QWidget(parent)
    , m_pLabel(AddPageTitleLabel(this, tr("The erase was stopped.")))
{
}
