/*
 * Builds a dialog title bar whose child widgets are created in the constructor; later calls change
 * only what the labels show. Picture paths, the font and a title suffix come from gSkin, so gSkin
 * has to be ready before a bar is built. A click on the close button goes straight to the
 * inherited slotClosePWidget.
 */
#include "KZStyleWidgetTitle.h"

#include "CSkin.h"
#include "KZPicture.h"
#include "KZStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

KZStyleWidgetTitle::KZStyleWidgetTitle(QWidget* parent)
    : KZStyleWidget(parent)
    , m_pCloseButton(new KZStyleButton(this))
    , m_pLogoLabel(new QLabel(this))
    , m_pTitleLabel(new QLabel(this))
{
    const QString root = gSkin.GetImagePath() + QStringLiteral("/");

    m_pCloseButton->setFixedSize(12, 12);
    m_pCloseButton->setIconSize(QSize(12, 12));
    m_pCloseButton->setFlat(true);
    m_pCloseButton->setImages(root + QStringLiteral("close_icon_normal.png"),
        root + QStringLiteral("close_icon_hover.png"),
        root + QStringLiteral("close_icon_pressing.png"));

    m_pLogoLabel->setFixedSize(18, 18);
    m_pLogoLabel->setScaledContents(true);
    m_pLogoLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pLogoLabel->setPixmap(KZPicture::Pixmap(root + QStringLiteral("kadro_icon_22.png")));
    // Hidden until a caller shows it through logoLabel(); a hidden widget takes no room in the
    // layout.
    m_pLogoLabel->hide();

    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    m_pTitleLabel->setStyleSheet(QStringLiteral("color: #484848; "));
    m_pTitleLabel->setText(tr("Vestrel Kadro_Mac_wuol") + gSkin.GetTitleExText());

    setBackgroundImage(root + QStringLiteral("title_bg.png"));

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(12, 0, 8, 0);
    layout->addWidget(m_pCloseButton);
    // Matching expanding spacers on both sides centre logo and title in the space to the right of
    // the close button.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pLogoLabel);
    layout->addWidget(m_pTitleLabel);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connect(m_pCloseButton, SIGNAL(clicked()), this, SLOT(slotClosePWidget()));
}

void KZStyleWidgetTitle::setText(const QString& text)
{
    // Replaces the whole caption, including the suffix taken from GetTitleExText().
    m_pTitleLabel->setText(text);
}

void KZStyleWidgetTitle::ClearLogo()
{
    // Drops only the picture: a visible label keeps its fixed 18-pixel slot.
    m_pLogoLabel->clear();
}
