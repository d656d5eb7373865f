#pragma once

#include "BackupEdit.h"

#include <vector>

namespace kz {

// Erases in the chat databases (whatsapp, viber, line, kik, wechat): a
// message table with chat_id, deleted and media_path, optionally an
// attachment table (message_id, path) and thumbnails (thumb_path).
class ChatErase {
public:
    ChatErase(BackupEdit& edit, bool attachmentTable, bool thumbnails);

    // The messages and every file they refer to.
    bool purgeMessages(const std::vector<long long>& messages);
    // Attachment records and their files; the messages stay, without media.
    bool purgeAttachments(const std::vector<long long>& attachments);
    // Whole chats with their messages.
    bool purgeChats(const std::vector<long long>& chats);
    // The messages marked deleted, of the listed chats or of all when
    // allChats; chats left without messages go too.
    bool purgeDeleted(const std::vector<long long>& chats, bool allChats);

    // Removes the listed chats that hold no message any more.
    bool dropEmptyChats(const std::vector<long long>& chats);

private:
    BackupEdit& m_edit;
    bool m_attachments;
    bool m_thumbnails;
};

} // namespace kz
