/*
 * Wraps an image check box as a table cell that knows its row and column. A click on the inner box
 * is relayed as the cell's own clicked(), which ClickedTable turns into clickedTable(row, column).
 * The check state is held by the inner box alone. The icon comes from a path or, once a picture
 * has been fetched, through LoadPix.
 */
#include "KZStyleTabelWidgetCheckBox.h"

#include <QBitmap>
#include <QDebug>
#include <QPainter>

KZStyleTabelWidgetCheckBox::KZStyleTabelWidgetCheckBox(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(this, SIGNAL(clicked()), this, SLOT(ClickedTable()));
    connect(ui.widget, SIGNAL(clicked()), this, SIGNAL(clicked()));
    connect(ui.widget, SIGNAL(stateChanged(int)), this, SIGNAL(stateChanged(int)));
    connect(ui.widget, SIGNAL(clicked(bool)), this, SIGNAL(clicked(bool)));
}

// Clicks report 0, 0 until this is called. The numbers are not read from the table, so a cell that
// changes rows needs them set again.
void KZStyleTabelWidgetCheckBox::SetUserNumber(const int& row, const int& column)
{
    m_nRow = row;
    m_nColumn = column;
}

Qt::CheckState KZStyleTabelWidgetCheckBox::checkState() const
{
    return ui.widget->checkState();
}

void KZStyleTabelWidgetCheckBox::setCheckState(Qt::CheckState state)
{
    ui.widget->setCheckState(state);
    update();
}

void KZStyleTabelWidgetCheckBox::setChecked(const bool& checked)
{
    setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void KZStyleTabelWidgetCheckBox::ClickedTable()
{
    emit clickedTable(m_nRow, m_nColumn);
}

void KZStyleTabelWidgetCheckBox::SetIcon(const QString& path)
{
    qDebug() << "check cell icon" << path;
    ui.widget->SetIcon(path);
}

void KZStyleTabelWidgetCheckBox::SetIconSize(const QSize& size)
{
    ui.widget->SetIconSize(size);
}

void KZStyleTabelWidgetCheckBox::SetHideCheckBox()
{
    ui.widget->setHideCheckBox();
}

void KZStyleTabelWidgetCheckBox::SetCheckBoxButtonSize(const QSize& size)
{
    ui.widget->SetCheckBoxButtonSize(size);
}

void KZStyleTabelWidgetCheckBox::SetFont(const QFont& font)
{
    ui.widget->SetFont(font);
}

void KZStyleTabelWidgetCheckBox::SetPalette(const QPalette& palette)
{
    ui.widget->SetPalette(palette);
}

void KZStyleTabelWidgetCheckBox::LoadPix(bool, const QString& icon, void* pTaskIndex)
{
    // The signal can reach many cells at once; pTaskIndex is the address of the one cell the
    // picture is meant for.
    if (pTaskIndex != this || m_bPixLoaded)
        return;
    if (m_pixIcon.load(icon))
        ui.widget->SetIcon(PixmapToRound(m_pixIcon));
    m_bPixLoaded = true;
}

QPixmap KZStyleTabelWidgetCheckBox::PixmapToRound(QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QPixmap();
    // 132 x 132 gives a side of 264, where 99 px corners leave straight edges of 66 px; 64 x 64
    // gives 128, where the radius is capped at 64 and a circle results.
    const int side = (pixmap.width() + pixmap.height()) & ~1;
    QBitmap mask(side, side);
    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(side - 1, side - 1)), Qt::white);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRoundedRect(0, 0, side, side, 99, 99);
    // The painter has to release the bitmap before it is used as a mask. Black areas of the mask
    // stay visible, white ones turn transparent.
    painter.end();
    QPixmap round = pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    round.setMask(mask);
    return round;
}
