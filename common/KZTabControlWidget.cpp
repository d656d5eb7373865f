/*
 * Lays tabs out in a row or column and keeps one of them as the current one. The add methods build
 * a button with newTab, set its text and hand it to appendTab, which puts it in both the layout
 * and m_listButtons and connects its click. A click arrives in slotChangeTabBtn, which moves the
 * selection and then tells the outside through signalTabButtonSwitch. Tab numbers are positions in
 * m_listButtons, not in the layout, because labels and spacers take layout positions too.
 */
#include "KZTabControlWidget.h"

#include "CSkin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

KZTabControlWidget::KZTabControlWidget(QWidget* parent)
    : KZTabControlWidget(parent, TCS_VERTICAL)
{
}

KZTabControlWidget::KZTabControlWidget(QWidget* parent, TAB_CONTROL_STYLE style)
    : QWidget(parent)
{
    SetTabControlStyle(style);
}

void KZTabControlWidget::SetTabControlStyle(TAB_CONTROL_STYLE style)
{
    // A widget keeps its first layout. Since the constructor already calls this, a later call with
    // another style changes nothing.
    if (m_pLayout)
        return;
    if (style == TCS_HORIZONTAL) {
        m_pLayout = new QHBoxLayout(this);
        m_pLayout->setObjectName(QStringLiteral("horizontalLayout"));
        m_pLayout->setSpacing(20);
        m_pLayout->setContentsMargins(20, 0, 0, 0);
    } else {
        m_pLayout = new QVBoxLayout(this);
        m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
        m_pLayout->setSpacing(0);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
    }
}

void KZTabControlWidget::SetCustomButtonGeometry(int width, int height)
{
    // Read when a tab or label is created, so this has to be called before adding them; existing
    // ones keep their size.
    m_nBtnWidth = width;
    m_nBtnHeight = height;
}

void KZTabControlWidget::AddVerticalSpacer()
{
    // Ignored horizontally, so it does not affect the column's width; vertically it takes up spare
    // height and pushes its neighbours apart.
    m_pVerticalSpacer = new QSpacerItem(5, 5, QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_pLayout->addItem(m_pVerticalSpacer);
}

void KZTabControlWidget::RemoveVerticalSpacer()
{
    if (m_pVerticalSpacer)
        m_pLayout->removeItem(m_pVerticalSpacer);
}

void KZTabControlWidget::AddHorizontalSpacer()
{
    m_pLayout->addStretch();
}

void KZTabControlWidget::AddQLabelControl(const QString& text)
{
    QLabel* label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("QLabel{padding-left: 8px;padding-top: 0px}"));
    label->setFixedSize(m_nBtnWidth, m_nBtnHeight);
    label->setFont(gSkin.GetFontStyle(CSkin::FS_11PX));
    m_pLayout->addWidget(label);
}

KZCustomNOButton* KZTabControlWidget::newTab(const QString& normal, const QString& hover,
    const QString& pressed, const QString& selected, const QString& disabled)
{
    KZCustomNOButton* tab = new KZCustomNOButton(this);
    tab->SetCustomButtonBkFileName(normal, hover, pressed, selected, disabled);
    tab->setFixedSize(m_nBtnWidth, m_nBtnHeight);
    return tab;
}

// Shared last step of the add methods: from here on the tab takes part in layout, lookup by number
// and click handling.
void KZTabControlWidget::appendTab(KZCustomNOButton* tab, int index)
{
    m_pLayout->addWidget(tab);
    tab->SetIndex(index);
    m_listButtons.append(tab);
    connect(tab, SIGNAL(signalClickBtn(int)), this, SLOT(slotChangeTabBtn(int)));
}

void KZTabControlWidget::addFunctionTab(const QString& text, int textTop, const QString& normal,
    const QString& hover, const QString& pressed, const QString& selected, const QString& disabled)
{
    KZCustomNOButton* tab = newTab(normal, hover, pressed, selected, disabled);
    const QColor grey(QStringLiteral("#787878"));
    const QColor blue(QStringLiteral("#2990ff"));
    tab->SetCustomButtonTextColor(grey, grey, blue, blue, grey);
    tab->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    tab->setText(text);
    // The second point is the bottom right corner and QRect counts it in: with the default 135 x
    // 100 button and textTop 30, the text area is 136 wide and 71 high.
    tab->SetCustomButtonTextPos(QRect(QPoint(0, textTop), QPoint(m_nBtnWidth, m_nBtnHeight)));
    // The size is read before the append, so it is the position the new tab will get.
    appendTab(tab, m_listButtons.size());
}

