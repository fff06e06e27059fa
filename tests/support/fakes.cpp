// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include <QDir>

namespace tolvanir::test {

// The context starts with empty services, then points each service at this object's fakes, which
// are members declared before it; the settings live in tolvanir.ini inside the given folder.
FakeEnvironment::FakeEnvironment(const QString& settingsFolder, NetworkConfig network)
    : context(Settings(QDir(settingsFolder).filePath(QStringLiteral("tolvanir.ini"))), std::move(network), Services{})
{
    context.svc.dialogs = &dialogs;
    context.svc.clipboard = &clipboard;
    context.svc.speech = &speech;
    context.svc.feedback = &feedback;
    context.svc.opener = &opener;
    context.svc.disk = &disk;
    context.svc.clock = &clock;
    context.svc.program = &program;
}

}  // namespace tolvanir::test
