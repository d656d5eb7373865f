/*
 * Draws the check box and picture columns of an item view and handles presses on the box. Both
 * columns take their content from the model's Qt::UserRole, and other columns keep the standard
 * painting. One hidden QCheckBox serves as the template for all rows: paint sets its state,
 * renders it to a pixmap and shares that through QPixmapCache. The box's offsets in paint and
 * editorEvent must agree, or presses miss the drawn square.
 */
#include "CheckBoxDelegate.h"

#include "CheckIndicatorSheet.h"
#include "KZPicture.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

CheckBoxDelegate::CheckBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pCheckBox(new QCheckBox())
    , m_pPixmap(new QPixmap())
{
    m_pCheckBox->setStyleSheet(checkBoxStyleSheet());
    m_pCheckBox->setFixedSize(12, 12);
}

CheckBoxDelegate::~CheckBoxDelegate()
{
    // The box was created without a parent, so Qt does not free it along with the delegate.
    delete m_pCheckBox;
    delete m_pPixmap;
}

QString CheckBoxDelegate::checkBoxStyleSheet()
{
    return CheckIndicatorSheet::build(QStringLiteral("checkbox2_normal.png"),
        QStringLiteral("checkbox2_hover.png"), QStringLiteral("checkbox2_selected.png"),
        QStringLiteral("checkbox2_selected_hover.png"),
        QStringLiteral("checkbox2_half_selected.png"),
        QStringLiteral("checkbox2_half_selected_hover.png"));
}

void CheckBoxDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int x = option.rect.x();
    const int y = option.rect.y();
    if (index.column() == 1) {
        *m_pPixmap = KZPicture::Pixmap(index.data(Qt::UserRole).toString());
        // A null pixmap leaves the cell without a picture.
        if (!m_pPixmap->isNull())
            painter->drawPixmap(
                QRect(x + 26, y + 4, 48, 41), KZPicture::Scaled(*m_pPixmap, QSize(48, 40)));
        return;
    }
    if (index.column() == 0) {
        const int state = index.data(Qt::UserRole).toInt();
        if (state == Qt::Unchecked)
            m_pCheckBox->setCheckState(Qt::Unchecked);
        else if (state == Qt::Checked)
            m_pCheckBox->setCheckState(Qt::Checked);
        // The box is drawn at the screen's ratio, so its style sheet's
        // indicator comes in its finer form where the screen has one.
        const qreal dRatio = painter->device()->devicePixelRatioF();
        // The key holds what tells the cached images apart: selection, state and screen ratio. An
        // unselected row with state 2 at ratio 2 gives "CHECKBOX:0.2@2".
        const QString key = QStringLiteral("CHECKBOX:%1.%2@%3")
                                .arg((option.state & QStyle::State_Selected) ? 1 : 0)
                                .arg(state)
                                .arg(dRatio);
        QPixmap box;
        if (!QPixmapCache::find(key, &box)) {
            // At ratio 2 the 12 x 12 box gets 24 x 24 real pixels; setting the ratio on the pixmap
            // keeps its logical size at 12 x 12.
            box = QPixmap(m_pCheckBox->size() * dRatio);
            box.setDevicePixelRatio(dRatio);
            // A new QPixmap has undefined content, and the transparent fill lets the row's
            // background show around the box.
            box.fill(Qt::transparent);
            m_pCheckBox->render(&box);
            QPixmapCache::insert(key, box);
        }
        painter->drawPixmap(QRect(x + 28, y + 20, 12, 12), box);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        // A QRect built from two points includes both corners, so 28 to 39 spans 12 pixels, the
        // same square that paint fills from x + 28 and y + 20.
        const QRect box(QPoint(option.rect.x() + 28, option.rect.y() + 20),
            QPoint(option.rect.x() + 39, option.rect.y() + 31));
        if (box.contains(static_cast<QMouseEvent*>(event)->pos())) {
            const bool checked = model->data(index, Qt::UserRole).toBool();
            model->setData(index, !checked, Qt::UserRole);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
