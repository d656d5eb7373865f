// startmark: a Qt generic plugin for starttimer's --settled mode, loaded into
// the program timed (QT_QPA_GENERIC_PLUGINS=startmark). It writes one line to
// the descriptor STARTMARK_FD names for every time a window's content reached
// the screen, with the monotonic time and a hash of the window's backing
// store:
//
//   flush <monotonic ns> <hash>
//   mark <monotonic ns>            (a log line holding STARTMARK_TEXT)
//
// A window's content is written out in a backing-store sync (its first
// expose, then each update request); the plugin delivers that event itself,
// so the time taken is the time the sync has ended. Not a test.

#include <QApplication>
#include <QBackingStore>
#include <QGenericPlugin>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNs()
{
    timespec stNow {};
    clock_gettime(CLOCK_MONOTONIC, &stNow);
    return stNow.tv_sec * 1000000000LL + stNow.tv_nsec;
}

int g_nFd = -1;
QByteArray g_obMarkText;
QtMessageHandler g_pfnPrevious = nullptr;

void writeLine(const QByteArray& obLine)
{
    if (g_nFd >= 0 && ::write(g_nFd, obLine.constData(), size_t(obLine.size())) < 0)
        g_nFd = -1;
}

void markMessages(QtMsgType eType, const QMessageLogContext& stContext, const QString& strText)
{
    if (!g_obMarkText.isEmpty() && strText.toUtf8().contains(g_obMarkText))
        writeLine("mark " + QByteArray::number(monotonicNs()) + '\n');
    if (g_pfnPrevious)
        g_pfnPrevious(eType, stContext, strText);
}

class FlushWatch : public QObject {
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (m_bDelivering)
            return false;
        QWidget* pWindow = nullptr;
        if (pEvent->type() == QEvent::UpdateRequest && pObject->isWidgetType())
            pWindow = static_cast<QWidget*>(pObject);
        else if (pEvent->type() == QEvent::Expose && pObject->isWindowType())
            pWindow = QWidget::find(static_cast<QWindow*>(pObject)->winId());
        if (!pWindow || !pWindow->isWindow())
            return false;
        m_bDelivering = true;
        QCoreApplication::sendEvent(pObject, pEvent);
        m_bDelivering = false;
        report(pWindow);
        return true;
    }

private:
    static void report(QWidget* pWindow)
    {
        const long long llNs = monotonicNs();
        QBackingStore* pStore = pWindow->backingStore();
        QPaintDevice* pDevice = pStore ? pStore->paintDevice() : nullptr;
        uint uHash = 0;
        if (pDevice && pDevice->devType() == QInternal::Image) {
            const QImage* pImage = static_cast<const QImage*>(pDevice);
            uHash = qHashBits(pImage->constBits(), size_t(pImage->sizeInBytes()));
        }
        writeLine("flush " + QByteArray::number(llNs) + ' ' + QByteArray::number(uHash) + '\n');
    }

    bool m_bDelivering = false;
};

class StartMarkPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startmark.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        g_nFd = qEnvironmentVariableIntValue("STARTMARK_FD");
        if (g_nFd <= 2)
            g_nFd = -1;
        g_obMarkText = qgetenv("STARTMARK_TEXT");
        g_pfnPrevious = qInstallMessageHandler(markMessages);
        auto* pWatch = new FlushWatch;
        QCoreApplication::instance()->installEventFilter(pWatch);
        return pWatch;
    }
};

} // namespace

#include "StartMark.moc"
