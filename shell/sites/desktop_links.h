// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QObject>
#include <QStringList>

class QUrl;

namespace zelmo {

class MessageService;

// The desktop's handler of web and mail links while it exists: each link goes
// to xdg-open, whose output reaches the game's terminal only for debugging
// (linkProgramOutputShown), and a link that nothing could open is told to the
// player in a message box with its address, so that it can be copied.
class DesktopLinks final : public QObject {
    Q_OBJECT
public:
    explicit DesktopLinks(MessageService& messages, QString opener = QStringLiteral("xdg-open"));
    ~DesktopLinks() override;

    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    static const QStringList& schemes();

public slots:
    void open(const QUrl& url);

private:
    void couldNotOpen(const QUrl& url);

    MessageService& messages;
    QString opener;
};

} // namespace zelmo
