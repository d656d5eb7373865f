#pragma once

#include "Ui_AutoUpdate.h"

#include <QDialog>

class libAutoUpdate;

// The modeless update dialog. It asks for the version itself and, when it is
// newer than CAppSettings::kAppVersion, fetches and shows the release notes
// and the download link; "Update" opens the link (https only) in the browser.
// A refused address or a time-out ends in "No update is available." with
// "Close" enabled.
class AutoUpdate : public QDialog {
    Q_OBJECT
public:
    explicit AutoUpdate(QWidget* parent = nullptr);
    ~AutoUpdate() override;

    void initData();
    // Rich text of the notes without images, style sheets or other resources.
    static QString NotesText(const QString& strInfo);

    int Step() const { return m_nStep; }
    QString Link() const { return m_strLink; }
    libAutoUpdate* Service() const { return m_pAutoUpdate; }
    const Ui_AutoUpdate& form() const { return *ui; }

public slots:
    void slotCheckUpdate(int type, QString info);
    void slotUpdateLink();

private slots:
    void slotGetFailed(int type, int reason);

private:
    void ShowNoUpdate();
    void EnableButtons();

    int m_nStep = 0;
    Ui_AutoUpdate* ui;
    libAutoUpdate* m_pAutoUpdate = nullptr;
    QString m_strLink;
};