void KZTabControlWidget::AddFunctionTabButton(const QString& text, const QString& normal,
    const QString& hover, const QString& pressed, const QString& selected, const QString& disabled)
{
    addFunctionTab(text, 30, normal, hover, pressed, selected, disabled);
}

void KZTabControlWidget::AddFunctionTabButtonB(const QString& text, const QString& normal,
    const QString& hover, const QString& pressed, const QString& selected, const QString& disabled)
{
    addFunctionTab(text, 50, normal, hover, pressed, selected, disabled);
}

// Moves the selection without emitting signalTabButtonSwitch, so code can call it without setting
// off the reaction to a user's click.
void KZTabControlWidget::SetCurrentTabButton(int index)
{
    if (index == m_nCurrentTab)
        return;
    if (index < 0 || index >= m_listButtons.size())
        return;
    // The old number is checked too, because m_nCurrentTab starts at 0 even when the list is
    // empty.
    if (m_nCurrentTab >= 0 && m_nCurrentTab < m_listButtons.size())
        m_listButtons.at(m_nCurrentTab)->SetBtnState(BS_NORMAL);
    m_listButtons.at(index)->SetBtnState(BS_SELECTED);
    m_nCurrentTab = index;
}

void KZTabControlWidget::slotChangeTabBtn(int nNewTabBtnIndex)
{
    // The same checks as in SetCurrentTabButton, which returns nothing: without them the signal
    // would also go out for a click that changed nothing.
    if (nNewTabBtnIndex == m_nCurrentTab)
        return;
    if (nNewTabBtnIndex < 0 || nNewTabBtnIndex >= m_listButtons.size())
        return;
    SetCurrentTabButton(nNewTabBtnIndex);
    emit signalTabButtonSwitch(nNewTabBtnIndex);
}

// Marks the initial tab. SetCurrentTabButton(0) would return early on a new widget, whose current
// number is already 0. No other tab is reset here, so later changes belong to SetCurrentTabButton.
void KZTabControlWidget::SetDefaultDownBtn(int index)
{
    if (index < 0 || index >= m_listButtons.size())
        return;
    m_listButtons.at(index)->SetBtnState(BS_SELECTED);
    m_nCurrentTab = index;
}

void KZTabControlWidget::SetEnableStatus(int index, bool enable)
{
    if (index < 0 || index >= m_listButtons.size())
        return;
    m_listButtons.at(index)->SetCustomButtonEnable(enable);
}

KZCustomNOButton* KZTabControlWidget::GetCustomButtonByIndex(unsigned int index)
{
    // A value too large for int turns negative in the conversion and so yields null, like other
    // numbers outside the list.
    return GetTabBtnPointer(int(index));
}

KZCustomNOButton* KZTabControlWidget::GetTabBtnPointer(int index)
{
    if (index < 0 || index >= m_listButtons.size())
        return nullptr;
    return m_listButtons.at(index);
}

void KZTabControlWidget::SetContextMenu(QMenu* menu)
{
    m_pContextMenu = menu;
}

KZCustomNOButton* KZTabControlWidget::AddGenreTabButton(const QString& text, const QString& normal,
    const QString& hover, const QString& pressed, const QString& selected, const QString& disabled)
{
    KZCustomNOButton* tab = newTab(normal, hover, pressed, selected, disabled);
    tab->SetCustomButtonTextAlignmentStyle(Qt::AlignLeft | Qt::AlignVCenter);
    tab->SetClickAnyButton(true);
    tab->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    // Leaves 40 pixels free on the left and 20 on the right: at width 135 the text covers columns
    // 40 to 114.
    tab->SetCustomButtonTextPos(QRect(QPoint(40, 0), QPoint(m_nBtnWidth - 21, m_nBtnHeight - 1)));
    tab->setText(text);
    tab->setObjectName(text);
    appendTab(tab, m_listButtons.size());
    connect(tab, SIGNAL(signalTextChange(QString)), this, SLOT(slotLineEditFocusout(QString)));
    return tab;
}

