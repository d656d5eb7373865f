/*
 * Builds a made-up iPhone in a new folder: one SQLite database per kind of data, the media files
 * their rows point to, app folders, loose files and a state file. generate() runs the steps in a
 * fixed order and removes the folder again when one fails. The steps share one seeded random
 * source through m_rng, the contacts' numbers in m_numbers and the running text number in m_texts,
 * so a draw added or dropped in one step changes what the later ones produce. How much is made
 * comes from a preset whose counts the options can override, and with edge records the first few
 * rows of a table take fixed special cases.
 */
#include "DataGenerator.h"

#include "Random.h"
#include "Schema.h"
#include "SqliteDb.h"

#include "core/VirtualDevice.h"

#include <Platform.h>

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

namespace kz {

namespace {

// Marks the place in a text where an attachment or picture sits; generateSms and generateNotes put
// it in.
const std::string kOfc = "\xEF\xBF\xBC"; // U+FFFC

// Seconds from the start of 2001 to the given date and time, without any time zone. QDate counts
// the days, so leap days are included: 2001-01-02 01:00 gives 86400 + 3600 = 90000.
long long since2001(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDate(2001, 1, 1).daysTo(QDate(y, m, d)) * 86400LL + hh * 3600 + mm * 60 + ss;
}

const std::vector<std::string> kFirstNames { "Anna", "Lukas", "Sofia", "Mateo", "Emma", "Noah",
    "Chloé", "Jürgen", "Zoë", "Björn", "Иван", "Мария", "王芳", "李伟", "さくら", "健太", "Αλέξης",
    "محمد", "Fatima", "Olivia", "Liam", "Ana", "Søren", "Élodie", "민준", "Priya" };
// The empty entry makes contacts without a last name.
const std::vector<std::string> kLastNames { "Müller", "García", "Smith", "Dubois", "Rossi",
    "Kowalski", "Petrov", "张", "田中", "Nakamura", "O'Brien", "Van der Berg", "Øberg", "Nguyễn",
    "Papadopoulos", "Al-Sayed", "Kim", "Sharma", "" };
// Three of the nine entries are empty, so a good part of the contacts has no company.
const std::vector<std::string> kCompanies { "", "", "Acme GmbH", "Globex", "株式会社サンプル",
    "Café Olé", "ООО Ромашка", "Initech", "" };
// generateWechat puts these phrases and the words below into XML attributes as they are, without
// escaping. An entry must therefore hold no double quote, ampersand or less-than sign; an
// apostrophe is fine, because the attributes use double quotes.
const std::vector<std::string> kPhrases { "See you at 7 🙂", "Can you call me back?",
    "Bin gleich da, Stau auf der A9", "On se voit demain ?", "¿Dónde estás?", "今天晚上吃什么？",
    "明日は雨らしいよ ☔", "Привет! Как дела?", "مرحبا، كيف حالك؟", "Καλημέρα!",
    "Happy birthday!!! 🎉🎂", "The meeting moved to 3pm", "Thanks a lot 🙏", "ok 👍",
    "I left the keys under the mat", "안녕하세요, 잘 지내요?", "Boarding now ✈️",
    "Don't forget the milk 🥛", "Love you ❤️", "Running late, sorry", "Parking at gate B",
    "Grüße aus München 🍺", "Ça marche, à plus", "Call me when you land" };
const std::vector<std::string> kWords { "apple", "river", "Zürich", "東京", "sunset", "Москва",
    "garden", "🚲", "coffee", "ticket", "piano", "Lisboa", "雪", "budget", "letter", "☕", "summer",
    "invoice", "Kraków", "ноутбук" };
const std::vector<std::string> kSites { "www.wikipedia.org", "news.example.com", "www.apple.com",
    "maps.example.net", "www.bahn.de", "www.lemonde.fr", "www.baidu.com", "ja.example.jp",
    "shop.example.co.uk", "www.youtube.com", "weather.example.org" };

} // namespace

// The preset's counts are laid down first and the options' counts replace them key by key, so a
// caller can take a preset and change a single figure. The host for web addresses is taken from
// the options, then from the KZDRIVER_URL_HOST variable, then from the built-in default; a
// variable that is set but empty counts as not set.
DataGenerator::DataGenerator(Options options)
    : m_options(std::move(options))
{
    m_counts = presetCounts(m_options.preset);
    for (const auto& c : m_options.counts)
        m_counts[c.first] = c.second;
    if (m_options.urlHost.empty()) {
        const char* host = std::getenv("KZDRIVER_URL_HOST");
        m_options.urlHost = host && *host ? host : kDefaultUrlHost;
    }
}

// The path goes in without a leading slash, since one is added here.
std::string DataGenerator::webAddress(const std::string& path) const
{
    return "http://" + m_options.urlHost + "/" + path;
}

// Names are matched exactly, in lower case. For an unknown name the result is false and *preset
// keeps its old value.
bool DataGenerator::presetFromName(const std::string& name, Preset* preset)
{
    if (name == "demo")
        *preset = Preset::Demo;
    else if (name == "empty")
        *preset = Preset::Empty;
    else if (name == "small")
        *preset = Preset::Small;
    else if (name == "large")
        *preset = Preset::Large;
    else
        return false;
    return true;
}

// The keys are those that count() is asked for, and a key missing from the list counts as 0.
// "apps", "files" and "large-files" work as switches: the code looks only at whether they are
// zero.
std::map<std::string, int> DataGenerator::presetCounts(Preset preset)
{
    std::map<std::string, int> demo { { "sms-chats", 12 }, { "sms-messages", 160 },
        { "contacts", 40 }, { "calls", 60 }, { "notes", 12 }, { "events", 16 }, { "history", 30 },
        { "cookies", 20 }, { "cache-groups", 6 }, { "bookmarks", 12 }, { "voicememos", 6 },
        { "photos", 24 }, { "videos", 3 }, { "whatsapp-chats", 5 }, { "whatsapp-messages", 70 },
        { "viber-chats", 3 }, { "viber-messages", 30 }, { "line-chats", 3 },
        { "line-messages", 30 }, { "kik-chats", 3 }, { "kik-messages", 30 },
        { "wechat-accounts", 2 }, { "wechat-chats", 6 }, { "wechat-messages", 90 }, { "apps", 1 },
        { "files", 1 }, { "large-files", 1 } };
    if (preset == Preset::Demo)
        return demo;
    if (preset == Preset::Small) {
        // the demo's edge records in few rows and few bytes
        return { { "sms-chats", 4 }, { "sms-messages", 28 }, { "contacts", 8 }, { "calls", 10 },
            { "notes", 5 }, { "events", 4 }, { "history", 5 }, { "cookies", 4 },
            { "cache-groups", 2 }, { "bookmarks", 4 }, { "voicememos", 3 }, { "photos", 5 },
            { "videos", 2 }, { "whatsapp-chats", 2 }, { "whatsapp-messages", 12 },
            { "viber-chats", 2 }, { "viber-messages", 8 }, { "line-chats", 2 },
            { "line-messages", 8 }, { "kik-chats", 2 }, { "kik-messages", 8 },
            { "wechat-accounts", 2 }, { "wechat-chats", 3 }, { "wechat-messages", 30 },
            { "apps", 1 }, { "files", 1 }, { "large-files", 0 } };
    }
    // Large is the demo with five figures raised; the other kinds keep the demo's size.
    if (preset == Preset::Large) {
        demo["sms-chats"] = 2000;
        demo["sms-messages"] = 100000;
        demo["contacts"] = 20000;
        demo["calls"] = 20000;
        demo["photos"] = 20000;
        return demo;
    }
    // What is left, such as Empty, keeps the demo's keys with 0 for each, so the databases are
    // still created with their tables but get no rows.
    for (auto& c : demo)
        c.second = 0;
    return demo;
}

// An unknown key and a negative figure both give 0, so the loops that use the result simply don't
// run.
int DataGenerator::count(const char* key) const
{
    const auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : std::max(0, it->second);
}

// Works through folder check, folders, databases, files and state, in that order. On failure the
// reason goes to error, which may be null, and the result is false.
bool DataGenerator::generate(const std::string& folder, std::string* error)
{
    m_folder = folder;
    VirtualDevice device(folder);
    // This case returns directly and not through fail() below, because fail() deletes the folder,
    // and here the folder belongs to someone else.
    if (platform::pathExists(folder)) {
        if (error)
            *error = folder + " already exists";
        return false;
    }
    // a half-written device is removed again
    auto fail = [error, &folder](const std::string& why) {
        if (error)
            *error = why;
        platform::removePath(folder);
        return false;
    };
    for (const std::string& sub : VirtualDevice::userDataFolders()) {
        if (!platform::makePath(folder + "/" + sub))
            return fail("cannot create " + folder + "/" + sub);
    }
    Random rng(m_options.seed);
    // The helpers draw through m_rng, and it points to a local of this call, so they can be used
    // only while generate() is running.
    m_rng = &rng;

    using Step = bool (DataGenerator::*)(SqliteDb&);
    // contacts first: messages and calls use their numbers
    const std::vector<std::pair<std::string, Step>> steps {
        { "contacts.db", &DataGenerator::generateContacts },
        { "sms.db", &DataGenerator::generateSms },
        { "calllog.db", &DataGenerator::generateCallLog },
        { "notes.db", &DataGenerator::generateNotes },
        { "calendar.db", &DataGenerator::generateCalendar },
        { "safari.db", &DataGenerator::generateSafari },
        { "voicememos.db", &DataGenerator::generateVoiceMemos },
        { "photos.db", &DataGenerator::generatePhotos },
        { "whatsapp.db", &DataGenerator::generateWhatsApp },
        { "viber.db", &DataGenerator::generateViber }, { "line.db", &DataGenerator::generateLine },
        { "kik.db", &DataGenerator::generateKik }, { "wechat.db", &DataGenerator::generateWechat }
    };
    // One database at a time: open, create its tables, fill it inside a single transaction and
    // commit. The transaction matters for speed, as SQLite would otherwise commit each INSERT on
    // its own, and the large preset has 100000 messages.
    for (const auto& step : steps) {
        SqliteDb db;
        const std::string path = device.dataDir() + "/" + step.first;
        if (!db.open(path, false) || !Schema::create(db, step.first) || !db.begin())
            return fail("cannot create " + path);
        if (!(this->*step.second)(db)) {
            db.rollback();
            return fail("cannot fill " + path);
        }
        if (!db.commit())
            return fail("cannot write " + path);
    }
    // The files that no table refers to come after the databases. Both functions draw random
    // sizes, so their place in the order is part of what a seed produces.
    if (!generateApps() || !generateFiles())
        return fail("cannot write the device's files");
    // The state file also draws random numbers, so it has to be written before m_rng is cleared.
    if (!writeState())
        return fail("cannot write " + device.stateFile());
    m_rng = nullptr;
    return true;
}

// The device identifier is taken from the VirtualDevice of this folder and not drawn, so the state
// names the same one. The added bases keep the number of digits fixed: a draw of 42 gives the
// serial number F2LX1000042, and a draw of 23 gives a phone number that ends in 0123.
bool DataGenerator::writeState()
{
    DeviceState s;
    s.udid = VirtualDevice(m_folder).udid();
    s.name = m_options.name.empty() ? "Vestrel's iPhone" : m_options.name;
    s.productType = "iPhone10,6";
    s.productVersion = "14.4";
    s.serialNumber = "F2LX" + std::to_string(1000000 + m_rng->range(0, 8999999));
    s.phoneNumber = "+1 415-555-0" + std::to_string(100 + m_rng->range(0, 899));
    return VirtualDevice(m_folder).writeState(s);
}

// A time in whole seconds. The window reaches back 730 days, to 2024-11-30, so the edge records
// dated February and March 2024 lie before it and no random record falls among them.
long long DataGenerator::randomTime()
{
    // the two years before 2026-11-30
    const long long end = since2001(2026, 11, 30);
    return end - m_rng->range(0, 2 * 365 * 86400LL);
}

// Picks one of four number layouts. The formatted flag changes the separators and not the digits:
// with a = 415 and b = 7 the first layout gives "+1 415-555-0007" or "+14155550007". The same
// number can so turn up in both spellings, as it does between address books and call lists.
std::string DataGenerator::phoneNumber(bool formatted)
{
    const int a = int(m_rng->range(200, 989)), b = int(m_rng->range(0, 9999));
    char buf[64];
    switch (m_rng->range(0, 3)) {
    case 0:
        std::snprintf(buf, sizeof buf, formatted ? "+1 %03d-555-%04d" : "+1%03d555%04d", a, b);
        break;
    case 1:
        std::snprintf(buf, sizeof buf, formatted ? "+49 30 %03d %04d" : "+4930%03d%04d", a, b);
        break;
    case 2:
        std::snprintf(buf, sizeof buf, formatted ? "+86 138 %04d %04d" : "+86138%04d%04d", a, b);
        break;
    default:
        std::snprintf(buf, sizeof buf, formatted ? "(0%03d) 55-%04d" : "0%03d55%04d", a, b);
        break;
    }
    return buf;
}

// The index counts from 0 within one kind of record. The two fixed results take no random draw, so
// switching edge records on or off shifts the random values that follow.
int DataGenerator::deletedFlag(int index, double chance)
{
    // with edge records, the first record of a kind exists and the second is deleted
    if (edges() && index < 2)
        return index;
    return m_rng->chance(chance) ? 1 : 0;
}

// The brackets are what keeps the number distinct: "(1)" is not found inside "(11)". The counter
// runs on through all the databases, so texts of different apps differ too.
std::string DataGenerator::sentence()
{
    // a phrase, a word and a running number: no text is part of another
    return m_rng->pick(kPhrases) + " " + m_rng->pick(kWords) + " (" + std::to_string(++m_texts)
        + ")";
}

// Besides the rows this fills m_numbers, also with the numbers of deleted contacts. The message
// and call steps pick from that list, so that part of their records belongs to a contact.
bool DataGenerator::generateContacts(SqliteDb& db)
{
    auto contact = db.prepare("INSERT INTO contact(first,last,company,deleted) VALUES(?,?,?,?)");
    auto phone = db.prepare("INSERT INTO phone(contact_id,number) VALUES(?,?)");
    const int n = count("contacts");
    for (int i = 0; i < n; ++i) {
        std::string first = m_rng->pick(kFirstNames), last = m_rng->pick(kLastNames);
        if (edges() && i == 0)
            first.clear(); // a company only
        contact.bindAll(first, last, m_rng->pick(kCompanies), int(m_rng->chance(0.12)));
        const long long id = insert(db, contact);
        if (id < 0)
            return false;
        // A contact may end up with no number at all. With no contacts, or none that got a number,
        // m_numbers stays empty, and its users check for that before they pick.
        const int phones = int(m_rng->range(0, 2));
        for (int p = 0; p < phones; ++p) {
            const std::string number = phoneNumber(true);
            m_numbers.push_back(number);
            if (!phone.bindAll(id, number).exec())
                return false;
            phone.reset();
        }
    }
    return true;
}

// Fills chats, messages and attachments through chats(): the first function adds a chat and
// returns its id, the second adds one message with its attachment. The edge cases need four chats
// and seven messages in the first one, which the small preset just reaches with 28 messages in 4
// chats.
bool DataGenerator::generateSms(SqliteDb& db)
{
    auto chat = db.prepare("INSERT INTO chat(address) VALUES(?)");
    auto msg
        = db.prepare("INSERT INTO message(chat_id,text,date,is_from_me,deleted) VALUES(?,?,?,?,?)");
    auto att = db.prepare(
        "INSERT INTO attachment(message_id,name,time,path,file_name) VALUES(?,?,?,?,?)");
    // Shared by the calls for messages 2 and 3 of the first chat. Zero means not set yet: the
    // first call sets it, the second finds it set and takes the same time.
    long long equalTime = 0;
    return chats(
        "sms-chats", "sms-messages",
        [&](int c) {
            // Chat 1 has no address, chat 2 a mail address and chat 3 two numbers joined by a
            // comma. Other chats take a contact's number in about seven of ten cases, if there is
            // one to take, and a fresh number otherwise.
            std::string address;
            if (edges() && c == 1)
                address = ""; // an empty address
            else if (edges() && c == 2)
                address = "anna.mueller@example.com";
            else if (edges() && c == 3)
                address = phoneNumber(false) + "," + phoneNumber(true);
            else if (!m_numbers.empty() && m_rng->chance(0.7))
                address = m_rng->pick(m_numbers);
            else
                address = phoneNumber(m_rng->chance(0.5));
            return insert(db, chat.bindAll(address));
        },
        [&](long long chatId, int c, int m, int serial) {
            std::string text = sentence();
            long long date = randomTime();
            bool attachment = m_rng->chance(0.08);
            bool noParts = false;
            // Messages 0 to 6 of this chat cover a text that is nothing but the marker, a marker
            // in mid-text whose attachment has no file, two messages with equal times, and the
            // seconds around the leap day of 2024.
            if (edges() && c == 0) {
                // edge records gathered in the first chat
                if (m == 0) {
                    text = kOfc;
                    attachment = true;
                } else if (m == 1) {
                    text = "Look at this " + kOfc + " " + sentence();
                    attachment = true;
                    noParts = true;
                } else if (m == 2 || m == 3) {
                    // Equal times leave the order of the two messages to another key, such as the
                    // row id.
                    date = equalTime = equalTime ? equalTime : since2001(2025, 6, 1, 12);
                } else if (m == 4) {
                    date = since2001(2024, 2, 28, 23, 59, 59);
                } else if (m == 5) {
                    date = since2001(2024, 2, 29, 0, 0, 0);
                } else if (m == 6) {
                    date = since2001(2024, 3, 1, 0, 0, 1);
                }
            }
            // A text with an attachment must hold the marker. The two edge texts have it already
            // and don't get a second one.
            if (attachment && text.find(kOfc) == std::string::npos)
                text = kOfc + " " + text;
            const int deleted = m_rng->chance(0.15) ? 1 : 0;
            // The message goes in first because its id names the attachment's folder and links the
            // attachment row.
            const long long msgId
                = insert(db, msg.bindAll(chatId, text, date, int(m_rng->range(0, 1)), deleted));
            if (msgId < 0)
                return false;
            if (!attachment)
                return true;
            // The serial counts over all chats, so the first message would give IMG_1001.JPG.
            // Together with the message id in the folder name, no two attachments share a path.
            const std::string file = "IMG_" + std::to_string(1000 + serial) + ".JPG";
            const std::string rel = "media/Attachments/sms/" + std::to_string(msgId) + "/" + file;
            // Parameters count from 1, so 4 and 5 are path and file_name. The row keeps its name
            // and time but points to no file, and none is written.
            if (noParts) {
                att.bindAll(msgId, file, date).bindNull(4).bindNull(5);
            } else {
                // the large preset's pictures as a messaging app sends them
                const bool written = cameraMedia()
                    ? writeCameraImage(rel, 1600, 1200, int(m_rng->range(0, kCameraLooks - 1)))
                    : writeImage(rel, 160, 120, false);
                if (!written)
                    return false;
                att.bindAll(msgId, file, date, rel, file);
            }
            return insert(db, att) >= 0;
        });
}

// Call 0 has no number, and calls 1 and 2 share one time on the leap day of 2024. The time of the
// other calls is random.
bool DataGenerator::generateCallLog(SqliteDb& db)
{
    // A value listed twice is picked twice as often, here 0 and 65.
    static const std::vector<int> types { 0, 0, 1, 9, 17, 64, 65, 65, 3 };
    auto call = db.prepare("INSERT INTO call(number,date,duration,type,deleted) VALUES(?,?,?,?,?)");
    const int n = count("calls");
    for (int i = 0; i < n; ++i) {
        std::string number = (!m_numbers.empty() && m_rng->chance(0.6)) ? m_rng->pick(m_numbers)
                                                                        : phoneNumber(false);
        long long date = randomTime();
        if (edges() && i == 0)
            number = "";
        if (edges() && (i == 1 || i == 2))
            date = since2001(2024, 2, 29, 8, 30);
        const int type = m_rng->pick(types);
        // Types 64 and 65 get no duration; the other types last from one second to 5400 seconds,
        // which is an hour and a half.
        const int duration = (type == 64 || type == 65) ? 0 : int(m_rng->range(1, 5400));
        if (!call.bindAll(number, date, duration, type, int(m_rng->chance(0.15))).exec())
            return false;
        call.reset();
    }
    return true;
}

// A note's pictures are counted twice: markers says how many places the body shows, pictures how
// many files and rows exist. They are equal except in note 2, which has one picture for two
// markers.
bool DataGenerator::generateNotes(SqliteDb& db)
{
    auto note = db.prepare("INSERT INTO note(title,body,time1,time2,deleted) VALUES(?,?,?,?,?)");
    auto att = db.prepare(
        "INSERT INTO note_attachment(note_id,seq,path,file_name,time) VALUES(?,?,?,?,?)");
    const int n = count("notes");
    for (int i = 0; i < n; ++i) {
        std::string title = m_rng->pick(kWords) + " " + m_rng->pick(kWords);
        std::string body = sentence() + "\n" + sentence();
        int pictures = m_rng->chance(0.3) ? int(m_rng->range(1, 2)) : 0;
        int markers = pictures;
        if (edges() && i == 0) {
            title.clear(); // body only
        } else if (edges() && i == 1) {
            title.clear();
            body.clear(); // nothing to show
            pictures = markers = 0;
        } else if (edges() && i == 2) {
            pictures = 1;
            markers = 2; // the second marker has no picture
        } else if (edges() && i == 3) {
            body += "\n"; // a final lone newline
        }
        // The marker gets a line of its own, after the text.
        for (int m = 0; m < markers; ++m)
            body += "\n" + kOfc + "\n";
        const long long t1 = randomTime();
        // The time of change is up to 30 days after t1 but is cut off where randomTime() ends. A
        // note made 10 days before that end with a draw of 20 days is changed exactly at the end.
        // As t1 can't lie past the end, t2 is not earlier than t1.
        const long long t2 = std::min(t1 + m_rng->range(0, 86400 * 30), since2001(2026, 11, 30));
        const long long noteId
            = insert(db, note.bindAll(title, body, t1, t2, int(m_rng->chance(0.2))));
        if (noteId < 0)
            return false;
        // seq counts the pictures from 0 in the order of the markers in the body. The quarter
        // second makes the attachment's time a fraction, unlike the note's own times.
        for (int p = 0; p < pictures; ++p) {
            const std::string file = "Drawing " + std::to_string(p + 1) + ".jpg";
            const std::string rel
                = "media/Attachments/notes/" + std::to_string(noteId) + "/" + file;
            if (!writeImage(rel, 200, 150, false))
                return false;
            if (!att.bindAll(noteId, p, rel, file, double(t2) + 0.25).exec())
                return false;
            att.reset();
        }
    }
    return true;
}

// Events last 15 to 240 minutes apart from the first three. Event 1, the one without times, is
// also the one that deletedFlag() marks as deleted.
bool DataGenerator::generateCalendar(SqliteDb& db)
{
    static const std::vector<std::string> titles { "Dentist", "Team meeting", "Flug nach Berlin",
        "Anniversaire de Léa", "家族旅行", "Yoga 🧘", "Quarterly review", "Концерт", "" };
    static const std::vector<std::string> places { "", "Room 4.12", "Hauptbahnhof",
        "1 Infinite Loop, Cupertino", "渋谷駅", "Café de Flore" };
    auto ev = db.prepare("INSERT INTO event(title,location,start,end,extra1,extra2,extra3,number,"
                         "flag,deleted) VALUES(?,?,?,?,?,?,?,?,?,?)");
    const int n = count("events");
    for (int i = 0; i < n; ++i) {
        long long start = randomTime();
        long long end = start + 60 * m_rng->range(15, 240);
        if (edges() && i == 0)
            end = 0; // no end
        if (edges() && i == 1)
            start = end = 0; // no times
        if (edges() && i == 2) {
            // Exactly one day, from 9:00 on the leap day to 9:00 on 1 March. Code that forgets 29
            // February would get a wrong date here.
            start = since2001(2024, 2, 29, 9, 0);
            end = since2001(2024, 3, 1, 9, 0);
        }
        const std::string calendar = m_rng->chance(0.5) ? "Home" : "Work";
        // The number is added to the title from event 1 on, which keeps the repeated titles apart
        // and makes an empty title non-empty. Event 0 gets its title as picked, so it can be
        // empty.
        if (!ev.bindAll(m_rng->pick(titles) + (i ? " " + std::to_string(i) : std::string()),
                   m_rng->pick(places), start, end, calendar, sentence(), std::string(),
                   int(m_rng->range(0, 3)), int(m_rng->range(0, 1)), deletedFlag(i, 0.2))
                 .exec())
            return false;
        ev.reset();
    }
    return true;
}

// Fills the four kinds of browser data one after the other: history, cookies, cache groups with
// their entries, and bookmarks. The first three history rows lack the title, the address, and
// both.
bool DataGenerator::generateSafari(SqliteDb& db)
{
    auto hist = db.prepare("INSERT INTO history(title,url,deleted) VALUES(?,?,?)");
    const int nh = count("history");
    for (int i = 0; i < nh; ++i) {
        const std::string site = m_rng->pick(kSites);
        std::string title = m_rng->pick(kWords) + " – " + site;
        // The running number in the path makes the addresses distinct even when site and word are
        // the same.
        std::string url = "https://" + site + "/" + std::to_string(i) + "/" + m_rng->pick(kWords);
        if (edges() && i == 0)
            title.clear();
        if (edges() && i == 1)
            url.clear();
        if (edges() && i == 2)
            title.clear(), url.clear();
        if (!hist.bindAll(title, url, int(m_rng->chance(0.2))).exec())
            return false;
        hist.reset();
    }
    auto cookie = db.prepare(
        "INSERT INTO cookie(domain,name,path,size,created,expires) VALUES(?,?,?,?,?,?)");
    for (int i = 0; i < count("cookies"); ++i) {
        // Cookie times have a half second, so a reader that takes them as integers loses it. The
        // expiry lies 1 to 400 days after the creation.
        const double created = double(randomTime()) + 0.5;
        if (!cookie
                 .bindAll("." + m_rng->pick(kSites), "sid" + std::to_string(i),
                     std::string(i % 3 ? "/" : "/account"), int(m_rng->range(20, 4096)), created,
                     created + 86400.0 * double(m_rng->range(1, 400)))
                 .exec())
            return false;
        cookie.reset();
    }
    auto group = db.prepare("INSERT INTO cache_group(name,size) VALUES(?,?)");
    auto entry = db.prepare("INSERT INTO cache_entry(group_id,url,size) VALUES(?,?,?)");
    for (int g = 0; g < count("cache-groups"); ++g) {
        // The sites are taken in turn, so a name repeats once there are more groups than the
        // eleven sites. With edge records the first group has a host name outside ASCII.
        const std::string site
            = (edges() && g == 0) ? "例え.jp" : kSites[size_t(g) % kSites.size()];
        // The entries need the id of the group, but the group's size is known only after its
        // entries. It goes in with size 0 and is updated below to the sum of its entries.
        const long long id = insert(db, group.bindAll(site, 0));
        if (id < 0)
            return false;
        long long sum = 0;
        for (int e = 0, n = int(m_rng->range(1, 6)); e < n; ++e) {
            const int size = int(m_rng->range(500, 200000));
            sum += size;
            const std::string url = "https://" + site + "/static/" + m_rng->pick(kWords) + "/"
                + std::to_string(e) + ".js";
            if (!entry.bindAll(id, url, size).exec())
                return false;
            entry.reset();
        }
        // Keeps the rule that a group's size equals the total of its entries.
        auto update = db.prepare("UPDATE cache_group SET size=? WHERE id=?");
        if (!update.bindAll(sum, id).exec())
            return false;
    }
    auto mark = db.prepare("INSERT INTO bookmark(title,url,deleted) VALUES(?,?,?)");
    for (int i = 0; i < count("bookmarks"); ++i) {
        const std::string site = m_rng->pick(kSites);
        std::string title = (edges() && i == 0) ? std::string() : m_rng->pick(kWords) + " " + site;
        if (!mark.bindAll(title, "https://" + site + "/", deletedFlag(i, 0.25)).exec())
            return false;
        mark.reset();
    }
    return true;
}

// The file grows with the duration: 3 seconds give 4000 + 600 = 4600 bytes. The size in the row is
// read back from the written file and not computed a second time.
bool DataGenerator::generateVoiceMemos(SqliteDb& db)
{
    static const std::vector<std::string> names { "New Recording", "Lecture", "Interview", "Idee",
        "会議", "Гитара", "Song idea 🎸" };
    auto memo = db.prepare("INSERT INTO memo(name,path,duration,size,deleted) VALUES(?,?,?,?,?)");
    for (int i = 0; i < count("voicememos"); ++i) {
        const std::string name = names[size_t(i) % names.size()] + " " + std::to_string(i + 1);
        const std::string rel = "media/Recordings/" + std::to_string(20250000 + i) + ".m4a";
        const long long duration = m_rng->range(3, 900);
        // The literal is in two pieces because a hex escape takes in every hex digit that follows,
        // and the "f" of "ftyp" is one. Joined, the two would form a single escape. The other
        // headers of this shape are split for the same reason.
        if (!writeBytes(rel, 4000 + duration * 200,
                "\0\0\0\x20"
                "ftypM4A "))
            return false;
        if (!memo.bindAll(name, rel, duration, fileSize(rel), deletedFlag(i, 0.3)).exec())
            return false;
        memo.reset();
    }
    return true;
}

// Photos come first and videos after them in one loop, so the file numbers run on: with 24 photos
// the first video is IMG_0025.MOV. The rows point to both the picture and its preview, and the
// files are written before the row so that the size can be read from disk.
bool DataGenerator::generatePhotos(SqliteDb& db)
{
    auto asset = db.prepare(
        "INSERT INTO asset(path,name,kind,size,date,deleted,thumb_path) VALUES(?,?,?,?,?,?,?)");
    const int photos = count("photos"), videos = count("videos");
    const bool large = photos > 1000;
    for (int i = 0; i < photos + videos; ++i) {
        const bool video = i >= photos;
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%04d.%s", i + 1, video ? "MOV" : "JPG");
        // A folder takes 9999 files: i = 9998 still goes to 100APPLE, i = 9999 starts 101APPLE.
        // The file number is not restarted there, so that file is IMG_10000.
        const std::string rel
            = std::string("media/DCIM/") + std::to_string(100 + i / 9999) + "APPLE/" + name;
        // Small generated pictures serve as their own preview. The other branches replace this
        // with a separate file.
        std::string thumb = rel;
        if (video) {
            if (!writeBytes(rel, m_rng->range(1, 3) << 20,
                    "\0\0\0\x14"
                    "ftypqt  "))
                return false;
            thumb = "media/PhotoData/Thumbnails/" + std::string(name) + ".JPG";
            // The empty path is stored as NULL further down.
            if (edges() && i == photos) {
                thumb.clear(); // a video without a preview
            } else if (!writeImage(thumb, 120, 90, false)) {
                return false;
            }
        } else if (cameraMedia()) {
            // a camera's photo, one in four upright, with the preview the
            // gallery shows
            const bool upright = m_rng->chance(0.25);
            const int look = int(m_rng->range(0, kCameraLooks - 1));
            thumb = "media/PhotoData/Thumbnails/" + std::string(name) + ".JPG";
            // The preview has the same look and orientation as the photo, so the two show the same
            // picture at different sizes.
            if (!writeCameraImage(rel, upright ? 3024 : 4032, upright ? 4032 : 3024, look)
                || !writeCameraImage(thumb, upright ? 240 : 320, upright ? 320 : 240, look))
                return false;
        } else {
            // a few big, noisy photos that compress well
            const bool big = !large && i % 8 == 3;
            if (!writeImage(
                    rel, big ? 1600 : (large ? 64 : 320), big ? 1200 : (large ? 48 : 240), big))
                return false;
        }
        long long date = randomTime();
        // Two photos with the same time, as among the messages and calls.
        if (edges() && (i == 1 || i == 2))
            date = since2001(2024, 2, 29, 18, 0);
        // Videos are counted from 0 again for the flag, so that with edge records the first video
        // exists and the second is deleted, just as with the photos.
        asset.bindAll(rel, std::string(name), int(video), fileSize(rel), date,
            deletedFlag(video ? i - photos : i, 0.15));
        if (thumb.empty())
            asset.bindNull(7);
        else
            asset.bind(7, thumb);
        if (!asset.exec())
            return false;
        asset.reset();
    }
    return true;
}

// Spreads the messages over the chats as evenly as possible, the first chats taking the remainder:
// 160 messages in 12 chats make 13 each, and the first 4 chats get one more. With no chats the
// loop isn't entered, so nothing is divided by zero. The serial starts at 1 and runs on across
// chats, which makes it usable in file names. A negative id or a false from the two functions ends
// the run.
bool DataGenerator::chats(const char* chatsKey, const char* messagesKey,
    const std::function<long long(int chat)>& addChat,
    const std::function<bool(long long chatId, int chat, int message, int serial)>& addMessage)
{
    const int chats = count(chatsKey), total = count(messagesKey);
    int serial = 0;
    for (int c = 0; c < chats; ++c) {
        const long long chatId = addChat(c);
        if (chatId < 0)
            return false;
        for (int m = 0, n = total / chats + (c < total % chats ? 1 : 0); m < n; ++m) {
            if (!addMessage(chatId, c, m, ++serial))
                return false;
        }
    }
    return true;
}

// Runs the bound statement and returns the new row's id, or -1 on failure. The reset comes in both
// cases, so that the statement can be bound again for the next row. The id must be read before
// another INSERT on the same database.
long long DataGenerator::insert(SqliteDb& db, SqliteDb::Statement& st)
{
    const bool ok = st.exec();
    st.reset();
    return ok ? db.lastInsertId() : -1;
}

// Messages of types 1, 2 and 3 get a picture, a video or a sound file plus an attachment row; type
// 0 is text. The first chat holds the edge cases: message 0 has neither text nor file, message 1
// an extra empty attachment record, and messages 2 to 5 can be large deleted videos.
bool DataGenerator::generateWhatsApp(SqliteDb& db)
{
    auto chat = db.prepare("INSERT INTO chat(name,second_name,flags) VALUES(?,?,?)");
    auto msg = db.prepare("INSERT INTO message(chat_id,time,direction,type,text,media_path,"
                          "deleted) VALUES(?,?,?,?,?,?,?)");
    auto att = db.prepare(
        "INSERT INTO attachment(message_id,type,size,name,path,time) VALUES(?,?,?,?,?,?)");
    return chats(
        "whatsapp-chats", "whatsapp-messages",
        [&](int c) {
            std::string name = m_rng->pick(kFirstNames) + " " + m_rng->pick(kLastNames);
            if (edges() && c == 1)
                name.clear(); // shown by its second name
            chat.bindAll(name, phoneNumber(true), int(m_rng->range(0, 3)));
            return insert(db, chat);
        },
        [&](long long chatId, int c, int m, int serial) {
            const long long whole = randomTime();
            // The message time carries milliseconds, while its attachment row below gets the whole
            // seconds.
            const double time = double(whole) + double(m_rng->range(0, 999)) / 1000.0;
            int type = m_rng->chance(0.2) ? int(m_rng->range(1, 3)) : 0;
            int deleted = m_rng->chance(0.3) ? 1 : 0;
            // deleted videos: erasing them frees several MiB of the app's data
            const bool bigDeleted = edges() && count("large-files") && c == 0 && m >= 2 && m <= 5;
            if (bigDeleted)
                type = 2, deleted = 1;
            std::string text = type ? std::string() : sentence();
            if (edges() && c == 0 && m == 0)
                type = 0, text.clear(); // nothing to show
            std::string rel;
            if (type) {
                // Indexed by type; the empty first entry fills the place of type 0, which has no
                // file.
                static const char* ext[] = { "", "jpg", "mp4", "opus" };
                rel = "media/Attachments/whatsapp/" + std::to_string(chatId) + "/"
                    + std::to_string(serial) + "." + ext[type];
                // Drawn for pictures too, although their size comes from writeImage(). The shift
                // by 10 below turns KiB into bytes.
                const long long kb = bigDeleted ? m_rng->range(900, 1200) : m_rng->range(300, 800);
                if (!(type == 1 ? writeImage(rel, 240, 180, false) : writeBytes(rel, kb << 10)))
                    return false;
            }
            msg.bindAll(chatId, time, int(m_rng->range(0, 1)), type, text)
                .bindOptional(6, rel)
                .bind(7, (long long)deleted);
            const long long msgId = insert(db, msg);
            if (msgId < 0)
                return false;
            if (type) {
                // The name is what follows the last slash, so a path that ends in "/7.jpg" gives
                // "7.jpg".
                att.bindAll(msgId, type, fileSize(rel), rel.substr(rel.rfind('/') + 1), rel, whole);
                if (insert(db, att) < 0)
                    return false;
            }
            if (edges() && c == 0 && m == 1) {
                // an attachment record without a type or size: not a real attachment
                att.bindAll(msgId, 0, 0, std::string(), std::string(), whole);
                return insert(db, att) >= 0;
            }
            return true;
        });
}

// Text messages only, with no media files. With edge records chat 1 has no title, and the first
// message of chat 0 has no text. The half second in the time is there for readers that must not
// cut it off.
bool DataGenerator::generateViber(SqliteDb& db)
{
    auto chat = db.prepare("INSERT INTO chat(address,title) VALUES(?,?)");
    auto msg = db.prepare("INSERT INTO message(chat_id,time,direction,type,text,deleted) "
                          "VALUES(?,?,?,?,?,?)");
    return chats(
        "viber-chats", "viber-messages",
        [&](int c) {
            chat.bindAll(
                phoneNumber(true), (edges() && c == 1) ? std::string() : m_rng->pick(kFirstNames));
            return insert(db, chat);
        },
        [&](long long chatId, int c, int m, int) {
            const std::string text = (edges() && c == 0 && m == 0) ? std::string() : sentence();
            msg.bindAll(chatId, double(randomTime()) + 0.5, int(m_rng->range(0, 1)), 0, text,
                int(m_rng->chance(0.3)));
            return insert(db, msg) >= 0;
        });
}

// Half of the listed types are plain text. Types 1, 2 and 3 come with a file, and type 13 has
// neither text nor file. Unlike in the other apps here, the message times are bound as whole
// seconds.
bool DataGenerator::generateLine(SqliteDb& db)
{
    auto chat = db.prepare("INSERT INTO chat(address,title) VALUES(?,?)");
    auto msg = db.prepare("INSERT INTO message(chat_id,time,direction,type,text,media_path,"
                          "deleted) VALUES(?,?,?,?,?,?,?)");
    static const std::vector<int> types { 0, 0, 0, 0, 1, 2, 3, 13 };
    return chats(
        "line-chats", "line-messages",
        [&](int) {
            chat.bindAll("u" + std::to_string(m_rng->next() % 100000000), m_rng->pick(kFirstNames));
            return insert(db, chat);
        },
        [&](long long chatId, int c, int m, int serial) {
            int type = m_rng->pick(types);
            std::string text = type == 0 ? sentence() : std::string();
            if (edges() && c == 0 && m == 0)
                type = 0, text.clear(); // type 0 without text: not shown
            std::string rel;
            // The serial alone names the file, since it is unique over all the chats of this app.
            if (type == 1 || type == 2 || type == 3) {
                rel = "media/Attachments/line/" + std::to_string(serial)
                    + (type == 1        ? ".jpg"
                            : type == 2 ? ".mp4"
                                        : ".m4a");
                if (!(type == 1 ? writeImage(rel, 200, 150, false)
                                : writeBytes(rel, m_rng->range(20, 200) << 10)))
                    return false;
            }
            msg.bindAll(chatId, randomTime(), int(m_rng->range(0, 1)), type, text)
                .bindOptional(6, rel)
                .bind(7, (long long)(m_rng->chance(0.3) ? 1 : 0));
            return insert(db, msg) >= 0;
        });
}

// The direction is stored as 1 or 2 here, not as 0 or 1 as in the other chat databases. A picture
// is a type 1 message without text, and its path is stored twice, in the message and in the
// attachment row.
bool DataGenerator::generateKik(SqliteDb& db)
{
    auto chat = db.prepare("INSERT INTO chat(address,title) VALUES(?,?)");
    auto msg = db.prepare("INSERT INTO message(chat_id,time,direction,type,text,media_path,"
                          "deleted) VALUES(?,?,?,?,?,?,?)");
    auto att = db.prepare("INSERT INTO attachment(message_id,path,source) VALUES(?,?,?)");
    static const std::vector<std::string> sources { "Camera", "Gallery", "" };
    return chats(
        "kik-chats", "kik-messages",
        [&](int) {
            chat.bindAll(std::string("kik_") + m_rng->pick(kWords), m_rng->pick(kFirstNames));
            return insert(db, chat);
        },
        [&](long long chatId, int, int, int serial) {
            const bool picture = m_rng->chance(0.2);
            const std::string text = picture ? std::string() : sentence();
            std::string rel;
            if (picture) {
                rel = "media/Attachments/kik/" + std::to_string(serial) + ".jpg";
                if (!writeImage(rel, 200, 150, false))
                    return false;
            }
            msg.bindAll(chatId, double(randomTime()) + 0.25, m_rng->chance(0.5) ? 2 : 1,
                   int(picture), text)
                .bindOptional(6, rel)
                .bind(7, (long long)(m_rng->chance(0.3) ? 1 : 0));
            const long long msgId = insert(db, msg);
            if (msgId < 0)
                return false;
            if (!picture)
                return true;
            att.bindAll(msgId, rel, m_rng->pick(sources));
            return insert(db, att) >= 0;
        });
}

// Accounts hold chats and chats hold messages. That extra level is why this step has its own loops
// and doesn't use chats().
bool DataGenerator::generateWechat(SqliteDb& db)
{
    // every type the loaders keep, then plain texts
    static const std::vector<int> types { 1, 3, 34, 42, 43, 62, 47, 48, 49, 40049, 70049, 90049, 50,
        40150, 40350, 50150, 50350, 50049, 60049, 100049, 100049, 100049, 10000, 3, 34 };
    auto account = db.prepare("INSERT INTO account(name) VALUES(?)");
    auto chat = db.prepare("INSERT INTO chat(account_id,user_name,display_name,alt_name,head_url,"
                           "type) VALUES(?,?,?,?,?,?)");
    auto msg
        = db.prepare("INSERT INTO message(chat_id,time,direction,type,text,media_path,"
                     "thumb_path,file_ext,xml,emoji_url,deleted) VALUES(?,?,?,?,?,?,?,?,?,?,?)");
    // The local chats hides the method of that name in this function.
    const int accounts = count("wechat-accounts"), chats = count("wechat-chats"),
              total = count("wechat-messages");
    if (accounts == 0)
        return true;
    int serial = 0;
    for (int a = 0; a < accounts; ++a) {
        const long long accountId
            = insert(db, account.bindAll("wxid_" + std::to_string(m_rng->next() % 1000000000ull)));
        if (accountId < 0)
            return false;
        // The first accounts take the remainder: 3 chats over 2 accounts make 2 and 1.
        const int perAccount = chats / accounts + (a < chats % accounts);
        for (int c = 0; c < perAccount; ++c) {
            std::string display = m_rng->pick(kFirstNames);
            if (edges() && c == 1)
                display.clear(); // the alternative name is shown
            // The account id in the name keeps users of different accounts apart, although c
            // starts from 0 in each account. The picture address below is built from it too.
            const std::string user = "wxid_" + std::to_string(accountId) + "_" + std::to_string(c);
            const long long chatId = insert(db,
                chat.bindAll(accountId, user, display, "alt_" + m_rng->pick(kFirstNames),
                    webAddress("wechat/head/" + user + ".jpg"), c % 3 == 2 ? 2 : 1));
            if (chatId < 0)
                return false;
            // The requested total is only a guide, since one message is added per chat and the
            // first chat is raised to the length of the type list. With 90 messages, 6 chats and 2
            // accounts a chat gets 16, but with edge records the first chat of an account gets 25,
            // which makes 114 in all.
            int n = total / std::max(1, chats) + 1;
            if (c == 0 && edges())
                n = std::max(n, int(types.size()));
            for (int m = 0; m < n; ++m) {
                ++serial;
                // the first chat of each account holds one message of every type
                const int type = (c == 0 && m < int(types.size())) ? types[size_t(m)]
                                                                   : (m_rng->chance(0.8) ? 1 : 3);
                std::string text = sentence(), media, thumb, ext, xml, emoji;
                const std::string base = "media/Attachments/wechat/" + std::to_string(chatId) + "/"
                    + std::to_string(serial);
                bool ok = true;
                // the last two of the first chat: a picture and a voice message without media
                const bool noMedia = c == 0 && m >= int(types.size()) - 2 && m < int(types.size());
                // For the two messages without media the switch runs on 0 and so creates no file,
                // while the row still stores the real type 3 or 34.
                switch (noMedia ? 0 : type) {
                case 3:
                    media = base + ".jpg";
                    ok = writeImage(media, 240, 180, false);
                    break;
                case 34:
                    media = base + ".amr";
                    ok = writeBytes(media, m_rng->range(8, 60) << 10, "#!AMR\n");
                    break;
                // Both video types have a preview picture. Type 43 also stores a file name in
                // file_ext, such as clip7.mp4, and type 62 leaves it empty.
                case 43:
                case 62:
                    media = base + ".mp4";
                    thumb = base + "_thumb.jpg";
                    ext = type == 43 ? "clip" + std::to_string(serial) + ".mp4" : "";
                    ok = writeBytes(media, m_rng->range(200, 600) << 10,
                             "\0\0\0\x18"
                             "ftypmp42")
                        && writeImage(thumb, 120, 90, false);
                    break;
                case 47:
                    media = base + ".gif";
                    emoji = webAddress("wechat/emoji/" + std::to_string(serial) + ".gif");
                    ok = writeBytes(media, 4096, "GIF89a");
                    break;
                // These types share one XML layout and have no file. The values go in unescaped,
                // which the word lists allow.
                case 49:
                case 40049:
                case 70049:
                case 90049:
                case 60049:
                case 50049:
                    xml = "<items><item title=\"" + m_rng->pick(kWords) + "\" value=\""
                        + std::to_string(serial) + "\" description=\"" + m_rng->pick(kPhrases)
                        + "\" extra=\"\" detail=\"https://mp.example.com/s/"
                        + std::to_string(serial) + "\"/></items>";
                    break;
                // A document: file_ext and the text both hold its display name, and the stored
                // file has the serial in front. In the type list this type stands at places 19, 20
                // and 21, whose remainders by 3 are 1, 2 and 0, so each of the three extensions
                // occurs.
                case 100049: {
                    static const char* stems[] = { "report ", "Slides ", "notes " };
                    static const char* exts[] = { ".pdf", ".PPTX", ".txt" };
                    ext = stems[m % 3] + std::to_string(serial) + exts[m % 3];
                    media = base + "_" + ext;
                    ok = writeBytes(media, m_rng->range(10, 120) << 10);
                    text = ext;
                    break;
                }
                default:
                    break;
                }
                if (!ok)
                    return false;
                // bindAll() fills parameters 1 to 5 and the rest are given by number, in the order
                // of the columns in the INSERT above.
                msg.bindAll(chatId, randomTime(), int(m_rng->range(0, 1)), type, text)
                    .bindOptional(6, media)
                    .bindOptional(7, thumb)
                    .bindOptional(8, ext)
                    .bindOptional(9, xml)
                    .bindOptional(10, emoji)
                    .bind(11, (long long)(m_rng->chance(0.25) ? 1 : 0));
                if (!msg.exec())
                    return false;
                msg.reset();
            }
        }
    }
    return true;
}

// Writes a folder per app with an ini file, an icon, a program file, settings, a cache and a
// temporary file. Without large files the program, cache and temporary files shrink to a tenth, so
// the first app's program goes from 1843200 to 184320 bytes.
bool DataGenerator::generateApps()
{
    // Returning here also leaves out the large documents at the end of the function.
    if (count("apps") == 0)
        return true;
    const long long scale = count("large-files") ? 1 : 10;
    struct App {
        const char* bundle;
        const char* name;
        const char* version;
        int appKb;
    };
    static const std::vector<App> apps { { "net.whatsapp.WhatsApp", "WhatsApp", "2.23.4", 1800 },
        { "com.tencent.xin", "微信", "8.0.40", 2200 }, { "com.kik.chat", "Kik", "15.49", 900 },
        { "com.viber", "Viber", "20.1", 1200 }, { "jp.naver.line", "LINE", "13.10", 1400 },
        { "com.burbn.instagram", "Instagram", "290.0", 1600 },
        { "com.spotify.client", "Spotify", "8.8.50", 1300 },
        { "com.toyopagroup.picaboo", "Snapchat", "12.40", 1500 },
        { "ph.telegra.Telegraph", "Telegram", "10.0", 800 },
        { "com.google.chrome.ios", "Chrome", "117.0", 1100 },
        { "com.vestrel.player", "Vestrel Player", "3.2", 600 },
        { "com.example.budget", "Budget Book", "1.4", 300 } };
    for (const App& app : apps) {
        const std::string dir = std::string("apps/") + app.bundle;
        std::string ini = "[App]\nName=" + std::string(app.name) + "\nVersion=" + app.version
            + "\nBundleId=" + app.bundle + "\n";
        // The size given to writeText() is the length of the text, so it is written exactly once.
        // The conditions are joined with "or", so the first failure ends the chain.
        if (!platform::makePath(m_folder + "/" + dir)
            || !writeText(dir + "/app.ini", (long long)ini.size(), ini)
            || !writeImage(dir + "/app/AppIcon.png", 60, 60, false)
            || !writeBytes(dir + "/app/" + app.name + ".bin", ((long long)app.appKb << 10) / scale,
                "\xCF\xFA\xED\xFE")
            || !writeBytes(
                dir + "/data/Documents/settings.plist", m_rng->range(1, 40) << 10, "bplist00")
            || !writeBytes(
                dir + "/data/Library/Caches/cache.db", (m_rng->range(64, 900) << 10) / scale)
            || !writeBytes(
                dir + "/data/tmp/upload-" + std::to_string(m_rng->range(1, 999)) + ".tmp",
                (m_rng->range(16, 400) << 10) / scale))
            return false;
    }
    // large files in the documents kept on the device, outside any app, so
    // that no figure counts them both as app data and as large files
    if (count("large-files") == 0)
        return true;
    // The videos are 8 and 6 MiB. The panorama has no set size: noise at high quality keeps its
    // JPEG from getting small.
    return writeBytes("files/Documents/Holiday 2025.mp4", 8 << 20,
               "\0\0\0\x18"
               "ftypmp42")
        && writeBytes("files/Documents/Lecture.mov", 6 << 20,
            "\0\0\0\x14"
            "ftypqt  ")
        && writeImage("files/Documents/Panorama.jpg", 4000, 1500, true);
}

// Writes crash logs, leftovers, preview caches, unfinished downloads and sync caches. No database
// row refers to them, so they can be found only by looking through the folders.
bool DataGenerator::generateFiles()
{
    if (count("files") == 0)
        return true;
    const long long scale = count("large-files") ? 1 : 10;
    const std::string crash = "{\"app_name\":\"Budget Book\",\"exception\":\"EXC_BAD_ACCESS\","
                              "\"thread\":0,\"frame\":\"0x0000000100a4c2d8\"}\n";
    for (int i = 0; i < 4; ++i) {
        // The file names run from 2025-03 to 2025-06. The term i * 1000 gives each log a size of
        // its own: 10240, 11240, 12240 and 13240 bytes in the version without large files.
        if (!writeText(
                "files/CrashReporter/BudgetBook-2025-0" + std::to_string(i + 3) + "-11-101500.ips",
                (count("large-files") ? 1400 << 10 : 10 << 10) + i * 1000, crash))
            return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (!writeBytes("files/UserStorage/leftover-" + std::to_string(i) + ".dat",
                (m_rng->range(50, 700) << 10) / scale)
            || !writeBytes("media/PhotoData/Caches/thumb-" + std::to_string(i) + ".ithmb",
                (m_rng->range(100, 900) << 10) / scale))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!writeBytes("files/Downloads/update-" + std::to_string(i) + ".part",
                (m_rng->range(200, 1500) << 10) / scale)
            || !writeBytes("files/iTunes_Control/Cache/sync-" + std::to_string(i) + ".cache",
                (m_rng->range(100, 800) << 10) / scale))
            return false;
    }
    return true;
}

