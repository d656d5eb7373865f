// A user's hands for an installed kadropro: loaded into the program with
// LD_PRELOAD by tst_install, it walks the window through the roads that
// KZ_ROAD lists (comma-separated, in order) and writes what it did and saw,
// one line each, to the file KZ_ROAD_REPORT. The program's own classes are
// linked into it and not visible from here, so the walk goes by what a user
// sees: object names, class names, texts, clicks and keys.
//
// Roads:
//   level     the Help menu's "Set Security Level", Low, OK: "level saved",
//             or "level refused|<the box's text>" when a box answers
//   junk      the 1-Click junk scan and its clean: "junk cleaned", and
//             "box|<text>" for a box that follows it
//   eraseall  "Erase All Data" through its confirmation to the finished page:
//             "note|<next process>" for each note the pages show, then
//             "erased|<the finished page's title>"
//   quit      the window's close and the exit question's OK: "quit|<question>"
// A dialog no road expects, or a road that does not end within its time,
// ends the program with the exit status 3 after a last "failed|..." line.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <unistd.h>

namespace {

constexpr int kPollMs = 100;
constexpr int kRoadMs = 240000;
constexpr int kUnexpectedMs = 2000;

// A phase of a road: true once done; it may act on the way.
using Phase = std::function<bool()>;

QWidget* mainView()
{
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (pTop->objectName() == QLatin1String("MainView") && pTop->isVisible())
            return pTop;
    }
    return nullptr;
}

bool within(const QObject* pObject, const char* pszClass)
{
    for (; pObject; pObject = pObject->parent()) {
        if (pObject->inherits(pszClass))
            return true;
    }
    return false;
}

// The shown widget of that type and object name, inside a widget of the
// class pszWithin when given.
template <typename Widget> Widget* shown(const QString& strName, const char* pszWithin = nullptr)
{
    for (QWidget* pWidget : QApplication::allWidgets()) {
        Widget* pTyped = qobject_cast<Widget*>(pWidget);
        if (pTyped && pWidget->objectName() == strName && pWidget->isVisible()
            && (!pszWithin || within(pWidget, pszWithin)))
            return pTyped;
    }
    return nullptr;
}

QWidget* activeModal()
{
    QWidget* pModal = QApplication::activeModalWidget();
    return pModal && pModal->isVisible() ? pModal : nullptr;
}

// Clicked from the event loop: a click that opens a modal dialog returns
// only once the dialog has closed.
void clickLater(QAbstractButton* pButton)
{
    QMetaObject::invokeMethod(pButton, "click", Qt::QueuedConnection);
}

bool clickLater(QWidget* pIn, const char* pszButton)
{
    QAbstractButton* pButton = pIn->findChild<QAbstractButton*>(QLatin1String(pszButton));
    if (!pButton)
        return false;
    clickLater(pButton);
    return true;
}

QString boxText(QWidget* pBox)
{
    const QLabel* pLabel = pBox->findChild<QLabel*>(QStringLiteral("label"));
    return pLabel ? pLabel->text() : QString();
}

class RoadDriver : public QObject {
public:
    RoadDriver(const QStringList& obLRoads, const QString& strReport)
        : QObject(qApp)
        , m_obReport(strReport)
    {
        m_obReport.open(QIODevice::WriteOnly | QIODevice::Append);
        for (const QString& strRoad : obLRoads)
            addRoad(strRoad.trimmed());
        connect(&m_obTimer, &QTimer::timeout, this, &RoadDriver::poll);
        m_obTimer.start(kPollMs);
        m_obElapsed.start();
    }

private:
    void report(const QString& strLine)
    {
        m_obReport.write(strLine.toUtf8() + '\n');
        m_obReport.flush();
    }

    [[noreturn]] void fail(const QString& strWhy)
    {
        report(QStringLiteral("failed|") + strWhy);
        m_obReport.close();
        ::_exit(3);
    }

