#pragma once

#include "KZStyleShadow.h"
#include "Ui_LanguageSelectView.h"

#include <QDialog>
#include <QMap>

// The modal language dialog: lists group "Language" of "language.ini" beside
// the executable and keeps the choice as "currentLanguage" in the language
// property list. After a changed choice has been stored it closes and emits
// LanguageChangeCloseService(), on which the caller restarts the program.
// When the property list cannot be written the user is told and nothing
// restarts.
class LanguageSelectView : public QDialog {
    Q_OBJECT
public:
    explicit LanguageSelectView(QWidget* parent = nullptr);

    // The display name as listed ("italiano" -> "Italiano", "fran.." -> "Fran..").
    static QString ShownName(const QString& strName);
    // The list text back to the display name of the file.
    static QString StoredName(const QString& strText);
    static QString LanguageIniPath();

    QString CurrentLanguage() const { return m_strCurrentLanguage; }
    const Ui_LanguageSelectView& form() const { return ui; }

signals:
    void LanguageChangeCloseService();

public slots:
    void SlotWriteText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitView();
    void InitCombox();
    QString KeyOfName(const QString& strName) const;

    Ui_LanguageSelectView ui;
    QMap<QString, QString> m_mapLanguage;
    QString m_strCurrentLanguage;
    KZStyleShadow m_obShadow;
};
