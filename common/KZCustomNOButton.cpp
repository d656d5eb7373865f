/*
 * Implements a picture button that keeps two states: the rest state, set by the owner, and the
 * displayed state, which mouse events move and which selects the picture and text colour to paint.
 * When the pointer leaves, the displayed state is derived from the rest state again. Clicks go out
 * as clicked() and, through a slot, as signalClickBtn with the button's index. The caption can be
 * edited in place in a line edit that is made on first use and watched by this object's event
 * filter.
 */
#include "KZCustomNOButton.h"

#include "CSkin.h"
#include "KZPicture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

KZCustomNOButton::KZCustomNOButton(QWidget* parent)
    : QPushButton(parent)
{
    // Clicks from the base class and the one emitted by hand in mouseReleaseEvent both pass
    // through this slot.
    connect(this, SIGNAL(clicked()), this, SLOT(slotClickBtn()));
    setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
}

void KZCustomNOButton::SetCustomButtonBkFileName(const QString& normal, const QString& hover,
    const QString& pressed, const QString& selected, const QString& disabled)
{
    m_strBkFileName[BS_NORMAL] = normal;
    m_strBkFileName[BS_HOVER] = hover;
    m_strBkFileName[BS_PRESSED] = pressed;
    m_strBkFileName[BS_SELECTED] = selected;
    m_strBkFileName[BS_DISABLED] = disabled;
    update();
}

void KZCustomNOButton::SetCustomButtonTextColor(const QColor& normal, const QColor& hover,
    const QColor& pressed, const QColor& selected, const QColor& disabled)
{
    m_clrText[BS_NORMAL] = normal;
    m_clrText[BS_HOVER] = hover;
    m_clrText[BS_PRESSED] = pressed;
    m_clrText[BS_SELECTED] = selected;
    m_clrText[BS_DISABLED] = disabled;
    update();
}

void KZCustomNOButton::SetCustomButtonTextPos(const QRect& rect)
{
    m_rcText = rect;
}

void KZCustomNOButton::SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment)
{
    m_nTextAlignment = alignment;
}

void KZCustomNOButton::SetCustomButtonGeometry(int width, int height)
{
    m_nFixedWidth = width;
    m_nFixedHeight = height;
    setFixedSize(width, height);
}

void KZCustomNOButton::SetBtnTextColor(const QColor& color)
{
    // Reaches only the standard push button look; once a picture is drawn, paintEvent takes its
    // colour from m_clrText.
    QPalette pal;
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
}

void KZCustomNOButton::SetBtnTextFont(const QFont& font)
{
    setFont(font);
}

void KZCustomNOButton::SetBtnState(BUTTON_STATE state)
{
    if (state == m_eBtnState)
        return;
    m_eBtnState = state;
    m_eRestState = state;
    update();
}

// Enabling sets both states to BS_NORMAL, so a button that was BS_SELECTED loses its selection.
void KZCustomNOButton::SetCustomButtonEnable(bool enable)
{
    const BUTTON_STATE state = enable ? BS_NORMAL : BS_DISABLED;
    // Pages call this on every change of a selection: a button already in
    // that state is left alone, a changed one is painted with the next paint.
    if (isEnabled() == enable && m_eBtnState == state && m_eRestState == state)
        return;
    setEnabled(enable);
    m_eBtnState = state;
    m_eRestState = state;
    update();
}

void KZCustomNOButton::SetContextMenu(QMenu* menu)
{
    m_pContextMenu = menu;
}

void KZCustomNOButton::SetEditMark(bool mark)
{
    m_bEditMark = mark;
}

void KZCustomNOButton::EnterEditableStatus()
{
    openLineEdit();
}

void KZCustomNOButton::HideLineEdit()
{
    if (m_pLineEdit)
        m_pLineEdit->hide();
}

void KZCustomNOButton::SetFocusToLineEdit()
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setFocus();
    m_pLineEdit->deselect();
}

void KZCustomNOButton::slotClickBtn()
{
    emit signalClickBtn(m_nIndex);
}

bool KZCustomNOButton::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the delivery here: Space cannot click the button, and Escape does
        // not travel on to a parent dialog.
        if (key == Qt::Key_Space || key == Qt::Key_Escape || key == Qt::Key_Return)
            return true;
    }
    return QPushButton::event(event);
}