    // Each road's phases, with the dialogs they expect (by class).
    struct Step {
        QString strRoad;
        Phase fnPhase;
        QStringList obLDialogs;
    };
    void add(const QString& strRoad, const Phase& fnPhase, const QStringList& obLDialogs = {})
    {
        m_obLSteps.append({ strRoad, fnPhase, obLDialogs });
    }

    void addRoad(const QString& strRoad)
    {
        if (strRoad == QLatin1String("level"))
            addLevel();
        else if (strRoad == QLatin1String("junk"))
            addJunk();
        else if (strRoad == QLatin1String("eraseall"))
            addEraseAll();
        else if (strRoad == QLatin1String("quit"))
            addQuit();
        else
            fail(QStringLiteral("no road ") + strRoad);
    }

    void addLevel()
    {
        add("level", [] {
            if (!mainView())
                return false;
            // The Help menu's entries, wherever the menu lives.
            for (QWidget* pWidget : QApplication::allWidgets()) {
                for (QAction* pAction : pWidget->actions()) {
                    if (pAction->text() == QLatin1String("Set Security Level")) {
                        QMetaObject::invokeMethod(pAction, "trigger", Qt::QueuedConnection);
                        return true;
                    }
                }
            }
            return false;
        });
        add("level",
            [] {
                QWidget* pModal = activeModal();
                if (!pModal || !pModal->inherits("SafeLevelSettingDialog"))
                    return false;
                QRadioButton* pLow
                    = pModal->findChild<QRadioButton*>(QStringLiteral("radioButton_2"));
                if (!pLow)
                    return false;
                pLow->click();
                return clickLater(pModal, "pushButton_ok");
            },
            { "SafeLevelSettingDialog" });
        add("level",
            [this] {
                QWidget* pModal = activeModal();
                if (pModal && pModal->inherits("KZMessageBox")) {
                    report(QStringLiteral("level refused|") + boxText(pModal));
                    return clickLater(pModal, "pushButton_ok");
                }
                if (pModal)
                    return false;
                report(QStringLiteral("level saved"));
                return true;
            },
            { "SafeLevelSettingDialog", "KZMessageBox" });
    }

    void addJunk()
    {
        add("junk", [] {
            QAbstractButton* pJunk = shown<QAbstractButton>(QStringLiteral("pushButton_Junk"));
            if (!pJunk || !pJunk->isEnabled() || activeModal())
                return false;
            clickLater(pJunk);
            return true;
        });
        add("junk", [] {
            QAbstractButton* pClean = shown<QAbstractButton>(
                QStringLiteral("pushButton_clean_junk"), "JunkCleanScanResultView");
            if (!pClean || !pClean->isEnabled())
                return false;
            clickLater(pClean);
            return true;
        });
        add("junk",
            [this] {
                if (QWidget* pModal = activeModal()) {
                    if (pModal != m_pAnswered) {
                        m_pAnswered = pModal;
                        report(QStringLiteral("box|") + boxText(pModal));
                        clickLater(pModal, "pushButton_ok");
                    }
                    return false;
                }
                QLabel* pTitle
                    = shown<QLabel>(QStringLiteral("label_row1"), "ImageCompressionFinshed");
                if (!pTitle || pTitle->text().isEmpty())
                    return false;
                QWidget* pPage = pTitle->parentWidget();
                report(QStringLiteral("junk cleaned|") + pTitle->text());
                return clickLater(pPage, "pushButton_done");
            },
            { "KZMessageBox" });
    }

