#include "ScanAnalyzeView.h"

#include "KZModeModel.h"

#include <QLabel>

ScanAnalyzeView::ScanAnalyzeView(ModelIndex eIndex, QWidget* parent)
    : QWidget(parent)
    , m_pLabel(AddPageTitleLabel(this, tr("Analyzing data, please wait...")))
{
    Q_UNUSED(eIndex);
}

void ScanAnalyzeView::SetNextStepText(const QString& strText)
{
    m_pLabel->setText(strText);
}
