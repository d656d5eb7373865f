#include "EraseAllDataProcessView.h"

#include <QDebug>

EraseAllDataProcessView::EraseAllDataProcessView(QWidget* parent)
    : DeviceRestartView(eEraseAllDataModel, ETYPE_RESTART, parent)
{
}

void EraseAllDataProcessView::StopRestartTimer()
{
    if (IsTimerActive()) {
        qDebug() << "EraseAllDataProcessView::StopRestartTimer";
        StopTimer();
    }
}
