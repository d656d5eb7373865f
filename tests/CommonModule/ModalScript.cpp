#include "ModalScript.h"

#include "KZStyleWidgetTitle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

ModalScript::ModalScript(const QList<Step>& obLSteps)
    : m_obLSteps(obLSteps)
    , m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &ModalScript::SlotPoll);
    m_pTimer->start(30);
}

void ModalScript::SlotPoll()
{
    // A dialog is answered each time it becomes the active modal one: when it
    // opens, and again when a box it opened has closed.
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal && !pModal->isVisible())
        pModal = nullptr;
    if (pModal == m_pActive.data())
        return;
    m_pActive = pModal;
    if (!pModal)
        return;
    QString strSeen = QLatin1String(pModal->metaObject()->className());
    if (strSeen == QLatin1String("KZMessageBox")) {
        const KZStyleWidgetTitle* pTitle = pModal->findChild<KZStyleWidgetTitle*>();
        const QString strTitle = pTitle ? pTitle->titleLabel()->text() : QString();
        const QLabel* pText = pModal->findChild<QLabel*>(QStringLiteral("label"));
        strSeen
            += QLatin1Char('|') + strTitle + QLatin1Char('|') + (pText ? pText->text() : QString());
    }
    m_obLSeen.append(strSeen);
    if (m_obLSteps.isEmpty()) {
        pModal->close();
        return;
    }
    const Step fnStep = m_obLSteps.takeFirst();
    fnStep(pModal);
}

QStringList ModalScript::BoxTexts() const
{
    QStringList obLTexts;
    for (const QString& strSeen : m_obLSeen) {
        if (strSeen.startsWith(QLatin1String("KZMessageBox|")))
            obLTexts.append(strSeen.section(QLatin1Char('|'), 2));
    }
    return obLTexts;
}

ModalScript::Step ModalScript::Click(const char* pszButton)
{
    const QString strName = QLatin1String(pszButton);
    return [strName](QWidget* pModal) {
        if (QPushButton* pButton = pModal->findChild<QPushButton*>(strName))
            pButton->click();
        else
            pModal->close();
    };
}

ModalScript::Step ModalScript::Close()
{
    return [](QWidget* pModal) { pModal->close(); };
}

ModalScript::Step ModalScript::Type(const QString& strText)
{
    return [strText](QWidget* pModal) {
        QLineEdit* pEdit = pModal->findChild<QLineEdit*>();
        if (!pEdit) {
            pModal->close();
            return;
        }
        pEdit->setText(strText);
        QTest::keyClick(pEdit, Qt::Key_Return);
    };
}
