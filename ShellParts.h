#pragma once

// The dialogs and the lock poller of the rest of the shell. Where one is not
// built yet, a plainly temporary stand-in with the same interface is used.

#ifdef KZ_HAVE_THREADFORLOCKSTATE
#include "ThreadForLockState.h"
using ShellLockPoller = ThreadForLockState;
#else
#include "standins/StandInLockPoller.h"
using ShellLockPoller = StandInLockPoller;
#endif

#ifdef KZ_HAVE_LIBAUTOUPDATE
#include "libAutoUpdate.h"
using ShellUpdateCheck = libAutoUpdate;
#else
#include "standins/StandInUpdateCheck.h"
using ShellUpdateCheck = StandInUpdateCheck;
#endif

#ifdef KZ_HAVE_AUTOUPDATE
#include "AutoUpdate.h"
using ShellUpdateDialog = AutoUpdate;
#else
#include "standins/StandInDialogs.h"
using ShellUpdateDialog = StandInUpdateDialog;
#endif

#ifdef KZ_HAVE_CABOUT
#include "CAbout.h"
using ShellAboutDialog = CAbout;
#else
#include "standins/StandInDialogs.h"
using ShellAboutDialog = StandInAboutDialog;
#endif

#ifdef KZ_HAVE_KZFEEDBACK
#include "KZFeedback.h"
using ShellFeedbackDialog = KZFeedback;
#else
#include "standins/StandInDialogs.h"
using ShellFeedbackDialog = StandInFeedbackDialog;
#endif

#ifdef KZ_HAVE_LANGUAGESELECTVIEW
#include "LanguageSelectView.h"
using ShellLanguageDialog = LanguageSelectView;
#else
#include "standins/StandInDialogs.h"
using ShellLanguageDialog = StandInLanguageView;
#endif
