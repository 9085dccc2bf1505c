// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

// Windows under a real window manager on X, as the window manager and the X server see them.
namespace zelmo::windowManager {

inline QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Under a window manager, until it has framed the window and the window's size has settled.
inline void waitForWindowManager(QWidget* window)
{
    const QByteArray manager = qgetenv("ZELMO_TEST_WINDOW_MANAGER");
    if (manager.isEmpty() || manager == "none")
        return;
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry() != window->geometry(), 10000);
    QSize settled;
    do {
        settled = window->size();
        QTest::qWait(200);
    } while (window->size() != settled);
}

// The numbers that an X tool prints after `label`, as it prints them.
inline QList<int> numbersAfter(const QString& label, const QStringList& command)
{
    QProcess tool;
    tool.start(command.first(), command.mid(1));
    tool.waitForFinished();
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    QList<int> numbers;
    const qsizetype at = out.indexOf(label);
    if (at < 0)
        return numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    const QString line = out.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0);
    for (const QRegularExpressionMatch& match : number.globalMatch(line))
        numbers << match.captured().toInt();
    return numbers;
}

// Under a window manager, in device pixels as the X server has them: the
// window with its frame, and the free area that the window manager names.
inline std::pair<QRect, QRect> frameAndFreeAreaOnX(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    auto one = [&](const char* label) {
        const QList<int> numbers = numbersAfter(QLatin1String(label), {QStringLiteral("xwininfo"), QStringLiteral("-id"), id});
        return numbers.isEmpty() ? 0 : numbers.first();
    };
    const QRect client(one("Absolute upper-left X:"), one("Absolute upper-left Y:"), one("Width:"), one("Height:"));
    const QList<int> extents = numbersAfter(QStringLiteral("="), {QStringLiteral("xprop"), QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<int> work = numbersAfter(QStringLiteral("="), {QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (extents.size() < 4 || work.size() < 4)
        return {};
    return {client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3])), QRect(work[0], work[1], work[2], work[3])};
}

// The same once the window manager has done with the window: two readings
// in a row agree, however loaded the machine is (ten seconds at most).
inline std::pair<QRect, QRect> settledFrameAndFreeAreaOnX(const QWidget* window)
{
    std::pair<QRect, QRect> last = frameAndFreeAreaOnX(window);
    for (int reading = 0; reading < 50; ++reading) {
        QTest::qWait(200);
        const std::pair<QRect, QRect> now = frameAndFreeAreaOnX(window);
        if (now == last && !now.first.isEmpty())
            return now;
        last = now;
    }
    return last;
}

inline void scrollByWheel(QWidget* window, QPoint step, int turns = 60)
{
    const QPointF inside(4, 4);
    for (int turn = 0; turn < turns; ++turn) {
        QWheelEvent wheel(inside, window->mapToGlobal(inside), QPoint(), step, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
    }
}

} // namespace zelmo::windowManager