void KZTabControlWidget::AddGenreStaticTabButton(int index, const QString& text, QMenu* menu,
    const QString& normal, const QString& hover, const QString& pressed, const QString& selected,
    const QString& disabled)
{
    KZCustomNOButton* tab = newTab(normal, hover, pressed, selected, disabled);
    tab->SetCustomButtonTextAlignmentStyle(Qt::AlignLeft | Qt::AlignVCenter);
    tab->SetClickAnyButton(true);
    tab->SetCustomButtonTextPos(QRect(QPoint(40, 0), QPoint(m_nBtnWidth - 21, m_nBtnHeight - 1)));
    tab->setText(text);
    tab->setObjectName(text);
    tab->SetEditMark(false);
    if (menu)
        tab->SetContextMenu(menu);
    // The caller's number is stored as given, while slotChangeTabBtn reads the number it receives
    // as a list position, so the two have to agree.
    appendTab(tab, index);
}

void KZTabControlWidget::slotLineEditFocusout(QString text)
{
    // sender() tells the receiver which tab was edited. It is set only while a signal is being
    // delivered, so a direct call would pass null.
    emit signalTextChange(sender(), text);
}

void KZTabControlWidget::DeleteGenreTabButtonByIndex(int index)
{
    // Bounds first: an index outside the list removes nothing.
    if (index < 0 || index >= m_listButtons.size())
        return;
    KZCustomNOButton* tab = m_listButtons.takeAt(index);
    // Looked up rather than reusing index, since labels and spacers shift layout positions.
    // Deleting the taken item frees only the layout entry, not the button.
    const int pos = m_pLayout->indexOf(tab);
    if (pos >= 0)
        delete m_pLayout->takeAt(pos);
    // deleteLater lets a slot triggered by this very tab finish first; hiding makes it vanish at
    // once.
    tab->hide();
    tab->deleteLater();
    // Closes the gap in the numbering: after removing tab 1 of four, the former tabs 2 and 3
    // become 1 and 2.
    for (int i = index; i < m_listButtons.size(); ++i)
        m_listButtons.at(i)->SetIndex(i);
    update();
}

void KZTabControlWidget::DeleteGenreTabButtonByPointer(void* tab)
{
    for (int i = 0; i < m_listButtons.size(); ++i) {
        if (static_cast<void*>(m_listButtons.at(i)) == tab) {
            if (QLayoutItem* item = m_pLayout->takeAt(i))
                delete item;
            return;
        }
    }
}

void KZTabControlWidget::ClearAllSubControl()
{
    while (QLayoutItem* item = m_pLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // The cast serves only to compare addresses, so it does no harm for labels. Tabs are
            // skipped here because qDeleteAll below destroys them; doing both would delete them
            // twice.
            if (!m_listButtons.contains(static_cast<KZCustomNOButton*>(w)))
                w->deleteLater();
        }
        delete item;
    }
    qDeleteAll(m_listButtons);
    m_listButtons.clear();
    // The loop has deleted the spacer along with the other layout items, so the pointer must not
    // be kept.
    m_pVerticalSpacer = nullptr;
}

void KZTabControlWidget::CalcScrollAreaSize()
{
    const int n = m_listButtons.size();
    // Counts 30 pixels per tab plus 30 spare: 16 tabs need 510 and get the fixed height 524, while
    // 17 need 540 and get that height with a width 10 pixels smaller.
    if (30 * n + 30 < 525)
        setGeometry(0, 0, 176, 524);
    else
        setGeometry(0, 0, 166, 30 * n + 30);
}

void KZTabControlWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass that overrides paintEvent has to draw PE_Widget itself for a style
    // sheet's background and border to appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void KZTabControlWidget::contextMenuEvent(QContextMenuEvent*)
{
    if (m_pContextMenu)
        m_pContextMenu->exec(QCursor::pos());
}
