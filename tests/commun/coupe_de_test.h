#pragma once
// Every window test starts from a fresh cup whose data folder lies in its own temporary
// documents folder, with no answer left queued for the dialogs.
#include <QTemporaryDir>

void preparerCoupeDeTest(const QTemporaryDir &documents);
