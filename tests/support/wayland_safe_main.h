// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#pragma once

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// QTEST_MAIN for the suites that also run on a Wayland desktop. There, once
// the tests have run and their results are written, the program leaves
// without tearing down Qt's Wayland connection: Qt 6.4's display, destroyed
// with the application, can wait forever for its event thread, which waits in
// wl_display_read_events for a read that the main thread prepared and never
// made (seen on a busy core: the test passed, then hung until its time-out).
#define ZELMO_WAYLAND_SAFE_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char* argv[])                                                                                  \
    {                                                                                                                 \
        QApplication app(argc, argv);                                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                      \
        TestObject test;                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        const int failed = QTest::qExec(&test, argc, argv);                                                           \
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {                                            \
            std::fflush(nullptr);                                                                                     \
            std::_Exit(failed);                                                                                       \
        }                                                                                                             \
        return failed;                                                                                                \
    }