    void addEraseAll()
    {
        add("eraseall", [] {
            QWidget* pMain = mainView();
            if (!pMain || activeModal())
                return false;
            for (QAbstractButton* pTab : pMain->findChildren<QAbstractButton*>()) {
                if (pTab->text() == QLatin1String("Erase All Data") && pTab->isEnabled()
                    && pTab->isVisible()) {
                    clickLater(pTab);
                    return true;
                }
            }
            return false;
        });
        add("eraseall", [] {
            QAbstractButton* pStart
                = shown<QAbstractButton>(QStringLiteral("pushButton_scan"), "KZEraseAllDataModel");
            if (!pStart || !pStart->isEnabled())
                return false;
            clickLater(pStart);
            return true;
        });
        add("eraseall", [] {
            QLineEdit* pTyped = shown<QLineEdit>(QStringLiteral("lineEdit"), "EraseAllDataView");
            if (!pTyped)
                return false;
            QTest::keyClicks(pTyped, QStringLiteral("delete"));
            return clickLater(pTyped->window(), "pushButton_erase");
        });
        add("eraseall",
            [] {
                QWidget* pModal = activeModal();
                return pModal && pModal->inherits("KZMessageBox")
                    && clickLater(pModal, "pushButton_yes");
            },
            { "KZMessageBox" });
        add("eraseall", [this] {
            for (QWidget* pWidget : QApplication::allWidgets()) {
                QLabel* pLabel = qobject_cast<QLabel*>(pWidget);
                if (pLabel && pLabel->isVisible() && within(pLabel, "KZEraseAllDataModel")
                    && pLabel->text().startsWith(QLatin1String("Next Process:"))
                    && !m_obLNotes.contains(pLabel->text())) {
                    m_obLNotes.append(pLabel->text());
                    report(QStringLiteral("note|") + pLabel->text());
                }
            }
            QLabel* pTitle
                = shown<QLabel>(QStringLiteral("label_row1"), "EraseAllDataFinishedView");
            if (!pTitle)
                return false;
            report(QStringLiteral("erased|") + pTitle->text());
            return true;
        });
    }

    void addQuit()
    {
        add("quit", [] {
            QWidget* pMain = mainView();
            if (!pMain || activeModal())
                return false;
            QMetaObject::invokeMethod(pMain, "close", Qt::QueuedConnection);
            return true;
        });
        add("quit",
            [this] {
                QWidget* pModal = activeModal();
                if (!pModal || !pModal->inherits("KZMessageBox"))
                    return false;
                report(QStringLiteral("quit|") + boxText(pModal));
                return clickLater(pModal, "pushButton_ok");
            },
            { "KZMessageBox" });
    }

    void poll()
    {
        if (m_obLSteps.isEmpty()) {
            m_obTimer.stop();
            return;
        }
        const Step& stStep = m_obLSteps.first();
        if (m_obElapsed.elapsed() > kRoadMs)
            fail(QStringLiteral("time out on the road ") + stStep.strRoad);
        // A dialog the road does not expect, shown past the time the answer
        // to the one before takes to close it.
        QWidget* pModal = activeModal();
        bool bExpected = !pModal;
        for (const QString& strClass : stStep.obLDialogs)
            bExpected = bExpected || pModal->inherits(strClass.toLatin1().constData());
        if (bExpected) {
            m_obUnexpected.invalidate();
        } else if (!m_obUnexpected.isValid()) {
            m_obUnexpected.start();
        } else if (m_obUnexpected.elapsed() > kUnexpectedMs) {
            fail(QStringLiteral("%1 on the road %2: %3")
                     .arg(QLatin1String(pModal->metaObject()->className()), stStep.strRoad,
                         boxText(pModal)));
        }
        if (stStep.fnPhase())
            m_obLSteps.removeFirst();
    }

    QFile m_obReport;
    QList<Step> m_obLSteps;
    QStringList m_obLNotes;
    QPointer<QWidget> m_pAnswered;
    QTimer m_obTimer;
    QElapsedTimer m_obElapsed;
    QElapsedTimer m_obUnexpected;
};

void startDriver()
{
    const QString strRoads = qEnvironmentVariable("KZ_ROAD");
    const QString strReport = qEnvironmentVariable("KZ_ROAD_REPORT");
    if (strRoads.isEmpty() || strReport.isEmpty())
        return;
    // The driver stays in this process only: the programs kadropro starts
    // (the backup helper, cachesweep) run without it.
    qunsetenv("LD_PRELOAD");
    new RoadDriver(strRoads.split(QLatin1Char(',')), strReport);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
