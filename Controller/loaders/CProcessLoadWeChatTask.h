#pragma once

#include "CProcessLoadChatTask.h"

class IWechat;
class IWechatAccount;
class WeChatSMSInfo;
struct WeChatAccount;
struct WeChatAttachmentAccount;

// The WeChat tree of accounts, conversations and messages of one
// ERASE_TYPE, with each account's attachment messages. Frees the previous
// tree before it reads the device.
class CProcessLoadWeChatTask final : public CProcessLoadChatTask {
public:
    CProcessLoadWeChatTask(ReportFn pfnCallback, ERASE_TYPE eType);

    // A heap message filled from the library's.
    static WeChatSMSInfo* MakeMessage(IWechat* pSource, int nMsgId);
    // Documents need a known file kind; images and videos a media file.
    static bool IsKeptMessage(const WeChatSMSInfo& stMessage);
    // Types listed in the attachment category.
    static bool IsAttachmentType(int nType);

protected:
    void ClearLists() override;
    LoadResult Load(IPrivacyDataManager* pRoot) override;

private:
    LoadResult LoadAccount(
        IWechatAccount* pAccount, WeChatAccount& stAccount, WeChatAttachmentAccount& stAttachments);
};
