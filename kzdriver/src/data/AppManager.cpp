/*
 * Lists the apps found as folders below apps/ and uninstalls a single one, each as the body of a
 * task that reports through the callback. Both bodies take an app's facts from describe(): a scan
 * reports a new record per app, an uninstall fills the record made when its task was created.
 * Callbacks get bare pointers to these records, so keep() holds them as long as the manager lives.
 * The bodies capture this, so the manager must outlive its tasks.
 */
#include "AppManager.h"

#include "BodyTask.h"

#include "core/ConfinedFolder.h"

#include <Platform.h>

#include <QDir>
#include <QFile>
#include <QSettings>

namespace kz {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

bool locked(const VirtualDevice& device)
{
    return device.readState().passcodeLocked();
}

// One path component: a bundle id names one folder below apps/, an icon
// name one file.
bool isOneComponent(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

AppManager::AppManager(SessionPtr session)
    : m_session(std::move(session))
{
}

std::string AppManager::chatKind(const std::string& bundleId)
{
    // The kind is also the name of the app's database below data/ and of its folder below
    // media/Attachments/.
    static const std::vector<std::pair<std::string, std::string>> kinds {
        { "net.whatsapp.WhatsApp", "whatsapp" }, { "com.tencent.xin", "wechat" },
        { "com.kik.chat", "kik" }, { "com.viber", "viber" }, { "jp.naver.line", "line" }
    };
    for (const auto& k : kinds) {
        if (k.first == bundleId)
            return k.second;
    }
    return {};
}

// The id is joined into a path unchecked: pass a folder name from a listing or one that
// isOneComponent() accepted. Null means there is no such folder.
std::unique_ptr<CScanAppInfo> AppManager::describe(const std::string& bundleId) const
{
    const ConfinedFolder device(m_session->device().folder());
    const std::string dir = "apps/" + bundleId;
    if (!device.isFolder(dir))
        return nullptr;
    auto app = std::make_unique<CScanAppInfo>();
    // the folder is the app: its name is the identity handed back to
    // uninstall, whatever app.ini says
    app->strAppId = bundleId;
    app->strName = bundleId;
    if (device.isFile(dir + "/app.ini")) {
        QSettings ini(q(device.path(dir + "/app.ini")), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        app->strName = ini.value("App/Name", q(bundleId)).toString().toStdString();
        app->strVersion = ini.value("App/Version").toString().toStdString();
    }
    app->llAppSize = (long long)(device.bytes(dir + "/app") + device.bytes(dir + "/app.ini"));
    app->llDataSize = (long long)device.bytes(dir + "/data");
    // CreateUninstallTask shreds these same places. Keep both in step, or the size shown and the
    // data removed will differ.
    const std::string kind = chatKind(bundleId);
    if (!kind.empty()) {
        // a chat app's data is also its database and attachments
        app->llDataSize += (long long)(device.bytes("data/" + kind + ".db")
            + device.bytes("media/Attachments/" + kind));
    }
    return app;
}

// The name is the display name, free text from app.ini, so a slash in it could lead out of the
// icon folder. Two apps of the same name share one file, and the later one wins.
void AppManager::copyIcon(const std::string& bundleId, const std::string& name) const
{
    // the app list shows <temporary folder>/appIconTemp/<name>.png
    if (!isOneComponent(name))
        return;
    const ConfinedFolder device(m_session->device().folder());
    const std::string icon = "apps/" + bundleId + "/app/AppIcon.png";
    if (!device.isFile(icon))
        return;
    const QString folder
        = q(platform::libraryPath("Library/Application Support/vestrel") + "/temp/appIconTemp");
    const QString target = folder + "/" + q(name) + ".png";
    QDir().mkpath(folder);
    // Removed first, so that a copy that fails does not leave the icon of an earlier scan in
    // place.
    QFile::remove(target);
    device.copyOut(icon, target.toStdString());
}

// The vector holds pointers, so its growth moves those and not the records, and addresses already
// handed out stay good. The mutex is needed because a running scan and a new uninstall task may
// both add records.
CScanAppInfo* AppManager::keep(std::unique_ptr<CScanAppInfo> app)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(std::move(app));
    return m_records.back().get();
}

bool AppManager::waitForUnlock(BodyTask& task, bool* cancelled)
{
    // The state is read anew each round, so an unlock made by another process ends the wait.
    // *cancelled is written only on CBR_CANCEL, so the caller sets it to false first.
    while (locked(task.device())) {
        const int answer = task.report(CBT_DEVICE_LOCKED);
        if (answer == CBR_CANCEL) {
            *cancelled = true;
            return false;
        }
        if (answer == CBR_LOCK_GIVE_UP)
            return false;
        // 256: check again at once; 0: not answered yet, ask again soon
        if (answer != CBR_LOCK_RETRY && !task.pause(1000))
            return false;
        if (!task.attached())
            return false;
    }
    return true;
}

ITask* AppManager::CreateScanTask(CCallBack* cb)
{
    return makeTask<BodyTask>(m_session, cb, "scan:apps", [this](BodyTask& task) {
        int code = task.fault(0);
        bool cancelled = false;
        // The opening fault comes first: a scan that has already failed must not ask about the
        // lock.
        if (code == 0 && !waitForUnlock(task, &cancelled)) {
            if (cancelled) {
                task.report(CBT_FAILED, BodyTask::code(KZE_STOPPED));
                return -1;
            }
            task.report(CBT_VIEW_RETURN);
            task.report(CBT_FAILED, BodyTask::code(KZE_PASSCODE_LOCKED));
            return -1;
        }
        // folders only: a link below apps/ is no app
        const std::vector<std::string> ids = ConfinedFolder(task.device().folder()).folders("apps");
        int reported = 0;
        // i counts folders, reported counts delivered apps. If the second of three folders is gone
        // by now, the third still has checkpoint 2 and the closing count is 2.
        for (size_t i = 0; code == 0 && i < ids.size(); ++i) {
            if ((code = task.itemFault(i)) != 0)
                break;
            std::unique_ptr<CScanAppInfo> app = describe(ids[i]);
            if (!app)
                continue;
            copyIcon(ids[i], app->strName);
            task.stepPause();
            ++reported;
            if (task.report(CBT_ITEM_FOUND, 0, 0, keep(std::move(app))) == CBR_CANCEL)
                break;
        }
        if (code == KZE_DEVICE_ERROR)
            task.report(CBT_VIEW_RETURN);
        if (code != 0)
            task.report(CBT_FAILED, BodyTask::code(code));
        else
            task.report(CBT_SUCCESS, (unsigned long long)reported);
        return code;
    });
}

// A null pApp leaves the id empty, so the task is still created and ends in CBT_FAILED with
// KZE_INTERNAL instead of a null return here.
ITask* AppManager::CreateUninstallTask(CCallBack* cb, CScanAppInfo* pApp)
{
    // the caller reuses its record: copy what it set
    auto asked = std::make_unique<CScanAppInfo>();
    if (pApp) {
        asked->strAppId = pApp->strAppId;
        asked->strName = pApp->strName;
        asked->llAppSize = pApp->llAppSize;
    }
    CScanAppInfo* record = keep(std::move(asked));
    BodyTask* run = makeTask<BodyTask>(m_session, cb, "uninstall", [this, record](BodyTask& task) {
        int code = task.fault(0);
        const std::string id = record->strAppId;
        const ConfinedFolder device(task.device().folder());
        std::unique_ptr<CScanAppInfo> found;
        // The id comes from the caller and ends up in shredTree: "..", an empty id or one with a
        // slash would name something other than one app folder.
        if (code == 0 && isOneComponent(id))
            found = describe(id);
        if (code == 0 && !found)
            code = KZE_INTERNAL;
        if (code == 0) {
            // Copied before the shredding, while the app's folder can still be measured.
            record->strName = found->strName;
            record->strVersion = found->strVersion;
            record->llAppSize = found->llAppSize;
            record->llDataSize = found->llDataSize;
            bool ok = device.shredTree("apps/" + id);
            const std::string kind = chatKind(id);
            if (!kind.empty()) {
                // The call stands left of && so that it runs even after an earlier failure; the
                // other way round, one failed step would skip the rest.
                ok = device.shred("data/" + kind + ".db") && ok;
                ok = device.shredTree("media/Attachments/" + kind) && ok;
            }
            if (!ok)
                code = KZE_INTERNAL;
        }
        // no progress on this road: one closing notification with the app
        if (code != 0)
            task.report(CBT_FAILED, BodyTask::code(code), 0, record);
        else
            task.report(CBT_SUCCESS, 0, 0, record);
        return code;
    });
    // Setting a refusal is also what makes changesDevice() true, so without it the task would run
    // without a claim on the device.
    run->setRefusal([record](BodyTask& task, int code) {
        task.report(CBT_FAILED, BodyTask::code(code), 0, record);
        return code;
    });
    return run;
}

} // namespace kz
