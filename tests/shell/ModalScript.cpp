#include "ModalScript.h"

#include "KZMessageBox.h"
#include "KZStyleWidgetTitle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A dialog that no script answers holds the test inside the dialog's own
// event loop, where no wait of the test can run out, until the whole program
// is stopped for its time. After a minute such a dialog fails the test
// function with its text and is closed, so the test goes on to its end.
constexpr int kStrayDialogMs = 60000;

void guardStrayDialogs()
{
    struct Open {
        QPointer<QWidget> pDialog;
        QElapsedTimer obSince;
    };
    const auto pOpen = std::make_shared<Open>();
    QTimer* pTimer = new QTimer(qApp);
    QObject::connect(pTimer, &QTimer::timeout, qApp, [pOpen] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || !pModal->isVisible()) {
            pOpen->pDialog = nullptr;
            return;
        }
        if (pModal != pOpen->pDialog.data()) {
            pOpen->pDialog = pModal;
            pOpen->obSince.start();
            return;
        }
        if (pOpen->obSince.elapsed() < kStrayDialogMs)
            return;
        const QString strSeen = QLatin1String(pModal->metaObject()->className()) + QLatin1Char(' ')
            + ModalScript::BoxText(pModal);
        QTest::qFail(qPrintable(QStringLiteral("a dialog nobody answered for a minute: ") + strSeen),
            __FILE__, __LINE__);
        pOpen->pDialog = nullptr;
        pModal->close();
    });
    pTimer->start(1000);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(guardStrayDialogs)

ModalScript::ModalScript(const QList<Step>& obLSteps)
    : m_obLSteps(obLSteps)
    , m_fnOtherwise(Close())
    , m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &ModalScript::SlotPoll);
    m_pTimer->start(30);
}

void ModalScript::AnswerNext(const Step& fnStep, int nTimeoutMs)
{
    ModalScript* pScript = new ModalScript({ fnStep });
    pScript->setParent(qApp);
    pScript->m_bOnce = true;
    pScript->m_nTimeoutMs = nTimeoutMs;
    pScript->m_obElapsed.start();
}

void ModalScript::AnswerNextBox(const char* pszButton, QString* pText, int nTimeoutMs)
{
    const Step fnClick = Click(pszButton);
    AnswerNext(
        [fnClick, pText](QWidget* pModal) {
            if (pText)
                *pText = BoxText(pModal);
            fnClick(pModal);
        },
        nTimeoutMs);
}

void ModalScript::SlotPoll()
{
    // A dialog is answered each time it becomes the active modal one: when it
    // opens, and again when a box it opened has closed.
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal && !pModal->isVisible())
        pModal = nullptr;
    if (pModal == m_pActive.data() || !pModal) {
        m_pActive = pModal;
        if (m_bOnce && m_obElapsed.elapsed() >= m_nTimeoutMs) {
            m_pTimer->stop();
            deleteLater();
        }
        return;
    }
    m_pActive = pModal;
    QString strSeen = QLatin1String(pModal->metaObject()->className());
    if (KZMessageBox* pBox = qobject_cast<KZMessageBox*>(pModal)) {
        strSeen += QLatin1Char('|') + pBox->form().widget->titleLabel()->text() + QLatin1Char('|')
            + BoxText(pBox);
    }
    m_obLSeen.append(strSeen);
    if (m_bOnce) {
        m_pTimer->stop();
        deleteLater();
    }
    // Answered from the event loop, not from this poll: an answer that opens
    // a box modally would otherwise hold the poll, and the box would never
    // be answered.
    const Step fnStep = m_obLSteps.isEmpty() ? m_fnOtherwise : m_obLSteps.takeFirst();
    const QPointer<QWidget> pAnswered(pModal);
    QMetaObject::invokeMethod(
        qApp,
        [fnStep, pAnswered] {
            if (pAnswered)
                fnStep(pAnswered);
        },
        Qt::QueuedConnection);
}

QStringList ModalScript::SeenBoxes(int nField) const
{
    QStringList obLFields;
    for (const QString& strSeen : m_obLSeen) {
        if (strSeen.startsWith(QLatin1String("KZMessageBox|")))
            obLFields.append(strSeen.section(QLatin1Char('|'), nField, nField == 2 ? -1 : nField));
    }
    return obLFields;
}

QString ModalScript::BoxText(QWidget* pModal)
{
    KZMessageBox* pBox = qobject_cast<KZMessageBox*>(pModal);
    return pBox ? pBox->form().label->text() : QString();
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
