#pragma once

#include "KZStyleWidget.h"

class QLabel;
class KZStyleButton;

// The title bar of the frameless dialogs: close button, optional logo, title text.
class KZStyleWidgetTitle : public KZStyleWidget {
    Q_OBJECT
public:
    explicit KZStyleWidgetTitle(QWidget* parent = nullptr);

    void setText(const QString& text);
    void ClearLogo();

    KZStyleButton* closeButton() const { return m_pCloseButton; }
    QLabel* logoLabel() const { return m_pLogoLabel; }
    QLabel* titleLabel() const { return m_pTitleLabel; }

private:
    KZStyleButton* m_pCloseButton;
    QLabel* m_pLogoLabel;
    QLabel* m_pTitleLabel;
};
