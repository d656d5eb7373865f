#pragma once

#include <string>
#include <vector>

struct sqlite3;

// The floor of the library's loads: the same rows read from the same
// databases with the same SQLite, in the same process, into plain records
// with the same texts, sorted the same way, kept until the next load of the
// kind. Each load returns the records it built, counted as kzbench counts
// the library's (messages: chats + messages + attachments).
class SqlitePeer {
public:
    // dataRoot: the folder holding data/<kind>.db, the one the loads read.
    explicit SqlitePeer(std::string dataRoot);

    long long loadSms();
    long long loadContacts();
    long long loadCallLog();
    long long loadPhotos();

private:
    struct Attachment {
        long long id = 0;
        long long message = 0;
        std::string name;
        long long time = 0;
        std::string path; // local file, empty without one
        std::string fileName;
    };
    struct Message {
        long long id = 0;
        std::string text;
        long long date = 0;
        bool fromMe = false;
        bool deleted = false;
        std::vector<const Attachment*> attachments;
    };
    struct Chat {
        long long id = 0;
        std::string address;
        std::vector<Message> messages;
        long long latest = 0;
    };
    struct Contact {
        long long id = 0;
        std::string first, last, company;
        std::vector<std::string> phones;
        bool deleted = false;
    };
    struct Call {
        long long id = 0;
        std::string number;
        long long date = 0;
        int duration = 0;
        int type = 0;
        bool deleted = false;
    };
    struct Photo {
        long long id = 0;
        std::string path, name, thumb;
        int kind = 0;
        long long size = 0, date = 0;
        bool deleted = false;
    };

    // The kind's database, read only; null when it cannot be opened.
    sqlite3* open(const char* file) const;

    std::string m_root;
    std::vector<Attachment> m_attachments;
    std::vector<Chat> m_chats;
    std::vector<Contact> m_contacts;
    std::vector<Call> m_calls;
    std::vector<Photo> m_photos;
};
