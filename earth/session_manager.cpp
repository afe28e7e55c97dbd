// SPDX-License-Identifier: GPL-3.0-or-later
#include "earth/session_manager.h"

#include <QSessionManager>

// Passes the session answers straight to the held QSessionManager, which must outlive the calls
// made here.
bool TQtSessionManager::AllowsInteraction()
{
    return FManager.allowsInteraction();
}

void TQtSessionManager::Release()
{
    FManager.release();
}

void TQtSessionManager::Cancel()
{
    FManager.cancel();
}
