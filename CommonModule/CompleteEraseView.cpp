#include "CompleteEraseView.h"

#include "KZModeModel.h"

#include <QLabel>

CompleteEraseView::CompleteEraseView(ModelIndex eIndex, QWidget* parent)
    : QWidget(parent)
    , m_pLabel(AddPageTitleLabel(this, tr("Erasing free space, please wait...")))
{
    Q_UNUSED(eIndex);
}

void CompleteEraseView::SetNextStepText(const QString& strText)
{
    m_pLabel->setText(strText);
}
