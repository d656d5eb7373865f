#pragma once

#include <QList>

#include <algorithm>

#include "CProcessLoadTask.h"
#include "CtrlDefines.h"
#include "LoaderTools.h"

// Base of the chat-app loaders: keeps the messages of one ERASE_TYPE and
// drops the conversations left without a message.
class CProcessLoadChatTask : public CProcessLoadTask {
    // Keeps the order predicate out of the deduction of Chat.
    template <class Chat> struct ChatOrder {
        using Fn = bool (*)(const Chat&, const Chat&);
    };

protected:
    CProcessLoadChatTask(ReportFn pfnCallback, ERASE_TYPE eType, const char* pszName)
        : CProcessLoadTask(pfnCallback, pszName)
        , m_eType(eType)
    {
    }

    // For each chat of the manager (cancel tested before each): the record
    // from makeChat, its messages that keep() accepts and match the
    // ERASE_TYPE, as makeMessage builds them. Messages and conversations are
    // sorted with the predicates when they are given.
    template <class Manager, class Chat, class MakeChat, class Keep, class MakeMessage>
    LoadResult LoadChats(Manager* pManager, QList<Chat>& obList, MakeChat makeChat, Keep keep,
        MakeMessage makeMessage,
        bool (*pfnMessageOrder)(const typename decltype(Chat::vecMessage)::value_type&,
            const typename decltype(Chat::vecMessage)::value_type&),
        typename ChatOrder<Chat>::Fn pfnChatOrder)
    {
        const LoadResult eResult = ForEachItem(pManager, true, [&](auto* pThread) {
            Chat stChat = makeChat(*pThread);
            const int nCount = pThread->GetCount();
            for (int j = 0; j < nCount; ++j) {
                const auto* pMessage = pThread->GetItem(j);
                if (!pMessage || !keep(*pMessage) || !MatchesEraseType(pMessage->nDeleted, m_eType))
                    continue;
                stChat.vecMessage.append(makeMessage(*pMessage));
            }
            if (stChat.vecMessage.isEmpty())
                return;
            if (pfnMessageOrder)
                std::sort(stChat.vecMessage.begin(), stChat.vecMessage.end(), pfnMessageOrder);
            obList.append(stChat);
        });
        if (eResult == LR_DONE && pfnChatOrder)
            std::sort(obList.begin(), obList.end(), pfnChatOrder);
        return eResult;
    }

    ERASE_TYPE m_eType;
};
