/*
 * Deletes messages, attachments and chats from a chat database through a BackupEdit and hands it
 * the paths of the files that go with them. purgeChats and purgeDeleted turn chats into message
 * ids and then go through purgeMessages, so the files of messages are collected in one place. A
 * purge stops at the first run() that fails.
 */
#include "ChatErase.h"

namespace kz {

ChatErase::ChatErase(BackupEdit& edit, bool attachmentTable, bool thumbnails)
    : m_edit(edit)
    , m_attachments(attachmentTable)
    , m_thumbnails(thumbnails)
{
}

bool ChatErase::purgeMessages(const std::vector<long long>& messages)
{
    // The paths are read before the rows go, since after the DELETE nothing here could name the
    // files.
    m_edit.shredLater(m_edit.texts("SELECT media_path FROM message WHERE id IN (%IDS%)", messages));
    if (m_thumbnails)
        m_edit.shredLater(
            m_edit.texts("SELECT thumb_path FROM message WHERE id IN (%IDS%)", messages));
    if (m_attachments) {
        m_edit.shredLater(
            m_edit.texts("SELECT path FROM attachment WHERE message_id IN (%IDS%)", messages));
        if (!m_edit.run("DELETE FROM attachment WHERE message_id IN (%IDS%)", messages))
            return false;
    }
    return m_edit.run("DELETE FROM message WHERE id IN (%IDS%)", messages);
}

bool ChatErase::purgeAttachments(const std::vector<long long>& attachments)
{
    m_edit.shredLater(m_edit.texts("SELECT path FROM attachment WHERE id IN (%IDS%)", attachments));
    // The message is found through its attachment row, so this UPDATE has to come before the
    // DELETE.
    return m_edit.run("UPDATE message SET media_path=NULL WHERE id IN"
                      " (SELECT message_id FROM attachment WHERE id IN (%IDS%))",
               attachments)
        && m_edit.run("DELETE FROM attachment WHERE id IN (%IDS%)", attachments);
}

bool ChatErase::purgeChats(const std::vector<long long>& chats)
{
    return purgeMessages(m_edit.ids("SELECT id FROM message WHERE chat_id IN (%IDS%)", chats))
        && m_edit.run("DELETE FROM chat WHERE id IN (%IDS%)", chats);
}

bool ChatErase::dropEmptyChats(const std::vector<long long>& chats)
{
    return m_edit.run("DELETE FROM chat WHERE id IN (%IDS%) AND NOT EXISTS"
                      " (SELECT 1 FROM message WHERE chat_id=chat.id)",
        chats);
}

bool ChatErase::purgeDeleted(const std::vector<long long>& chats, bool allChats)
{
    // Noted before the messages go, as afterwards nothing tells which chats lost some. A chat that
    // held no deleted message isn't in the list and stays, even if it is empty.
    const std::vector<long long> touched = allChats
        ? m_edit.ids("SELECT DISTINCT chat_id FROM message WHERE deleted<>0")
        : m_edit.ids(
            "SELECT DISTINCT chat_id FROM message WHERE deleted<>0 AND chat_id IN (%IDS%)", chats);
    return purgeMessages(m_edit.ids(
               "SELECT id FROM message WHERE deleted<>0 AND chat_id IN (%IDS%)", touched))
        && dropEmptyChats(touched);
}

} // namespace kz