// Writes exactly size bytes of random data, so that the file doesn't compress, with the header
// laid over its beginning. Missing folders are created. The file is filled in blocks of 64 KiB,
// and a whole block is drawn even for a short file: 4096 bytes use up 8192 draws, like a full
// block.
bool DataGenerator::writeBytes(const std::string& rel, long long size, const char* header)
{
    const std::string path = m_folder + "/" + rel;
    platform::makePath(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string block(64 << 10, '\0');
    long long written = 0;
    // The length is found by looking for the closing zero, which fails for a header that starts
    // with zero bytes. That kind is given a fixed length, so such a header must have at least 12
    // bytes.
    size_t headerSize = header ? std::char_traits<char>::length(header) : 0;
    if (header && header[0] == '\0')
        headerSize = 12; // box headers start with a zero size byte
    while (written < size && out) {
        for (size_t i = 0; i + 8 <= block.size(); i += 8) {
            const uint64_t v = m_rng->next();
            std::memcpy(&block[i], &v, 8);
        }
        // As many bytes are put in as are taken out, so the block keeps its size.
        if (written == 0 && header)
            block.replace(0, std::min(headerSize, block.size()), header, headerSize);
        // The last block is cut to what is still needed: 100000 bytes are written as 65536 and
        // 34464.
        const long long n = std::min<long long>(size - written, (long long)block.size());
        out.write(block.data(), n);
        written += n;
    }
    return bool(out);
}

// Repeats the line until size bytes are written, cutting off the last copy if it doesn't fit. The
// line must not be empty, since a round would then add nothing and the loop would not end. It
// takes no random draws, and the result compresses well.
bool DataGenerator::writeText(const std::string& rel, long long size, const std::string& line)
{
    const std::string path = m_folder + "/" + rel;
    platform::makePath(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    long long written = 0;
    while (written < size && out) {
        const long long n = std::min<long long>(size - written, (long long)line.size());
        out.write(line.data(), n);
        written += n;
    }
    return bool(out);
}

// Draws a colour gradient from a random base colour, red changing across and green down the
// picture. Noise draws one number per pixel, six million for a picture of 4000 by 1500, so it is
// slow and meant for few files.
bool DataGenerator::writeImage(const std::string& rel, int width, int height, bool noisy)
{
    const std::string path = m_folder + "/" + rel;
    platform::makePath(path.substr(0, path.rfind('/')));
    QImage image(width, height, QImage::Format_RGB32);
    const int r = int(m_rng->range(0, 255)), g = int(m_rng->range(0, 255)),
              b = int(m_rng->range(0, 255));
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The noise lies between -32 and 31.
            int n = noisy ? int(m_rng->next() % 64) - 32 : 0;
            // Red and green can fall below zero, because the remainder of a negative number is
            // negative: r = 0 at x = 0 with n = -32 gives -32, which qBound() lifts to 0. Blue
            // adds 256 first and wraps around to 224 instead.
            line[x] = qRgb(qBound(0, (r + x * 255 / width + n) % 256, 255),
                qBound(0, (g + y * 255 / height + n) % 256, 255),
                qBound(0, (b + n + 256) % 256, 255));
        }
    }
    // The ending decides the format and must be in lower case; whatever isn't .png becomes a JPEG.
    const bool png = rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".png") == 0;
    QImageWriter writer(QString::fromStdString(path), png ? "png" : "jpeg");
    writer.setQuality(noisy ? 97 : 85);
    return writer.write(image);
}

