#include "KZOneKeyClearModel.h"

#include "KZOneKeyHomeView.h"

bool g_bIsOneKeyScan = false;

KZOneKeyClearModel::KZOneKeyClearModel(QWidget* parent)
    : KZModeModel(parent)
    , KZModelInstance(this)
    , m_pHome(new KZOneKeyHomeView)
{
    AddPages({ { 0, m_pHome } }, kPageCount, tr("1-Click Free Up Space"));
}

bool KZOneKeyClearModel::isShowResult() const
{
    switch (CurrentPageIndex()) {
    case 2:
    case 4:
    case 12:
    case 17:
    case 24:
    case 30:
        return true;
    default:
        return false;
    }
}
