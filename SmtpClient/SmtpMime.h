#pragma once

// Everything needed to build and send a mail.

#include "EmailAddress.h"
#include "MimeAttachment.h"
#include "MimeMessage.h"
#include "MimePart.h"
#include "MimeText.h"
#include "SmtpClient.h"