// Encoding a picture of camera size for thousands of files would take too long, so one is encoded
// per size and look and kept in m_cameraImages. Each file is that picture with a JPEG comment of
// its own inserted, which makes the files differ in content and length while the image data stays
// the same.
bool DataGenerator::writeCameraImage(const std::string& rel, int width, int height, int look)
{
    // Looking up a new key creates an empty entry, and empty means not encoded yet. If the
    // encoding fails the entry stays empty and the next call tries again.
    std::string& encoded = m_cameraImages[{ width, height, look }];
    if (encoded.empty()) {
        // soft light over the picture, as a sky or a wall: smooth enough to
        // encode fast and small, at the camera's size
        static const QRgb bases[kCameraLooks]
            = { qRgb(96, 132, 188), qRgb(182, 150, 104), qRgb(88, 140, 96), qRgb(160, 104, 128) };
        QImage image(width, height, QImage::Format_RGB32);
        const QRgb base = bases[look % kCameraLooks];
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // dx and dy run from 0 to 63 at any picture size, so a colour moves by -32 to 31. The
            // parts of a base colour must therefore stay between 32 and 224 to remain valid; the
            // ones above lie between 88 and 188.
            const int dy = y * 64 / height;
            for (int x = 0; x < width; ++x) {
                const int dx = x * 64 / width;
                line[x] = qRgb(
                    qRed(base) + dx - 32, qGreen(base) + dy - 32, qBlue(base) + (dx + dy) / 2 - 32);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(85);
        writer.setOptimizedWrite(true);
        if (!writer.write(image))
            return false;
        encoded.assign(bytes.constData(), size_t(bytes.size()));
    }
    // the comment goes after the JFIF header, which must come first
    size_t at = 2;
    // The two length bytes have the high one first and count themselves but not the marker before
    // them. With the usual length of 16 the header ends at 4 + 16 = 20. Without such a header the
    // comment goes right after the two bytes that start the file.
    if (encoded.size() > 6 && uint8_t(encoded[2]) == 0xFF && uint8_t(encoded[3]) == 0xE0)
        at = 4 + size_t(uint8_t(encoded[4]) << 8 | uint8_t(encoded[5]));
    // The path alone makes the comment unique. The random part adds 64 to 512 times 8 bytes, that
    // is 512 to 4096, so that the file sizes vary too.
    std::string comment = rel + '\0';
    for (long long n = m_rng->range(64, 512); n > 0; --n) {
        const uint64_t v = m_rng->next();
        comment.append(reinterpret_cast<const char*>(&v), 8);
    }
    // The length counts its own two bytes and has to fit into 16 bits, which 4096 bytes and a path
    // do easily. A path of 30 characters with 512 random bytes gives 31 + 512 + 2 = 545, stored as
    // 2 and 33.
    const size_t length = comment.size() + 2;
    const char header[4] = { char(0xFF), char(0xFE), char(length >> 8), char(length & 0xFF) };
    const std::string path = m_folder + "/" + rel;
    platform::makePath(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The order makes the file valid: the start up to the insertion point, the comment's marker
    // and length, the comment, then the rest of the picture unchanged.
    out.write(encoded.data(), std::streamsize(at));
    out.write(header, sizeof header);
    out.write(comment.data(), std::streamsize(comment.size()));
    out.write(encoded.data() + at, std::streamsize(encoded.size() - at));
    return bool(out);
}

// The stream is opened at its end, so its position is the size. A file that can't be opened gives
// 0. The writers close their file when they return, so a size asked for afterwards is complete.
long long DataGenerator::fileSize(const std::string& rel) const
{
    std::ifstream in(m_folder + "/" + rel, std::ios::binary | std::ios::ate);
    return in ? (long long)in.tellg() : 0;
}

} // namespace kz
