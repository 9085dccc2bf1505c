// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/sites/desktop_links.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "engine/seams.h"
#include "shell/sites/link_programs.h"

namespace zelmo {

// Takes over web and mail links from QDesktopServices for as long as the object lives and starts
// one opener process for each. The constructor registers the open slot by its name and the
// destructor unregisters, both walking schemes(). A link ends silently on a normal exit with code
// 0, and otherwise in couldNotOpen.
DesktopLinks::DesktopLinks(MessageService& messages, QString opener)
    : messages(messages), opener(std::move(opener))
{
    for (const QString& scheme : schemes())
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

DesktopLinks::~DesktopLinks()
{
    for (const QString& scheme : schemes())
        QDesktopServices::unsetUrlHandler(scheme);
}

const QStringList& DesktopLinks::schemes()
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    return schemes;
}

void DesktopLinks::open(const QUrl& url)
{
    auto* process = new QProcess(this);
    routeLinkProgramOutput(*process, StandardOutput::Terminal);
    // The address is one argument of its own: nothing in it reaches a shell.
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // The url is captured by value, as the caller's reference may be gone by the time the process
    // ends.
    connect(process, &QProcess::finished, this, [this, process, url](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0)
            couldNotOpen(url);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        // A crash is reported here and by finished as well, while a failed start never reaches
        // finished. Taking only the failed start here keeps it to one message a link.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        couldNotOpen(url);
    });
    process->start();
}

void DesktopLinks::couldNotOpen(const QUrl& url)
{
    const QString text = QStringLiteral("Не удалось открыть ссылку. Её адрес:\n\n") + url.toString();
    messages.showMessage(text.toStdString(), "Зорвинка", MessageIcon::Information);
}

} // namespace zelmo
