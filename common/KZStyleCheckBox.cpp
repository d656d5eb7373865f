/*
 * Composes a row from a generated form: a check box button, an icon label and a text label. The
 * setters pass their values on to the form's widgets, so the check state lives in the button and
 * is not copied here. The button's signals come back out as this widget's own, except
 * clicked(bool), which passes through slotClickedId() so that it can be replaced by a signal
 * carrying an index.
 */
#include "KZStyleCheckBox.h"

KZStyleCheckBox::KZStyleCheckBox(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.widgetCheckBoxButton->setFixedSize(12, 12);
    // Both labels start hidden, so a row without icon or text shows just the box.
    ui.labelIcon->hide();
    ui.labelText->hide();
    connect(ui.widgetCheckBoxButton, SIGNAL(stateChanged(int)), this, SIGNAL(stateChanged(int)));
    connect(ui.widgetCheckBoxButton, SIGNAL(clicked()), this, SIGNAL(clicked()));
    connect(ui.widgetCheckBoxButton, SIGNAL(clicked(bool)), this, SLOT(slotClickedId(bool)));
}

void KZStyleCheckBox::SetCheckBoxButtonSize(const QSize& size)
{
    ui.widgetCheckBoxButton->setFixedSize(size);
}

void KZStyleCheckBox::SetImages(const QString& unchecked, const QString& partial,
    const QString& checked, const QString& uncheckedHover, const QString& partialHover,
    const QString& checkedHover)
{
    ui.widgetCheckBoxButton->SetImages(
        unchecked, partial, checked, uncheckedHover, partialHover, checkedHover);
}

void KZStyleCheckBox::setHideCheckBox()
{
    ui.widgetCheckBoxButton->hide();
}

void KZStyleCheckBox::SetIcon(const QString& path)
{
    // An empty path removes the icon from the row; the picture set before stays in the hidden
    // label.
    if (path.isEmpty()) {
        ui.labelIcon->hide();
        return;
    }
    ui.labelIcon->setImages(path);
    ui.labelIcon->show();
}

void KZStyleCheckBox::SetIcon(QPixmap pixmap)
{
    ui.labelIcon->setImages(pixmap);
}

void KZStyleCheckBox::SetIconSize(const QSize& size)
{
    ui.labelIcon->setFixedSize(size);
    ui.labelIcon->setAttribute(Qt::WA_TranslucentBackground);
}

void KZStyleCheckBox::SetText(const QString& text)
{
    if (text.isEmpty()) {
        ui.labelText->hide();
        return;
    }
    ui.labelText->setText(text);
    ui.labelText->show();
}

void KZStyleCheckBox::SetFont(const QFont& font)
{
    ui.labelText->setFont(font);
}

void KZStyleCheckBox::SetPalette(const QPalette& palette)
{
    ui.labelText->setPalette(palette);
}

Qt::CheckState KZStyleCheckBox::checkState() const
{
    return ui.widgetCheckBoxButton->checkState();
}

void KZStyleCheckBox::setCheckState(Qt::CheckState state)
{
    ui.widgetCheckBoxButton->setCheckState(state);
}

void KZStyleCheckBox::setChecked(const bool& checked)
{
    setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void KZStyleCheckBox::setIndex(int index, bool used)
{
    m_nIndex = index;
    m_bUseIndex = used;
}

// With an index in use, clickedId() replaces clicked(bool), while the plain clicked() is still
// forwarded. After setIndex(3, true), a click that checks the box gives clickedId(true, 3).
void KZStyleCheckBox::slotClickedId(bool checked)
{
    if (m_bUseIndex)
        emit clickedId(checked, m_nIndex);
    else
        emit clicked(checked);
}
