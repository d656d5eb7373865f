#pragma once

#include <QLabel>

// A rich-text link label whose links are underlined while the mouse is over it.
// Only the text-decoration style of the text is switched; the words stay.
class KZStyleLink : public QLabel {
    Q_OBJECT
public:
    explicit KZStyleLink(QWidget* parent = nullptr);

    // The text with every "text-decoration: <from>" made "text-decoration:<to>".
    static QString switchDecoration(const QString& text, const QString& from, const QString& to);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
