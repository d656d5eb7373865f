/*
 * Declares a push button drawn from one picture and one text colour per state, with an optional
 * context menu and in-place editing of the caption. The owner sets the tables and the rest state;
 * the event handlers then move the displayed state, and the inline getters tell what paintEvent
 * draws for it. Clicks and edits leave through signals.
 */
#pragma once

#include <QColor>
#include <QPushButton>

class QLineEdit;
class QMenu;

// The values index m_clrText and m_strBkFileName, so a new state needs larger arrays and setters
// that fill them.
enum BUTTON_STATE { BS_NORMAL = 0, BS_HOVER = 1, BS_PRESSED = 2, BS_SELECTED = 3, BS_DISABLED = 4 };

// A push button with one picture and one text colour per BUTTON_STATE.
class KZCustomNOButton : public QPushButton {
    Q_OBJECT
public:
    explicit KZCustomNOButton(QWidget* parent = nullptr);

    void SetCustomButtonBkFileName(const QString& normal, const QString& hover,
        const QString& pressed, const QString& selected, const QString& disabled);
    void SetCustomButtonTextColor(const QColor& normal, const QColor& hover, const QColor& pressed,
        const QColor& selected, const QColor& disabled);
    void SetCustomButtonTextPos(const QRect& rect);
    void SetCustomButtonTextAlignmentStyle(Qt::Alignment alignment);
    void SetCustomButtonGeometry(int width, int height);
    void SetBtnTextColor(const QColor& color);
    void SetBtnTextFont(const QFont& font);
    void SetBtnState(BUTTON_STATE state);
    void SetCustomButtonEnable(bool enable);
    // Stores the pointer without taking ownership: the menu has to live as long as it is set here.
    // Null turns it off.
    void SetContextMenu(QMenu* menu);
    void SetEditMark(bool mark);
    void EnterEditableStatus();
    void HideLineEdit();
    void SetFocusToLineEdit();

    // What the button draws in its present state: the picture stretched over
    // it (empty: the standard push button look) and the caption's rectangle
    // with its alignment and word wrap.
    QString CurrentPicture() const { return m_strBkFileName[m_eBtnState]; }
    QString PictureFile() const;
    QRect CaptionRect() const { return m_rcText; }
    int CaptionFlags() const { return int(m_nTextAlignment) | Qt::TextWordWrap; }

    BUTTON_STATE GetBtnState() const { return m_eBtnState; }
    BUTTON_STATE GetRestState() const { return m_eRestState; }
    void SetIndex(int index) { m_nIndex = index; }
    int GetIndex() const { return m_nIndex; }
    // With true, a release of the right or middle button inside the button also counts as a click.
    void SetClickAnyButton(bool any) { m_bClickAnyButton = any; }

signals:
    void signalClickBtn(int);
    void signalDoubleClicked();
    void signalTextChange(QString);

private slots:
    void slotClickBtn();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openLineEdit();

    QColor m_clrText[5];
    QString m_strBkFileName[5];
    int m_nIndex = -1;
    BUTTON_STATE m_eBtnState = BS_NORMAL;
    // The state to return to when the pointer leaves; hover is shown only while this is BS_NORMAL.
    BUTTON_STATE m_eRestState = BS_NORMAL;
    int m_nFixedWidth = 0;
    int m_nFixedHeight = 0;
    // In widget coordinates and independent of the button's size, so a new geometry usually needs
    // a new text rectangle too.
    QRect m_rcText = QRect(0, 0, 100, 100);
    Qt::Alignment m_nTextAlignment = Qt::AlignCenter;
    QMenu* m_pContextMenu = nullptr;
    bool m_bClickAnyButton = false;
    bool m_bEditMark = false;
    // Null until the first openLineEdit, so each use outside it has to check.
    QLineEdit* m_pLineEdit = nullptr;
};
