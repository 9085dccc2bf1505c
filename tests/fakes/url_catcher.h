// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace zelmo::fakes {

// Stands in for the desktop's URL handler: QDesktopServices::setUrlHandler(scheme, &catcher, "handle").
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl& url) { urls << url; }
};

} // namespace zelmo::fakes
