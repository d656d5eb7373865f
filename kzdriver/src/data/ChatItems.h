#pragma once

// The library's objects behind the chat and message interfaces.

#include <kzdriver/PrivacyItems.h>

#include <memory>
#include <vector>

namespace kz {

// A chat of the chat apps: its messages, newest first, owned by the chat.
template <class Interface, class Result, class Message = Result>
class ChatThread : public Interface {
public:
    std::vector<std::unique_ptr<Message>> messages;

    int GetCount() override { return int(messages.size()); }
    Result* GetItem(int i) override
    {
        if (i < 0 || size_t(i) >= messages.size())
            return nullptr;
        return messages[size_t(i)].get();
    }
};

class SmsMessage : public ISmsMessage {
public:
    std::string text;
    long long date = 0;
    int direction = 0;
    int deleted = 0;
    long long row = 0; // the database row, for the order of equal times

    std::string GetText() override { return text; }
    long long GetDate() override { return date; }
    int GetDirection() override { return direction; }
    int IsDeleted() override { return deleted; }
};

// A message chat: its messages newest first (they live in their load's
// store).
class SmsThread : public ISmsThread {
public:
    std::string address;
    long long latest = 0; // newest message, for the order of chats
    std::vector<SmsMessage*> messages;

    std::string GetAddress() override { return address; }
    int GetCount() override { return int(messages.size()); }
    ISmsMessage* GetItem(int i) override
    {
        if (i < 0 || size_t(i) >= messages.size())
            return nullptr;
        return messages[size_t(i)];
    }
};

class WechatMessage : public IWechat { };

using WhatsAppThread = ChatThread<IWhatsAppSmsThread, CWhatsAppSms>;
using ViberThread = ChatThread<IViberSmsThread, CViberSms>;
using LineThread = ChatThread<ILineSmsThread, CLineSms>;
using KikThread = ChatThread<IKikSmsThread, CKikSms>;
using WechatThread = ChatThread<IWechatThread, IWechat, WechatMessage>;

} // namespace kz