bool KZCustomNOButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pLineEdit || !m_pLineEdit)
        return QPushButton::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            // Return ends the edit by giving up the focus; the text is taken over in the FocusOut
            // case that this sets off.
            m_pLineEdit->clearFocus();
            return true;
        }
        break;
    case QEvent::FocusIn:
        return true;
    // Each loss of focus commits the text, and the signal goes out even if nothing was changed.
    // The line edit stays visible until HideLineEdit is called.
    case QEvent::FocusOut: {
        const QString edited = m_pLineEdit->text();
        if (edited != text())
            setText(edited);
        m_pLineEdit->deselect();
        emit signalTextChange(edited);
        return true;
    }
    default:
        break;
    }
    return QPushButton::eventFilter(watched, event);
}

void KZCustomNOButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_eBtnState = BS_PRESSED;
        // Paints the pressed picture at once, before slots connected to pressed() run in the base
        // class call.
        repaint();
    }
    QPushButton::mousePressEvent(event);
}

void KZCustomNOButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool buttonCounts = m_bClickAnyButton || event->button() == Qt::LeftButton;
    if (buttonCounts && QRect(0, 0, width(), height()).contains(event->pos())) {
        // The base class release is skipped on this path, so the down state set by its press
        // handler has to be cleared here. A checkable button is not toggled either.
        setDown(false);
        emit clicked(false);
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void KZCustomNOButton::mouseDoubleClickEvent(QMouseEvent*)
{
    // The release that ends a double click still counts as a click, whether or not editing is
    // allowed.
    if (m_bEditMark)
        openLineEdit();
}

void KZCustomNOButton::enterEvent(QEvent* event)
{
    // Only a button resting in BS_NORMAL shows the hover picture; a selected or disabled one keeps
    // its own.
    if (m_eRestState == BS_NORMAL) {
        m_eBtnState = BS_HOVER;
        repaint();
    }
    QPushButton::enterEvent(event);
}

void KZCustomNOButton::leaveEvent(QEvent* event)
{
    if (m_eBtnState != BS_DISABLED) {
        // Undoes hover and pressed: a rest state of BS_NORMAL comes back as itself, any other as
        // BS_SELECTED.
        m_eBtnState = (m_eRestState != BS_NORMAL) ? BS_SELECTED : BS_NORMAL;
        repaint();
    }
    QPushButton::leaveEvent(event);
}

QString KZCustomNOButton::PictureFile() const
{
    return gSkin.GetImagePath() + QStringLiteral("/") + CurrentPicture();
}

void KZCustomNOButton::paintEvent(QPaintEvent* event)
{
    // The choice is made per state: a state without a picture name gets the standard look even if
    // the others have one.
    const QString name = CurrentPicture();
    if (name.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPixmap pixmap = KZPicture::Pixmap(PictureFile());
    // A null pixmap skips only the background; the caption is still drawn.
    if (!pixmap.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
    const QColor color = m_clrText[m_eBtnState];
    painter.setPen(color.isValid() ? color : QColor(Qt::black));
    // Long captions wrap at word breaks within the text rectangle.
    if (!text().isEmpty())
        painter.drawText(CaptionRect(), CaptionFlags(), text());
}

void KZCustomNOButton::contextMenuEvent(QContextMenuEvent*)
{
    if (m_pContextMenu)
        m_pContextMenu->exec(QCursor::pos());
}

void KZCustomNOButton::openLineEdit()
{
    // Made once as a child, so Qt deletes it with the button. Its text and geometry are set only
    // here, with the left 30 pixels of the button kept free.
    if (!m_pLineEdit) {
        m_pLineEdit = new QLineEdit(text(), this);
        m_pLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
        m_pLineEdit->setStyleSheet(QStringLiteral(
            "border: 1px solid rgb(228, 253, 198);border-radius: 5px; padding: 0px 0px 0px "
            "0px;background:white;selection-background-color: rgb(228, 253, "
            "198);selection-color: black;"));
        m_pLineEdit->setFont(gSkin.GetFontStyle(CSkin::FS_11PX));
        m_pLineEdit->installEventFilter(this);
        m_pLineEdit->setGeometry(30, 0, width() - 30, height());
    }
    m_pLineEdit->setFocus();
    m_pLineEdit->selectAll();
    m_pLineEdit->show();
}
